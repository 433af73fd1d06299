// SPDX-License-Identifier: MIT
#pragma once

#include "gridkit/entry/number/number.h"
#include "gridkit/widgets/property_widget.h"

namespace gridkit::widgets {

/// Number as a Qt widget: the fixed-width number box. Its Value is a
/// variant (the kind it was given), hence QVariant.
class GRIDKIT_WIDGETS_EXPORT Number : public PropertyWidget<entry::Number> {
  Q_OBJECT
  GRIDKIT_WIDGET_CONSTRUCTORS(Number, GRIDKIT_NUMBER_EVENTS)

  /// In loading order, then those that loading does not read.
  GRIDKIT_WIDGET_PROPERTY(int, DecimalPlace, setDecimalPlace)
  GRIDKIT_WIDGET_PROPERTY(QFont, Font, setFont)
  GRIDKIT_WIDGET_PROPERTY(int, MaxLength, setMaxLength)
  GRIDKIT_WIDGET_COLOR_PROPERTY(BackColor)
  GRIDKIT_WIDGET_COLOR_PROPERTY(ForeColor)
  GRIDKIT_WIDGET_PROPERTY(QString, PasswordChar, setPasswordChar)
  GRIDKIT_WIDGET_PROPERTY(int, MousePointer, setMousePointer)
  GRIDKIT_WIDGET_PROPERTY(bool, Enabled, setEnabled)
  GRIDKIT_WIDGET_PROPERTY(bool, Locked, setLocked)
  GRIDKIT_WIDGET_PROPERTY(QPixmap, MouseIcon, setMouseIcon)
  GRIDKIT_WIDGET_PROPERTY(QVariant, Value, setValue, NOTIFY valueChanged)
  GRIDKIT_WIDGET_PROPERTY(bool, AutoAdjust, setAutoAdjust)
  GRIDKIT_WIDGET_READ_ONLY_PROPERTY(int, Alignment)
  GRIDKIT_WIDGET_READ_ONLY_PROPERTY(bool, HideSelection)
  /// Saved but not loaded: on the design surface a set raises 394.
  GRIDKIT_WIDGET_PROPERTY(QString, Text, setText, DESIGNABLE false NOTIFY textChanged)

 public:
 signals:
  GRIDKIT_WIDGET_KEY_SIGNALS
  GRIDKIT_WIDGET_MOUSE_SIGNALS
  void Click();
  /// The control's double-click event as a signal.
  void DblClick();

  ///@{
  /// Qt's notifications, once the value has followed the text.
  void valueChanged(const QVariant& value);
  void textChanged(const QString& text);
  ///@}

 protected:
  void noticeChanges() override;

 private:
  QVariant lastValue_;
  QString lastText_;
};

}  // namespace gridkit::widgets
