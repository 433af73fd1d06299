// SPDX-License-Identifier: MIT
#include "script_bridge.h"

#include <exception>

#include "gridkit/apps/common/grid_json_loader.h"
#include "gridkit/apps/common/grid_sqlite_loader.h"
#include "gridkit/apps/common/item_grid_loaders.h"
#include "gridkit/host/error.h"
#include "gridkit/hosting/class_factory.h"
#include "gridkit/hosting/host_objects.h"
#include "gridkit/hosting/late_binding.h"
#include "gridkit/platform/qt/sql_record_set.h"

namespace gridkit::cli {

ScriptBridge::ScriptBridge(QJSEngine& engine, std::ostream& out) : engine_(engine), out_(out) {}

// Both number and description are set as properties, so a script can read err.number and
// err.description from what it catches.
QJSValue ScriptBridge::ErrorValue(int32_t number, const QString& description) {
  QJSValue error = engine_.newErrorObject(QJSValue::GenericError, description);
  error.setProperty("number", number);
  error.setProperty("description", description);
  return error;
}

// Runs work and gives {value: its value} to the script, or {error: an Error
// whose number and description are the platform's}.
template <class Work>
QJSValue ScriptBridge::Outcome(Work&& work) {
  QJSValue outcome = engine_.newObject();
  // Exceptions that are not host errors keep kInternal, with what() as their description. Anything
  // not derived from std::exception is not caught here.
  int32_t number = host::err::kInternal;
  QString description;
  try {
    // "value" is set only when work returns. If it throws, the object carries only "error".
    outcome.setProperty("value", work());
    return outcome;
  } catch (const host::Error& error) {
    number = error.Number();
    description = QString::fromStdString(error.Description());
  } catch (const std::exception& error) {
    description = QString::fromUtf8(error.what());
  }
  outcome.setProperty("error", ErrorValue(number, description));
  return outcome;
}

// Runs work and gives its value to the script; an error becomes the
// script's exception.
template <class Work>
QJSValue ScriptBridge::Trapped(Work&& work) {
  QJSValue outcome = Outcome(std::forward<Work>(work));
  // throwError marks the exception in the engine. The undefined return value is discarded once the
  // script sees the throw.
  if (outcome.hasOwnProperty("error")) {
    engine_.throwError(outcome.property("error"));
    return QJSValue(QJSValue::UndefinedValue);
  }
  return outcome.property("value");
}

// An object the script made: the script's collector deletes it when no
// script value holds it any more.
QJSValue ScriptBridge::Owned(QObject* object) {
  // An object that already has a parent stays owned by that parent. Only a parentless one is
  // handed to the script's collector.
  if (!object->parent()) QJSEngine::setObjectOwnership(object, QJSEngine::JavaScriptOwnership);
  return engine_.newQObject(object);
}

QJSValue ScriptBridge::create(const QString& identifier) {
  return Trapped([&] { return Owned(CreateObject(identifier)); });
}

QJSValue ScriptBridge::call(QObject* object, const QString& name, const QVariantList& arguments,
                            const QVariantMap& named) {
  return Trapped([&] {
    // CallByName is given a copy of the arguments, not the const list itself.
    QVariantList given = arguments;
    return engine_.toScriptValue(CallByName(object, name, given, named));
  });
}

QJSValue ScriptBridge::tryGet(QObject* object, const QString& name) {
  // Unlike the other calls, this never throws into the script. A missing or failing property comes
  // back as {error}, so the script can test for it.
  return Outcome([&] { return engine_.toScriptValue(GetProperty(object, name)); });
}

void ScriptBridge::set(QObject* object, const QString& name, const QVariant& value) {
  // set returns nothing, so the work yields an empty value only to satisfy Trapped.
  Trapped([&] {
    SetProperty(object, name, value);
    return QJSValue();
  });
}

bool ScriptBridge::isMethod(QObject* object, const QString& name) const {
  // A null object has no methods, and the answer is false.
  return object && hosting::CallableMethod(*object->metaObject(), name).has_value();
}

QString ScriptBridge::className(QObject* object) const {
  // A null object reports "Nothing".
  if (!object) return "Nothing";
  return QString::fromLatin1(hosting::UnqualifiedName(object->metaObject()->className()));
}

QJSValue ScriptBridge::gridFromJson(const QString& path) {
  // A loader's failure becomes the script's exception, and no object is made.
  return Trapped(
      [&] { return Owned(new hosting::FlexGridObject(apps::LoadGridJson(path.toStdString()))); });
}

QJSValue ScriptBridge::gridFromSqlite(const QString& database, const QString& query) {
  return Trapped([&] {
    return Owned(new hosting::FlexGridObject(
        apps::LoadGridSqlite(database.toStdString(), query.toStdString())));
  });
}

QJSValue ScriptBridge::listViewFromJson(const QString& path) {
  return Trapped([&] {
    return Owned(new hosting::ListViewObject(apps::LoadListViewJson(path.toStdString())));
  });
}

QJSValue ScriptBridge::listViewFromSqlite(const QString& database, const QString& query) {
  return Trapped([&] {
    return Owned(new hosting::ListViewObject(
        apps::LoadListViewSqlite(database.toStdString(), query.toStdString())));
  });
}

QJSValue ScriptBridge::dataGridFromJson(const QString& path) {
  return Trapped([&] {
    return Owned(new hosting::DataGridObject(apps::LoadDataGridJson(path.toStdString())));
  });
}

QJSValue ScriptBridge::dataGridFromSqlite(const QString& database, const QString& query) {
  return Trapped([&] {
    // A SQLite data grid is built with apps::kDefaultVisibleRows visible rows.
    return Owned(new hosting::DataGridObject(apps::LoadDataGridSqlite(
        database.toStdString(), query.toStdString(), apps::kDefaultVisibleRows)));
  });
}

QJSValue ScriptBridge::recordSetFromSqlite(const QString& database, const QString& query) {
  return Trapped([&] {
    return Owned(new hosting::RecordSetObject(
        qt::SqlRecordSet::FromSqlite(database.toStdString(), query.toStdString())));
  });
}

QJSValue ScriptBridge::font(const QVariantMap& properties) {
  return Trapped([&] {
    auto* font = new hosting::FontObject();
    // The properties are set one by one in the map's key order, and the first that fails is thrown
    // into the script.
    for (auto it = properties.begin(); it != properties.end(); ++it) {
      SetProperty(font, it.key(), it.value());
    }
    return Owned(font);
  });
}

void ScriptBridge::print(const QString& text) {
  // Each print is one line on out, ended with "\n" and not flushed.
  out_ << text.toStdString() << "\n";
}

}  // namespace gridkit::cli
