// SPDX-License-Identifier: MIT
#include "gridkit/host/text/utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace gridkit::host {
namespace {

struct CountCase {
  std::string text;
  size_t characters;
};

void PrintTo(const CountCase& c, std::ostream* os) {
  *os << c.characters << " characters";
}

class CharCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CharCountTest, CountsCodePointsNotBytes) {
  EXPECT_EQ(CharCount(GetParam().text), GetParam().characters);
}

// A well-formed sequence counts as one character. Any byte that starts no valid sequence counts as
// one, so the cut lead "\xE6\x97" counts 2, and "\xC3(" counts 2 because "(" is no continuation
// byte. Overlong forms, surrogates and code points past U+10FFFF count one per byte, but the valid
// edges of those ranges count as one character.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharCountTest,
    ::testing::Values(CountCase{"", 0}, CountCase{"abc", 3}, CountCase{"h\xC3\xA9llo", 5},  // héllo
                      CountCase{"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 3},  // 日本語
                      CountCase{"a\xF0\x9F\x98\x80"
                                "b",
                                3},  // a😀b
                      // bytes that start no valid sequence count one each
                      CountCase{"\xFF", 1},
                      CountCase{"a\x80"
                                "b",
                                3},
                      CountCase{"\xE6\x97", 2}, CountCase{"\xC3(", 2},
                      // overlong forms, surrogates and code points past U+10FFFF
                      // are no sequence: one character a byte
                      CountCase{"\xC0\x80", 2}, CountCase{"\xE0\x80\x80", 3},
                      CountCase{"\xF0\x80\x80\x80", 4}, CountCase{"\xED\xA0\x80", 3},
                      CountCase{"\xF4\x90\x80\x80", 4},
                      // the edges of those ranges are characters
                      CountCase{"\xE0\xA0\x80", 1}, CountCase{"\xED\x9F\xBF", 1},
                      CountCase{"\xF0\x90\x80\x80", 1}, CountCase{"\xF4\x8F\xBF\xBF", 1}));

// DecodeChar moves i past what it reads. An invalid byte b comes back as 0xDC00 + b, so 0xED gives
// 0xDCED. The "z" still decodes normally, and i ends at the text's size.
TEST(DecodeCharTest, AnEncodedSurrogateIsThreeInvalidBytes) {
  const std::string text = "\xED\xA0\x80z";
  size_t i = 0;
  EXPECT_EQ(DecodeChar(text, i), 0xDCEDu);
  EXPECT_EQ(DecodeChar(text, i), 0xDCA0u);
  EXPECT_EQ(DecodeChar(text, i), 0xDC80u);
  EXPECT_EQ(DecodeChar(text, i), U'z');
  EXPECT_EQ(i, text.size());
}

// Start and count are in characters over the six characters 日本-été. Start 2 with count 3 gives
// "-ét". Leaving out count runs to the end, and a count past the end stops there. A start at or
// past six characters, or a count of 0, gives empty text.
TEST(CharSliceTest, SlicesByCharacters) {
  const std::string text = "\xE6\x97\xA5\xE6\x9C\xAC-\xC3\xA9t\xC3\xA9";  // 日本-été
  EXPECT_EQ(CharSlice(text, 0, 2), "\xE6\x97\xA5\xE6\x9C\xAC");
  EXPECT_EQ(CharSlice(text, 2, 3), "-\xC3\xA9t");
  EXPECT_EQ(CharSlice(text, 4), "t\xC3\xA9");
  EXPECT_EQ(CharSlice(text, 3, 100), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(CharSlice(text, 6, 1), "");
  EXPECT_EQ(CharSlice(text, 50), "");
  EXPECT_EQ(CharSlice(text, 1, 0), "");
}

// Offsets add up the byte lengths 1, 2, 3 and 4 of a, é, 日 and 😀, giving 0, 1, 3, 6 and 10. Any
// index at or past the character count gives the text's size.
TEST(CharOffsetTest, GivesTheByteWhereACharacterStarts) {
  const std::string text = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80z";  // aé日😀z
  EXPECT_EQ(CharOffset(text, 0), 0u);
  EXPECT_EQ(CharOffset(text, 1), 1u);
  EXPECT_EQ(CharOffset(text, 2), 3u);
  EXPECT_EQ(CharOffset(text, 3), 6u);
  EXPECT_EQ(CharOffset(text, 4), 10u);
  EXPECT_EQ(CharOffset(text, 5), text.size());
  EXPECT_EQ(CharOffset(text, 99), text.size());
}

}  // namespace
}  // namespace gridkit::host

namespace gridkit::host {
namespace {

TEST(InvalidTextTest, InvalidBytesAndNonCharactersBecomeTheReplacementCharacter) {
  // r is the UTF-8 form of U+FFFD, the replacement character.
  const std::string r = "\xEF\xBF\xBD";
  const std::pair<std::string, std::string> cases[] = {
      {"M\xC3\xBCller", "M\xC3\xBCller"},  // valid: unchanged
      {"M\xFCller", "M" + r + "ller"},     // Latin-1 byte
      {"\xED\xA0\x80", r + r + r},         // an encoded surrogate
      {"a\xEF\xBF\xBE"
       "b\xEF\xBF\xBF",
       "a" + r + "b" + r},                               // U+FFFE, U+FFFF
      {"\xEF\xB7\x90", r},                               // U+FDD0
      {"\xF4\x8F\xBF\xBF", r},                           // U+10FFFF
      {std::string("a\0b", 3), std::string("a\0b", 3)},  // control characters stay
  };
  // Each invalid byte becomes one r, so an encoded surrogate becomes three. A noncharacter is
  // replaced as one whole character, and control characters including NUL are kept.
  for (const auto& [text, replaced] : cases) {
    EXPECT_EQ(WithInvalidTextReplaced(text), replaced);
    // IsValidText must be true exactly when replacement leaves the text unchanged.
    EXPECT_EQ(IsValidText(text), text == replaced);
  }
}

}  // namespace
}  // namespace gridkit::host
