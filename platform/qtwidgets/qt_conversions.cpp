// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/qt_conversions.h"

#include <algorithm>
#include <cmath>

#include "gridkit/host/colour/ole_color.h"

namespace gridkit::qtwidgets {

// Steps two UTF-16 units over a high surrogate that has a unit after it and one unit otherwise. It
// stops at the text's end, so a count past it clamps to text.size(). For "a😀b", 2 characters give
// offset 3.
int Utf16Offset(const QString& text, int32_t characters) {
  int offset = 0;
  for (int32_t n = 0; n < characters && offset < text.size(); ++n)
    offset += text.at(offset).isHighSurrogate() && offset + 1 < text.size() ? 2 : 1;
  return offset;
}

// This is the inverse walk. An offset that falls inside a surrogate pair counts the whole pair:
// for "😀" with utf16 1, the step goes to 2 and returns 1.
int32_t CharacterOffset(const QString& text, int utf16) {
  int32_t characters = 0;
  for (int offset = 0; offset < utf16 && offset < text.size(); ++characters)
    offset += text.at(offset).isHighSurrogate() && offset + 1 < text.size() ? 2 : 1;
  return characters;
}

// Red goes in the low byte and blue in the third, and alpha is dropped: QColor(0x12, 0x34, 0x56)
// gives 0x00563412.
uint32_t OleColorOf(const QColor& color) {
  return static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
         (static_cast<uint32_t>(color.blue()) << 16);
}

QColor QColorOf(uint32_t oleColor, const QPalette& palette) {
  if (oleColor == host::kWindowBackgroundColor) return palette.color(QPalette::Base);
  if (oleColor == host::kWindowTextColor) return palette.color(QPalette::Text);
  // Any other value goes through host::OleColorToRgb, whose result is read as 0xRRGGBB, with red
  // from bits 16 to 23.
  const uint32_t rgb = host::OleColorToRgb(oleColor);
  return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

uint32_t TextColourOf(const QWidget& widget) {
  const QPalette& colours = widget.palette();
  // Until the widget's palette has its own Active Text brush, the system window-text colour is
  // reported instead of the RGB the desktop currently shows.
  if (!colours.isBrushSet(QPalette::Active, QPalette::Text)) return host::kWindowTextColor;
  return OleColorOf(colours.color(QPalette::Text));
}

host::StdFont StdFontOf(const QFont& font) {
  host::StdFont std;
  std.Name = qt::FromQString(font.family());
  // A font with no point size, such as one sized in pixels, which reports -1, is given 8.25
  // points.
  std.Size = font.pointSizeF() > 0 ? font.pointSizeF() : 8.25;
  std.Bold = font.bold();
  std.Italic = font.italic();
  std.Underline = font.underline();
  std.Strikethrough = font.strikeOut();
  return std;
}

QFont QFontOf(const host::StdFont& std) {
  QFont font(qt::ToQString(std.Name));
  // A zero or negative size keeps the QFont's default point size.
  if (std.Size > 0) font.setPointSizeF(std.Size);
  font.setBold(std.Bold);
  font.setItalic(std.Italic);
  font.setUnderline(std.Underline);
  font.setStrikeOut(std.Strikethrough);
  return font;
}

int32_t PixelsToTwips(int pixels, int dpi) {
  // A non-positive dpi counts as 96. The result rounds to nearest: 15 px at 96 dpi gives 225
  // twips, and 1 px at 120 dpi gives 12.
  if (dpi <= 0) dpi = 96;
  return static_cast<int32_t>(std::lround(pixels * 1440.0 / dpi));
}

uint32_t OleColorOfShown(const QColor& shown, const QVariant& given) {
  bool ok = false;
  // The given value is used only if one was stored and it still renders as the shown colour in a
  // default palette. So a system colour survives the round trip, while a colour changed since
  // becomes its RGB.
  const auto value = static_cast<uint32_t>(given.toLongLong(&ok));
  if (ok && QColorOf(value, QPalette()) == shown) return value;
  return OleColorOf(shown);
}

int32_t TwipsOfShownWidth(int pixels, int dpi, const QVariant& givenTwips) {
  bool given = false;
  const int32_t twips = givenTwips.toInt(&given);
  // At 96 dpi, 1000 twips give 66.67, which rounds to 67 px. A column still 67 px wide reports
  // 1000 rather than PixelsToTwips(67), which is 1005.
  if (given && std::max(1, TwipsToPixels(twips, dpi)) == pixels) return twips;
  return PixelsToTwips(pixels, dpi);
}

int TwipsToPixels(int32_t twips, int dpi) {
  if (dpi <= 0) dpi = 96;
  // For example, 1440 twips at 96 dpi give 96 px.
  return static_cast<int>(std::lround(twips * static_cast<double>(dpi) / 1440.0));
}

namespace {

// Right wins over centre when both bits are set. Anything else, including justify or no horizontal
// bit, counts as the left third.
int HorizontalThird(Qt::Alignment alignment) {
  if (alignment & Qt::AlignRight) return 2;
  if (alignment & Qt::AlignHCenter) return 1;
  return 0;
}

}  // namespace

int16_t FlexAlignmentOf(Qt::Alignment alignment) {
  // A lone horizontal flag keeps the middle row: AlignRight gives 2 * 3 + 1 = 7.
  if ((alignment & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) == 0) return 9;
  int vertical = 1;  // a row's text sits in the middle unless told otherwise
  if (alignment & Qt::AlignTop) vertical = 0;
  // Bottom is checked after top, so when both are set the result is bottom.
  if (alignment & Qt::AlignBottom) vertical = 2;
  return static_cast<int16_t>(HorizontalThird(alignment) * 3 + vertical);
}

Qt::Alignment QtAlignmentOfFlex(int16_t code) {
  // Out-of-range codes, the general 9 among them, show left and vertically centred.
  if (code < 0 || code > 8) return Qt::AlignLeft | Qt::AlignVCenter;
  static constexpr Qt::AlignmentFlag kHorizontal[] = {Qt::AlignLeft, Qt::AlignHCenter,
                                                      Qt::AlignRight};
  static constexpr Qt::AlignmentFlag kVertical[] = {Qt::AlignTop, Qt::AlignVCenter,
                                                    Qt::AlignBottom};
  // For example, code 5 gives kHorizontal[1] (centre) with kVertical[2] (bottom).
  return kHorizontal[code / 3] | kVertical[code % 3];
}

int16_t HorizontalAlignmentOf(Qt::Alignment alignment) {
  // This renumbers the thirds (left, centre, right) as 0, 2, 1, so a right third gives code 1.
  static constexpr int16_t kCodes[] = {0, 2, 1};
  return kCodes[HorizontalThird(alignment)];
}

Qt::Alignment QtAlignmentOfHorizontal(int16_t code) {
  // Any unknown code shows left. The text is always vertically centred.
  if (code == 1) return Qt::AlignRight | Qt::AlignVCenter;
  if (code == 2) return Qt::AlignHCenter | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace gridkit::qtwidgets
