// SPDX-License-Identifier: MIT
#pragma once

#include "gridkit/entry/mcontrol/mcontrol.h"
#include "gridkit/widgets/property_widget.h"

namespace gridkit::widgets {

/// mcontrol as a Qt widget: the typed entry box (whole numbers, fixed
/// decimals, letters, letters and digits).
class GRIDKIT_WIDGETS_EXPORT mcontrol : public PropertyWidget<entry::mcontrol> {
  Q_OBJECT
  GRIDKIT_WIDGET_CONSTRUCTORS(mcontrol, GRIDKIT_MCONTROL_EVENTS)

  /// In loading order.
  GRIDKIT_WIDGET_COLOR_PROPERTY(BackColor)
  GRIDKIT_WIDGET_COLOR_PROPERTY(ForeColor)
  GRIDKIT_WIDGET_PROPERTY(bool, Enabled, setEnabled)
  GRIDKIT_WIDGET_PROPERTY(int, BackStyle, setBackStyle)
  GRIDKIT_WIDGET_PROPERTY(int, BorderStyle, setBorderStyle)
  GRIDKIT_WIDGET_PROPERTY(int, dec, setDec)
  GRIDKIT_WIDGET_PROPERTY(int, number_type, setNumber_type)
  GRIDKIT_WIDGET_PROPERTY(int, MaxLength, setMaxLength)
  GRIDKIT_WIDGET_PROPERTY(int, lostmode, setLostmode)
  GRIDKIT_WIDGET_PROPERTY(QFont, Font, setFont)
  GRIDKIT_WIDGET_PROPERTY(QString, text, setText, NOTIFY textChanged)
  GRIDKIT_WIDGET_PROPERTY(int, Alignment, setAlignment)

 public:
  Q_INVOKABLE void Refresh();
  /// The character filter: the code to use for the typed key, or an empty
  /// QVariant (the key is dropped).
  Q_INVOKABLE QVariant keyc1(short& key);

 signals:
  GRIDKIT_WIDGET_KEY_SIGNALS
  GRIDKIT_WIDGET_MOUSE_SIGNALS
  ///@{
  /// The control's events as signals, raised when the control raises them.
  void Click();
  void DblClick();
  ///@}

  /// Qt's notification, once the key has been applied.
  void textChanged(const QString& text);

 protected:
  void noticeChanges() override;

 private:
  QString lastText_;
};

}  // namespace gridkit::widgets
