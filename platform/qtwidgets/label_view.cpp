// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/label_view.h"

#include "gridkit/platform/qtwidgets/qt_conversions.h"
#include "view_look.h"

namespace gridkit::qtwidgets {

// The label ignores the mouse, so clicks reach what lies under it, and it fills its background
// from the palette's Window role, which Follow sets to the BackColor. Calling Follow here shows
// the model at once.
LabelView::LabelView(engine::FormLabel& label, QWidget* parent) : QLabel(parent), label_(&label) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAutoFillBackground(true);
  Follow();
}

void LabelView::Follow() {
  const engine::FormLabel& label = *label_;
  const QString caption = qt::ToQString(label.Caption());
  // Follow runs again after every sync, so the text is only replaced when the caption actually
  // differs from what is shown.
  if (text() != caption) setText(caption);
  setAlignment(QtAlignmentOfHorizontal(label.Alignment()));
  ShowFont(*this, label.Font());
  ShowColours(*this, QPalette::Window, label.BackColor(), QPalette::WindowText, label.ForeColor());
  ShowPlace(*this, label.Left(), label.Top(), label.Width(), label.Height());
}

}  // namespace gridkit::qtwidgets
