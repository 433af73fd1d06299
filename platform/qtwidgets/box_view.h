// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QPointer>

#include "gridkit/engine/form/form_text_box.h"
#include "gridkit/platform/qtwidgets/person_input.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// A text box on a real form: a QLineEdit that shows its model (text, caret,
/// selection and look) and hands every key, click and committed input to the
/// form's key pipeline instead of editing itself. Where Qt's line edit would
/// act on its own (select all on Tab, Delete, Home, Ctrl+A, its context
/// menu, dragging) the pipeline decides and the widget only shows the result.
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT BoxView : public QLineEdit {
 public:
  /// The person's input goes to input, while owner (the QObject that is or
  /// holds it) lives. placed: the box's Left, Top, Width and Height place the
  /// view within its parent (a constituent); otherwise the host's layout does.
  BoxView(PersonInput& input, QObject* owner, engine::FormTextBox& box, bool placed,
          QWidget* parent);

  /// The box it shows.
  engine::FormTextBox& Box() const { return *box_; }
  /// Shows the model.
  void Follow();
  /// Moves the focus along the window's focus chain, as Tab does.
  void FocusAlongChain(bool backwards) { focusNextPrevChild(!backwards); }

 protected:
  ///@{
  /// Qt's event handlers: the person's keys, clicks and input go to the form's pipeline.
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  ///@}

 private:
  PersonInput* input_;
  QPointer<QObject> owner_;
  engine::FormTextBox* box_;
  bool placed_;
};

}  // namespace gridkit::qtwidgets
