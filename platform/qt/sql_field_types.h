// SPDX-License-Identifier: MIT
#pragma once
// The type code and declared size a record set's field reports, from the
// column's declared type.
//
// SQLite, by the declared type's name (case ignored, first rule that applies):
//   | declared type                        | Type                 | DefinedSize |
//   |--------------------------------------|----------------------|-------------|
//   | BIGINT, INT8                         | adBigInt 20          | 8           |
//   | BOOL, BOOLEAN                        | adBoolean 11         | 2           |
//   | other names with INT                 | adInteger 3          | 4           |
//   | names with CHAR, CLOB or TEXT, (n)   | adVarWChar 202       | n           |
//   | the same without a size              | adLongVarWChar 203   | 2147483647  |
//   | names with BLOB                      | adLongVarBinary 205  | 2147483647  |
//   | names with REAL, FLOA or DOUB        | adDouble 5           | 8           |
//   | MONEY, CURRENCY                      | adCurrency 6         | 8           |
//   | DATE                                 | adDate 7             | 8           |
//   | DATETIME, TIMESTAMP                  | adDBTimeStamp 135    | 16          |
//   | any other name (NUMERIC, DECIMAL(p,s)) | adNumeric 131      | 19          |
//   | none (an expression)                 | by the first value: integer as BIGINT, real as REAL,
//   else TEXT |
//
// PostgreSQL, by the column's type:
//   | type                      | Type                | DefinedSize          |
//   |---------------------------|---------------------|----------------------|
//   | smallint                  | adSmallInt 2        | 2                    |
//   | integer                   | adInteger 3         | 4                    |
//   | bigint                    | adBigInt 20         | 8                    |
//   | real                      | adSingle 4          | 4                    |
//   | double precision          | adDouble 5          | 8                    |
//   | numeric(p,s)              | adNumeric 131       | 19                   |
//   | varchar(n), char(n)       | adVarWChar 202      | n (2147483647 unsized) |
//   | text                      | adLongVarWChar 203  | 2147483647           |
//   | date                      | adDate 7            | 8                    |
//   | timestamp, timestamptz    | adDBTimeStamp 135   | 16                   |
//   | boolean                   | adBoolean 11        | 2                    |
//   | bytea                     | adLongVarBinary 205 | 2147483647           |
//   | any other (money, uuid …) | adVarWChar 202      | 255, the server's text |

#include <cstdint>
#include <string_view>

#include "gridkit/platform_qt_export.h"

namespace gridkit::qt {

/// A field's type and declared size as a record set reports them.
struct GRIDKIT_PLATFORM_QT_EXPORT SqlFieldType {
  /// An ado:: type constant.
  int32_t type = 0;
  /// The declared size.
  int32_t definedSize = 0;
  bool operator==(const SqlFieldType&) const = default;
};

/// An empty declared type gives type 0: the caller types the column by its values.
GRIDKIT_PLATFORM_QT_EXPORT SqlFieldType SqliteFieldType(std::string_view declared);
/// oid: the type's object identifier; length: the declared length, -1 for none.
GRIDKIT_PLATFORM_QT_EXPORT SqlFieldType PostgresFieldType(int oid, int length);

}  // namespace gridkit::qt
