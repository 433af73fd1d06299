// SPDX-License-Identifier: MIT
// Measures, colours, alignments and text positions between the kit and Qt.

#include "gridkit/platform/qtwidgets/qt_conversions.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "gridkit/host/colour/ole_color.h"

namespace gridkit::qtwidgets {
namespace {

TEST(QtConversionsTest, TwipsAndPixelsAtTheLogicalResolution) {
  struct Case {
    int32_t twips;
    int dpi;
    int pixels;
  };
  // Pixels are twips × dpi / 1440, rounded: 1000 twips at 96 dpi is 66.67, which rounds to 67, and
  // 15 twips is exactly 1.
  for (const Case& c : {Case{1440, 96, 96}, Case{15, 96, 1}, Case{960, 96, 64},
                        Case{1440, 120, 120}, Case{1000, 96, 67}, Case{0, 96, 0}}) {
    EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
  }
  // The inverse is pixels × 1440 / dpi, so 64 px at 96 dpi gives 960 twips.
  EXPECT_EQ(PixelsToTwips(64, 96), 960);
  EXPECT_EQ(PixelsToTwips(120, 120), 1440);
  // A resolution the screen does not give is taken as 96.
  EXPECT_EQ(PixelsToTwips(96, 0), 1440);
}

TEST(QtConversionsTest, ColoursAreBgrAndSystemColoursTakeThePalette) {
  // A kit colour is BGR: red 0x11 lands in the low byte, giving 0x332211.
  EXPECT_EQ(OleColorOf(QColor(0x11, 0x22, 0x33)), 0x332211u);
  EXPECT_EQ(QColorOf(0x332211, QPalette()), QColor(0x11, 0x22, 0x33));
  QPalette palette;
  palette.setColor(QPalette::Base, QColor(1, 2, 3));
  palette.setColor(QPalette::Text, QColor(4, 5, 6));
  // The window-background and window-text system colours resolve through the palette's Base and
  // Text roles.
  EXPECT_EQ(QColorOf(host::kWindowBackgroundColor, palette), QColor(1, 2, 3));
  EXPECT_EQ(QColorOf(host::kWindowTextColor, palette), QColor(4, 5, 6));
  // Other system colours take the standard scheme, not the palette.
  const uint32_t face = host::OleColorToRgb(host::kButtonFaceColor);
  EXPECT_EQ(QColorOf(host::kButtonFaceColor, palette),
            QColor((face >> 16) & 0xFF, (face >> 8) & 0xFF, face & 0xFF));
}

TEST(QtConversionsTest, FlexAlignmentCodesAndQtAlignments) {
  // Flex codes 0 to 8 survive a round trip through Qt alignments.
  for (int16_t code = 0; code <= 8; ++code)
    EXPECT_EQ(FlexAlignmentOf(QtAlignmentOfFlex(code)), code);
  // An empty alignment reads as 9.
  EXPECT_EQ(FlexAlignmentOf(Qt::Alignment()), 9);
  // A horizontal alignment alone sits in the middle of the row.
  EXPECT_EQ(FlexAlignmentOf(Qt::AlignRight), 7);
  EXPECT_EQ(FlexAlignmentOf(Qt::AlignCenter), 4);
  // Horizontal-only codes are 0 for left, 1 for right and 2 for centre.
  EXPECT_EQ(HorizontalAlignmentOf(Qt::AlignRight | Qt::AlignVCenter), 1);
  EXPECT_EQ(HorizontalAlignmentOf(Qt::AlignHCenter), 2);
  EXPECT_EQ(HorizontalAlignmentOf(Qt::AlignLeft), 0);
  for (int16_t code = 0; code <= 2; ++code)
    EXPECT_EQ(HorizontalAlignmentOf(QtAlignmentOfHorizontal(code)), code);
}

TEST(QtConversionsTest, PositionsCountCharactersNotUtf16Units) {
  const QString text = QString::fromUtf8(
      "a\xF0\x9F\x98\x80"
      "b");  // a, an emoji, b
  // The emoji lies outside the basic plane and takes two UTF-16 units, so three characters make a
  // size of 4.
  EXPECT_EQ(text.size(), 4);
  EXPECT_EQ(Utf16Offset(text, 2), 3);
  EXPECT_EQ(CharacterOffset(text, 3), 2);
  // A character offset past the end clamps to the text's UTF-16 length.
  EXPECT_EQ(Utf16Offset(text, 10), 4);
  EXPECT_EQ(CharacterOffset(text, 4), 3);
}

TEST(QtConversionsTest, TextsRoundTripWhateverTheirCharacters) {
  const std::string texts[] = {"", "Plain ASCII 12.50",
                               "caf\xC3\xA9 \xE2\x82\xAC"
                               "5",
                               "\xF0\x9F\x98\x80 after", std::string("nul\0inside", 11)};
  for (const std::string& text : texts) {
    EXPECT_EQ(qt::FromQString(qt::ToQString(text)), text);
  }
}

TEST(QtConversionsTest, FontsKeepNameSizeAndStyle) {
  // Two style flags are set and two clear, so a swapped or dropped flag fails the round trip.
  const host::StdFont font{"Liberation Sans", 8.25, true, false, true, false};
  EXPECT_EQ(StdFontOf(QFontOf(font)), font);
}

}  // namespace
}  // namespace gridkit::qtwidgets
