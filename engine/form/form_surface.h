// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "gridkit/engine/seams.h"
#include "gridkit/engine_export.h"
#include "gridkit/host/control/change_notice.h"
#include "gridkit/host/control/control_surface.h"

namespace gridkit::engine {

/// A control surface on the form engine. A fixed single border is one pixel (15
/// twips) flat or two pixels three-dimensional, above and below, which is
/// what ScaleHeight leaves out. A size change calls the resize handler the
/// container installs.
class GRIDKIT_ENGINE_EXPORT FormSurface : public host::ControlSurface {
 public:
  int32_t Width() const override { return width_; }
  void setWidth(int32_t width) override;
  int32_t Height() const override { return height_; }
  void setHeight(int32_t height) override;
  int32_t ScaleHeight() const override;
  bool Enabled() const override { return enabled_; }
  void setEnabled(bool enabled) override { changed.Store(enabled_, enabled); }
  int16_t BorderStyle() const override { return borderStyle_; }
  void setBorderStyle(int16_t style) override;
  int16_t Appearance() const override { return appearance_; }
  void setAppearance(int16_t appearance) override;
  int16_t BackStyle() const override { return backStyle_; }
  void setBackStyle(int16_t style) override;
  StdFont Font() const override { return font_; }
  /// Sets the surface's font.
  void setFont(const StdFont& font) override;
  float CurrentX() const override { return currentX_; }
  void setCurrentX(float x) override { changed.Store(currentX_, x); }
  float CurrentY() const override { return currentY_; }
  void setCurrentY(float y) override { changed.Store(currentY_, y); }
  bool FontTransparent() const override { return fontTransparent_; }
  void setFontTransparent(bool transparent) override {
    changed.Store(fontTransparent_, transparent);
  }
  bool KeyPreview() const override { return keyPreview_; }
  void setKeyPreview(bool preview) override { changed.Store(keyPreview_, preview); }

  /// The size the control was designed at, given without a resize.
  void Design(int32_t width, int32_t height);
  /// Told after the surface's size changed.
  std::function<void()> resized;

  /// Told after every change of what the object shows.
  ChangeNotice changed;

 private:
  void SetSize(int32_t width, int32_t height);

  int32_t width_ = 0;
  int32_t height_ = 0;
  bool enabled_ = true;
  int16_t borderStyle_ = 0;
  int16_t appearance_ = 1;
  int16_t backStyle_ = 1;
  StdFont font_;
  float currentX_ = 0;
  float currentY_ = 0;
  bool fontTransparent_ = true;
  bool keyPreview_ = false;
};

}  // namespace gridkit::engine
