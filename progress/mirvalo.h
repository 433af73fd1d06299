// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "gridkit/host/control/control_site.h"
#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/control/property_table.h"
#include "gridkit/host/control/user_control.h"
#include "gridkit/mirvalo_export.h"
#include "gridkit/progress/mirvalo_enums.h"

namespace gridkit::progress {

/// Max below Value, or Value above Max (hexadecimal 8004034B).
inline constexpr int32_t kInvalidPropertyValue = -2147220661;
/// Blue in the platform's colour layout, blue in the third byte.
inline constexpr uint32_t kBlue = 0xFF0000;

// Mirvalo's properties in interface order.
#define GRIDKIT_MIRVALO_PROPERTIES(X) \
  X(Max) X(Value) X(BackColor) X(ForeColor) X(Font) X(BorderStyle) X(Appearance)

/// Mirvalo: the progress of a counted task, as a bar that grows from the left
/// edge in proportion to Value out of Max and the percentage as text. The
/// label lbl covers the control and carries the percentage, centred; the bar
/// Sp lies over it, drawn with the not-xor pen so that the text under it
/// stays readable. The host sets Max first, then moves Value forward.
class GRIDKIT_MIRVALO_EXPORT Mirvalo : public host::UserControl {
 public:
  /// The bar raises no events.
  struct Events {};
  /// The bar's handlers: none.
  Events events;
  /// Visits no event.
  template <class Visitor>
  static void ForEachEvent(Events& /*events*/, Visitor&& /*visit*/) {}

  /// The bar on the control site given, made by the container.
  explicit Mirvalo(host::ControlSite& site);

  GRIDKIT_PROPERTY_IDS(GRIDKIT_MIRVALO_PROPERTIES)
  /// The bar's property table.
  static const host::PropertyTable<Mirvalo>& Properties();

  ///@{
  /// The count that means 100 %. Below Value it raises "Invalid Property
  /// Value"; 0 is stored and then fails with "Division by zero" (11), as
  /// the width of one count cannot be computed.
  int32_t Max() const { return max_; }
  void setMax(int32_t max);
  ///@}
  ///@{
  /// The count reached; above Max it raises "Invalid Property Value".
  int32_t Value() const { return value_; }
  void setValue(int32_t value);
  ///@}
  ///@{
  /// The label's background.
  uint32_t BackColor() const { return backColor_; }
  void setBackColor(uint32_t color);
  ///@}
  ///@{
  /// The percentage's colour and the bar's.
  uint32_t ForeColor() const { return foreColor_; }
  void setForeColor(uint32_t color);
  ///@}
  ///@{
  /// The label's font.
  host::StdFont Font() const { return site_.Surface().Font(); }
  void setFont(const host::StdFont& font);
  ///@}
  ///@{
  /// 0 none, 1 fixed single.
  Border BorderStyle() const { return static_cast<Border>(site_.Surface().BorderStyle()); }
  void setBorderStyle(Border style);
  ///@}
  ///@{
  /// 0 flat, 1 3D.
  App Appearance() const { return static_cast<App>(site_.Surface().Appearance()); }
  void setAppearance(App appearance);
  ///@}

  ///@{
  /// The label that shows the percentage.
  host::Label& lbl() { return lbl_; }
  const host::Label& lbl() const { return lbl_; }
  ///@}
  ///@{
  /// The shape that is the bar.
  host::Shape& Sp() { return sp_; }
  const host::Shape& Sp() const { return sp_; }
  ///@}

  Size DesignedSize() const override { return {3000, 300}; }
  void InitProperties() override;
  void ReadProperties(host::PropertyBag& bag) override;
  void WriteProperties(host::PropertyBag& bag) override;
  void Resize() override;
  host::PropertyValue GetProperty(std::string_view name) const override;
  void SetProperty(std::string_view name, const host::PropertyValue& value) override;

 private:
  /// One count's width: the label's width over Max.
  void ComputeUnit();
  /// The bar: Value counts wide, no wider than the label.
  void ApplyGeometry();
  void ShowPercentage();
  /// Value 0: "0%" and an empty bar.
  void ShowNothingDone();
  void ShowColours();

  host::ControlSite& site_;
  host::Label& lbl_;
  host::Shape& sp_;
  int32_t max_ = 0;
  int32_t value_ = 0;
  uint32_t backColor_ = 0;
  uint32_t foreColor_ = 0;
  double unit_ = 0;
};

}  // namespace gridkit::progress
