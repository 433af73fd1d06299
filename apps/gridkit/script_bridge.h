// SPDX-License-Identifier: MIT
#pragma once

#include <QJSEngine>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <ostream>

namespace gridkit::cli {

// What a script reaches of the host, as the object __gridkit: creating
// classes, calls and properties by name, the host's grids and record sets
// from the command line's descriptions, and print. An error raised on the
// way is thrown into the script with its number and description.
class ScriptBridge : public QObject {
  Q_OBJECT

 public:
  ScriptBridge(QJSEngine& engine, std::ostream& out);

  Q_INVOKABLE QJSValue create(const QString& identifier);
  Q_INVOKABLE QJSValue call(QObject* object, const QString& name, const QVariantList& arguments,
                            const QVariantMap& named);
  // {value} or {error}: the error is the script's to throw.
  Q_INVOKABLE QJSValue tryGet(QObject* object, const QString& name);
  Q_INVOKABLE void set(QObject* object, const QString& name, const QVariant& value);
  Q_INVOKABLE bool isMethod(QObject* object, const QString& name) const;
  Q_INVOKABLE bool isObject(const QJSValue& value) const { return value.isQObject(); }
  Q_INVOKABLE QString className(QObject* object) const;

  Q_INVOKABLE QJSValue gridFromJson(const QString& path);
  Q_INVOKABLE QJSValue gridFromSqlite(const QString& database, const QString& query);
  Q_INVOKABLE QJSValue listViewFromJson(const QString& path);
  Q_INVOKABLE QJSValue listViewFromSqlite(const QString& database, const QString& query);
  Q_INVOKABLE QJSValue dataGridFromJson(const QString& path);
  Q_INVOKABLE QJSValue dataGridFromSqlite(const QString& database, const QString& query);
  Q_INVOKABLE QJSValue recordSetFromSqlite(const QString& database, const QString& query);
  Q_INVOKABLE QJSValue font(const QVariantMap& properties);
  Q_INVOKABLE void print(const QString& text);

 private:
  template <class Work>
  QJSValue Trapped(Work&& work);
  template <class Work>
  QJSValue Outcome(Work&& work);
  QJSValue ErrorValue(int32_t number, const QString& description);
  QJSValue Owned(QObject* object);

  QJSEngine& engine_;
  std::ostream& out_;
};

}  // namespace gridkit::cli
