// SPDX-License-Identifier: MIT
#pragma once

#include "gridkit/progress/mirvalo.h"
#include "gridkit/widgets/property_widget.h"

namespace gridkit::widgets {

/// Mirvalo as a Qt widget: the progress bar. It raises no events of its own.
class GRIDKIT_WIDGETS_EXPORT Mirvalo : public PropertyWidget<progress::Mirvalo> {
  Q_OBJECT
  GRIDKIT_WIDGET_CONSTRUCTORS(Mirvalo, GRIDKIT_WIDGET_NO_EVENTS)

  /// In loading order: Max before Value, which may not exceed it.
  GRIDKIT_WIDGET_PROPERTY(int, Max, setMax)
  GRIDKIT_WIDGET_PROPERTY(int, Value, setValue, NOTIFY valueChanged)
  GRIDKIT_WIDGET_COLOR_PROPERTY(BackColor)
  GRIDKIT_WIDGET_COLOR_PROPERTY(ForeColor)
  GRIDKIT_WIDGET_PROPERTY(int, BorderStyle, setBorderStyle)
  GRIDKIT_WIDGET_PROPERTY(int, Appearance, setAppearance)
  GRIDKIT_WIDGET_PROPERTY(QFont, Font, setFont)

 public:
 signals:
  void valueChanged(int value);

 protected:
  void noticeChanges() override;

 private:
  int lastValue_ = 0;
};

}  // namespace gridkit::widgets
