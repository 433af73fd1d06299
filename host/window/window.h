// SPDX-License-Identifier: MIT
#pragma once
// A window of the toolkit, as a component's dialog drives it. Measures are
// twips; Width and Height are the client area's.
//
// A window is loaded before it is used: loading makes its constituents from
// the design and raises Load, and using a constituent of an unloaded window
// loads it. A modal show returns when the window is unloaded. Unloading
// destroys the constituents (once the event under way has returned), while
// the window object stays.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "gridkit/host/control/label.h"
#include "gridkit/host/control/text_box.h"
#include "gridkit/host/grid/flex_grid.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

// Why a window is asked to unload.
enum class UnloadMode : int16_t { CloseCommand = 0, Code = 1 };

class GRIDKIT_HOST_EXPORT DialogWindow {
 public:
  struct Events {
    std::function<void()> Load;
    std::function<void()> Activate;
    // With KeyPreview, every typed character before the focused constituent.
    std::function<void(int16_t& KeyAscii)> KeyPress;
    // Before an unload; Cancel keeps the window.
    std::function<void(int16_t& Cancel, UnloadMode mode)> QueryUnload;
  };
  Events events;

  virtual ~DialogWindow() = default;

  virtual std::string Caption() const = 0;
  virtual void setCaption(const std::string& caption) = 0;
  virtual int32_t Left() const = 0;
  virtual void setLeft(int32_t left) = 0;
  virtual int32_t Width() const = 0;
  virtual void setWidth(int32_t width) = 0;
  virtual int32_t Height() const = 0;
  virtual void setHeight(int32_t height) = 0;
  // Free text for the owner's use.
  virtual std::string Tag() const = 0;
  virtual void setTag(const std::string& tag) = 0;
  virtual bool KeyPreview() const = 0;
  virtual void setKeyPreview(bool preview) = 0;
  // 0 normal, 1 minimised, 2 maximised.
  virtual int16_t WindowState() const = 0;
  virtual void setWindowState(int16_t state) = 0;

  virtual bool Loaded() const = 0;
  virtual void Load() = 0;
  // Modal, without owner: loads the window when needed, shows it, raises
  // Activate and returns once the window is unloaded.
  virtual void ShowModal() = 0;
  // QueryUnload (from code), then the constituents go and a modal show ends.
  virtual void Unload() = 0;

  // The designed constituents; using one loads the window. Raises
  // "Subscript out of range" (9) for a name of no constituent of that kind.
  virtual TextBox& TextBoxNamed(std::string_view name) = 0;
  virtual Label& LabelNamed(std::string_view name) = 0;
  virtual FlexGrid& FlexGridNamed(std::string_view name) = 0;
  // What the window keeps of a constituent beside the constituent's own
  // members: its width and its tag.
  virtual int32_t ConstituentWidth(std::string_view name) = 0;
  virtual void setConstituentWidth(std::string_view name, int32_t width) = 0;
  virtual std::string ConstituentTag(std::string_view name) = 0;
  virtual void setConstituentTag(std::string_view name, const std::string& tag) = 0;
};

}  // namespace gridkit::host
