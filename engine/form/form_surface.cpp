#include "gridkit/engine/form/form_surface.h"

#include <algorithm>

#include "gridkit/host/error.h"

namespace gridkit::engine {
namespace {

[[noreturn]] void InvalidValue() {
  throw Error::Standard(err::kInvalidPropertyValue);
}

}  // namespace

void FormSurface::setWidth(int32_t width) {
  SetSize(width, height_);
  changed.Notify();
}

void FormSurface::setHeight(int32_t height) {
  SetSize(width_, height);
  changed.Notify();
}

void FormSurface::SetSize(int32_t width, int32_t height) {
  if (width < 0 || height < 0) InvalidValue();
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  if (resized) resized();
  changed.Notify();
}

void FormSurface::Design(int32_t width, int32_t height) {
  if (width < 0 || height < 0) InvalidValue();
  width_ = width;
  height_ = height;
  changed.Notify();
}

int32_t FormSurface::ScaleHeight() const {
  const int32_t border = borderStyle_ == 0 ? 0 : appearance_ == 0 ? 15 : 30;
  return std::max(0, height_ - 2 * border);
}

void FormSurface::setBorderStyle(int16_t style) {
  if (style != 0 && style != 1) InvalidValue();
  borderStyle_ = style;
  changed.Notify();
}

void FormSurface::setAppearance(int16_t appearance) {
  if (appearance != 0 && appearance != 1) InvalidValue();
  appearance_ = appearance;
  changed.Notify();
}

void FormSurface::setBackStyle(int16_t style) {
  if (style != 0 && style != 1) InvalidValue();
  backStyle_ = style;
  changed.Notify();
}

void FormSurface::setFont(const StdFont& font) {
  if (!IsUsableFont(font)) InvalidValue();
  font_ = font;
  changed.Notify();
}

}  // namespace gridkit::engine
