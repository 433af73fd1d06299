// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "gridkit/engine/form/form_text_box.h"
#include "gridkit/host/control/key_codes.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// Where a real window's widgets hand the person's keys, typed text and
/// clicks: the container whose key pipeline acts on them (a form, a dialog).
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT PersonInput {
 public:
  /// The person pressed a key.
  virtual void PersonPressed(const host::Keystroke& key) = 0;
  /// Text composed with an input method: typed character by character.
  virtual void PersonTyped(const std::string& text) = 0;
  /// A click into a box, with the caret where the person clicked.
  virtual void PersonClicked(engine::FormTextBox& box, float x, float y, int32_t caret) = 0;

 protected:
  ~PersonInput() = default;
};

}  // namespace gridkit::qtwidgets
