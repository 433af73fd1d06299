// SPDX-License-Identifier: MIT
#pragma once
// A control property's value as the property bag and the by-name dispatch
// carry it, and the conversions a property set applies to it.

#include <cstdint>
#include <string>
#include <variant>

#include "gridkit/host/std_font.h"
#include "gridkit/host/std_picture.h"
#include "gridkit/host/variant.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// An object property set to nothing (no mouse icon, say).
struct GRIDKIT_HOST_EXPORT Nothing {
  bool operator==(const Nothing&) const = default;
};

/// OLE_COLOR, kept apart from the integers so that it saves as a colour.
struct GRIDKIT_HOST_EXPORT OleColor {
  /// The colour: 0xBBGGRR, or a system colour 0x800000nn.
  uint32_t value = 0;
  bool operator==(const OleColor&) const = default;
};

/// Empty is a variant property that holds nothing yet (not an object set to
/// nothing); Date is a date serial.
using PropertyValue = std::variant<Nothing, bool, int16_t, int32_t, float, double, std::string,
                                   OleColor, StdFont, StdPicture, Empty, Date>;

/// Equal only when both the kind and the value agree: a Boolean true is not
/// the 16-bit integer 1.
inline bool SameValue(const PropertyValue& a, const PropertyValue& b) {
  return a == b;
}

/// Conversions to a property's own type. Numbers convert among themselves
/// (integers rounded half to even, "Overflow" out of range), Booleans are -1
/// and 0, dates their serial, Empty is 0, "" and False, and a text converts
/// when it holds a number or "True"/"False". Anything else raises "Type
/// mismatch".
GRIDKIT_HOST_EXPORT bool ToBool(const PropertyValue& v);
GRIDKIT_HOST_EXPORT int16_t ToInt16(const PropertyValue& v);
GRIDKIT_HOST_EXPORT int32_t ToInt32(const PropertyValue& v);
GRIDKIT_HOST_EXPORT float ToSingle(const PropertyValue& v);
GRIDKIT_HOST_EXPORT double ToDouble(const PropertyValue& v);
GRIDKIT_HOST_EXPORT std::string ToText(const PropertyValue& v);
GRIDKIT_HOST_EXPORT uint32_t ToColor(const PropertyValue& v);
GRIDKIT_HOST_EXPORT StdFont ToFont(const PropertyValue& v);
/// Nothing gives an empty picture.
GRIDKIT_HOST_EXPORT StdPicture ToPicture(const PropertyValue& v);

}  // namespace gridkit::host
