// SPDX-License-Identifier: MIT
#include "gridkit/platform/qt/cell_text_measure.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <map>
#include <memory>
#include <tuple>

#include "gridkit/platform/qt/gui_session.h"

namespace gridkit::qt {

namespace {

// One set of metrics per font the sheet uses, on a device of 96 dots per
// inch whatever the screen's.
class FontMetricsCache {
 public:
  // A 1x1 image is the measuring device, so widths never depend on the screen. 3780 dots per metre
  // is about 96 per inch (96 / 0.0254 ≈ 3779.5).
  FontMetricsCache() : device_(1, 1, QImage::Format_RGB32) {
    constexpr int kDotsPerMetreAt96Dpi = 3780;
    device_.setDotsPerMeterX(kDotsPerMetreAt96Dpi);
    device_.setDotsPerMeterY(kDotsPerMetreAt96Dpi);
  }

  double Width(std::string_view text, const engine::CellStyle& style) {
    // Raises host::Error before any QFont is built when no GUI application exists.
    RequireGuiSession();
    using Key = std::tuple<std::string, double, bool, bool>;
    // Size 0 and size 11 are different keys, yet both build an 11-point font.
    Key key{style.fontName, style.fontSize, style.bold, style.italic};
    auto found = metrics_.find(key);
    if (found == metrics_.end()) {
      QFont font(QString::fromStdString(style.fontName));
      font.setPointSizeF(style.fontSize > 0 ? style.fontSize : 11);
      font.setBold(style.bold);
      font.setItalic(style.italic);
      // Nothing is ever evicted; every distinct font key stays for the cache's life.
      found = metrics_.emplace(key, QFontMetricsF(font, &device_)).first;
    }
    return found->second.horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }

 private:
  QImage device_;
  std::map<std::tuple<std::string, double, bool, bool>, QFontMetricsF> metrics_;
};

}  // namespace

engine::TextMeasure CellTextMeasure() {
  // Each call gets a fresh cache. Every copy of the returned function shares it through the shared
  // pointer.
  auto cache = std::make_shared<FontMetricsCache>();
  return [cache](std::string_view text, const engine::CellStyle& style) {
    return cache->Width(text, style);
  };
}

}  // namespace gridkit::qt
