// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "gridkit/host/control/label.h"
#include "gridkit/host/control/text_box.h"
#include "gridkit/host/grid/flex_grid.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// Why a window is asked to unload.
enum class UnloadMode : int16_t { CloseCommand = 0, Code = 1 };

/// A window of the toolkit, as a component's dialog drives it. Measures are
/// twips; Width and Height are the client area's.
///
/// A window is loaded before it is used: loading makes its constituents from
/// the design and raises Load, and using a constituent of an unloaded window
/// loads it. A modal show returns when the window is unloaded. Unloading
/// destroys the constituents (once the event under way has returned), while
/// the window object stays.
class GRIDKIT_HOST_EXPORT DialogWindow {
 public:
  /// The window's events.
  struct Events {
    /// The window is loading: its constituents exist.
    std::function<void()> Load;
    /// The window has been shown and activated.
    std::function<void()> Activate;
    /// With KeyPreview, every typed character before the focused constituent.
    std::function<void(int16_t& KeyAscii)> KeyPress;
    /// Before an unload; Cancel keeps the window.
    std::function<void(int16_t& Cancel, UnloadMode mode)> QueryUnload;
  };
  /// The handlers the owner sets for the window's events.
  Events events;

  virtual ~DialogWindow() = default;

  ///@{
  /// The window's caption.
  virtual std::string Caption() const = 0;
  virtual void setCaption(const std::string& caption) = 0;
  ///@}
  ///@{
  /// The window's left edge on the screen.
  virtual int32_t Left() const = 0;
  virtual void setLeft(int32_t left) = 0;
  ///@}
  ///@{
  /// The client area's width.
  virtual int32_t Width() const = 0;
  virtual void setWidth(int32_t width) = 0;
  ///@}
  ///@{
  /// The client area's height.
  virtual int32_t Height() const = 0;
  virtual void setHeight(int32_t height) = 0;
  ///@}
  ///@{
  /// Free text for the owner's use.
  virtual std::string Tag() const = 0;
  virtual void setTag(const std::string& tag) = 0;
  ///@}
  ///@{
  /// Whether the window sees every typed character before the focused constituent.
  virtual bool KeyPreview() const = 0;
  virtual void setKeyPreview(bool preview) = 0;
  ///@}
  ///@{
  /// 0 normal, 1 minimised, 2 maximised.
  virtual int16_t WindowState() const = 0;
  virtual void setWindowState(int16_t state) = 0;
  ///@}

  /// Whether the window is loaded.
  virtual bool Loaded() const = 0;
  /// Loads the window: its constituents are made from the design and Load is raised.
  virtual void Load() = 0;
  /// Modal, without owner: loads the window when needed, shows it, raises
  /// Activate and returns once the window is unloaded.
  virtual void ShowModal() = 0;
  /// QueryUnload (from code), then the constituents go and a modal show ends.
  virtual void Unload() = 0;

  /// The designed constituents; using one loads the window. Raises
  /// "Subscript out of range" (9) for a name of no constituent of that kind.
  virtual TextBox& TextBoxNamed(std::string_view name) = 0;
  /// A designed label by name.
  virtual Label& LabelNamed(std::string_view name) = 0;
  /// A designed grid by name.
  virtual FlexGrid& FlexGridNamed(std::string_view name) = 0;
  ///@{
  /// What the window keeps of a constituent beside the constituent's own
  /// members: its width and its tag.
  virtual int32_t ConstituentWidth(std::string_view name) = 0;
  virtual void setConstituentWidth(std::string_view name, int32_t width) = 0;
  ///@}
  ///@{
  /// A constituent's tag.
  virtual std::string ConstituentTag(std::string_view name) = 0;
  virtual void setConstituentTag(std::string_view name, const std::string& tag) = 0;
  ///@}
};

}  // namespace gridkit::host
