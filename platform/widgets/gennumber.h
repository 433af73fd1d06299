#pragma once
// GenNumber as a Qt widget: the split whole and decimal number box.

#include "gridkit/entry/gennumber/gennumber.h"
#include "gridkit/widgets/property_widget.h"

namespace gridkit::widgets {

class GRIDKIT_WIDGETS_EXPORT GenNumber : public PropertyWidget<entry::GenNumber> {
  Q_OBJECT
  // In loading order.
  GRIDKIT_WIDGET_COLOR_PROPERTY(BackColor)
  GRIDKIT_WIDGET_COLOR_PROPERTY(ForeColor)
  GRIDKIT_WIDGET_PROPERTY(bool, Enabled, setEnabled)
  GRIDKIT_WIDGET_PROPERTY(QFont, Font, setFont)
  GRIDKIT_WIDGET_PROPERTY(QString, Formatstr, setFormatstr)
  GRIDKIT_WIDGET_PROPERTY(double, Value, setValue, NOTIFY valueChanged)
  GRIDKIT_WIDGET_PROPERTY(QString, Size, setSize)

 public:
  explicit GenNumber(QWidget* parent = nullptr);
  GenNumber(QWidget* parent, const Placement& placement,
            const std::function<void(Hosted&)>& beforeLifeCycle = {});

 signals:
  void Lost();
  void KeyDown(short& KeyCode, short& Shift);
  void KeyPress(short& KeyAscii);
  void KeyUp(short& KeyCode, short& Shift);
  void MouseDown(short& Button, short& Shift, float& X, float& Y);
  void MouseMove(short& Button, short& Shift, float& X, float& Y);
  void MouseUp(short& Button, short& Shift, float& X, float& Y);

  // Qt's notification, once the value has been taken from the boxes.
  void valueChanged(double value);

 protected:
  void noticeChanges() override;

 private:
  double lastValue_ = 0;
};

}  // namespace gridkit::widgets
