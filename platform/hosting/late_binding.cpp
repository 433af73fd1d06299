// SPDX-License-Identifier: MIT
#include "gridkit/hosting/late_binding.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "gridkit/host/error.h"
#include "gridkit/hosting/class_face.h"

namespace gridkit::hosting {

namespace {

// The standard text for number, followed by ": detail" when a detail is given.
[[noreturn]] void Raise(int32_t number, const QString& detail = {}) {
  std::string text = host::StandardErrorText(number);
  if (!detail.isEmpty()) text += ": " + detail.toStdString();
  throw host::Error(number, text);
}

// Holds the first error an object tells by errorRaised while a call runs,
// so that the call can raise it to its caller.
class ErrorCatcher : public QObject {
  Q_OBJECT

 public:
  // Connects only when the object declares errorRaised(int,QString). The direct connection runs
  // the slot inside the emit, so the error is already held when the call returns.
  explicit ErrorCatcher(QObject* object) {
    const int signal = object->metaObject()->indexOfSignal("errorRaised(int,QString)");
    if (signal < 0) return;
    connection_ = QMetaObject::connect(object, signal, this,
                                       staticMetaObject.indexOfSlot("caught(int,QString)"),
                                       Qt::DirectConnection);
  }
  ~ErrorCatcher() override { QObject::disconnect(connection_); }

  // Rethrows the held error after the call returns, as if the method itself had raised it.
  void RaiseCaught() const {
    if (caught_) throw *caught_;
  }

 public slots:
  void caught(int number, const QString& description) {
    // Only the first error of a call is kept.
    if (!caught_) caught_ = host::Error(number, description.toStdString());
  }

 private:
  QMetaObject::Connection connection_;
  std::optional<host::Error> caught_;
};

bool SameName(const QByteArray& member, const QString& name) {
  return QString::fromLatin1(member).compare(name, Qt::CaseInsensitive) == 0;
}

std::optional<QMetaProperty> PropertyNamed(const QMetaObject& type, const QString& name) {
  // propertyCount includes the properties of base classes; the first match by index is returned.
  for (int i = 0; i < type.propertyCount(); ++i) {
    const QMetaProperty property = type.property(i);
    if (SameName(property.name(), name)) return property;
  }
  return std::nullopt;
}

std::optional<int> EnumerationMember(const QMetaObject& type, const QString& name) {
  // The first matching key across all enumerators wins, so a key repeated in two enumerations
  // reads as the first one's value.
  for (int i = 0; i < type.enumeratorCount(); ++i) {
    const QMetaEnum enumeration = type.enumerator(i);
    for (int k = 0; k < enumeration.keyCount(); ++k) {
      if (SameName(enumeration.key(k), name)) return enumeration.value(k);
    }
  }
  return std::nullopt;
}

// Whether a type is the given one of Qt's own. Compared by interface, for
// QMetaType's id() would register a class's own type (an enumeration)
// process-wide and keep it after its server is unloaded.
template <class Builtin>
bool Is(QMetaType type) {
  return type.iface() == QMetaType::fromType<Builtin>().iface();
}

// A number that must fit the parameter's integer type.
void CheckRange(const QVariant& value, QMetaType target) {
  bool ok = false;
  const double number = value.toDouble(&ok);
  // Non-numbers, NaN and infinities are left to the conversion below.
  if (!ok || !std::isfinite(number)) return;
  double low = std::numeric_limits<int32_t>::min();
  double high = std::numeric_limits<int32_t>::max();
  if (Is<short>(target)) {
    low = std::numeric_limits<int16_t>::min();
    high = std::numeric_limits<int16_t>::max();
  } else if (Is<uint>(target)) {
    low = 0;
    high = std::numeric_limits<uint32_t>::max();
  } else if (!Is<int>(target)) {
    return;
  }
  // For a short, 32767.4 rounds to 32767 and passes, while 32767.5 rounds to 32768 and raises 6.
  if (std::round(number) < low || std::round(number) > high) Raise(host::err::kOverflow);
}

// A parameter's type, found by its name: QMetaMethod::parameterMetaType
// would register a class's own type (see Is). A by-reference parameter's
// type is its referred type's; an enumeration of the class is an int.
QMetaType ParameterType(const QMetaObject& type, const QMetaMethod& method, int index) {
  QByteArray name = method.parameterTypeName(index);
  if (name.endsWith('&')) name.chop(1);
  const QMetaType found = QMetaType::fromName(name);
  if (found.isValid()) return found;
  // When fromName does not know the name, and that name without its scope is one of the class's
  // enumerators, the argument is passed as an int.
  if (type.indexOfEnumerator(UnqualifiedName(name).constData()) >= 0)
    return QMetaType::fromType<int>();
  return method.parameterMetaType(index);
}

bool IsObjectPointer(QMetaType type) {
  return type.flags() & QMetaType::PointerToQObject;
}

// The value converted to the parameter's or property's type, as the
// platform coerces a variant; 13 when it cannot be.
QVariant Coerced(const QVariant& value, QMetaType target, const QString& what) {
  if (Is<QVariant>(target)) return value;
  if (IsObjectPointer(target)) {
    // An empty or null value passes a null pointer of the target type.
    if (!value.isValid() || value.isNull()) return QVariant(target, nullptr);
    QObject* object = value.value<QObject*>();
    if (!object) Raise(host::err::kTypeMismatch, what + " takes an object");
    if (!object->metaObject()->inherits(target.metaObject())) {
      Raise(host::err::kTypeMismatch,
            what + " does not take a " + object->metaObject()->className());
    }
    // QVariant copies from the address given, so it holds the pointer's value, not the local
    // variable's address.
    return QVariant(target, &object);
  }
  if (value.metaType().iface() == target.iface()) return value;
  // An empty value becomes the target type's default, such as 0 or an empty string.
  if (!value.isValid()) return QVariant(target);
  const bool textual = Is<QString>(value.metaType()) || Is<QByteArray>(value.metaType());
  // Text to Boolean is handled here. "true" and "false" match without regard to case, any other
  // text must read as a number, and a nonzero number is true: " 0 " gives false and "yes" raises
  // 13.
  if (Is<bool>(target) && textual) {
    const QString text = value.toString().trimmed();
    if (text.compare("true", Qt::CaseInsensitive) == 0) return true;
    if (text.compare("false", Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok) Raise(host::err::kTypeMismatch, what + " takes a Boolean");
    return number != 0;
  }
  if (value.metaType().flags() & QMetaType::PointerToQObject) {
    Raise(host::err::kTypeMismatch, what + " does not take an object");
  }
  // An out-of-range number raises 6 here and never reaches convert.
  CheckRange(value, target);
  QVariant converted = value;
  if (!converted.convert(target)) {
    Raise(host::err::kTypeMismatch, what + " takes a " + QString::fromLatin1(target.name()) +
                                        ", not a " + QString::fromLatin1(value.metaType().name()));
  }
  return converted;
}

}  // namespace

QByteArray UnqualifiedName(const QByteArray& name) {
  // "Outer::Inner" has "::" at 5 and gives mid(7), which is "Inner"; a name without a scope comes
  // back unchanged.
  const int scope = name.lastIndexOf("::");
  return scope < 0 ? name : name.mid(scope + 2);
}

bool IsByReference(const QByteArray& typeName) {
  // Normalized signatures keep '&' only on non-const references.
  return typeName.endsWith('&');
}

std::optional<QMetaMethod> CallableMethod(const QMetaObject& type, const QString& name) {
  std::optional<QMetaMethod> found;
  for (int i = 0; i < type.methodCount(); ++i) {
    const QMetaMethod method = type.method(i);
    // Only public Q_INVOKABLE methods count, not signals or slots. moc's cloned copies for default
    // arguments are skipped, because left-out arguments come from OptionalArgumentsOf.
    if (method.methodType() != QMetaMethod::Method || method.access() != QMetaMethod::Public ||
        (method.attributes() & QMetaMethod::Cloned) || !SameName(method.name(), name)) {
      continue;
    }
    // Among overloads, the one with the most parameters wins; on a tie, the first by index stays.
    if (!found || method.parameterCount() > found->parameterCount()) found = method;
  }
  return found;
}

QVariantMap OptionalArgumentsOf(QObject* object, const QMetaMethod& method) {
  const auto* face = qobject_cast<const ClassFace*>(object);
  // Only a ClassFace has defaults; on any other object, every parameter must be given.
  return face ? face->OptionalArguments(method.name()) : QVariantMap{};
}

}  // namespace gridkit::hosting

namespace gridkit {

using namespace hosting;

QVariant CallByName(QObject* object, const QString& name, QVariantList& arguments,
                    const QVariantMap& named) {
  if (!object) Raise(host::err::kObjectNotSet);
  const std::optional<QMetaMethod> method = CallableMethod(*object->metaObject(), name);
  if (!method) Raise(host::err::kNotSupported, name);
  const int count = method->parameterCount();
  if (arguments.size() > count) {
    Raise(host::err::kWrongArgumentCount,
          QString("%1 takes at most %2 arguments").arg(name).arg(count));
  }
  const QList<QByteArray> names = method->parameterNames();
  // One empty slot per parameter, so named arguments can fill the gaps and clashes can be
  // detected.
  std::vector<std::optional<QVariant>> given(static_cast<size_t>(count));
  for (int i = 0; i < arguments.size(); ++i)
    given[i] = arguments[i];
  for (auto it = named.begin(); it != named.end(); ++it) {
    int at = -1;
    for (int i = 0; i < count; ++i) {
      if (SameName(names[i], it.key())) at = i;
    }
    if (at < 0) Raise(host::err::kNamedArgumentNotFound, it.key());
    // A parameter already filled, either by position or by another key that differs only in case,
    // raises 450.
    if (given[at]) Raise(host::err::kWrongArgumentCount, it.key() + " is given twice");
    given[at] = it.value();
  }
  const QVariantMap optional = OptionalArgumentsOf(object, *method);
  std::vector<QVariant> values;
  values.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const QString parameter = QString::fromLatin1(names[i]);
    if (!given[i]) {
      // A left-out parameter takes its default by its exact parameter name, or raises 449 when
      // there is none. For f(a, b, c) called with a positional and b named, c comes from the
      // defaults.
      const auto fallback = optional.constFind(parameter);
      if (fallback == optional.cend()) Raise(host::err::kArgumentNotOptional, parameter);
      given[i] = *fallback;
    }
    values.push_back(
        Coerced(*given[i], ParameterType(*object->metaObject(), *method, i), parameter));
  }

  // A void method leaves the result invalid and frame slot 0 null; otherwise the call fills a
  // default value of the return type.
  QVariant result =
      Is<void>(method->returnMetaType()) ? QVariant() : QVariant(method->returnMetaType());
  // This is the array metacall expects: the return slot, then one pointer into values per
  // parameter, so by-reference parameters write into values.
  std::vector<void*> frame;
  frame.push_back(result.isValid() ? result.data() : nullptr);
  for (QVariant& value : values)
    frame.push_back(value.data());
  {
    // The catcher lives only around the call, and a caught error is raised before any write-back.
    const ErrorCatcher catcher(object);
    QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, method->methodIndex(),
                          frame.data());
    catcher.RaiseCaught();
  }
  // Only positional arguments are written back; by-reference parameters filled by name or by
  // default change nothing the caller sees.
  for (int i = 0; i < arguments.size(); ++i) {
    if (IsByReference(method->parameterTypeName(i))) arguments[i] = values[i];
  }
  return result;
}

QVariant CallByName(QObject* object, const QString& name, const QVariantList& arguments,
                    const QVariantMap& named) {
  // Any write-backs land in this copy and are dropped.
  QVariantList copy = arguments;
  return CallByName(object, name, copy, named);
}

QVariant GetProperty(QObject* object, const QString& name) {
  if (!object) Raise(host::err::kObjectNotSet);
  const std::optional<QMetaProperty> property = PropertyNamed(*object->metaObject(), name);
  if (!property || !property->isReadable()) {
    // The members of the class's enumerations read as their constants.
    if (const std::optional<int> constant = EnumerationMember(*object->metaObject(), name)) {
      return *constant;
    }
    Raise(host::err::kNotSupported, name);
  }
  const ErrorCatcher catcher(object);
  // Any error the object emits while being read is raised by the next line instead of being lost.
  QVariant value = property->read(object);
  catcher.RaiseCaught();
  return value;
}

void SetProperty(QObject* object, const QString& name, const QVariant& value) {
  if (!object) Raise(host::err::kObjectNotSet);
  const std::optional<QMetaProperty> property = PropertyNamed(*object->metaObject(), name);
  if (!property) Raise(host::err::kNotSupported, name);
  // A property that exists but has no setter raises 383, not 438.
  if (!property->isWritable()) Raise(host::err::kSetNotSupported, name);
  const QVariant coerced = Coerced(value, property->metaType(), name);
  const ErrorCatcher catcher(object);
  if (!property->write(object, coerced)) Raise(host::err::kTypeMismatch, name);
  catcher.RaiseCaught();
}

}  // namespace gridkit

#include "late_binding.moc"
