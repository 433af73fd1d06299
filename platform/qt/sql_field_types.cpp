// SPDX-License-Identifier: MIT
#include "gridkit/platform/qt/sql_field_types.h"

#include <charconv>
#include <string>

#include "gridkit/host/recordset/record_set.h"
#include "gridkit/host/text/characters.h"

namespace gridkit::qt {

namespace ado = host::ado;

namespace {

// Only ASCII letters change case, through host::AsciiUpper.
std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    c = host::AsciiUpper(c);
  return upper;
}

// The n of "VARCHAR(n)"; -1 without one.
int32_t DeclaredLength(std::string_view declared) {
  // Reads digits right after the first '('. "VARCHAR(40)" gives 40 and "DECIMAL(10,2)" gives 10.
  // "CHAR( 5)" gives -1, because from_chars skips no space, and a negative number also gives -1.
  const size_t open = declared.find('(');
  if (open == std::string_view::npos) return -1;
  int32_t length = -1;
  const char* first = declared.data() + open + 1;
  const auto [end, ec] = std::from_chars(first, declared.data() + declared.size(), length);
  return ec == std::errc() && end != first && length >= 0 ? length : -1;
}

}  // namespace

SqlFieldType SqliteFieldType(std::string_view declared) {
  const std::string name = Upper(declared);
  // Exact-name rules compare only the part before '(', so "DATETIME(3)" still matches DATETIME.
  const std::string base = name.substr(0, name.find('('));
  const auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
  const auto is = [&](std::initializer_list<const char*> names) {
    for (const char* n : names) {
      if (base == n) return true;
    }
    return false;
  };
  // A declared type of "" returns type 0 and size 0, so ReadRecords types the column by its first
  // non-null value.
  if (name.empty()) return {};
  // Order matters: these exact big-integer names are tested before the substring rule for INT,
  // which would otherwise make them adInteger.
  if (is({"BIGINT", "INT8", "UNSIGNED BIG INT"})) return {ado::adBigInt, 8};
  if (is({"BOOL", "BOOLEAN"})) return {ado::adBoolean, 2};
  // Any name containing INT matches here, such as "INTEGER", "MEDIUMINT" or "POINT", before the
  // text and number rules are tried.
  if (has("INT")) return {ado::adInteger, 4};
  // "VARCHAR(40)" gives adVarWChar 40; "TEXT", with no size, gives adLongVarWChar of the long
  // size.
  if (has("CHAR") || has("CLOB") || has("TEXT")) {
    const int32_t length = DeclaredLength(name);
    return length >= 0 ? SqlFieldType{ado::adVarWChar, length}
                       : SqlFieldType{ado::adLongVarWChar, host::kLongFieldSize};
  }
  if (has("BLOB")) return {ado::adLongVarBinary, host::kLongFieldSize};
  if (has("REAL") || has("FLOA") || has("DOUB")) return {ado::adDouble, 8};
  if (is({"MONEY", "CURRENCY"})) return {ado::adCurrency, 8};
  // DATE is matched exactly, so "DATETIME" passes it and takes the next rule.
  if (is({"DATE"})) return {ado::adDate, 8};
  if (is({"DATETIME", "TIMESTAMP"})) return {ado::adDBTimeStamp, 16};
  // Every name no rule matched, such as NUMERIC or DECIMAL(10,2), falls to adNumeric 19.
  return {ado::adNumeric, 19};
}

SqlFieldType PostgresFieldType(int oid, int length) {
  // The type is chosen by the column's type object identifier; length matters only for the char
  // and varchar cases.
  switch (oid) {
    case 21:
      return {ado::adSmallInt, 2};
    case 23:
      return {ado::adInteger, 4};
    case 20:
      return {ado::adBigInt, 8};
    case 700:
      return {ado::adSingle, 4};
    case 701:
      return {ado::adDouble, 8};
    case 1700:
      return {ado::adNumeric, 19};
    case 1042:  // char(n)
    case 1043:  // varchar(n)
      // An unsized varchar reports length -1, which gives the long field size.
      return {ado::adVarWChar, length >= 0 ? length : host::kLongFieldSize};
    case 25:
      return {ado::adLongVarWChar, host::kLongFieldSize};
    case 1082:
      return {ado::adDate, 8};
    case 1114:
    case 1184:
      return {ado::adDBTimeStamp, 16};
    case 16:
      return {ado::adBoolean, 2};
    case 17:
      return {ado::adLongVarBinary, host::kLongFieldSize};
    default:
      // Any type not listed is reported as text of 255.
      return {ado::adVarWChar, 255};
  }
}

}  // namespace gridkit::qt
