// SPDX-License-Identifier: MIT
#pragma once

#include "gridkit/entry/gorlunde/gorlunde.h"
#include "gridkit/widgets/property_widget.h"

namespace gridkit::widgets {

/// Gorlunde as a Qt widget: the second decimal box.
class GRIDKIT_WIDGETS_EXPORT Gorlunde : public PropertyWidget<entry::Gorlunde> {
  Q_OBJECT
  GRIDKIT_WIDGET_CONSTRUCTORS(Gorlunde, GRIDKIT_GORLUNDE_EVENTS)

  /// In loading order.
  GRIDKIT_WIDGET_PROPERTY(bool, Enabled, setEnabled)
  GRIDKIT_WIDGET_PROPERTY(int, MaxLength, setMaxLength)
  GRIDKIT_WIDGET_PROPERTY(int, Alignment, setAlignment)
  GRIDKIT_WIDGET_COLOR_PROPERTY(BackColor)
  GRIDKIT_WIDGET_PROPERTY(int, BorderStyle, setBorderStyle)
  GRIDKIT_WIDGET_PROPERTY(bool, CausesValidation, setCausesValidation)
  GRIDKIT_WIDGET_PROPERTY(QFont, Font, setFont)
  GRIDKIT_WIDGET_PROPERTY(bool, FontBold, setFontBold)
  GRIDKIT_WIDGET_PROPERTY(bool, FontItalic, setFontItalic)
  GRIDKIT_WIDGET_PROPERTY(QString, FontName, setFontName)
  GRIDKIT_WIDGET_PROPERTY(double, FontSize, setFontSize)
  GRIDKIT_WIDGET_PROPERTY(bool, FontStrikethru, setFontStrikethru)
  GRIDKIT_WIDGET_PROPERTY(bool, FontUnderline, setFontUnderline)
  GRIDKIT_WIDGET_COLOR_PROPERTY(ForeColor)
  GRIDKIT_WIDGET_PROPERTY(bool, Locked, setLocked)
  GRIDKIT_WIDGET_PROPERTY(QPixmap, MouseIcon, setMouseIcon)
  GRIDKIT_WIDGET_PROPERTY(int, MousePointer, setMousePointer)
  GRIDKIT_WIDGET_PROPERTY(QString, PasswordChar, setPasswordChar)
  GRIDKIT_WIDGET_PROPERTY(int, SelLength, setSelLength, NOTIFY selectionChanged)
  GRIDKIT_WIDGET_PROPERTY(int, SelStart, setSelStart, NOTIFY selectionChanged)
  GRIDKIT_WIDGET_PROPERTY(QString, SelText, setSelText, NOTIFY selectionChanged)
  GRIDKIT_WIDGET_PROPERTY(QString, Text, setText, NOTIFY textChanged)
  GRIDKIT_WIDGET_PROPERTY(double, Value, setValue, NOTIFY valueChanged)

 public:
 signals:
  void Change();
  ///@{
  /// The control's events as signals, raised when the control raises them; a slot connected
  /// directly may change a by-reference argument.
  void Click();
  GRIDKIT_WIDGET_KEY_SIGNALS
  GRIDKIT_WIDGET_MOUSE_SIGNALS
  void Resize();
  void Validate(bool& Cancel);
  ///@}

  ///@{
  /// Qt's notifications, once the value has followed the text.
  void valueChanged(double value);
  void textChanged(const QString& text);
  void selectionChanged();
  ///@}

 protected:
  void noticeChanges() override;

 private:
  DecimalBoxTold told_;
};

}  // namespace gridkit::widgets
