// SPDX-License-Identifier: MIT
#pragma once
// gridkit-desktop's entry form: a quantity in the number box Number, a
// product code in the typed entry box mcontrol (letters and digits, Enter
// moves on), a unit price in a Float mcontrol, a discount in the decimal box
// Gorlunde and a weight in the split number box GenNumber, each placed from
// the properties a form designer saved, with the quantity's value beside it.

#include <QLabel>
#include <QWidget>
#include <string>

#include "gridkit/entry/gennumber/gennumber.h"
#include "gridkit/entry/gorlunde/gorlunde.h"
#include "gridkit/entry/mcontrol/mcontrol.h"
#include "gridkit/entry/number/number.h"
#include "gridkit/platform/qtwidgets/control_widget.h"

namespace gridkit::desktop {

class EntryPage : public QWidget {
 public:
  explicit EntryPage(QWidget* parent);

  // The field of that name ("Quantity", "Code", "Price", "Discount",
  // "Weight"); null for none.
  qtwidgets::ControlHostWidget* Field(const std::string& name) const;
  // What the field holds, for the status bar: Quantity "   12.50" = 12.5.
  std::string Report(const std::string& name) const;

 private:
  void ShowQuantityValue();

  qtwidgets::ControlWidget<entry::Number>* quantity_ = nullptr;
  qtwidgets::ControlWidget<entry::mcontrol>* code_ = nullptr;
  qtwidgets::ControlWidget<entry::mcontrol>* price_ = nullptr;
  qtwidgets::ControlWidget<entry::Gorlunde>* discount_ = nullptr;
  qtwidgets::ControlWidget<entry::GenNumber>* weight_ = nullptr;
  QLabel* quantityValue_ = nullptr;
};

}  // namespace gridkit::desktop
