// SPDX-License-Identifier: MIT
#include "gridkit/host/control/send_keys.h"

#include <charconv>
#include <string>

#include "gridkit/host/error.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::host {
namespace {

// "{x n}" repeats a key n times; a count beyond this is refused rather than
// building millions of keys from a few bytes.
constexpr int kMostRepeats = 10000;

// Every syntax error in the key text raises Invalid procedure call.
[[noreturn]] void BadKeys() {
  throw Error::Standard(err::kInvalidCall);
}

}  // namespace

std::vector<Keystroke> ParseSendKeys(std::string_view keys) {
  std::vector<Keystroke> out;
  std::vector<int16_t> groups;  // modifiers held for each open "( )"
  int16_t pending = 0;
  // Each key gets the pending modifiers plus those of every open group. Pending clears after one
  // key, so "+ab" shifts only a, while "+(ab)" shifts both.
  auto emit = [&](const Keystroke& k, int count) {
    int16_t held = pending;
    for (int16_t g : groups)
      held |= g;
    for (int n = 0; n < count; ++n)
      out.push_back(WithModifiers(k, held));
    pending = 0;
  };
  size_t i = 0;
  while (i < keys.size()) {
    const char c = keys[i];
    if (c == '+' || c == '^' || c == '%') {
      // Repeated modifiers simply combine: "++a" is the same as "+a".
      pending |= c == '+' ? shift::kShift : c == '^' ? shift::kCtrl : shift::kAlt;
      ++i;
    } else if (c == '(') {
      // The pending modifiers move into the group so they stay held until the matching ")".
      groups.push_back(pending);
      pending = 0;
      ++i;
    } else if (c == ')') {
      if (groups.empty()) BadKeys();
      groups.pop_back();
      ++i;
    } else if (c == '~') {
      emit(Keystroke{key::kReturn, 0, 13}, 1);
      ++i;
    } else if (c == '{') {
      // "{}}" names the closing brace itself.
      const size_t close = keys.compare(i, 3, "{}}") == 0 ? i + 2 : keys.find('}', i + 1);
      if (close == std::string_view::npos) BadKeys();
      std::string_view inside = keys.substr(i + 1, close - i - 1);
      int count = 1;
      // Requiring space > 0 keeps "{ }" as a key name rather than a count. "{a 3}" gives count 3
      // and name "a"; a count of 0 emits nothing but still clears pending.
      const size_t space = inside.rfind(' ');
      if (space != std::string_view::npos && space > 0) {
        const std::string_view number = inside.substr(space + 1);
        // The whole tail must be digits, so "{a 3x}" and "{a }" are refused.
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), count);
        if (ec != std::errc() || end != number.data() + number.size() || count < 0 ||
            count > kMostRepeats) {
          BadKeys();
        }
        inside = inside.substr(0, space);
      }
      const std::optional<Keystroke> k = BracedKey(inside);
      if (!k) BadKeys();
      emit(*k, count);
      i = close + 1;
    } else if (c == '}') {
      BadKeys();
    } else {
      // Here i advances only through DecodeChar, past all the bytes of one UTF-8 character.
      emit(KeyForCharacter(DecodeChar(keys, i)), 1);
    }
  }
  // An unclosed "(" is refused just as a stray ")" is.
  if (!groups.empty()) BadKeys();
  return out;
}

}  // namespace gridkit::host
