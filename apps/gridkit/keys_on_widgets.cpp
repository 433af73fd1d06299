// SPDX-License-Identifier: MIT
// gridkit keys --toolkit qt (or widgets): the job on a real window.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <stdexcept>

#include "gridkit/apps/common/app_errors.h"
#include "gridkit/host/error.h"
#include "gridkit/platform/qtwidgets/box_view.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"
#include "gridkit/platform/qtwidgets/qt_form.h"
#include "gridkit/platform/qtwidgets/qt_keys.h"
#include "gridkit/platform/qtwidgets/widget_session.h"
#include "keys_job.h"

namespace gridkit::cli {

namespace {

constexpr int kActivationMilliseconds = 5000;

// The line edit must show the box's text and caret.
void CheckShown(const qtwidgets::ControlHostWidget& widget) {
  for (engine::FormTextBox* box : widget.Site().TextBoxes()) {
    const qtwidgets::BoxView* view = widget.ViewOf(*box);
    const QString text = qt::ToQString(box->Text());
    const bool sameText = view && view->text() == text;
    const int caret = qtwidgets::Utf16Offset(text, box->SelStart() + box->SelLength());
    const int start = qtwidgets::Utf16Offset(text, box->SelStart());
    const bool sameCaret =
        view && (view->cursorPosition() == caret || view->cursorPosition() == start);
    if (!sameText || !sameCaret) {
      throw std::runtime_error("the widget shows \"" + (view ? qt::FromQString(view->text()) : "") +
                               "\" where the box holds \"" + box->Text() + "\"");
    }
  }
}

void SavePicture(QWidget& widget, const std::string& path) {
  QCoreApplication::processEvents();
  if (!widget.grab().save(qt::ToQString(path), "PNG")) {
    throw apps::InputError("cannot write the picture " + path);
  }
}

}  // namespace

nlohmann::ordered_json PlayOnWidgets(const KeysJob& job, EventLog& log, RunErrors& errors) {
  const qtwidgets::WidgetSession session;
  QWidget window;
  window.setWindowTitle("Form1");
  qtwidgets::QtForm form(&window, errors);
  form.Engine().setUserMode(!job.design);
  // The form's font is the headless form's, so that a control taking the
  // ambient font reports the same on both.
  form.Engine().setAmbientFont(host::StdFont{});
  // The command line's clipboard is its own, as on the headless form.
  host::ClipboardModel clipboard;
  form.Engine().setClipboard(clipboard);
  if (job.clipboard) clipboard.SetText(*job.clipboard);

  std::optional<host::PropertyBag> saved = job.saved;
  qtwidgets::ControlHostWidget* widget = nullptr;
  try {
    widget = &(job.qtFace ? job.entry->placeQtWidget : job.entry->placeWidget)(
        &window, job.site, saved ? &*saved : nullptr, job.size, log);
  } catch (const host::Error& error) {
    if (!saved) throw;
    throw apps::InputError(job.loadPath + ": " + error.Description());
  }
  // Placed by hand, not by a layout: the control keeps its designed size,
  // as on the headless form.
  widget->move(0, 0);
  qtwidgets::BoxView& next = form.PlaceTextBox(kNextBox, &window);
  next.setGeometry(0, widget->height() + 8, 120, 24);
  ApplySettings(form.Engine(), job, errors);
  form.Sync();

  window.resize(std::max(240, widget->width()), widget->height() + 40);
  // Nothing of the form has the focus before the keys, as on the headless
  // form: the window keeps it until {focus} clicks into the control.
  window.setFocusPolicy(Qt::StrongFocus);
  window.setFocus();
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window, kActivationMilliseconds)) {
    throw std::runtime_error("the window did not become active");
  }
  // Out of the tab order again: Tab goes round the form's boxes only.
  window.setFocusPolicy(Qt::NoFocus);
  QCoreApplication::processEvents();
  for (const KeyStep& step : job.steps) {
    if (std::holds_alternative<FocusStep>(step)) {
      widget->TakeFocus();
      QCoreApplication::processEvents();
    } else {
      qtwidgets::SendKeystroke(std::get<host::Keystroke>(step), &window);
    }
  }
  const Finish finish{[&] {
                        form.Sync();
                        CheckShown(*widget);
                        if (job.pngPath) SavePicture(*widget, *job.pngPath);
                      },
                      [&] { return widget->Save(); }};
  return FinishJob(job, form.Engine(), log, errors, finish);
}

}  // namespace gridkit::cli
