// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "gridkit/entry/common/pass_through.h"
#include "gridkit/gorlunde_export.h"
#include "gridkit/host/colour/ole_color.h"
#include "gridkit/host/control/control_site.h"
#include "gridkit/host/control/event_list.h"
#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/control/user_control.h"

// Gorlunde's pass-through properties in interface order: name, type, holder
// and the default of loading and saving. MouseIcon loads through the
// control's own set, which marks it changed.
#define GRIDKIT_GORLUNDE_PROPERTIES(X)                                              \
  X(Enabled, bool, TxtNumber, true)                                                 \
  X(MaxLength, int32_t, TxtNumber, int32_t{0})                                      \
  X(Alignment, int16_t, TxtNumber, int16_t{0})                                      \
  X(BackColor, uint32_t, TxtNumber, host::OleColor{host::kWindowBackgroundColor})   \
  X(BorderStyle, int16_t, TxtNumber, int16_t{1})                                    \
  X(CausesValidation, bool, TxtNumber, true)                                        \
  X(Font, host::StdFont, TxtNumber, host::kAmbientFont)                             \
  X(FontBold, bool, TxtNumber, false)                                               \
  X(FontItalic, bool, TxtNumber, false)                                             \
  X(FontName, std::string, TxtNumber, std::string())                                \
  X(FontSize, float, TxtNumber, 0.0f)                                               \
  X(FontStrikethru, bool, TxtNumber, false)                                         \
  X(FontUnderline, bool, TxtNumber, false)                                          \
  X(ForeColor, uint32_t, TxtNumber, host::OleColor{host::kWindowTextColor})         \
  X(Locked, bool, TxtNumber, false)                                                 \
  X(MouseIcon, host::StdPicture, TxtNumber, host::StdPicture{}, std::nullopt, true) \
  X(MousePointer, int16_t, TxtNumber, int16_t{0})                                   \
  X(PasswordChar, std::string, TxtNumber, std::string())                            \
  X(SelLength, int32_t, TxtNumber, int32_t{0})                                      \
  X(SelStart, int32_t, TxtNumber, int32_t{0})                                       \
  X(SelText, std::string, TxtNumber, std::string())                                 \
  X(Text, std::string, TxtNumber, std::string())

// Every property: the pass-through ones, then the control's own Value.
#define GRIDKIT_GORLUNDE_ALL_PROPERTIES(X) GRIDKIT_GORLUNDE_PROPERTIES(X) X(Value)

// Gorlunde's events in interface order.
#define GRIDKIT_GORLUNDE_EVENTS(X)                                          \
  X(Change, void())                                                         \
  X(Click, void())                                                          \
  X(KeyDown, void(int16_t & KeyCode, int16_t & Shift))                      \
  X(KeyPress, void(int16_t & KeyAscii))                                     \
  X(KeyUp, void(int16_t & KeyCode, int16_t & Shift))                        \
  X(MouseDown, void(int16_t & Button, int16_t & Shift, float& X, float& Y)) \
  X(MouseMove, void(int16_t & Button, int16_t & Shift, float& X, float& Y)) \
  X(MouseUp, void(int16_t & Button, int16_t & Shift, float& X, float& Y))   \
  X(Resize, void())                                                         \
  X(Validate, void(bool& Cancel))

namespace gridkit::entry {

/// Gorlunde: the second decimal box. It takes Feskadel's focus entry and key
/// filter, starts as a padded ".00" in bold 10-point type, completes a text
/// without a point to ".00" when the focus leaves, shows a Value set from
/// outside, and raises Change after the value has followed the text.
class GRIDKIT_GORLUNDE_EXPORT Gorlunde : public host::UserControl {
 public:
  /// Raised to the host form; every argument is by reference.
  GRIDKIT_CONTROL_EVENTS(GRIDKIT_GORLUNDE_EVENTS)

  explicit Gorlunde(host::ControlSite& site);

  GRIDKIT_PROPERTY_IDS(GRIDKIT_GORLUNDE_ALL_PROPERTIES)
  /// The control's property table.
  static const host::PropertyTable<Gorlunde>& Properties();

  /// Properties in interface order (Value, last, is the control's own).
  GRIDKIT_GORLUNDE_PROPERTIES(GRIDKIT_PASS_THROUGH_ACCESSORS)
  ///@{
  /// The stored value. Setting it shows its plain text form (12.5, 12: no
  /// decimals added), whose change handling then reads the value back.
  double Value() const { return value_; }
  void setValue(double value) { Properties()[Property::Value].set(*this, value); }
  ///@}

  ///@{
  /// The constituent text box, TxtNumber.
  host::TextBox& TxtNumber() { return txtNumber_; }
  const host::TextBox& TxtNumber() const { return txtNumber_; }
  ///@}

  Size DesignedSize() const override { return {1785, 330}; }
  void Initialize() override;
  void InitProperties() override;
  void ReadProperties(host::PropertyBag& bag) override;
  void WriteProperties(host::PropertyBag& bag) override;
  void Resize() override;
  host::PropertyValue GetProperty(std::string_view name) const override;
  void SetProperty(std::string_view name, const host::PropertyValue& value) override;

 private:
  void WireTextBox();

  host::ControlSite& site_;
  host::TextBox& txtNumber_;
  double value_ = 0;
};

}  // namespace gridkit::entry
