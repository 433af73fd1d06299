/*
 * Stores the shape's width and height after refusing negative twips with Invalid property value,
 * and notifies changed after each accepted set.
 */
#include "gridkit/host/control/shape_model.h"

#include "gridkit/host/error.h"

namespace gridkit::host {

void ShapeModel::setWidth(int32_t width) {
  if (width < 0) throw Error::Standard(err::kInvalidPropertyValue);
  width_ = width;
  changed.Notify();
}

void ShapeModel::setHeight(int32_t height) {
  if (height < 0) throw Error::Standard(err::kInvalidPropertyValue);
  height_ = height;
  changed.Notify();
}

}  // namespace gridkit::host
