// SPDX-License-Identifier: MIT
#pragma once
// A tagged value: empty, null, 16/32-bit integer, double, text, date,
// Boolean or an object reference.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "gridkit/host_export.h"

namespace gridkit::host {

struct GRIDKIT_HOST_EXPORT Empty {
  bool operator==(const Empty&) const = default;
};
struct GRIDKIT_HOST_EXPORT Null {
  bool operator==(const Null&) const = default;
};
/// A date as a serial day number: whole days since 30 December 1899, the
/// fraction being the time of day.
struct GRIDKIT_HOST_EXPORT Date {
  /// The serial day number.
  double serial = 0;
  bool operator==(const Date&) const = default;
};
/// An exact decimal number (a database's numeric or currency value) in its
/// plain text form: "-12.5", "1234567890123456789.25"; never an exponent.
struct GRIDKIT_HOST_EXPORT Decimal {
  /// The number in its plain text form.
  std::string text;
  bool operator==(const Decimal&) const = default;
  /// The plain form of a decimal text: sign, digits, an optional point and
  /// digits; leading zeros and trailing fraction zeros go ("012.50" gives
  /// "12.5"). Raises "Type mismatch" for any other text.
  static Decimal FromText(std::string_view text);
};
/// A borrowed object; the variant never owns it.
struct GRIDKIT_HOST_EXPORT ObjectRef {
  /// The object referred to.
  void* object = nullptr;
  bool operator==(const ObjectRef&) const = default;
};

/// A value as the platform's Variant holds it: Empty, Null, a number of a given kind, a text, a
/// date, a Boolean or an object.
class GRIDKIT_HOST_EXPORT Variant {
 public:
  /// The kinds a Variant holds.
  using Storage = std::variant<Empty, Null, int16_t, int32_t, int64_t, double, Decimal, std::string,
                               Date, bool, ObjectRef>;

  Variant() = default;
  ///@{
  /// A variant holding the value, of its own kind.
  Variant(Empty v) : value_(v) {}
  Variant(Null v) : value_(v) {}
  Variant(int16_t v) : value_(v) {}
  Variant(int32_t v) : value_(v) {}
  Variant(int64_t v) : value_(v) {}
  Variant(double v) : value_(v) {}
  Variant(Decimal v) : value_(std::move(v)) {}
  Variant(std::string v) : value_(std::move(v)) {}
  Variant(const char* v) : value_(std::string(v)) {}
  Variant(Date v) : value_(v) {}
  Variant(bool v) : value_(v) {}
  Variant(ObjectRef v) : value_(v) {}
  ///@}

  /// Whether it holds Empty.
  bool IsEmpty() const { return std::holds_alternative<Empty>(value_); }
  /// Whether it holds Null.
  bool IsNull() const { return std::holds_alternative<Null>(value_); }
  /// Whether it holds a text.
  bool IsText() const { return std::holds_alternative<std::string>(value_); }
  /// Whether it holds a date.
  bool IsDate() const { return std::holds_alternative<Date>(value_); }
  /// Whether it holds a Boolean.
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  /// Whether it holds an object.
  bool IsObject() const { return std::holds_alternative<ObjectRef>(value_); }
  /// An integer, a double or a decimal.
  bool IsNumber() const;

  /// Numeric value: numbers as they are, dates as their serial, Booleans as
  /// -1/0, texts by the numeric reading of a text, empty as 0. Null and
  /// objects raise "Type mismatch".
  double ToDouble() const;
  /// Text form: texts as they are, numbers in their plain text form,
  /// Booleans as True/False, empty as "". Null and objects raise "Type mismatch".
  std::string ToText() const;

  /// The value held.
  const Storage& Value() const { return value_; }
  /// The value as the kind T it holds (std::bad_variant_access for another kind).
  template <class T>
  const T& As() const {
    return std::get<T>(value_);
  }

  bool operator==(const Variant&) const = default;

 private:
  Storage value_;
};

}  // namespace gridkit::host
