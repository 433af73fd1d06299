// SPDX-License-Identifier: MIT
#include "desktop_icon.h"

#include <QPainter>
#include <QPixmap>

namespace gridkit::desktop {

QIcon DesktopIcon() {
  QIcon icon;
  // Three sizes are drawn into one QIcon, so Qt can pick the one closest to what each place needs.
  for (const int size : {16, 32, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // At 32 pixels, cell is 8: the heading fills rows 0 to 8, lines fall at 8, 16 and 24, and the
    // pen is 1 pixel wide; at 64 pixels the pen is 2.
    const double cell = size / 4.0;
    painter.fillRect(QRectF(0, 0, size, cell), QColor(0x1f, 0x4e, 0x79));
    painter.fillRect(QRectF(0, cell, size, size - cell), Qt::white);
    painter.setPen(QPen(QColor(0x1f, 0x4e, 0x79), std::max(1.0, size / 32.0)));
    for (int i = 1; i < 4; ++i) {
      painter.drawLine(QPointF(0, i * cell), QPointF(size, i * cell));
      painter.drawLine(QPointF(i * cell, cell), QPointF(i * cell, size));
    }
    // size - 1 keeps the frame's right and bottom edges inside the pixmap.
    painter.drawRect(QRectF(0, 0, size - 1, size - 1));
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace gridkit::desktop
