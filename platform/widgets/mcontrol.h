#pragma once
// mcontrol as a Qt widget: the typed entry box (whole numbers, fixed
// decimals, letters, letters and digits).

#include "gridkit/entry/mcontrol/mcontrol.h"
#include "gridkit/widgets/property_widget.h"

namespace gridkit::widgets {

class GRIDKIT_WIDGETS_EXPORT mcontrol : public PropertyWidget<entry::mcontrol> {
  Q_OBJECT
  // In loading order.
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
  explicit mcontrol(QWidget* parent = nullptr);
  mcontrol(QWidget* parent, const Placement& placement,
           const std::function<void(Hosted&)>& beforeLifeCycle = {});

  Q_INVOKABLE void Refresh();
  // The character filter: the code to use for the typed key, or an empty
  // QVariant (the key is dropped).
  Q_INVOKABLE QVariant keyc1(short& key);

 signals:
  void KeyPress(short& KeyAscii);
  void Click();
  void DblClick();
  void KeyDown(short& KeyCode, short& Shift);
  void KeyUp(short& KeyCode, short& Shift);
  void MouseDown(short& Button, short& Shift, float& X, float& Y);
  void MouseMove(short& Button, short& Shift, float& X, float& Y);
  void MouseUp(short& Button, short& Shift, float& X, float& Y);

  // Qt's notification, once the key has been applied.
  void textChanged(const QString& text);

 protected:
  void noticeChanges() override;

 private:
  QString lastText_;
};

}  // namespace gridkit::widgets
