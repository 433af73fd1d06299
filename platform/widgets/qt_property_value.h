// SPDX-License-Identifier: MIT
#pragma once
// A control's property values as Qt shows them, and back.
//
// QtProperty<Q> is the conversion of one Qt property type: Single and Double
// as double, 16- and 32-bit integers as int (Qt Designer edits no short
// property; a value beyond 16 bits raises Overflow, 6, as the control's own
// set does), colours as QColor (a system colour as the widget's palette
// shows it) or as the raw OLE_COLOR (uint), fonts as QFont, pictures as
// QPixmap, a Variant as QVariant.
//
// QVariantOf and PropertyValueOf carry a value without loss, for property
// bags as QVariantMaps: each kind keeps a QVariant type of its own (short,
// int, float, double, QString, uint for a colour, QFont, QByteArray for a
// picture's file bytes, QDateTime for a date, an invalid QVariant for Empty,
// nullptr for Nothing).

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/control/property_value.h"
#include "gridkit/platform/qt/qt_text.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"
#include "gridkit/widgets_export.h"

namespace gridkit::widgets {

GRIDKIT_WIDGETS_EXPORT QVariant QVariantOf(const host::PropertyValue& value);
/// Raises "Type mismatch" (13) for a QVariant type no property takes.
GRIDKIT_WIDGETS_EXPORT host::PropertyValue PropertyValueOf(const QVariant& value);
GRIDKIT_WIDGETS_EXPORT QVariantMap QVariantMapOf(const host::PropertyBag& bag);
GRIDKIT_WIDGETS_EXPORT host::PropertyBag PropertyBagOf(const QVariantMap& map);

/// A picture's file bytes as a pixmap (null for none), and a pixmap as PNG
/// bytes (none for a null pixmap).
GRIDKIT_WIDGETS_EXPORT QPixmap QPixmapOf(const host::StdPicture& picture);
GRIDKIT_WIDGETS_EXPORT host::StdPicture StdPictureOf(const QPixmap& pixmap);

template <class Q>
struct QtProperty;
/// A Boolean property's Qt value.
template <>
struct QtProperty<bool> {
  /// The property value as its Qt value, read against the widget (for system colours).
  static bool From(const host::PropertyValue& v, const QWidget&) { return host::ToBool(v); }
  /// The Qt value as the property value.
  static host::PropertyValue To(bool v) { return v; }
};
/// A 16- or 32-bit integer property's Qt value, an int.
template <>
struct QtProperty<int> {
  /// The property value as its Qt value, read against the widget (for system colours).
  static int From(const host::PropertyValue& v, const QWidget&) { return host::ToInt32(v); }
  /// The Qt value as the property value.
  static host::PropertyValue To(int v) { return int32_t{v}; }
};
/// A Single or Double property's Qt value, a double.
template <>
struct QtProperty<double> {
  /// The property value as its Qt value, read against the widget (for system colours).
  static double From(const host::PropertyValue& v, const QWidget&) { return host::ToDouble(v); }
  /// The Qt value as the property value.
  static host::PropertyValue To(double v) { return v; }
};
/// A text property's Qt value, a QString.
template <>
struct QtProperty<QString> {
  /// The property value as its Qt value, read against the widget (for system colours).
  static QString From(const host::PropertyValue& v, const QWidget&) {
    return qt::ToQString(host::ToText(v));
  }
  /// The Qt value as the property value.
  static host::PropertyValue To(const QString& v) { return qt::FromQString(v); }
};
/// A colour property's Qt value, a QColor (a system colour as the palette has it).
template <>
struct QtProperty<QColor> {
  /// The property value as its Qt value, read against the widget (for system colours).
  static QColor From(const host::PropertyValue& v, const QWidget& widget) {
    return qtwidgets::QColorOf(host::ToColor(v), widget.palette());
  }
  /// The Qt value as the property value.
  static host::PropertyValue To(const QColor& v) {
    return host::OleColor{qtwidgets::OleColorOf(v)};
  }
};
/// A colour property's raw OLE_COLOR, a uint.
template <>
struct QtProperty<uint> {
  /// The property value as its Qt value, read against the widget (for system colours).
  static uint From(const host::PropertyValue& v, const QWidget&) { return host::ToColor(v); }
  /// The Qt value as the property value.
  static host::PropertyValue To(uint v) { return host::OleColor{v}; }
};
/// A font property's Qt value, a QFont.
template <>
struct QtProperty<QFont> {
  /// The property value as its Qt value, read against the widget (for system colours).
  static QFont From(const host::PropertyValue& v, const QWidget&) {
    return qtwidgets::QFontOf(host::ToFont(v));
  }
  /// The Qt value as the property value.
  static host::PropertyValue To(const QFont& v) { return qtwidgets::StdFontOf(v); }
};
/// A picture property's Qt value, a QPixmap.
template <>
struct QtProperty<QPixmap> {
  /// The property value as its Qt value, read against the widget (for system colours).
  static QPixmap From(const host::PropertyValue& v, const QWidget&) {
    return QPixmapOf(host::ToPicture(v));
  }
  /// The Qt value as the property value.
  static host::PropertyValue To(const QPixmap& v) { return StdPictureOf(v); }
};
/// A variant property's Qt value, a QVariant.
template <>
struct QtProperty<QVariant> {
  /// The property value as its Qt value, read against the widget (for system colours).
  static QVariant From(const host::PropertyValue& v, const QWidget&) { return QVariantOf(v); }
  /// The Qt value as the property value.
  static host::PropertyValue To(const QVariant& v) { return PropertyValueOf(v); }
};

}  // namespace gridkit::widgets
