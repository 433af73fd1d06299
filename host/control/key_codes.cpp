// SPDX-License-Identifier: MIT
#include "gridkit/host/control/key_codes.h"

#include <array>
#include <charconv>
#include <string>

#include "gridkit/host/text/utf8.h"

namespace gridkit::host {
namespace {

// A symbol key: the character it types plain and with Shift, and the key code both share.
struct SymbolKey {
  char plain;
  char shifted;
  int16_t code;
};

// The US layout's symbol keys: the character without and with Shift.
constexpr std::array<SymbolKey, 11> kSymbolKeys{{{'`', '~', 192},
                                                 {'-', '_', 189},
                                                 {'=', '+', 187},
                                                 {'[', '{', 219},
                                                 {']', '}', 221},
                                                 {'\\', '|', 220},
                                                 {';', ':', 186},
                                                 {'\'', '"', 222},
                                                 {',', '<', 188},
                                                 {'.', '>', 190},
                                                 {'/', '?', 191}}};
// Shift with the digit keys 0 to 9.
constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";

// A name accepted inside braces, with its key code and the character it types, 0 for none.
struct NamedKey {
  std::string_view name;
  int16_t code;
  char32_t character;
};

// Aliases such as bs and bksp give the same keystroke as backspace; names are compared ignoring
// case.
constexpr std::array<NamedKey, 25> kNamedKeys{{{"backspace", key::kBack, 8},
                                               {"bs", key::kBack, 8},
                                               {"bksp", key::kBack, 8},
                                               {"break", 3, 0},
                                               {"capslock", 20, 0},
                                               {"delete", key::kDelete, 0},
                                               {"del", key::kDelete, 0},
                                               {"down", key::kDown, 0},
                                               {"end", key::kEnd, 0},
                                               {"enter", key::kReturn, 13},
                                               {"esc", key::kEscape, 27},
                                               {"escape", key::kEscape, 27},
                                               {"help", 47, 0},
                                               {"home", key::kHome, 0},
                                               {"insert", 45, 0},
                                               {"ins", 45, 0},
                                               {"left", key::kLeft, 0},
                                               {"numlock", 144, 0},
                                               {"pgdn", 34, 0},
                                               {"pgup", 33, 0},
                                               {"prtsc", 44, 0},
                                               {"right", key::kRight, 0},
                                               {"scrolllock", 145, 0},
                                               {"tab", key::kTab, 9},
                                               {"up", key::kUp, 0}}};

}  // namespace

// Shift upper-cases a to z, Ctrl turns a letter into its low five bits, and Alt clears the
// character so that no KeyPress follows. Ctrl tests the character as it came in, so Shift+Ctrl+a
// gives 0x61 & 0x1F = 1 and not 'A'.
Keystroke WithModifiers(Keystroke k, int16_t modifiers) {
  k.shift |= modifiers;
  const char32_t c = k.character;
  if ((modifiers & shift::kShift) && c >= 'a' && c <= 'z') k.character = c - 0x20;
  if ((modifiers & shift::kCtrl) && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
    k.character = (c & 0x1F);
  }
  if (modifiers & shift::kAlt) k.character = 0;
  return k;
}

// Gives the key that types the character and the Shift it needs: 'a' gives code 65 with no Shift,
// 'A' gives 65 with Shift. A character on no table becomes kPacket and keeps its character.
Keystroke KeyForCharacter(char32_t c) {
  if (c >= 'a' && c <= 'z') return {static_cast<int16_t>(c - 0x20), 0, c};
  if (c >= 'A' && c <= 'Z') return {static_cast<int16_t>(c), shift::kShift, c};
  if (c >= '0' && c <= '9') return {static_cast<int16_t>(c), 0, c};
  if (c == ' ') return {32, 0, c};
  for (const SymbolKey& k : kSymbolKeys) {
    if (c == static_cast<char32_t>(k.plain)) return {k.code, 0, c};
    if (c == static_cast<char32_t>(k.shifted)) return {k.code, shift::kShift, c};
  }
  // Limited to ASCII because the cast to char would otherwise cut a wide character down to a false
  // match. '@' stands at index 2, so it gives code '2' with Shift.
  const size_t digit = c < 0x80 ? kShiftedDigits.find(static_cast<char>(c)) : std::string::npos;
  if (digit != std::string::npos) {
    return {static_cast<int16_t>('0' + digit), shift::kShift, c};
  }
  return {key::kPacket, 0, c};
}

// The reverse of KeyForCharacter without Shift: 65 gives 'a', and a code that types nothing plain
// gives 0.
char32_t PlainCharacterOf(int16_t keyCode) {
  if (keyCode >= 'A' && keyCode <= 'Z') return static_cast<char32_t>(keyCode + 0x20);
  if ((keyCode >= '0' && keyCode <= '9') || keyCode == ' ') return static_cast<char32_t>(keyCode);
  for (const SymbolKey& k : kSymbolKeys) {
    if (k.code == keyCode) return static_cast<char32_t>(k.plain);
  }
  return 0;
}

// What stands between braces: first a single character that DecodeChar reads to the end of inside,
// then a name from kNamedKeys, then F1 to F16; anything else gives nothing.
std::optional<Keystroke> BracedKey(std::string_view inside) {
  size_t i = 0;
  if (!inside.empty()) {
    const char32_t only = DecodeChar(inside, i);
    if (i == inside.size()) return KeyForCharacter(only);
  }
  for (const NamedKey& k : kNamedKeys) {
    if (EqualIgnoringCase(inside, k.name)) return Keystroke{k.code, 0, k.character};
  }
  if (inside.size() >= 2 && (inside[0] == 'f' || inside[0] == 'F')) {
    int number = 0;
    const auto [end, ec] =
        std::from_chars(inside.data() + 1, inside.data() + inside.size(), number);
    // from_chars must use up the rest, so F1x fails; F0 and F17 fall outside the range. F1 gives
    // 112 and F16 gives 127.
    if (ec == std::errc() && end == inside.data() + inside.size() && number >= 1 && number <= 16) {
      return Keystroke{static_cast<int16_t>(111 + number), 0, 0};
    }
  }
  return std::nullopt;
}

std::optional<Keystroke> BracedKeyWithModifiers(std::string_view inside) {
  std::string_view name = inside;
  int16_t modifiers = 0;
  // Prefixes are stripped in any order, and repeats too, until none is left. The size test keeps
  // at least one character, so {shift+} is looked up whole and fails, while {ctrl++} is stripped
  // to "+".
  for (bool more = true; more;) {
    more = false;
    for (const auto& [prefix, modifier] : {std::pair{std::string_view("shift+"), shift::kShift},
                                           {"ctrl+", shift::kCtrl},
                                           {"alt+", shift::kAlt}}) {
      if (name.size() > prefix.size() && EqualIgnoringCase(name.substr(0, prefix.size()), prefix)) {
        modifiers |= modifier;
        name.remove_prefix(prefix.size());
        more = true;
      }
    }
  }
  const auto key = BracedKey(name);
  if (!key) return std::nullopt;
  // The modifiers join whatever Shift the key itself needs, so {ctrl++} gives code 187 with Shift
  // and Ctrl and keeps '+', which is no letter.
  return WithModifiers(*key, modifiers);
}

}  // namespace gridkit::host
