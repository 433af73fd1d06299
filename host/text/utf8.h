// SPDX-License-Identifier: MIT
#pragma once
// Lengths and positions in Unicode characters (code points) of UTF-8 text.
// A byte that does not start a valid sequence counts as one character; an
// overlong form, a surrogate or a code point beyond U+10FFFF is no valid
// sequence, so each of its bytes counts on its own.

#include <cstddef>
#include <string>
#include <string_view>

#include "gridkit/host_export.h"

namespace gridkit::host {

/// The code point at text[i], advancing i past it. A byte that starts no valid
/// sequence stands for itself, mapped out of the range of real characters
/// (0xDC00 + the byte).
GRIDKIT_HOST_EXPORT char32_t DecodeChar(std::string_view text, size_t& i);

/// The UTF-8 form of one code point; code points beyond Unicode or in the
/// surrogate range give U+FFFD.
GRIDKIT_HOST_EXPORT std::string EncodeChar(char32_t c);

/// Simple case folding for the scripts month names and designators are
/// written in: Latin (with Latin-1 and Extended-A), Greek and Cyrillic.
GRIDKIT_HOST_EXPORT char32_t FoldCaseBeyondAscii(char32_t c);
inline char32_t FoldCase(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
  return FoldCaseBeyondAscii(c);
}

/// The capital of a letter of the same scripts; any other character as it is.
GRIDKIT_HOST_EXPORT char32_t UpperCase(char32_t c);

/// True when the texts are equal after simple case folding.
GRIDKIT_HOST_EXPORT bool EqualIgnoringCase(std::string_view a, std::string_view b);

/// Number of characters in the text.
GRIDKIT_HOST_EXPORT size_t CharCount(std::string_view text);

/// Byte offset of the character at index (0-based); the text's size when the
/// index is at or past the end.
GRIDKIT_HOST_EXPORT size_t CharOffset(std::string_view text, size_t index);

/// Unicode's non-characters: U+FDD0 to U+FDEF and the last two code points of
/// every plane (U+FFFE, U+FFFF, U+1FFFE ...), which texts are not to carry.
inline bool IsNonCharacter(char32_t c) {
  return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

/// True when the text is valid UTF-8 without non-characters: what a file
/// format such as a workbook's XML can hold (control characters aside).
GRIDKIT_HOST_EXPORT bool IsValidText(std::string_view text);

/// The text with each byte that starts no valid sequence, and each
/// non-character, replaced by U+FFFD.
GRIDKIT_HOST_EXPORT std::string WithInvalidTextReplaced(std::string_view text);

/// Up to count characters from the character at start (0-based).
GRIDKIT_HOST_EXPORT std::string CharSlice(std::string_view text, size_t start,
                                          size_t count = std::string::npos);

}  // namespace gridkit::host
