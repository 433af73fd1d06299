// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/box_view.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "gridkit/platform/qtwidgets/qt_conversions.h"
#include "gridkit/platform/qtwidgets/qt_keys.h"
#include "view_look.h"

namespace gridkit::qtwidgets {

BoxView::BoxView(PersonInput& input, QObject* owner, engine::FormTextBox& box, bool placed,
                 QWidget* parent)
    : QLineEdit(parent), input_(&input), owner_(owner), box_(&box), placed_(placed) {
  // With the context menu, dragging and drops off, the line edit has no way of its own to change
  // its text.
  setContextMenuPolicy(Qt::NoContextMenu);
  setDragEnabled(false);
  setAcceptDrops(false);
  setFocusPolicy(Qt::StrongFocus);
  // The view shows the model from the moment it is made.
  Follow();
}

void BoxView::Follow() {
  const engine::FormTextBox& box = *box_;
  const QString text = qt::ToQString(box.Text());
  if (QLineEdit::text() != text) setText(text);
  setEchoMode(box.PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);

  // The model's offsets go through Utf16Offset to become the line edit's positions; a click goes
  // back through CharacterOffset.
  const int anchor = Utf16Offset(text, box.SelectionAnchor());
  const int start = Utf16Offset(text, box.SelStart());
  const int end = Utf16Offset(text, box.SelStart() + box.SelLength());
  if (box.SelLength() > 0) {
    // The caret sits at the end away from the anchor: anchor 5, SelStart 2 and SelLength 3 give
    // setSelection(5, -3), with the caret at 2.
    const int caret = anchor == start ? end : start;
    setSelection(anchor, caret - anchor);
  } else {
    deselect();
    setCursorPosition(start);
  }

  setEnabled(box.Enabled());
  // BorderStyle 0 drops the frame; any other value shows it.
  setFrame(box.BorderStyle() != 0);
  setAlignment(QtAlignmentOfHorizontal(box.Alignment()));
  ShowFont(*this, box.Font());
  ShowColours(*this, QPalette::Base, box.BackColor(), QPalette::Text, box.ForeColor());
  if (placed_) ShowPlace(*this, box.Left(), box.Top(), box.Width(), box.Height());
}

bool BoxView::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      // Tab included: the pipeline moves the focus through the form.
      if (owner_) input_->PersonPressed(KeystrokeOf(*static_cast<QKeyEvent*>(event)));
      // A key press is consumed even when owner is gone, so the line edit never edits on a key.
      return true;
    case QEvent::KeyRelease:
      // A keystroke's KeyUp was raised with its press.
      return true;
    default:
      return QLineEdit::event(event);
  }
}

void BoxView::mousePressEvent(QMouseEvent* event) {
  // Only left clicks reach the pipeline, and the base handler is never called, so Qt never moves
  // the caret itself.
  if (!owner_ || event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  const int32_t caret = CharacterOffset(text(), cursorPositionAt(at));
  input_->PersonClicked(*box_, static_cast<float>(PixelsToTwips(at.x(), logicalDpiX())),
                        static_cast<float>(PixelsToTwips(at.y(), logicalDpiY())), caret);
}

// Selecting by dragging and by double clicks is the line edit's own; the
// container's boxes have neither.
void BoxView::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
}
void BoxView::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}
void BoxView::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
}

void BoxView::inputMethodEvent(QInputMethodEvent* event) {
  // Text composed with an input method is typed, character by character.
  if (owner_) input_->PersonTyped(qt::FromQString(event->commitString()));
  // The event is accepted even without owner, so the line edit never inserts the committed text.
  event->accept();
}

}  // namespace gridkit::qtwidgets
