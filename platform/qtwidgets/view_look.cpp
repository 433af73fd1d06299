// SPDX-License-Identifier: MIT
#include "view_look.h"

#include "gridkit/platform/qtwidgets/qt_conversions.h"

namespace gridkit::qtwidgets {

void ShowPlace(QWidget& view, int32_t left, int32_t top, int32_t width, int32_t height) {
  // Left and width convert at the horizontal dpi, top and height at the vertical one, since the
  // two can differ.
  const int dpiX = view.logicalDpiX();
  const int dpiY = view.logicalDpiY();
  const QRect place(TwipsToPixels(left, dpiX), TwipsToPixels(top, dpiY), TwipsToPixels(width, dpiX),
                    TwipsToPixels(height, dpiY));
  if (view.geometry() != place) view.setGeometry(place);
}

void ShowFont(QWidget& view, const host::StdFont& font) {
  const QFont shown = QFontOf(font);
  if (view.font() != shown) view.setFont(shown);
}

void ShowColours(QWidget& view, QPalette::ColorRole back, uint32_t backColor,
                 QPalette::ColorRole fore, uint32_t foreColor) {
  // Both colours go into a copy of the widget's palette, which is then compared as a whole;
  // QColorOf is given a default QPalette.
  QPalette colours = view.palette();
  colours.setColor(back, QColorOf(backColor, QPalette()));
  colours.setColor(fore, QColorOf(foreColor, QPalette()));
  if (colours != view.palette()) view.setPalette(colours);
}

}  // namespace gridkit::qtwidgets
