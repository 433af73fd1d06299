// SPDX-License-Identifier: MIT
#include "gridkit/engine/spreadsheet/text_measure.h"

#include <algorithm>
#include <cmath>

#include "gridkit/host/text/utf8.h"

namespace gridkit::engine {

double EstimatedTextWidth(std::string_view text, const CellStyle& font) {
  return EstimatedWidth(CharCount(text), font);
}

double EstimatedWidth(size_t characters, const CellStyle& font) {
  const double perCharacter = 7.0 * font.fontSize / 11.0 * (font.bold ? 1.1 : 1.0);
  return static_cast<double>(characters) * perCharacter;
}

double FittedColumnWidth(double textPixels, double maxDigitPixels) {
  constexpr double kMarginPixels = 3;
  const double digit = std::max(1.0, std::round(maxDigitPixels));
  return std::round((std::ceil(textPixels) + kMarginPixels) / digit * 100) / 100;
}

}  // namespace gridkit::engine
