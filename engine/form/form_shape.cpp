#include "gridkit/engine/form/form_shape.h"

#include "gridkit/host/error.h"

namespace gridkit::engine {

void FormShape::setWidth(int32_t width) {
  if (width < 0) throw Error::Standard(err::kInvalidPropertyValue);
  width_ = width;
  changed.Notify();
}

void FormShape::setHeight(int32_t height) {
  if (height < 0) throw Error::Standard(err::kInvalidPropertyValue);
  height_ = height;
  changed.Notify();
}

}  // namespace gridkit::engine
