// SPDX-License-Identifier: MIT
#include "gridkit/engine/form/form_label.h"

#include <cmath>

#include "gridkit/host/error.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::engine {

// Under AutoSize the size is refitted before listeners are told, so they see the new Width and
// Height together with the caption; listeners are told even when the caption is the same.
void FormLabel::setCaption(const std::string& caption) {
  caption_ = caption;
  FitCaption();
  changed.Notify();
}

// Turning AutoSize on fits the caption at once; turning it off keeps the last fitted size.
void FormLabel::setAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitCaption();
  changed.Notify();
}

void FormLabel::setWidth(int32_t width) {
  if (width < 0) throw Error::Standard(err::kInvalidPropertyValue);
  changed.Store(width_, width);
}

void FormLabel::setHeight(int32_t height) {
  if (height < 0) throw Error::Standard(err::kInvalidPropertyValue);
  changed.Store(height_, height);
}

// The font is checked first, so a rejected font leaves the label as it was; the caption is then
// refitted because a character's width follows the font size.
void FormLabel::setFont(const StdFont& font) {
  if (!IsUsableFont(font)) throw Error::Standard(err::kInvalidPropertyValue);
  font_ = font;
  FitCaption();
  changed.Notify();
}

void FormLabel::setAlignment(int16_t alignment) {
  if (alignment < 0 || alignment > 2) throw Error::Standard(err::kInvalidPropertyValue);
  changed.Store(alignment_, alignment);
}

// For example, a 5-character caption at size 12 gives a width of 5 × 120 = 600 twips and a height
// of 288. Width and height are set directly, and the caller tells the listeners.
void FormLabel::FitCaption() {
  if (!autoSize_) return;
  const double characterWidth = font_.Size * 10;  // half the size, in twips
  width_ =
      static_cast<int32_t>(std::lround(static_cast<double>(CharCount(caption_)) * characterWidth));
  height_ = static_cast<int32_t>(std::lround(font_.Size * 24));
}

}  // namespace gridkit::engine
