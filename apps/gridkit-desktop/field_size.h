// SPDX-License-Identifier: MIT
#pragma once
// The size of an entry field on the desktop's forms.

#include <QLineEdit>
#include <QWidget>

namespace gridkit::desktop {

// Every entry field stands as high as a line edit, so that a form's rows
// line up with their labels; its width is wide enough for the box's border.
inline void SizeField(QWidget* field, int width) {
  field->setFixedSize(width, QLineEdit().sizeHint().height());
}

}  // namespace gridkit::desktop
