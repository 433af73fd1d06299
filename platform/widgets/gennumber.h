// SPDX-License-Identifier: MIT
#pragma once

#include "gridkit/entry/gennumber/gennumber.h"
#include "gridkit/widgets/property_widget.h"

namespace gridkit::widgets {

/// GenNumber as a Qt widget: the split whole and decimal number box.
class GRIDKIT_WIDGETS_EXPORT GenNumber : public PropertyWidget<entry::GenNumber> {
  Q_OBJECT
  GRIDKIT_WIDGET_CONSTRUCTORS(GenNumber, GRIDKIT_GENNUMBER_EVENTS)

  /// In loading order.
  GRIDKIT_WIDGET_COLOR_PROPERTY(BackColor)
  GRIDKIT_WIDGET_COLOR_PROPERTY(ForeColor)
  GRIDKIT_WIDGET_PROPERTY(bool, Enabled, setEnabled)
  GRIDKIT_WIDGET_PROPERTY(QFont, Font, setFont)
  GRIDKIT_WIDGET_PROPERTY(QString, Formatstr, setFormatstr)
  GRIDKIT_WIDGET_PROPERTY(double, Value, setValue, NOTIFY valueChanged)
  GRIDKIT_WIDGET_PROPERTY(QString, Size, setSize)

 public:
 signals:
  void Lost();
  GRIDKIT_WIDGET_KEY_SIGNALS
  GRIDKIT_WIDGET_MOUSE_SIGNALS

  /// Qt's notification, once the value has been taken from the boxes.
  void valueChanged(double value);

 protected:
  void noticeChanges() override;

 private:
  double lastValue_ = 0;
};

}  // namespace gridkit::widgets
