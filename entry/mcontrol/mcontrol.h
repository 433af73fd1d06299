// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "gridkit/entry/mcontrol/mcontrol_enums.h"
#include "gridkit/hevrastil_export.h"
#include "gridkit/host/control/control_site.h"
#include "gridkit/host/control/event_list.h"
#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/control/property_table.h"
#include "gridkit/host/control/property_value.h"
#include "gridkit/host/control/user_control.h"

// mcontrol's events in interface order. Only KeyPress is ever raised.
#define GRIDKIT_MCONTROL_EVENTS(X)                                          \
  X(KeyPress, void(int16_t & KeyAscii))                                     \
  X(Click, void())                                                          \
  X(DblClick, void())                                                       \
  X(KeyDown, void(int16_t & KeyCode, int16_t & Shift))                      \
  X(KeyUp, void(int16_t & KeyCode, int16_t & Shift))                        \
  X(MouseDown, void(int16_t & Button, int16_t & Shift, float& X, float& Y)) \
  X(MouseMove, void(int16_t & Button, int16_t & Shift, float& X, float& Y)) \
  X(MouseUp, void(int16_t & Button, int16_t & Shift, float& X, float& Y))

// mcontrol's properties in interface order, then type, which is saved but
// not reached by name.
#define GRIDKIT_MCONTROL_PROPERTIES(X)                                                           \
  X(BackColor)                                                                                   \
  X(ForeColor)                                                                                   \
  X(Enabled) X(BackStyle) X(BorderStyle) X(dec) X(number_type) X(MaxLength) X(text) X(Alignment) \
      X(lostmode) X(Font) X(type)

namespace gridkit::entry {

/// mcontrol: a one-line entry box, Text1, whose typed characters are filtered
/// by the type the form's designer chose (whole numbers, numbers with dec
/// fixed decimals, upper-cased letters, letters and digits). Enter passes on
/// or moves to the next control. The filter is public too, as keyc1.
class GRIDKIT_HEVRASTIL_EXPORT mcontrol : public host::UserControl {
 public:
  /// Raised to the host form; every argument is by reference.
  GRIDKIT_CONTROL_EVENTS(GRIDKIT_MCONTROL_EVENTS)

  explicit mcontrol(host::ControlSite& site);

  GRIDKIT_PROPERTY_IDS(GRIDKIT_MCONTROL_PROPERTIES)
  /// The control's property table.
  static const host::PropertyTable<mcontrol>& Properties();

  ///@{
  /// Members in interface order. BackColor, ForeColor, Enabled, BackStyle and
  /// BorderStyle are kept, marked changed and saved, and act on nothing:
  /// their defaults (0, false) would make every new box black and disabled.
  uint32_t BackColor() const { return backColor_; }
  void setBackColor(uint32_t color);
  ///@}
  ///@{
  /// The text colour, kept and saved.
  uint32_t ForeColor() const { return foreColor_; }
  void setForeColor(uint32_t color);
  ///@}
  ///@{
  /// Whether the control is enabled, kept and saved.
  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  ///@}
  ///@{
  /// 0 transparent, 1 opaque; kept and saved.
  int16_t BackStyle() const { return backStyle_; }
  void setBackStyle(int16_t style);
  ///@}
  ///@{
  /// 0 none, 1 fixed single; kept and saved.
  int16_t BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int16_t style);
  ///@}
  /// Does nothing: the box shows its text at once.
  void Refresh() {}
  ///@{
  /// The count of decimals of a Float box.
  int16_t dec() const { return dec_; }
  void setdec(int16_t places);
  ///@}
  /// The character filter: the code to use for a typed key, or Empty (read
  /// as 0: the key is dropped). It may move the caret, select the character
  /// the key is to replace, complete the decimals and send keys.
  host::PropertyValue keyc1(int16_t& key);
  ///@{
  /// Setting Float shows " maxlength,dec" each time; the text aligns left
  /// for Number, Alphabetic and AlphaNumeric, right for anything else.
  numtype number_type() const { return numberType_; }
  void setnumber_type(numtype type);
  ///@}
  ///@{
  /// 0: no limit.
  int32_t MaxLength() const { return maxLength_; }
  void setMaxLength(int32_t length);
  ///@}
  ///@{
  /// Text1's own; what is set here is not filtered.
  std::string text() const { return text1_.Text(); }
  void settext(const std::string& text);
  ///@}
  ///@{
  /// 0 left, 1 right, 2 centre.
  int16_t Alignment() const { return text1_.Alignment(); }
  void setAlignment(int16_t alignment);
  ///@}
  ///@{
  /// What the focus leaving does: Send_Tab makes Enter move on as Tab does.
  lostt lostmode() const { return lostmode_; }
  void setlostmode(lostt mode);
  ///@}
  ///@{
  /// The box's font.
  host::StdFont Font() const { return text1_.Font(); }
  void setFont(const host::StdFont& font);
  ///@}

  ///@{
  /// The constituent text box, Text1.
  host::TextBox& Text1() { return text1_; }
  const host::TextBox& Text1() const { return text1_; }
  ///@}

  Size DesignedSize() const override { return {1215, 285}; }
  void ReadProperties(host::PropertyBag& bag) override;
  void WriteProperties(host::PropertyBag& bag) override;
  void Resize() override;
  host::PropertyValue GetProperty(std::string_view name) const override;
  void SetProperty(std::string_view name, const host::PropertyValue& value) override;
  /// A public method by name (keyc1, Refresh); the arguments are passed by reference.
  host::PropertyValue CallMethod(std::string_view name,
                                 std::span<host::PropertyValue> args) override;

 private:
  void WireTextBox();
  /// Enter in a Float box: the decimals are filled up with zeros to dec.
  void CompleteDecimals(int32_t decimals);

  host::ControlSite& site_;
  host::TextBox& text1_;
  uint32_t backColor_ = 0;
  uint32_t foreColor_ = 0;
  bool enabled_ = false;
  int16_t backStyle_ = 0;
  int16_t borderStyle_ = 0;
  int16_t dec_ = 0;
  numtype numberType_ = numtype::Number;
  int32_t maxLength_ = 0;
  lostt lostmode_ = lostt::Default;
  /// Saved under "type" only; nothing uses it.
  int16_t type_ = 0;
};

}  // namespace gridkit::entry
