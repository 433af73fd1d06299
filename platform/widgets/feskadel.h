// SPDX-License-Identifier: MIT
#pragma once

#include "gridkit/entry/feskadel/feskadel.h"
#include "gridkit/widgets/property_widget.h"

namespace gridkit::widgets {

/// Feskadel as a Qt widget: the two-decimal amount box, for Qt Designer, uic
/// and code alike.
///
///   auto* amount = new gridkit::widgets::Feskadel(form);
///   amount->setMaxLength(8);
///   connect(amount, &gridkit::widgets::Feskadel::valueChanged, this, [](double v) { ... });
class GRIDKIT_WIDGETS_EXPORT Feskadel : public PropertyWidget<entry::Feskadel> {
  Q_OBJECT
  GRIDKIT_WIDGET_CONSTRUCTORS(Feskadel, GRIDKIT_FESKADEL_EVENTS)

  /// In loading order, so that a form built by uic sets them as the control
  /// reads its saved properties.
  GRIDKIT_WIDGET_COLOR_PROPERTY(BackColor)
  GRIDKIT_WIDGET_COLOR_PROPERTY(ForeColor)
  GRIDKIT_WIDGET_PROPERTY(bool, Enabled, setEnabled)
  GRIDKIT_WIDGET_PROPERTY(QFont, Font, setFont)
  GRIDKIT_WIDGET_PROPERTY(int, BackStyle, setBackStyle)
  GRIDKIT_WIDGET_PROPERTY(int, BorderStyle, setBorderStyle)
  GRIDKIT_WIDGET_PROPERTY(bool, CausesValidation, setCausesValidation)
  GRIDKIT_WIDGET_PROPERTY(double, CurrentX, setCurrentX)
  GRIDKIT_WIDGET_PROPERTY(double, CurrentY, setCurrentY)
  GRIDKIT_WIDGET_PROPERTY(bool, FontBold, setFontBold)
  GRIDKIT_WIDGET_PROPERTY(bool, FontItalic, setFontItalic)
  GRIDKIT_WIDGET_PROPERTY(QString, FontName, setFontName)
  GRIDKIT_WIDGET_PROPERTY(double, FontSize, setFontSize)
  GRIDKIT_WIDGET_PROPERTY(bool, FontStrikethru, setFontStrikethru)
  GRIDKIT_WIDGET_PROPERTY(bool, FontTransparent, setFontTransparent)
  GRIDKIT_WIDGET_PROPERTY(bool, FontUnderline, setFontUnderline)
  GRIDKIT_WIDGET_PROPERTY(bool, Locked, setLocked)
  GRIDKIT_WIDGET_PROPERTY(int, MaxLength, setMaxLength)
  GRIDKIT_WIDGET_PROPERTY(QString, PasswordChar, setPasswordChar)
  GRIDKIT_WIDGET_PROPERTY(int, SelLength, setSelLength, NOTIFY selectionChanged)
  GRIDKIT_WIDGET_PROPERTY(int, SelStart, setSelStart, NOTIFY selectionChanged)
  GRIDKIT_WIDGET_PROPERTY(QString, SelText, setSelText, NOTIFY selectionChanged)
  GRIDKIT_WIDGET_PROPERTY(QString, Text, setText, NOTIFY textChanged)
  GRIDKIT_WIDGET_PROPERTY(double, Value, setValue, NOTIFY valueChanged)

 public:
  Q_INVOKABLE void Refresh();

 signals:
  ///@{
  /// The control's events as signals, raised when the control raises them; a slot connected
  /// directly may change a by-reference argument.
  void Click();
  void DblClick();
  GRIDKIT_WIDGET_KEY_SIGNALS
  GRIDKIT_WIDGET_MOUSE_SIGNALS
  void Change();
  void Resize();
  void ReadProperties(QVariantMap& PropBag);
  void Validate(bool& Cancel);
  void WriteProperties(QVariantMap& PropBag);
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
