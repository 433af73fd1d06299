// SPDX-License-Identifier: MIT
#include "script_host.h"

#include <QJSEngine>
#include <QWidget>
#include <stdexcept>

#include "script_bridge.h"

namespace gridkit::cli {

namespace {

// The script's view of the kit, over the bridge: an object made by
// CreateObject is a proxy whose members are reached by name, so a method
// takes optional and named arguments (a last argument that is a plain
// object names them: {LineBetnCol: true}) and an unknown member raises 438.
constexpr const char* kPrelude = R"js(
(function (global, bridge, hostForm) {
  function unwrap(value) {
    if (value !== null && typeof value === "object") {
      var inner = value.__gridkitObject;
      if (inner !== undefined) return inner;
      if (Array.isArray(value)) return value.map(unwrap);
    }
    return value;
  }
  function isNamedArguments(value) {
    return value !== null && typeof value === "object" && !Array.isArray(value) &&
           value.__gridkitObject === undefined && !bridge.isObject(value);
  }
  function missingMember(error) {
    var raise = function () { throw error; };
    raise.toString = raise;
    raise.valueOf = raise;
    return raise;
  }
  function wrap(value) {
    if (value === null || typeof value !== "object" || !bridge.isObject(value)) return value;
    var object = value;
    return new Proxy({}, {
      get: function (target, name) {
        if (name === "__gridkitObject") return object;
        if (typeof name !== "string") return undefined;
        if (name === "toString" || name === "valueOf") {
          return function () { return "[object " + bridge.className(object) + "]"; };
        }
        if (bridge.isMethod(object, name)) {
          return function () {
            var args = Array.prototype.slice.call(arguments);
            var named = {};
            if (args.length > 0 && isNamedArguments(args[args.length - 1])) named = args.pop();
            var given = {};
            for (var key in named) given[key] = unwrap(named[key]);
            return wrap(bridge.call(object, name, args.map(unwrap), given));
          };
        }
        var got = bridge.tryGet(object, name);
        if (got.error === undefined) return wrap(got.value);
        // The engine loses an error thrown here while a call looks up its
        // method (p.NoSuchMethod() would be a TypeError), so a member the
        // object lacks is a value that raises 438 when it is called or
        // used.
        if (got.error.number === 438) return missingMember(got.error);
        throw got.error;
      },
      set: function (target, name, value) {
        bridge.set(object, name, unwrap(value));
        return true;
      }
    });
  }
  global.CreateObject = function (identifier) { return wrap(bridge.create(String(identifier))); };
  Object.defineProperty(global, "Class1", {
    get: function () { return global.CreateObject("Kestrova.Class1"); }
  });
  global.Grid = {
    fromJson: function (path) { return bridge.gridFromJson(String(path)); },
    fromSqlite: function (db, sql) { return bridge.gridFromSqlite(String(db), String(sql)); }
  };
  global.ListView = {
    fromJson: function (path) { return bridge.listViewFromJson(String(path)); },
    fromSqlite: function (db, sql) { return bridge.listViewFromSqlite(String(db), String(sql)); }
  };
  global.DataGrid = {
    fromJson: function (path) { return bridge.dataGridFromJson(String(path)); },
    fromSqlite: function (db, sql) { return bridge.dataGridFromSqlite(String(db), String(sql)); }
  };
  global.RecordSet = {
    fromSqlite: function (db, sql) { return bridge.recordSetFromSqlite(String(db), String(sql)); }
  };
  global.Font = function (properties) { return bridge.font(properties || {}); };
  global.HostForm = hostForm;
  global.print = function () {
    bridge.print(Array.prototype.map.call(arguments, String).join(" "));
  };
})
)js";

// The line of the script where an error arose: the innermost frame in the
// script's own file (an error raised under a member call arises in the
// prelude).
int ScriptLine(const QJSValue& error, const std::string& fileName) {
  // Takes the first stack frame that names the script's file and reads the number after "FILE:".
  // With file "tidy.js" and frame text ending "tidy.js:14:3", mid(at + 7 + 1) gives "14:3" and
  // section 0 gives 14. Frames from the prelude name gridkit-prelude.js and are passed over.
  const QString file = QString::fromStdString(fileName);
  for (const QString& frame : error.property("stack").toString().split(u'\n')) {
    // lastIndexOf finds the occurrence nearest the line number, so a frame whose path or function
    // name also contains the file's name still lands on the "file:line" part.
    const int at = frame.lastIndexOf(file + ":");
    if (at >= 0) return frame.mid(at + file.size() + 1).section(u':', 0, 0).toInt();
  }
  // No frame names the file, for example an error raised while the script is parsed. The engine's
  // own lineNumber is used instead, and an absent property reads as 0.
  return error.property("lineNumber").toInt();
}

}  // namespace

bool RunScript(const std::string& source, const std::string& fileName, std::ostream& out,
               std::ostream& err) {
  // The engine, the bridge and the host form are all locals, so every object the script made is
  // gone once RunScript returns.
  QJSEngine engine;
  ScriptBridge bridge(engine, out);
  // A form of the host's own, for ActFrm: its text measure is the desktop
  // font's.
  QWidget hostForm;
  // The prelude's source is a parenthesised function, so evaluating it yields that function. It is
  // then called with the global object, the bridge and the form as its global, bridge and hostForm
  // parameters, which defines CreateObject, Grid and the other globals before the script runs.
  QJSValue install = engine.evaluate(QString::fromUtf8(kPrelude), "gridkit-prelude.js");
  const QJSValue installed = install.call(
      {engine.globalObject(), engine.newQObject(&bridge), engine.newQObject(&hostForm)});
  // A syntax error in the prelude or an exception inside its call is not reported like a script
  // error. It leaves RunScript as a logic_error carrying the engine's text.
  if (install.isError() || installed.isError()) {
    throw std::logic_error("the script host's prelude failed: " +
                           (install.isError() ? install : installed).toString().toStdString());
  }
  // The file name is given as the script's source name so that its stack frames carry it, which
  // ScriptLine depends on.
  const QJSValue result =
      engine.evaluate(QString::fromStdString(source), QString::fromStdString(fileName));
  // Any completion value other than an error counts as success, and the value itself is dropped.
  if (!result.isError()) return true;
  // Errors from the kit's components carry a numeric number and a description (the prelude
  // rethrows them, and a missing member's 438 is one). Plain JavaScript errors such as a TypeError
  // have no numeric number and are printed through toString. An example line is "gridkit:
  // tidy.js:14: error 438: ...".
  const QJSValue number = result.property("number");
  err << "gridkit: " << fileName << ":" << ScriptLine(result, fileName) << ": ";
  if (number.isNumber()) {
    err << "error " << number.toInt() << ": "
        << result.property("description").toString().toStdString() << "\n";
  } else {
    err << result.toString().toStdString() << "\n";
  }
  return false;
}

}  // namespace gridkit::cli
