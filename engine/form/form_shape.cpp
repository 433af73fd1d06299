// SPDX-License-Identifier: MIT
#include "gridkit/engine/form/form_shape.h"

#include "gridkit/host/error.h"

namespace gridkit::engine {

// A negative width or height is refused before anything is stored.
void FormShape::setWidth(int32_t width) {
  if (width < 0) throw Error::Standard(err::kInvalidPropertyValue);
  changed.Store(width_, width);
}

void FormShape::setHeight(int32_t height) {
  if (height < 0) throw Error::Standard(err::kInvalidPropertyValue);
  changed.Store(height_, height);
}

}  // namespace gridkit::engine
