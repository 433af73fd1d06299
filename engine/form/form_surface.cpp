// SPDX-License-Identifier: MIT
#include "gridkit/engine/form/form_surface.h"

#include <algorithm>

#include "gridkit/host/error.h"

namespace gridkit::engine {
namespace {

// Every setter in this file refuses an out-of-range value with err::kInvalidPropertyValue.
[[noreturn]] void InvalidValue() {
  throw Error::Standard(err::kInvalidPropertyValue);
}

}  // namespace

// The height is kept; validation and the resize handler are in SetSize.
void FormSurface::setWidth(int32_t width) {
  SetSize(width, height_);
  changed.Notify();
}

void FormSurface::setHeight(int32_t height) {
  SetSize(width_, height);
  changed.Notify();
}

// Both sides are checked before either is stored, so a bad value leaves the size unchanged. An
// unchanged size returns before resized, so a handler that sets the size it already has does not
// call itself again.
void FormSurface::SetSize(int32_t width, int32_t height) {
  if (width < 0 || height < 0) InvalidValue();
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  if (resized) resized();
  changed.Notify();
}

// Sets the designed size without calling the resize handler.
void FormSurface::Design(int32_t width, int32_t height) {
  if (width < 0 || height < 0) InvalidValue();
  width_ = width;
  changed.Store(height_, height);
}

// For example, a height of 500 with BorderStyle 1 and Appearance 1 leaves 500 − 60 = 440;
// BorderStyle 0 leaves 500. The result never drops below 0.
int32_t FormSurface::ScaleHeight() const {
  const int32_t border = borderStyle_ == 0 ? 0 : appearance_ == 0 ? 15 : 30;
  return std::max(0, height_ - 2 * border);
}

void FormSurface::setBorderStyle(int16_t style) {
  if (style != 0 && style != 1) InvalidValue();
  changed.Store(borderStyle_, style);
}

void FormSurface::setAppearance(int16_t appearance) {
  if (appearance != 0 && appearance != 1) InvalidValue();
  changed.Store(appearance_, appearance);
}

void FormSurface::setBackStyle(int16_t style) {
  if (style != 0 && style != 1) InvalidValue();
  changed.Store(backStyle_, style);
}

void FormSurface::setFont(const StdFont& font) {
  if (!IsUsableFont(font)) InvalidValue();
  changed.Store(font_, font);
}

}  // namespace gridkit::engine
