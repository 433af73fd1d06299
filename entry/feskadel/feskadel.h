// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "gridkit/entry/common/pass_through.h"
#include "gridkit/feskadel_export.h"
#include "gridkit/host/colour/ole_color.h"
#include "gridkit/host/control/control_site.h"
#include "gridkit/host/control/event_list.h"
#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/control/user_control.h"

// Feskadel's pass-through properties in interface order: name, type, holder,
// load default and, where it differs, save default (FontName and FontSize are
// saved against empty and 0, so they are always written).
#define GRIDKIT_FESKADEL_PROPERTIES(X)                                             \
  X(BackColor, uint32_t, TxtNumber, host::OleColor{host::kWindowBackgroundColor})  \
  X(ForeColor, uint32_t, TxtNumber, host::OleColor{host::kWindowTextColor})        \
  X(Enabled, bool, TxtNumber, true)                                                \
  X(Font, host::StdFont, TxtNumber, host::kAmbientFont)                            \
  X(BackStyle, int16_t, Surface, int16_t{1})                                       \
  X(BorderStyle, int16_t, TxtNumber, int16_t{1})                                   \
  X(CausesValidation, bool, TxtNumber, true)                                       \
  X(CurrentX, float, Surface, 0.0f)                                                \
  X(CurrentY, float, Surface, 0.0f)                                                \
  X(FontBold, bool, TxtNumber, false)                                              \
  X(FontItalic, bool, TxtNumber, false)                                            \
  X(FontName, std::string, TxtNumber, std::string("MS Sans Serif"), std::string()) \
  X(FontSize, float, TxtNumber, 10.0f, 0.0f)                                       \
  X(FontStrikethru, bool, TxtNumber, false)                                        \
  X(FontTransparent, bool, Surface, true)                                          \
  X(FontUnderline, bool, TxtNumber, false)                                         \
  X(Locked, bool, TxtNumber, false)                                                \
  X(MaxLength, int32_t, TxtNumber, int32_t{0})                                     \
  X(PasswordChar, std::string, TxtNumber, std::string())                           \
  X(SelLength, int32_t, TxtNumber, int32_t{0})                                     \
  X(SelStart, int32_t, TxtNumber, int32_t{0})                                      \
  X(SelText, std::string, TxtNumber, std::string())                                \
  X(Text, std::string, TxtNumber, std::string())

// Every property: the pass-through ones, then the control's own Value.
#define GRIDKIT_FESKADEL_ALL_PROPERTIES(X) GRIDKIT_FESKADEL_PROPERTIES(X) X(Value)

// Feskadel's events in interface order: name and signature.
#define GRIDKIT_FESKADEL_EVENTS(X)                                          \
  X(Click, void())                                                          \
  X(DblClick, void())                                                       \
  X(KeyDown, void(int16_t & KeyCode, int16_t & Shift))                      \
  X(KeyPress, void(int16_t & KeyAscii))                                     \
  X(KeyUp, void(int16_t & KeyCode, int16_t & Shift))                        \
  X(MouseDown, void(int16_t & Button, int16_t & Shift, float& X, float& Y)) \
  X(MouseMove, void(int16_t & Button, int16_t & Shift, float& X, float& Y)) \
  X(MouseUp, void(int16_t & Button, int16_t & Shift, float& X, float& Y))   \
  X(Change, void())                                                         \
  X(Resize, void())                                                         \
  X(ReadProperties, void(host::PropertyBag & PropBag))                      \
  X(Validate, void(bool& Cancel))                                           \
  X(WriteProperties, void(host::PropertyBag & PropBag))

namespace gridkit::entry {

/// Feskadel: a money-like amount in one text box, TxtNumber, that fills the
/// control. Keys are filtered to digits, Backspace and one point with at most
/// two decimals typed; an empty or zero box shows ".00" on entry. Value
/// follows the text; every other property is the box's or the surface's,
/// passed through and saved with the form.
class GRIDKIT_FESKADEL_EXPORT Feskadel : public host::UserControl {
 public:
  /// Raised to the host form; every argument is by reference.
  GRIDKIT_CONTROL_EVENTS(GRIDKIT_FESKADEL_EVENTS)

  explicit Feskadel(host::ControlSite& site);

  GRIDKIT_PROPERTY_IDS(GRIDKIT_FESKADEL_ALL_PROPERTIES)
  /// The control's property table: every property's name, kind, get, set, defaults and saved name.
  static const host::PropertyTable<Feskadel>& Properties();

  /// Properties in interface order (Value, last, is the control's own). A set
  /// passes the value to its holder and then marks the property changed.
  GRIDKIT_FESKADEL_PROPERTIES(GRIDKIT_PASS_THROUGH_ACCESSORS)
  ///@{
  /// The stored value; setting it leaves the text as it is. Setting Text runs
  /// the change handling: Change, then Value re-read.
  double Value() const { return value_; }
  void setValue(double value) { Properties()[Property::Value].set(*this, value); }
  ///@}

  /// Repaints the box.
  void Refresh();

  ///@{
  /// The constituent text box, TxtNumber.
  host::TextBox& TxtNumber() { return txtNumber_; }
  const host::TextBox& TxtNumber() const { return txtNumber_; }
  ///@}
  /// The control's surface.
  host::ControlSurface& Surface() const { return site_.Surface(); }

  Size DesignedSize() const override { return {1965, 390}; }
  void InitProperties() override;
  void ReadProperties(host::PropertyBag& bag) override;
  void WriteProperties(host::PropertyBag& bag) override;
  void Resize() override;
  host::PropertyValue GetProperty(std::string_view name) const override;
  void SetProperty(std::string_view name, const host::PropertyValue& value) override;
  /// A public method by name (Refresh); the arguments are passed by reference.
  host::PropertyValue CallMethod(std::string_view name,
                                 std::span<host::PropertyValue> args) override;

 private:
  void WireTextBox();

  host::ControlSite& site_;
  host::TextBox& txtNumber_;
  double value_ = 0;
};

}  // namespace gridkit::entry
