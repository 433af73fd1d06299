// SPDX-License-Identifier: MIT
#include "gridkit/hosting/type_library.h"

#include <QJsonArray>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSet>

#include "gridkit/hosting/class_face.h"
#include "gridkit/hosting/late_binding.h"

namespace gridkit::hosting {

namespace {

// The platform's name of a Qt type, as a host of the platform declares it.
QString PlatformType(QByteArray type) {
  // A reference type such as "QString&" loses its '&' here so that it maps like the value type.
  // The parameter is a copy, so TypeOf's qtType keeps the '&'.
  if (type.endsWith('&')) type.chop(1);
  // A Qt int is reported as the platform's Long and a short as its Integer. QColor and uint both
  // map to OLE_COLOR.
  static const QMap<QByteArray, QString> names{
      {"QString", "String"},          {"bool", "Boolean"},
      {"short", "Integer"},           {"int", "Long"},
      {"double", "Double"},           {"float", "Single"},
      {"QVariant", "Variant"},        {"QObject*", "Object"},
      {"QFont", "StdFont"},           {"QPixmap", "StdPicture"},
      {"QColor", "OLE_COLOR"},        {"uint", "OLE_COLOR"},
      {"QVariantMap", "PropertyBag"}, {"void", "void"},
      {"QVariantList", "Variant()"},
  };
  // Any type missing from the table falls back to UnqualifiedName of its Qt name.
  const auto found = names.constFind(type);
  if (found != names.cend()) return *found;
  return QString::fromLatin1(UnqualifiedName(type));
}

// Each type entry carries both names. For example, "QString&" gives type "String" and qtType
// "QString&".
QJsonObject TypeOf(const QByteArray& type) {
  return QJsonObject{{"type", PlatformType(type)}, {"qtType", QString::fromLatin1(type)}};
}

// The by-reference flag comes from the raw type, before any '&' is chopped.
QJsonObject Parameter(const QByteArray& name, const QByteArray& type) {
  QJsonObject parameter = TypeOf(type);
  parameter.insert("name", QString::fromLatin1(name));
  parameter.insert("byRef", IsByReference(type));
  return parameter;
}

// Where the class's own members start: after QObject's, QWidget's and the
// hosting plumbing's.
int OwnOffset(const QMetaObject& type, int (QMetaObject::*count)() const) {
  // Starts at the direct superclass, so the class itself is never skipped. It then climbs past
  // every ancestor whose class name begins with "gridkit::".
  const QMetaObject* base = type.superClass();
  while (base && QByteArray(base->className()).startsWith("gridkit::"))
    base = base->superClass();
  // Returns the nearest non-gridkit ancestor's count, or 0 when there is none. The member pointer
  // lets one function serve the property, method and enumerator counts alike.
  return base ? (base->*count)() : 0;
}

}  // namespace

QJsonObject TypeLibrary(QObject* object) {
  const QMetaObject& type = *object->metaObject();
  // Filled by the property loop and read by the method loop, so the property loop must run first.
  // This keeps property-change signals out of the events.
  QSet<int> notifies;
  QJsonArray properties;
  for (int i = OwnOffset(type, &QMetaObject::propertyCount); i < type.propertyCount(); ++i) {
    const QMetaProperty property = type.property(i);
    // The notify index is a method index of the same meta-object, so it compares directly with i
    // below.
    if (property.hasNotifySignal()) notifies.insert(property.notifySignalIndex());
    QJsonObject entry = TypeOf(property.typeName());
    entry.insert("name", QString::fromLatin1(property.name()));
    entry.insert("access", property.isWritable() ? "read/write" : "read");
    properties.append(entry);
  }
  QJsonArray methods;
  QJsonArray events;
  for (int i = OwnOffset(type, &QMetaObject::methodCount); i < type.methodCount(); ++i) {
    const QMetaMethod method = type.method(i);
    // Decided before the access check. Any signal counts as an event unless it is a property's
    // notify signal or is named errorRaised.
    const bool event = method.methodType() == QMetaMethod::Signal && !notifies.contains(i) &&
                       method.name() != "errorRaised";
    // Cloned methods are the extra entries Qt makes for each default argument. Skipping them lists
    // a method once, with its defaults taken from OptionalArgumentsOf instead.
    if (method.access() != QMetaMethod::Public || (method.attributes() & QMetaMethod::Cloned)) {
      continue;
    }
    // Only plain invocable methods and events survive. Slots, constructors and the excluded
    // signals are dropped.
    if (method.methodType() != QMetaMethod::Method && !event) continue;
    // Keyed by parameter name, so a parameter is marked optional only when its declared name
    // matches a key.
    const QVariantMap optional = OptionalArgumentsOf(object, method);
    QJsonArray parameters;
    for (int p = 0; p < method.parameterCount(); ++p) {
      const QByteArray name = method.parameterNames().at(p);
      QJsonObject parameter = Parameter(name, method.parameterTypeName(p));
      const auto fallback = optional.constFind(QString::fromLatin1(name));
      // Every parameter carries the optional flag; only optional ones also get a default.
      parameter.insert("optional", fallback != optional.cend());
      if (fallback != optional.cend())
        parameter.insert("default", QJsonValue::fromVariant(*fallback));
      parameters.append(parameter);
    }
    // Events list only parameters. Methods also get a result type, which is "void" for none.
    QJsonObject entry{{"name", QString::fromLatin1(method.name())}, {"parameters", parameters}};
    if (event) {
      events.append(entry);
    } else {
      entry.insert("result", TypeOf(method.typeName()));
      methods.append(entry);
    }
  }
  QJsonArray enums;
  for (int i = OwnOffset(type, &QMetaObject::enumeratorCount); i < type.enumeratorCount(); ++i) {
    const QMetaEnum enumeration = type.enumerator(i);
    QJsonObject members;
    for (int k = 0; k < enumeration.keyCount(); ++k) {
      // QJsonObject keeps its keys sorted, so members come out alphabetically whatever their
      // declaration order.
      members.insert(QString::fromLatin1(enumeration.key(k)), enumeration.value(k));
    }
    enums.append(
        QJsonObject{{"name", QString::fromLatin1(enumeration.enumName())}, {"members", members}});
  }
  // The class is named without its namespace, as is any type that falls back to UnqualifiedName.
  const QString name = QString::fromLatin1(UnqualifiedName(type.className()));
  return QJsonObject{{"class", name},
                     {"properties", properties},
                     {"methods", methods},
                     {"events", events},
                     {"enums", enums}};
}

}  // namespace gridkit::hosting
