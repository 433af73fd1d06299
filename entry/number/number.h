// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "gridkit/entry/number/number_enums.h"
#include "gridkit/host/control/control_site.h"
#include "gridkit/host/control/event_list.h"
#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/control/property_table.h"
#include "gridkit/host/control/property_value.h"
#include "gridkit/host/control/user_control.h"
#include "gridkit/numbers_export.h"

// Number's events in interface order. Only MouseMove, KeyDown, KeyPress and
// KeyUp are ever raised.
#define GRIDKIT_NUMBER_EVENTS(X)                                            \
  X(MouseMove, void(int16_t & Button, int16_t & Shift, float& X, float& Y)) \
  X(KeyDown, void(int16_t & KeyCode, int16_t & Shift))                      \
  X(KeyPress, void(int16_t & KeyAscii))                                     \
  X(KeyUp, void(int16_t & KeyCode, int16_t & Shift))                        \
  X(Click, void())                                                          \
  X(DblClick, void())                                                       \
  X(MouseDown, void(int16_t & Button, int16_t & Shift, float& X, float& Y)) \
  X(MouseUp, void(int16_t & Button, int16_t & Shift, float& X, float& Y))

// Number's properties in interface order, then BorderStyle, which is saved
// but not reached by name.
#define GRIDKIT_NUMBER_PROPERTIES(X)                                                             \
  X(DecimalPlace)                                                                                \
  X(Font)                                                                                        \
  X(MaxLength) X(BackColor) X(ForeColor) X(Alignment) X(PasswordChar) X(MousePointer) X(Enabled) \
      X(HideSelection) X(Locked) X(MouseIcon) X(Value) X(Text) X(AutoAdjust) X(BorderStyle)

namespace gridkit::entry {

/// The errors Number raises of its own.
inline constexpr int32_t kValueExceedsStorage = 2100;
inline constexpr int32_t kDecimalPlaceTooLarge = 2101;

/// Number: a fixed-width number field. Its text box NumText holds exactly
/// MaxLength characters: the integer part right-aligned in spaces, then, with
/// DecimalPlace above 0, the point and the decimals. Typing overtypes, "."
/// closes the integer part, Enter moves on like Tab. Value is taken from the
/// text when the focus leaves, checked against the width, and the field is
/// laid out afresh.
class GRIDKIT_NUMBERS_EXPORT Number : public host::UserControl {
 public:
  /// Raised to the host form; every argument is by reference.
  GRIDKIT_CONTROL_EVENTS(GRIDKIT_NUMBER_EVENTS)

  explicit Number(host::ControlSite& site);

  GRIDKIT_PROPERTY_IDS(GRIDKIT_NUMBER_PROPERTIES)
  /// The control's property table.
  static const host::PropertyTable<Number>& Properties();

  // Properties in interface order. A set marks the property changed, under
  // its own name except Value's, which marks "Text".

  ///@{
  /// Setting it lays the field out afresh; a field that keeps fewer than two
  /// places besides the decimals raises 2101.
  int16_t DecimalPlace() const { return decimalPlace_; }
  void setDecimalPlace(int16_t places);
  ///@}
  ///@{
  /// The box's font.
  host::StdFont Font() const { return numText_.Font(); }
  void setFont(const host::StdFont& font);
  ///@}
  ///@{
  /// Setting it gives the box the limit and lays the stored value out in it.
  int32_t MaxLength() const { return numText_.MaxLength(); }
  void setMaxLength(int32_t length);
  ///@}
  ///@{
  /// The box's background colour (OLE_COLOR).
  uint32_t BackColor() const { return numText_.BackColor(); }
  void setBackColor(uint32_t color);
  ///@}
  ///@{
  /// The box's text colour (OLE_COLOR).
  uint32_t ForeColor() const { return numText_.ForeColor(); }
  void setForeColor(uint32_t color);
  ///@}
  /// 0 left, 1 right, 2 centre.
  int16_t Alignment() const { return numText_.Alignment(); }
  ///@{
  /// Empty, or the one character shown in place of each typed one.
  std::string PasswordChar() const { return numText_.PasswordChar(); }
  void setPasswordChar(const std::string& passwordChar);
  ///@}
  ///@{
  /// The mouse pointer over the box.
  MPointer MousePointer() const { return mousePointer_; }
  void setMousePointer(MPointer pointer);
  ///@}
  ///@{
  /// Whether the control takes the focus, keys and clicks.
  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  ///@}
  /// Whether the selection is hidden while the box has no focus.
  bool HideSelection() const { return numText_.HideSelection(); }
  ///@{
  /// Whether the box refuses changes by the person.
  bool Locked() const { return numText_.Locked(); }
  void setLocked(bool locked);
  ///@}
  ///@{
  /// The mouse pointer's picture when MousePointer is custom.
  host::StdPicture MouseIcon() const { return numText_.MouseIcon(); }
  void setMouseIcon(const host::StdPicture& icon);
  ///@}
  ///@{
  /// The stored value, in the kind it was given; a value that is no number
  /// is stored as the 16-bit integer 0. One whose plain text form is longer
  /// than MaxLength (when that is not 0) raises 2100 and changes nothing.
  const host::PropertyValue& Value() const { return value_; }
  void setValue(const host::PropertyValue& value);
  ///@}
  ///@{
  /// The stored text. Set at run time it is shown as it is, without layout;
  /// on the design surface a set raises 394.
  const std::string& Text() const { return text_; }
  void setText(const std::string& text);
  ///@}
  ///@{
  /// When true, setting Value first widens or narrows MaxLength to the value.
  bool AutoAdjust() const { return autoAdjust_; }
  void setAutoAdjust(bool autoAdjust);
  ///@}

  ///@{
  /// The constituent text box, NumText.
  host::TextBox& NumText() { return numText_; }
  const host::TextBox& NumText() const { return numText_; }
  ///@}

  Size DesignedSize() const override { return {1710, 465}; }
  void InitProperties() override;
  void ReadProperties(host::PropertyBag& bag) override;
  void WriteProperties(host::PropertyBag& bag) override;
  void Resize() override;
  host::PropertyValue GetProperty(std::string_view name) const override;
  void SetProperty(std::string_view name, const host::PropertyValue& value) override;

 private:
  void WireTextBox();
  /// The box's text changed (at run time only): the stored text follows, and
  /// a caret left directly before the point goes past it.
  void TextChanged();
  void KeyPressed(int16_t& keyAscii);
  void KeyWentDown(int16_t& keyCode, int16_t& shift);
  void CloseIntegerPart();
  void OvertypeDigit(int16_t& keyAscii);
  void DeleteAtCaret();
  /// The stored text and the box's become the field of the stored value.
  void LayOut(int64_t width, int32_t places);
  [[noreturn]] void RaiseOwn(int32_t number, const std::string& description) const;

  host::ControlSite& site_;
  host::TextBox& numText_;
  host::PropertyValue value_ = int16_t{0};
  std::string text_;
  int16_t decimalPlace_ = 0;
  bool autoAdjust_ = false;
  bool enabled_ = true;
  MPointer mousePointer_ = MPointer::Default;
  /// Set on focus entry: the first digit typed clears the field.
  bool firstKey_ = false;
};

}  // namespace gridkit::entry
