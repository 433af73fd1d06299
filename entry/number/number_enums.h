// SPDX-License-Identifier: MIT
#pragma once
// The enumerations of the number box's type library.

#include <cstdint>

namespace gridkit::entry {

/// Mouse pointer shapes, as the MousePointer property takes them.
enum class MPointer : int32_t {
  Default = 0,
  Arrow = 1,
  Cross = 2,
  IBeam = 3,
  Icon = 4,
  Size = 5,
  SizeNESW = 6,
  SizeNS = 7,
  SizeNWSE = 8,
  SizeWE = 9,
  UpArrow = 10,
  HourGlass = 11,
  NoDrop = 12,
  Arrow_and_HourGlass = 13,
  Arrow_and_Question = 14,
  Size_All = 15,
  Custom = 99,
};

/// Border styles; declared by the type library, taken by no property.
enum class BStyle : int16_t {
  None = 0,
  FixedSingle = 1,
};

}  // namespace gridkit::entry
