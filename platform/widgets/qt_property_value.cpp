// SPDX-License-Identifier: MIT
#include "gridkit/widgets/qt_property_value.h"

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <cmath>
#include <type_traits>

#include "gridkit/host/error.h"

namespace gridkit::widgets {

namespace {

// Serial day 0 is 30 December 1899; a date travels as a local date and time.
const QDateTime& SerialEpoch() {
  // Built once, on the first call, and shared by every conversion in both directions.
  static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
  return epoch;
}
// 24 × 60 × 60 × 1000 milliseconds.
constexpr double kMillisecondsPerDay = 86400000.0;

}  // namespace

QPixmap QPixmapOf(const host::StdPicture& picture) {
  QPixmap pixmap;
  // An empty Data gives a null pixmap. Bytes that do not load also leave it null.
  if (!picture.Data.empty()) {
    pixmap.loadFromData(reinterpret_cast<const uchar*>(picture.Data.data()),
                        static_cast<uint>(picture.Data.size()));
  }
  return pixmap;
}

host::StdPicture StdPictureOf(const QPixmap& pixmap) {
  // A null pixmap becomes a picture with no data, the reverse of QPixmapOf.
  if (pixmap.isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  pixmap.save(&buffer, "PNG");
  return host::StdPicture{bytes.toStdString()};
}

QVariant QVariantOf(const host::PropertyValue& value) {
  return std::visit(
      [](const auto& v) -> QVariant {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, host::Nothing>) {
          // Nothing becomes a QVariant holding nullptr, and Empty becomes an invalid QVariant.
          // PropertyValueOf reads these back through its Nullptr and UnknownType cases.
          return QVariant::fromValue(nullptr);
        } else if constexpr (std::is_same_v<T, host::Empty>) {
          return QVariant();
        } else if constexpr (std::is_same_v<T, std::string>) {
          return qt::ToQString(v);
        } else if constexpr (std::is_same_v<T, host::OleColor>) {
          // A colour travels as a uint so that it comes back as an OleColor through the UInt case.
          return QVariant::fromValue(uint{v.value});
        } else if constexpr (std::is_same_v<T, host::StdFont>) {
          return qtwidgets::QFontOf(v);
        } else if constexpr (std::is_same_v<T, host::StdPicture>) {
          // A picture travels as its raw bytes, which the QByteArray case turns back into a
          // StdPicture.
          return QByteArray::fromStdString(v.Data);
        } else if constexpr (std::is_same_v<T, host::Date>) {
          // Serial days are scaled to milliseconds and rounded. For example, serial 1.5 gives
          // 129,600,000 ms, which is 31 December 1899 at 12:00.
          return SerialEpoch().addMSecs(std::llround(v.serial * kMillisecondsPerDay));
        } else {
          // Any other alternative is stored as its own type.
          return QVariant::fromValue(v);
        }
      },
      value);
}

host::PropertyValue PropertyValueOf(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::UnknownType:
      return host::Empty{};
    case QMetaType::Nullptr:
      return host::Nothing{};
    case QMetaType::Bool:
      return value.toBool();
    case QMetaType::Short:
      // A Short stays a 16-bit integer and an Int stays 32-bit, so the kind of number survives the
      // round trip.
      return static_cast<int16_t>(value.value<short>());
    case QMetaType::Int:
      return static_cast<int32_t>(value.toInt());
    case QMetaType::Float:
      return value.toFloat();
    case QMetaType::Double:
      return value.toDouble();
    case QMetaType::QString:
      return qt::FromQString(value.toString());
    case QMetaType::UInt:
      // Every uint is read as a colour, matching the way QVariantOf sends an OleColor.
      return host::OleColor{value.toUInt()};
    case QMetaType::QColor:
      return host::OleColor{qtwidgets::OleColorOf(value.value<QColor>())};
    case QMetaType::QFont:
      return qtwidgets::StdFontOf(value.value<QFont>());
    case QMetaType::QByteArray:
      return host::StdPicture{value.toByteArray().toStdString()};
    case QMetaType::QPixmap:
      return StdPictureOf(value.value<QPixmap>());
    case QMetaType::QImage:
      return StdPictureOf(QPixmap::fromImage(value.value<QImage>()));
    case QMetaType::QDateTime:
      // For example, 1 January 1900 at 00:00 is 172,800,000 ms after the epoch, which gives serial
      // 2.0.
      return host::Date{static_cast<double>(SerialEpoch().msecsTo(value.toDateTime())) /
                        kMillisecondsPerDay};
    default:
      // Any other type, such as qlonglong or QDate, throws a type mismatch.
      throw host::Error::Standard(host::err::kTypeMismatch);
  }
}

QVariantMap QVariantMapOf(const host::PropertyBag& bag) {
  QVariantMap map;
  // QVariantMap orders its keys, so the map is sorted by name; a name that appears twice keeps its
  // last value.
  for (const auto& [name, value] : bag.Entries())
    map.insert(qt::ToQString(name), QVariantOf(value));
  return map;
}

host::PropertyBag PropertyBagOf(const QVariantMap& map) {
  host::PropertyBag bag;
  // Written against Nothing as the default, so that every entry is kept.
  for (auto it = map.begin(); it != map.end(); ++it) {
    // A value that a slot put into the map and that has no case above throws a type mismatch from
    // here.
    const host::PropertyValue value = PropertyValueOf(it.value());
    // The default always differs from the value: an Empty value is written against
    // PropertyValue{}, anything else against Empty.
    bag.WriteProperty(qt::FromQString(it.key()), value,
                      std::holds_alternative<host::Empty>(value)
                          ? host::PropertyValue{}
                          : host::PropertyValue{host::Empty{}});
  }
  // The bag's entries come out in the map's key order.
  return bag;
}

}  // namespace gridkit::widgets
