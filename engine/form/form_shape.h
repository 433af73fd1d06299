// SPDX-License-Identifier: MIT
#pragma once

#include "gridkit/engine/seams.h"
#include "gridkit/engine_export.h"
#include "gridkit/host/colour/ole_color.h"
#include "gridkit/host/control/change_notice.h"
#include "gridkit/host/control/shape.h"

namespace gridkit::engine {

/// A shape on the form engine: a filled rectangle that keeps what it was given.
class GRIDKIT_ENGINE_EXPORT FormShape : public host::Shape {
 public:
  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }
  void setWidth(int32_t width) override;
  void setHeight(int32_t height) override;
  uint32_t BackColor() const override { return backColor_; }
  void setBackColor(uint32_t color) override { changed.Store(backColor_, color); }
  uint32_t FillColor() const override { return fillColor_; }
  void setFillColor(uint32_t color) override { changed.Store(fillColor_, color); }

  /// Told after every change of what the object shows.
  ChangeNotice changed;

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  uint32_t backColor_ = kWindowBackgroundColor;
  uint32_t fillColor_ = 0;
};

}  // namespace gridkit::engine
