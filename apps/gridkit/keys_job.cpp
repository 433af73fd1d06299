// SPDX-License-Identifier: MIT
#include "keys_job.h"

#include "gridkit/apps/common/app_errors.h"
#include "gridkit/host/error.h"
#include "gridkit/host/file/work_file.h"
#include "keys_report.h"
#include "variant_json.h"

namespace gridkit::cli {

namespace {

// "NAME=VALUE" split at its first "="; no "=" gives no value.
std::pair<std::string, std::optional<std::string>> NameAndValue(const std::string& option) {
  // Only the first "=" splits, so "Format=a=b" gives the name "Format" and the value "a=b".
  // "Clear" gives no value at all, while "X=" gives an empty value, which callers can tell apart
  // from none.
  const size_t equals = option.find('=');
  if (equals == std::string::npos) return {option, std::nullopt};
  return {option.substr(0, equals), option.substr(equals + 1)};
}

// The JSON and a trailing newline go through a WorkFile that is committed after the write. Any
// host::Error on the way becomes an apps::InputError that names the path.
void SaveBagFile(const host::PropertyBag& bag, const std::string& path) {
  const std::string json = bag.ToJson() + "\n";
  try {
    host::WorkFile work(path);
    work.Write(json);
    work.Commit();
  } catch (const host::Error& error) {
    throw apps::InputError("cannot write " + path + ": " + error.Description());
  }
}

// Each call's arguments after it (the method may write into them) and its
// result; a call that fails is recorded with a null result.
nlohmann::ordered_json RunCalls(engine::FormEngine& form, const KeysJob& job, RunErrors& errors) {
  // The calls run in the order given on the command line, one report entry each.
  nlohmann::ordered_json calls = nlohmann::ordered_json::array();
  for (const std::string& call : job.calls) {
    const auto [name, arg] = NameAndValue(call);
    std::vector<host::PropertyValue> args;
    // With no "=" the method gets no arguments; with one it gets a single text argument, even an
    // empty one from "NAME=".
    if (arg) args.emplace_back(*arg);
    nlohmann::ordered_json result = nullptr;
    try {
      // A failing call leaves the result null and is recorded, and the loop goes on to the next
      // call.
      result = TypedJson(form.CallMethod(job.site, name, args));
    } catch (const host::Error& error) {
      errors.Raised("--call " + call, error);
    }
    // The arguments are read after the call, so a value the method wrote back into its argument is
    // the one shown.
    nlohmann::ordered_json shownArgs = nlohmann::ordered_json::array();
    for (const host::PropertyValue& value : args)
      shownArgs.push_back(TypedJson(value));
    calls.push_back({{"name", name}, {"args", shownArgs}, {"result", result}});
  }
  return calls;
}

// The values are keyed by name, so a name asked twice gives one entry, and the later read wins. A
// failed read records the error and stores null.
nlohmann::ordered_json ReadAsked(engine::FormEngine& form, const KeysJob& job, RunErrors& errors) {
  nlohmann::ordered_json properties = nlohmann::ordered_json::object();
  for (const std::string& name : job.gets) {
    try {
      properties[name] = PlainJson(form.GetProperty(job.site, name));
    } catch (const host::Error& error) {
      errors.Raised("--get " + name, error);
      properties[name] = nullptr;
    }
  }
  return properties;
}

}  // namespace

// A setting without "=" sets the property to an empty text, through value_or("").
void ApplySettings(engine::FormEngine& form, const KeysJob& job, RunErrors& errors) {
  for (const std::string& setting : job.settings) {
    const auto [name, value] = NameAndValue(setting);
    try {
      form.SetProperty(job.site, name, host::PropertyValue(value.value_or("")));
    } catch (const host::Error& error) {
      errors.Raised("--set " + setting, error);
    }
  }
}

// The calls run before the gets, so the gets see what the calls changed. Settle runs after both,
// so the toolkit is up to date before the save and the report are read.
nlohmann::ordered_json FinishJob(const KeysJob& job, engine::FormEngine& form, const EventLog& log,
                                 RunErrors& errors, const Finish& finish) {
  nlohmann::ordered_json calls = RunCalls(form, job, errors);
  nlohmann::ordered_json properties = ReadAsked(form, job, errors);
  // The headless form passes no settle function, hence the test.
  if (finish.settle) finish.settle();
  if (job.savePath) {
    std::optional<host::PropertyBag> bag;
    try {
      // A failed save is recorded and no file is written. A file that cannot be written instead
      // throws InputError out of this function.
      bag = finish.save();
    } catch (const host::Error& error) {
      errors.Raised("--save " + *job.savePath, error);
    }
    if (bag) SaveBagFile(*bag, *job.savePath);
  }
  return KeysReport(*job.entry, form, job.site,
                    KeysResults{std::move(properties), std::move(calls)}, log, errors);
}

nlohmann::ordered_json PlayOnHeadlessForm(const KeysJob& job, EventLog& log, RunErrors& errors) {
  engine::FormEngine form(errors);
  // --design: the form is being designed, as in the host's form designer.
  form.setUserMode(!job.design);
  if (job.clipboard) form.Clipboard().SetText(*job.clipboard);
  // A copy of the saved state is handed to place by pointer, or null when there is none, so the
  // const job is left as it is.
  std::optional<host::PropertyBag> saved = job.saved;
  try {
    job.entry->place(form, job.site, saved ? &*saved : nullptr, job.size, log);
  } catch (const host::Error& error) {
    // Without a saved state the error has nothing to do with a loaded file and propagates
    // unchanged. With one, it becomes bad input reported against loadPath.
    if (!saved) throw;
    throw apps::InputError(job.loadPath + ": " + error.Description());
  }
  // The next box is placed after the control and before the settings run, so it exists for Tab and
  // for the report's focus.
  form.PlaceTextBox(kNextBox);
  ApplySettings(form, job, errors);

  // The steps play in order. A FocusStep focuses the control; any other step is a Keystroke
  // pressed wherever the focus is at that moment.
  for (const KeyStep& step : job.steps) {
    if (std::holds_alternative<FocusStep>(step)) {
      form.FocusControl(job.site);
    } else {
      form.Press(std::get<host::Keystroke>(step));
    }
  }
  // The headless form has no settle step; save reads the control's bag back from the form.
  return FinishJob(job, form, log, errors, {{}, [&] { return form.Save(job.site); }});
}

}  // namespace gridkit::cli
