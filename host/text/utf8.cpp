// SPDX-License-Identifier: MIT
#include "gridkit/host/text/utf8.h"

namespace gridkit::host {

// Requires i < text.size(). A byte below 0x80 is its own code point and advances i by exactly one.
char32_t DecodeChar(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  // The length of the sequence and the range its second byte must lie in:
  // narrower than 80..BF after E0, ED, F0 and F4, which keeps out overlong
  // forms, surrogates and code points beyond U+10FFFF.
  size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  char32_t code = 0;
  // Lead bytes C0, C1, F5..FF and continuation bytes 80..BF match no branch and leave length at 0,
  // so they fall to the invalid path.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  // A sequence cut off by the end of the text is invalid, and none of its bytes are read.
  bool valid = length != 0 && i + length <= text.size();
  for (size_t k = 1; valid && k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    // Only the second byte gets the narrowed range. For example, E0 9F 80 is refused because 9F <
    // A0, and ED A0 80 is refused because A0 > 9F (a surrogate).
    const bool inRange = k == 1 ? next >= low && next <= high : (next & 0xC0) == 0x80;
    valid = inRange;
    code = (code << 6) | (next & 0x3F);
  }
  // Because every lead reaching this point is 0x80 or more, the result lies in DC80..DCFF; for
  // example, a lone 0xC0 gives U+DCC0, the range IsInvalidChar checks.
  if (!valid) {
    ++i;  // the lead byte alone; what follows is read afresh
    return 0xDC00 | lead;
  }
  i += length;
  return code;
}

// For example, U+00E9 is below 0x800, so it becomes C3 A9.
std::string EncodeChar(char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

char32_t FoldCaseBeyondAscii(char32_t c) {
  // Latin-1 capitals fold by +0x20, leaving out D7, which is not a letter.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c >= 0x100 && c <= 0x17F) {
    if (c == 0x130) return 'i';
    if (c == 0x178) return 0xFF;
    // Extended-A letters come in capital/small pairs: capitals sit on odd code points in 139..148
    // and 179..17E and on even ones elsewhere. So 0x100 folds to 0x101 and 0x139 to 0x13A, while
    // 0x130 folds to plain 'i' and 0x178 to 0xFF.
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool evenUpper = (c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    if (oddUpper && c % 2 == 1) return c + 1;
    if (evenUpper && c % 2 == 0) return c + 1;
    return c;
  }
  // Greek capitals fold by +0x20, skipping 3A2. Final sigma 3C2 folds to 3C3 so both small sigmas
  // compare equal.
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
  if (c == 0x3C2) return 0x3C3;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  // For example, 0x401 folds to 0x451.
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

char32_t UpperCase(char32_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 0x20 : c;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c == 0x131) return 'I';
  if (c >= 0x100 && c <= 0x17F) {
    // Each capital of Extended-A is followed by its small letter.
    const char32_t capital = c - 1;
    // Uses the folding table in reverse: c-1 is taken only when it folds to c. So 0x101 gives
    // 0x100, while 0x100 stays, because 0xFF does not fold to 0x100.
    return FoldCaseBeyondAscii(capital) == c ? capital : c;
  }
  if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return c - 0x20;
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

// Takes one code point from each side per step, so texts with different byte lengths can still
// match. The result is true only when both texts run out together.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  size_t i = 0;
  size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (FoldCase(DecodeChar(a, i)) != FoldCase(DecodeChar(b, j))) return false;
  }
  return i == a.size() && j == b.size();
}

namespace {

// A decoded character that stands for an invalid byte, or a non-character.
bool IsInvalidChar(char32_t c) {
  return (c >= 0xDC80 && c <= 0xDCFF) || IsNonCharacter(c);
}

}  // namespace

bool IsValidText(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    // ASCII bytes are skipped directly; otherwise DecodeChar advances i itself.
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
    } else if (IsInvalidChar(DecodeChar(text, i))) {
      return false;
    }
  }
  return true;
}

std::string WithInvalidTextReplaced(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const char32_t c = DecodeChar(text, i);
    if (IsInvalidChar(c)) {
      // The three UTF-8 bytes of U+FFFD. Since an invalid decode advances only past the lead byte,
      // each bad byte gets its own replacement.
      out += "\xEF\xBF\xBD";
    } else {
      // Valid sequences are copied byte for byte, not re-encoded.
      out.append(text.substr(start, i - start));
    }
  }
  return out;
}

size_t CharCount(std::string_view text) {
  size_t count = 0;
  // Each DecodeChar call advances i by at least one byte, so the loop ends, counting one per
  // character or invalid byte.
  for (size_t i = 0; i < text.size(); DecodeChar(text, i))
    ++count;
  return count;
}

size_t CharOffset(std::string_view text, size_t index) {
  size_t i = 0;
  for (size_t n = 0; n < index && i < text.size(); ++n)
    DecodeChar(text, i);
  return i;
}

std::string CharSlice(std::string_view text, size_t start, size_t count) {
  const size_t first = CharOffset(text, start);
  const std::string_view rest = text.substr(first);
  // The count is measured within rest, and npos takes all of it. Because CharOffset stops at the
  // text's size, a start past the end gives an empty slice.
  const size_t length = count == std::string::npos ? rest.size() : CharOffset(rest, count);
  return std::string(rest.substr(0, length));
}

}  // namespace gridkit::host
