// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

#include "gridkit/host/std_font.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// The surface of a user control: its own size, look and drawing settings,
/// read back as set, and its own key and mouse events. Clicks on the surface
/// or on a windowless label reach its mouse events; keys reach its key events
/// when it has the focus itself (a control with no constituent that can take
/// it) or with KeyPreview. Measures are twips.
class GRIDKIT_HOST_EXPORT ControlSurface {
 public:
  /// The events of the control's surface, raised as the person uses it; arguments by reference may
  /// be changed by the handler.
  struct Events {
    ///@{
    /// An event of the surface, named as the platform names it: key codes and shift state, or mouse
    /// button, shift state and position in twips.
    std::function<void(int16_t& KeyCode, int16_t& Shift)> KeyDown;
    std::function<void(int16_t& KeyAscii)> KeyPress;
    std::function<void(int16_t& KeyCode, int16_t& Shift)> KeyUp;
    std::function<void(int16_t& Button, int16_t& Shift, float& X, float& Y)> MouseDown;
    std::function<void(int16_t& Button, int16_t& Shift, float& X, float& Y)> MouseMove;
    std::function<void(int16_t& Button, int16_t& Shift, float& X, float& Y)> MouseUp;
    ///@}
  };
  /// The handlers the control sets for its surface's events.
  Events events;

  virtual ~ControlSurface() = default;

  ///@{
  /// A size change resizes the control (its Resize runs before the set
  /// returns).
  virtual int32_t Width() const = 0;
  virtual void setWidth(int32_t width) = 0;
  ///@}
  ///@{
  /// The surface's height in twips.
  virtual int32_t Height() const = 0;
  virtual void setHeight(int32_t height) = 0;
  ///@}
  /// The inner height: the height less the border above and below.
  virtual int32_t ScaleHeight() const = 0;

  ///@{
  /// Whether the surface takes the focus, keys and clicks.
  virtual bool Enabled() const = 0;
  virtual void setEnabled(bool enabled) = 0;
  ///@}
  ///@{
  /// 0 none, 1 fixed single.
  virtual int16_t BorderStyle() const = 0;
  virtual void setBorderStyle(int16_t style) = 0;
  ///@}
  ///@{
  /// 0 flat, 1 three-dimensional.
  virtual int16_t Appearance() const = 0;
  virtual void setAppearance(int16_t appearance) = 0;
  ///@}
  ///@{
  /// 0 transparent, 1 opaque.
  virtual int16_t BackStyle() const = 0;
  virtual void setBackStyle(int16_t style) = 0;
  ///@}
  ///@{
  /// The font the surface prints in.
  virtual StdFont Font() const = 0;
  virtual void setFont(const StdFont& font) = 0;
  ///@}
  ///@{
  /// The horizontal position of the next text printed on the surface, in twips.
  virtual float CurrentX() const = 0;
  virtual void setCurrentX(float x) = 0;
  ///@}
  ///@{
  /// The vertical position of the next text printed on the surface, in twips.
  virtual float CurrentY() const = 0;
  virtual void setCurrentY(float y) = 0;
  ///@}
  ///@{
  /// Whether text printed on the surface leaves what is beneath it showing.
  virtual bool FontTransparent() const = 0;
  virtual void setFontTransparent(bool transparent) = 0;
  ///@}
  ///@{
  /// With a key preview, the surface's KeyDown, KeyPress and KeyUp see every
  /// key before the constituent that has the focus, and may change or cancel
  /// it (a code of 0). Off by default.
  virtual bool KeyPreview() const = 0;
  virtual void setKeyPreview(bool preview) = 0;
  ///@}
};

}  // namespace gridkit::host
