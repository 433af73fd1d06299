// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/qt_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>

#include "gridkit/host/text/utf8.h"
#include "gridkit/platform/qtwidgets/box_view.h"
#include "gridkit/platform/qtwidgets/label_view.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"
#include "gridkit/platform/qtwidgets/qt_keys.h"
#include "gridkit/platform/qtwidgets/table_widget_flex_grid.h"
#include "view_look.h"

namespace gridkit::qtwidgets {

// The dialog hands its close button and Escape (when a key reaches the
// dialog itself) to the window, which decides whether it closes.
class QtWindow::ModalDialog : public QDialog {
 public:
  explicit ModalDialog(QtWindow& window) : window_(window) {}

  // QDialog calls reject() on Escape. Routing it to the window's close command means the dialog
  // never closes itself; only EndModal's done() ends it.
  void reject() override { window_.CloseCommand(); }

 protected:
  // The close event is ignored so the dialog stays open unless the window, through its close
  // command, decides to end the modal run.
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    window_.CloseCommand();
  }
  // Keys that reach the dialog go through the window's key pipeline instead of QDialog's own Enter
  // and Escape handling.
  void keyPressEvent(QKeyEvent* event) override { window_.PersonPressed(KeystrokeOf(*event)); }

 private:
  QtWindow& window_;
};

// The grid's keys, clicks and focus go to the window; the table widget
// does not act on them itself.
class QtWindow::GridEvents : public QObject {
 public:
  explicit GridEvents(QtWindow& window) : window_(window) {}

  void Watch(QWidget* widget) { widget->installEventFilter(this); }

 protected:
  // The watched widget is a BoxView, a table, or a table's viewport. For a viewport, its parent is
  // the table, which lets both map to the same grid view.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = static_cast<QWidget*>(watched);
    auto* table = qobject_cast<QTableWidget*>(widget);
    if (!table && widget->parentWidget())
      table = qobject_cast<QTableWidget*>(widget->parentWidget());
    switch (event->type()) {
      case QEvent::FocusIn:
        // Focus is reported as the table's even when the viewport receives it, and the event still
        // reaches the widget.
        window_.PersonFocused(table ? table : widget);
        return false;
      case QEvent::KeyPress:
        if (!table) return false;
        window_.PersonPressed(KeystrokeOf(*static_cast<QKeyEvent*>(event)));
        // Key presses on a grid are consumed so the table neither moves its own current cell nor
        // scrolls; only the pipeline acts on them. Releases are swallowed to match.
        return true;
      case QEvent::KeyRelease:
        return table != nullptr;
      case QEvent::MouseButtonPress: {
        // Only viewport presses are handled, because rowAt takes viewport coordinates. Presses on
        // the header or frame pass through.
        if (!table || widget == table) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return true;
        const int row = table->rowAt(mouse->position().toPoint().y());
        // rowAt gives -1 below the last row, so a click on empty space is consumed but reports
        // nothing.
        if (row >= 0) window_.PersonClickedRow(table, row);
        return true;
      }
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        // Releases, double clicks and moves on the viewport are swallowed too, so the table cannot
        // change its selection by itself.
        return table != nullptr && widget != table;
      default:
        return false;
    }
  }

 private:
  QtWindow& window_;
};

namespace {

// The table widget goes with the grid that lends it.
class OwnedTableGrid : public TableWidgetFlexGrid {
 public:
  explicit OwnedTableGrid(QTableWidget* table) : TableWidgetFlexGrid(table), table_(table) {}
  ~OwnedTableGrid() override {
    // deleteLater is used because the table may be inside one of its own events. The QPointer is
    // null if the dialog already deleted its child.
    if (table_) table_->deleteLater();
  }

 private:
  QPointer<QTableWidget> table_;
};

}  // namespace

QtWindow::QtWindow(host::WindowDesign design, host::MessageBox& messages)
    : engine::DialogEngine(std::move(design), messages),
      dialog_(std::make_unique<ModalDialog>(*this)),
      gridEvents_(std::make_unique<GridEvents>(*this)) {
  dialog_->setModal(true);
}

QtWindow::~QtWindow() {
  // The views go before the models they show.
  for (View& view : views_)
    delete view.widget;
  views_.clear();
}

std::unique_ptr<host::FlexGrid> QtWindow::NewFlexGrid(const host::ConstituentDesign& design) {
  // The table is a child of the dialog and is shown only when AfterLoad places it. madeGrid_ keeps
  // it until then.
  auto* table = new QTableWidget(dialog_.get());
  table->verticalHeader()->hide();  // no fixed column
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setFocusPolicy(Qt::StrongFocus);
  if (design.font) table->setFont(QFontOf(*design.font));
  auto grid = std::make_unique<OwnedTableGrid>(table);
  grid->setHeaderRow(true);
  // As the in-memory grid starts: the fixed rows, one more, two columns.
  grid->setCols(2);
  // For example, one fixed row gives two rows.
  grid->setRows(design.fixedRows + 1);
  grid->setOwnColAlignments(true);
  madeGrid_ = table;
  return grid;
}

void QtWindow::AfterLoad() {
  for (const auto& c : Constituents()) {
    QWidget* widget = nullptr;
    if (c->box) {
      widget = new BoxView(*this, dialog_.get(), *c->box, true, dialog_.get());
      // The box is watched only for focus. Its keys pass through because it has no table parent.
      gridEvents_->Watch(widget);
    } else if (c->label) {
      widget = new LabelView(*c->label, dialog_.get());
    } else if (c->grid) {
      widget = madeGrid_;
      auto* table = static_cast<QTableWidget*>(widget);
      gridEvents_->Watch(table);
      // Both the table and its viewport are watched, because mouse events arrive at the viewport.
      gridEvents_->Watch(table->viewport());
    }
    if (!widget) continue;
    widget->show();
    views_.push_back({c->design.name, widget});
  }
  // Follow runs once all views exist, so they are placed and the focus reaches its widget.
  Follow();
}

void QtWindow::BeforeUnload() {
  // The widgets may be inside an event of theirs: they go once it returns.
  std::vector<View> leaving = std::move(views_);
  views_.clear();
  for (View& view : leaving) {
    if (!view.widget) continue;
    view.widget->removeEventFilter(gridEvents_.get());
    view.widget->hide();
    if (!qobject_cast<QTableWidget*>(view.widget)) view.widget->deleteLater();
  }
}

void QtWindow::RunModal() {
  Follow();
  // A zero-delay timer on the dialog fires only once exec() has started its event loop, which is
  // after the dialog is up.
  if (onShown) QTimer::singleShot(0, dialog_.get(), [this] { onShown(*this); });
  dialog_->exec();
}

void QtWindow::EndModal() {
  dialog_->done(0);
}

const QtWindow::Constituent* QtWindow::ConstituentOf(std::string_view name) const {
  for (const auto& c : Constituents()) {
    if (c->design.name == name) return c.get();
  }
  return nullptr;
}

QWidget* QtWindow::ViewOf(std::string_view name) const {
  for (const View& view : views_) {
    if (view.name == name) return view.widget;
  }
  return nullptr;
}

void QtWindow::Follow() {
  QDialog& dialog = *dialog_;
  const QString title = qt::ToQString(Caption());
  if (dialog.windowTitle() != title) dialog.setWindowTitle(title);
  const int dpiX = dialog.logicalDpiX();
  const int dpiY = dialog.logicalDpiY();
  const QSize size(TwipsToPixels(Width(), dpiX), TwipsToPixels(Height(), dpiY));
  if (dialog.size() != size) dialog.resize(size);
  // Width, height and left come from the model's current values, while top comes from the design.
  // Each property is set only when it differs, which avoids needless move and resize events.
  const QPoint place(TwipsToPixels(Left(), dpiX), TwipsToPixels(Design().top, dpiY));
  if (dialog.pos() != place) dialog.move(place);
  // Only the normal state is pushed to the dialog; other model states leave the dialog's state as
  // it is.
  if (WindowState() == 0 && dialog.windowState() != Qt::WindowNoState)
    dialog.setWindowState(Qt::WindowNoState);
  if (!Loaded()) return;
  for (const View& view : views_) {
    if (!view.widget) continue;
    if (auto* box = dynamic_cast<BoxView*>(view.widget.data())) {
      box->Follow();
    } else if (auto* label = dynamic_cast<LabelView*>(view.widget.data())) {
      label->Follow();
    } else if (const Constituent* c = ConstituentOf(view.name)) {
      // A grid's table is placed from its constituent, using the constituent's current width.
      ShowPlace(*view.widget, c->design.left, c->design.top, c->width, c->design.height);
    }
  }
  // Focus is set only when it differs and the dialog is visible. The resulting FocusIn reaches
  // PersonFocused, which does nothing for the name already focused, so there is no loop.
  if (QWidget* focused = ViewOf(FocusedName());
      focused && dialog.isVisible() && QApplication::focusWidget() != focused) {
    focused->setFocus(Qt::OtherFocusReason);
  }
}

void QtWindow::PersonPressed(const host::Keystroke& key) {
  if (Loaded()) Press(key);
}

void QtWindow::PersonTyped(const std::string& text) {
  const std::string valid = host::WithInvalidTextReplaced(text);
  // DecodeChar advances i past one character. The loop stops early if a key unloads the window.
  for (size_t i = 0; i < valid.size() && Loaded();)
    Press(host::KeyForCharacter(host::DecodeChar(valid, i)));
}

void QtWindow::PersonClicked(engine::FormTextBox& box, float /*x*/, float /*y*/, int32_t caret) {
  for (const auto& c : Constituents()) {
    if (c->box.get() != &box) continue;
    FocusOn(c->design.name);
    // The caret goes where the person clicked, once the box has the focus.
    if (Loaded() && FocusedName() == c->design.name) {
      box.setSelStart(caret);
      Follow();
    }
    return;
  }
}

void QtWindow::PersonClickedRow(QWidget* view, int modelRow) {
  for (const View& v : views_) {
    if (v.widget == view) {
      // The view's rows exclude the header, so the grid's row is one more. For example, the first
      // row shown, model row 0, is clicked as row 1.
      ClickRow(v.name, modelRow + 1);
      return;
    }
  }
}

void QtWindow::PersonFocused(QWidget* view) {
  if (!Loaded()) return;
  for (const View& v : views_) {
    // A view that is already focused is skipped, so the setFocus in Follow does not call FocusOn
    // again.
    if (v.widget == view && FocusedName() != v.name) {
      FocusOn(v.name);
      return;
    }
  }
}

}  // namespace gridkit::qtwidgets
