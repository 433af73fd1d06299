// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/qt_screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <array>

#include "gridkit/host/error.h"

namespace gridkit::qtwidgets {

namespace {

// Pointers 1 to 15; the icon pointer (4) has no Qt shape and shows an arrow.
constexpr std::array<Qt::CursorShape, 15> kShapes = {
    Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,   Qt::ArrowCursor,
    Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor,
    Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,    Qt::ForbiddenCursor,
    Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};

}  // namespace

QtScreen::~QtScreen() {
  if (pushed_) setMousePointer(0);
}

void QtScreen::setMousePointer(int16_t pointer) {
  if (pointer < 0 || (pointer > 15 && pointer != 99)) {
    throw host::Error::Standard(host::err::kInvalidPropertyValue);
  }
  pointer_ = pointer;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  if (pointer == 0) {
    if (pushed_) QGuiApplication::restoreOverrideCursor();
    pushed_ = false;
    return;
  }
  // 99, a custom pointer, has no picture here: the arrow stands in.
  const Qt::CursorShape shape =
      pointer == 99 ? Qt::ArrowCursor : kShapes[static_cast<size_t>(pointer - 1)];
  if (pushed_) {
    QGuiApplication::changeOverrideCursor(QCursor(shape));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(shape));
    pushed_ = true;
  }
}

}  // namespace gridkit::qtwidgets
