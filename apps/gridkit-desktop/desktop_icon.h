// SPDX-License-Identifier: MIT
#pragma once
// The desktop's window icon: a small grid with a heading row, drawn rather
// than shipped, so that the program needs no image plugin or resource.

#include <QIcon>

namespace gridkit::desktop {

QIcon DesktopIcon();

}  // namespace gridkit::desktop
