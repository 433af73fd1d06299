#include "gridkit/platform/qtwidgets/label_view.h"

#include "gridkit/platform/qtwidgets/qt_conversions.h"

namespace gridkit::qt {

LabelView::LabelView(host::LabelModel& label, QWidget* parent) : QLabel(parent), label_(&label) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAutoFillBackground(true);
  Follow();
}

void LabelView::Follow() {
  const host::LabelModel& label = *label_;
  const QString caption = ToQString(label.Caption());
  if (text() != caption) setText(caption);
  const QFont font = QFontOf(label.Font());
  if (this->font() != font) setFont(font);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColorOf(label.BackColor(), QPalette()));
  colours.setColor(QPalette::WindowText, QColorOf(label.ForeColor(), QPalette()));
  if (colours != palette()) setPalette(colours);
  const QRect place(
      TwipsToPixels(label.Left(), logicalDpiX()), TwipsToPixels(label.Top(), logicalDpiY()),
      TwipsToPixels(label.Width(), logicalDpiX()), TwipsToPixels(label.Height(), logicalDpiY()));
  if (geometry() != place) setGeometry(place);
}

}  // namespace gridkit::qt
