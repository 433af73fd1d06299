// SPDX-License-Identifier: MIT
#pragma once
// An open database record set, as the lookup reads it: its fields (name,
// declared size, type, the current record's value) and one pass over its
// records.

#include <cstdint>
#include <string>

#include "gridkit/host/variant.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

// The type codes a field reports.
namespace ado {
inline constexpr int32_t adSmallInt = 2;
inline constexpr int32_t adInteger = 3;
inline constexpr int32_t adSingle = 4;
inline constexpr int32_t adDouble = 5;
inline constexpr int32_t adCurrency = 6;
inline constexpr int32_t adDate = 7;
inline constexpr int32_t adBoolean = 11;
inline constexpr int32_t adBigInt = 20;
inline constexpr int32_t adBinary = 128;
inline constexpr int32_t adNumeric = 131;
inline constexpr int32_t adDBDate = 133;
inline constexpr int32_t adDBTime = 134;
inline constexpr int32_t adDBTimeStamp = 135;
inline constexpr int32_t adVarWChar = 202;
inline constexpr int32_t adLongVarWChar = 203;
inline constexpr int32_t adLongVarBinary = 205;
}  // namespace ado

/// The declared size a memo or long binary field reports: as large as a
/// size can be.
inline constexpr int32_t kLongFieldSize = 2147483647;

/// A field of a record set: its name, type and declared size, and the current record's value.
class GRIDKIT_HOST_EXPORT Field {
 public:
  virtual ~Field() = default;
  /// The field's name.
  virtual std::string Name() const = 0;
  /// The declared size: characters of a text, bytes of a number.
  virtual int32_t DefinedSize() const = 0;
  /// The field's type, an ado:: constant.
  virtual int32_t Type() const = 0;
  /// The current record's value; Null for a database NULL. Raises an error
  /// when there is no current record. The reference holds until the cursor
  /// moves.
  virtual const Variant& Value() const = 0;
};

/// The fields of a record set.
class GRIDKIT_HOST_EXPORT Fields {
 public:
  virtual ~Fields() = default;
  /// The number of fields.
  virtual int32_t Count() const = 0;
  /// 0-based; raises "Subscript out of range" (9) beyond Count.
  virtual const Field& Item(int32_t index) const = 0;
  /// A field, 0-based, as Item.
  const Field& operator()(int32_t index) const { return Item(index); }
};

/// An open record set, read in one pass from the first record.
class GRIDKIT_HOST_EXPORT RecordSet {
 public:
  virtual ~RecordSet() = default;
  /// The fields.
  virtual const host::Fields& Fields() const = 0;
  /// -1 when the cursor cannot count its records.
  virtual int32_t RecordCount() const = 0;
  /// Moves the cursor to the first record.
  virtual void MoveFirst() = 0;
  /// Past the last record. (EOF itself is the C library's macro.)
  virtual bool IsEOF() const = 0;
  /// Moves the cursor to the next record.
  virtual void MoveNext() = 0;
};

}  // namespace gridkit::host
