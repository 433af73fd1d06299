// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "gridkit/host/control/control_site.h"
#include "gridkit/host/control/event_list.h"
#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/control/property_table.h"
#include "gridkit/host/control/user_control.h"
#include "gridkit/lumbrecht_export.h"

// GenNumber's events in interface order. The six key and mouse events pass
// the control surface's on; the surface sees every key typed into the two
// boxes first.
#define GRIDKIT_GENNUMBER_EVENTS(X)                                         \
  X(Lost, void())                                                           \
  X(KeyDown, void(int16_t & KeyCode, int16_t & Shift))                      \
  X(KeyPress, void(int16_t & KeyAscii))                                     \
  X(KeyUp, void(int16_t & KeyCode, int16_t & Shift))                        \
  X(MouseDown, void(int16_t & Button, int16_t & Shift, float& X, float& Y)) \
  X(MouseMove, void(int16_t & Button, int16_t & Shift, float& X, float& Y)) \
  X(MouseUp, void(int16_t & Button, int16_t & Shift, float& X, float& Y))

// GenNumber's properties in interface order.
#define GRIDKIT_GENNUMBER_PROPERTIES(X) \
  X(Value) X(Formatstr) X(BackColor) X(ForeColor) X(Enabled) X(Font) X(Size)

namespace gridkit::entry {

/// GenNumber: a decimal number in a fixed shape, as a box for the whole part
/// (txtInt), a point (lblDot) and a box for the decimals (txtDec) side by
/// side. The pattern Formatstr ("00000.00") gives the places, the size string
/// Size ("600,60,255") the three widths. Digits overtype in both boxes, "."
/// jumps to the decimals, and the value is taken from the boxes on Enter, on
/// the last decimal place and when the focus leaves the control; Lost tells
/// the host that an entry was completed.
class GRIDKIT_LUMBRECHT_EXPORT GenNumber : public host::UserControl {
 public:
  /// Raised to the host form; every argument is by reference.
  GRIDKIT_CONTROL_EVENTS(GRIDKIT_GENNUMBER_EVENTS)

  explicit GenNumber(host::ControlSite& site);

  GRIDKIT_PROPERTY_IDS(GRIDKIT_GENNUMBER_PROPERTIES)
  /// The control's property table.
  static const host::PropertyTable<GenNumber>& Properties();

  ///@{
  /// The number last taken from or given to the boxes. Setting it shows it
  /// rounded to the decimal places, halves away from zero: the whole part
  /// without leading zeros (empty for 0, "-" alone for a value between -1
  /// and 0), the decimals with theirs.
  double Value() const { return value_; }
  void setValue(double value);
  ///@}
  ///@{
  /// The pattern: only the position of its first "." matters. Setting it
  /// sets the boxes' limits, blanks the decimals and gives the point and the
  /// decimal box (or the whole box) no width when it has no such places.
  const std::string& Formatstr() const { return pattern_; }
  void setFormatstr(const std::string& pattern);
  ///@}
  ///@{
  /// The boxes' background colour (OLE_COLOR).
  uint32_t BackColor() const { return txtInt_.BackColor(); }
  void setBackColor(uint32_t color);
  ///@}
  ///@{
  /// The boxes' text colour (OLE_COLOR).
  uint32_t ForeColor() const { return txtInt_.ForeColor(); }
  void setForeColor(uint32_t color);
  ///@}
  ///@{
  /// Whether the control takes the focus, keys and clicks.
  bool Enabled() const { return site_.Surface().Enabled(); }
  void setEnabled(bool enabled);
  ///@}
  ///@{
  /// The boxes' font.
  host::StdFont Font() const { return txtInt_.Font(); }
  void setFont(const host::StdFont& font);
  ///@}
  ///@{
  /// The three widths in twips, "600,60,255"; reading it also keeps it as
  /// the size string the next pattern builds on.
  std::string Size() const;
  void setSize(const std::string& size);
  ///@}

  /// The whole part's box.
  host::TextBox& txtInt() { return txtInt_; }
  /// The point between the boxes.
  host::Label& lblDot() { return lblDot_; }
  /// The decimals' box.
  host::TextBox& txtDec() { return txtDec_; }

  host::UserControl::Size DesignedSize() const override { return {1480, 315}; }
  void InitProperties() override;
  void ReadProperties(host::PropertyBag& bag) override;
  void WriteProperties(host::PropertyBag& bag) override;
  void Resize() override;
  void ExitFocus() override;
  host::PropertyValue GetProperty(std::string_view name) const override;
  void SetProperty(std::string_view name, const host::PropertyValue& value) override;

 private:
  void WireSurface();
  void WireWholeBox();
  void WireDecimalBox();
  /// The filter and Enter, shared by both boxes: true when a digit is left
  /// for the box's own rule.
  bool DigitLeft(int16_t& keyAscii);
  void WholeBoxKey(int16_t& keyAscii);
  void DecimalBoxKey(int16_t& keyAscii);
  void LayOut();
  /// The value from the whole box's number, ".", and the decimals given.
  void TakeValue(const std::string& decimals);
  void MoveTo(host::TextBox& box);

  host::ControlSite& site_;
  host::TextBox& txtInt_;
  host::Label& lblDot_;
  host::TextBox& txtDec_;
  double value_ = 0;
  std::string pattern_;
  int16_t wholePlaces_ = 0;
  int16_t decimalPlaces_ = 0;
  /// The widths the next pattern builds on.
  mutable std::string sizeString_;
};

}  // namespace gridkit::entry
