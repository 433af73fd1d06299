// SPDX-License-Identifier: MIT
#pragma once
// The enumerations of the typed entry box's type library.

#include <cstdint>

namespace gridkit::entry {

/// What the box takes.
enum class numtype : int16_t {
  Number = 0,        ///< digits and the point
  Float = 1,         ///< digits with a fixed-width decimal part of dec digits
  Alphabetic = 2,    ///< any character; a-z turned to A-Z
  AlphaNumeric = 3,  ///< the same filter as Alphabetic
};

/// What Enter does.
enum class lostt : int16_t {
  Default = 0,   ///< passed on to the box and the host
  Send_Tab = 1,  ///< a Tab is sent: the focus moves on
};

}  // namespace gridkit::entry
