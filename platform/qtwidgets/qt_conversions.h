// SPDX-License-Identifier: MIT
#pragma once
// Conversions between the kit's measures and Qt's: UTF-8 text, OLE_COLOR
// values and QColor, StdFont and QFont, twips and pixels, alignment codes
// and Qt::Alignment.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <cstdint>
#include <string>

#include "gridkit/host/std_font.h"
#include "gridkit/platform/qt/qt_text.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// Positions in a text: the kit counts characters (code points), Qt counts
/// UTF-16 units.
GRIDKIT_PLATFORM_QTWIDGETS_EXPORT int Utf16Offset(const QString& text, int32_t characters);
GRIDKIT_PLATFORM_QTWIDGETS_EXPORT int32_t CharacterOffset(const QString& text, int utf16);

/// 0x00BBGGRR.
GRIDKIT_PLATFORM_QTWIDGETS_EXPORT uint32_t OleColorOf(const QColor& color);
/// System colours take the palette: the window background (0x80000005) its
/// base, the window text (0x80000008) its text; other system colours the
/// standard desktop scheme.
GRIDKIT_PLATFORM_QTWIDGETS_EXPORT QColor QColorOf(uint32_t oleColor, const QPalette& palette);
/// The item data roles under which a cell keeps the OLE_COLOR it was given:
/// a system colour shows as the palette's colour, whose RGB is another value.
inline constexpr int kGivenForeColorRole = Qt::UserRole + 0x800;
inline constexpr int kGivenBackColorRole = Qt::UserRole + 0x801;
/// A shown colour as an OLE_COLOR: the value it was given while it still
/// shows as that (in the default palette), else its RGB.
GRIDKIT_PLATFORM_QTWIDGETS_EXPORT uint32_t OleColorOfShown(const QColor& shown,
                                                           const QVariant& given);

/// A widget's text colour as a grid's ForeColor: the window-text system
/// colour while it keeps the desktop's, else its own.
GRIDKIT_PLATFORM_QTWIDGETS_EXPORT uint32_t TextColourOf(const QWidget& widget);

GRIDKIT_PLATFORM_QTWIDGETS_EXPORT host::StdFont StdFontOf(const QFont& font);
GRIDKIT_PLATFORM_QTWIDGETS_EXPORT QFont QFontOf(const host::StdFont& font);

/// 1440 twips to the inch, at the device's logical resolution.
GRIDKIT_PLATFORM_QTWIDGETS_EXPORT int32_t PixelsToTwips(int pixels, int dpi);
GRIDKIT_PLATFORM_QTWIDGETS_EXPORT int TwipsToPixels(int32_t twips, int dpi);
/// The header data role under which a view's column keeps the width in twips
/// it was given.
inline constexpr int kGivenTwipsRole = Qt::UserRole + 1440;
/// A column's width: the twips it was given while it still shows them (the
/// pixels lose up to half a pixel, 7.5 twips at 96 dpi), else its pixels'.
GRIDKIT_PLATFORM_QTWIDGETS_EXPORT int32_t TwipsOfShownWidth(int pixels, int dpi,
                                                            const QVariant& givenTwips);

/// A flexible grid's codes: 0..8 left, centre, right (by threes) with top,
/// centre, bottom; 9 general (no alignment of its own).
GRIDKIT_PLATFORM_QTWIDGETS_EXPORT int16_t FlexAlignmentOf(Qt::Alignment alignment);
GRIDKIT_PLATFORM_QTWIDGETS_EXPORT Qt::Alignment QtAlignmentOfFlex(int16_t code);
/// The horizontal part only: 0 left, 1 right, 2 centre, as list views, data
/// grids and text boxes count.
GRIDKIT_PLATFORM_QTWIDGETS_EXPORT int16_t HorizontalAlignmentOf(Qt::Alignment alignment);
GRIDKIT_PLATFORM_QTWIDGETS_EXPORT Qt::Alignment QtAlignmentOfHorizontal(int16_t code);

}  // namespace gridkit::qtwidgets
