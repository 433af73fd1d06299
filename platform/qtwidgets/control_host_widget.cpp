// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/control_host_widget.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QResizeEvent>

#include "gridkit/host/error.h"
#include "gridkit/platform/qtwidgets/box_view.h"
#include "gridkit/platform/qtwidgets/label_view.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"
#include "gridkit/platform/qtwidgets/qt_form.h"
#include "gridkit/platform/qtwidgets/qt_keys.h"
#include "gridkit/platform/qtwidgets/shape_view.h"

namespace gridkit::qtwidgets {

namespace {

std::string NewControlName(QtForm& form) {
  for (int n = 1;; ++n) {
    std::string name = "Control" + std::to_string(n);
    if (!form.Engine().SiteNamed(name) && !form.Engine().TextBoxNamed(name)) return name;
  }
}

}  // namespace

ControlHostWidget::ControlHostWidget(QWidget* parent, std::string name)
    : QWidget(parent), name_(std::move(name)) {
  // Not in the initialiser: a widget without a parent is its own window,
  // whose new form, a child of it, sends it ChildAdded while form_ is
  // being made.
  form_ = &QtForm::Of(this);
  if (name_.empty()) name_ = NewControlName(*form_);
}

ControlHostWidget::~ControlHostWidget() {
  if (!form_ || !site_) return;
  form_->Remove(*this);
  form_->Engine().Remove(name_);
}

void ControlHostWidget::FormGone() {
  form_ = nullptr;
  site_ = nullptr;
  control_ = nullptr;
}

void ControlHostWidget::Placed() {
  site_ = form_->Engine().SiteNamed(name_);
  control_ = site_->Control();
  for (engine::FormTextBox* box : site_->TextBoxes())
    boxes_.push_back(new BoxView(*form_, form_, *box, true, this));
  for (engine::FormLabel* label : site_->Labels())
    labels_.push_back(new LabelView(*label, this));
  for (engine::FormShape* shape : site_->Shapes())
    shapes_.push_back(new ShapeView(*shape, this));
  auto watch = [this](host::ChangeNotice& notice) {
    watching_.push_back(notice.Subscribe([form = form_] {
      if (form) form->SyncSoon();
    }));
  };
  for (engine::FormTextBox* box : site_->TextBoxes())
    watch(box->changed);
  for (engine::FormLabel* label : site_->Labels())
    watch(label->changed);
  for (engine::FormShape* shape : site_->Shapes())
    watch(shape->changed);
  watch(site_->SurfaceModel().changed);
  // A control without boxes takes the focus on its surface.
  setFocusPolicy(boxes_.empty() ? Qt::StrongFocus : Qt::NoFocus);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  form_->Add(*this);
  Follow();
}

void ControlHostWidget::Follow() {
  if (!site_) return;
  following_ = true;
  const host::ControlSurface& surface = site_->Surface();
  const QSize size(TwipsToPixels(surface.Width(), logicalDpiX()),
                   TwipsToPixels(surface.Height(), logicalDpiY()));
  if (size != designed_) {
    designed_ = size;
    updateGeometry();
  }
  // Outside a layout the widget takes the surface's size itself.
  const bool laidOut =
      parentWidget() && parentWidget()->layout() && parentWidget()->layout()->indexOf(this) >= 0;
  if (!laidOut && this->size() != size) resize(size);
  setEnabled(surface.Enabled());
  for (BoxView* view : boxes_)
    view->Follow();
  for (LabelView* view : labels_)
    view->Follow();
  for (ShapeView* view : shapes_) {
    view->Follow();
    view->raise();
  }
  following_ = false;
  Followed();
}

BoxView* ControlHostWidget::ViewOf(const engine::FormTextBox& box) const {
  for (BoxView* view : boxes_) {
    if (&view->Box() == &box) return view;
  }
  return nullptr;
}

void ControlHostWidget::TakeFocus() {
  for (BoxView* view : boxes_) {
    if (view->isEnabled()) {
      view->setFocus(Qt::MouseFocusReason);
      return;
    }
  }
  if (boxes_.empty()) setFocus(Qt::MouseFocusReason);
}

void ControlHostWidget::KeepPlace() {
  if (!site_) return;
  site_->setPosition(PixelsToTwips(x(), logicalDpiX()), PixelsToTwips(y(), logicalDpiY()));
}

host::PropertyBag ControlHostWidget::Save() {
  if (!form_) throw host::Error::Standard(host::err::kObjectNotSet);
  return form_->Save(name_);
}

bool ControlHostWidget::event(QEvent* event) {
  // Keys reach the surface itself only when it has the focus (a control
  // without boxes).
  if (form_ && site_ && event->type() == QEvent::KeyPress) {
    form_->PersonPressed(KeystrokeOf(*static_cast<QKeyEvent*>(event)));
    return true;
  }
  if (event->type() == QEvent::KeyRelease) return true;
  return QWidget::event(event);
}

void ControlHostWidget::mousePressEvent(QMouseEvent* event) {
  if (!form_ || !site_ || event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  form_->PersonClickedSurface(*this, static_cast<float>(PixelsToTwips(at.x(), logicalDpiX())),
                              static_cast<float>(PixelsToTwips(at.y(), logicalDpiY())));
}

void ControlHostWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A page that is not shown (a tab behind another) may be laid out
  // squeezed for the while: that is no size the host chose. The size the
  // widget has when it shows counts.
  if (isVisible()) TakeLayoutSize(event->size());
}

void ControlHostWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  TakeLayoutSize(size());
}

void ControlHostWidget::TakeLayoutSize(const QSize& size) {
  if (following_ || !form_ || !site_ || size == designed_) return;
  // The host's layout gave the control another size: the control resizes.
  host::ControlSurface& surface = site_->Surface();
  const int32_t width = PixelsToTwips(size.width(), logicalDpiX());
  const int32_t height = PixelsToTwips(size.height(), logicalDpiY());
  form_->Engine().HostCall([&] {
    if (surface.Width() != width) surface.setWidth(width);
    if (surface.Height() != height) surface.setHeight(height);
  });
  form_->Sync();
}

}  // namespace gridkit::qtwidgets
