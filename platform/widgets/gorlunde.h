#pragma once
// Gorlunde as a Qt widget: the second decimal box.

#include "gridkit/entry/gorlunde/gorlunde.h"
#include "gridkit/widgets/property_widget.h"

namespace gridkit::widgets {

class GRIDKIT_WIDGETS_EXPORT Gorlunde : public PropertyWidget<entry::Gorlunde> {
  Q_OBJECT
  // In loading order.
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
  explicit Gorlunde(QWidget* parent = nullptr);
  Gorlunde(QWidget* parent, const Placement& placement,
           const std::function<void(Hosted&)>& beforeLifeCycle = {});

 signals:
  void Change();
  void Click();
  void KeyDown(short& KeyCode, short& Shift);
  void KeyPress(short& KeyAscii);
  void KeyUp(short& KeyCode, short& Shift);
  void MouseDown(short& Button, short& Shift, float& X, float& Y);
  void MouseMove(short& Button, short& Shift, float& X, float& Y);
  void MouseUp(short& Button, short& Shift, float& X, float& Y);
  void Resize();
  void Validate(bool& Cancel);

  // Qt's notifications, once the value has followed the text.
  void valueChanged(double value);
  void textChanged(const QString& text);
  void selectionChanged();

 protected:
  void noticeChanges() override;

 private:
  double lastValue_ = 0;
  QString lastText_;
  int lastSelStart_ = 0;
  int lastSelLength_ = 0;
};

}  // namespace gridkit::widgets
