// SPDX-License-Identifier: MIT
#pragma once
// Key codes and shift states of the keyboard events, and the keystroke a
// window receives: a key, and the character it types (if any).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gridkit/host_export.h"

namespace gridkit::host {

namespace key {
inline constexpr int16_t kBack = 8;
inline constexpr int16_t kTab = 9;
inline constexpr int16_t kReturn = 13;
inline constexpr int16_t kEscape = 27;
inline constexpr int16_t kPageUp = 33;
inline constexpr int16_t kPageDown = 34;
inline constexpr int16_t kEnd = 35;
inline constexpr int16_t kHome = 36;
inline constexpr int16_t kLeft = 37;
inline constexpr int16_t kUp = 38;
inline constexpr int16_t kRight = 39;
inline constexpr int16_t kDown = 40;
inline constexpr int16_t kInsert = 45;
inline constexpr int16_t kDelete = 46;
inline constexpr int16_t kC = 67;
inline constexpr int16_t kV = 86;
inline constexpr int16_t kX = 88;
/// A character with no key of its own on the keyboard layout.
inline constexpr int16_t kPacket = 231;
}  // namespace key

namespace shift {
inline constexpr int16_t kShift = 1;
inline constexpr int16_t kCtrl = 2;
inline constexpr int16_t kAlt = 4;
}  // namespace shift

/// One key pressed: its key code and the shift state held with it.
struct GRIDKIT_HOST_EXPORT Keystroke {
  /// The key code (vbKey...).
  int16_t keyCode = 0;
  /// The shift state: 1 Shift, 2 Ctrl, 4 Alt, added together.
  int16_t shift = 0;
  /// The character the key types (the KeyPress code); 0 when it types none.
  char32_t character = 0;

  bool operator==(const Keystroke&) const = default;
};

/// The KeyPress code of a character: its 16-bit code unit, or "?" for one
/// beyond 16 bits.
/// The UTF-16 units of a character: one, or the two of a surrogate pair for a
/// character beyond U+FFFF, as a window's KeyPress gets them one by one.
inline std::u16string Utf16UnitsOf(char32_t c) {
  if (c <= 0xFFFF) return std::u16string(1, static_cast<char16_t>(c));
  c -= 0x10000;
  return {static_cast<char16_t>(0xD800 + (c >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

inline int16_t KeyAsciiOf(char32_t c) {
  return c <= 0xFFFF ? static_cast<int16_t>(static_cast<uint16_t>(c)) : int16_t{'?'};
}

/// The key with modifiers held, as the keyboard gives it: Shift capitalises a
/// letter, Ctrl turns a letter into its control character, Alt types nothing.
GRIDKIT_HOST_EXPORT Keystroke WithModifiers(Keystroke key, int16_t modifiers);

/// The keystroke that types the character on a US keyboard: letters by their
/// capital's code, Shift for capitals and the shifted symbols.
GRIDKIT_HOST_EXPORT Keystroke KeyForCharacter(char32_t c);

/// The character the key types without modifiers on a US keyboard (letters
/// in lower case, digits, space, the symbol keys); 0 for a key that types
/// none of these.
GRIDKIT_HOST_EXPORT char32_t PlainCharacterOf(int16_t keyCode);

/// A key by its SendKeys name ("home", "RIGHT", "Tab", "bs", "F5" ...; case is
/// ignored), or the single character inside braces ("{.}", "{+}", "{{}").
GRIDKIT_HOST_EXPORT std::optional<Keystroke> BracedKey(std::string_view inside);

/// The same with "shift+", "ctrl+" and "alt+" holding their key down for the
/// key named after them: "ctrl+v", "shift+left", "ctrl+shift+end".
GRIDKIT_HOST_EXPORT std::optional<Keystroke> BracedKeyWithModifiers(std::string_view inside);

}  // namespace gridkit::host
