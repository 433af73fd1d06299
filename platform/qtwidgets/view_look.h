// SPDX-License-Identifier: MIT
#pragma once
// What every view of a constituent shows alike from its model: its place in
// twips within its parent, its font and its two colours. Each is set only
// when it differs, so that following a model costs no repaint when nothing
// changed.

#include <QPalette>
#include <QWidget>
#include <cstdint>

#include "gridkit/host/std_font.h"

namespace gridkit::qtwidgets {

void ShowPlace(QWidget& view, int32_t left, int32_t top, int32_t width, int32_t height);
void ShowFont(QWidget& view, const host::StdFont& font);
// back and fore: the palette's roles the view paints its ground and text with.
void ShowColours(QWidget& view, QPalette::ColorRole back, uint32_t backColor,
                 QPalette::ColorRole fore, uint32_t foreColor);

}  // namespace gridkit::qtwidgets
