#include "keys_job.h"

#include "cli_errors.h"
#include "gridkit/host/control/headless_form.h"
#include "gridkit/host/error.h"
#include "gridkit/host/file/work_file.h"

namespace gridkit::cli {

void ApplySettings(host::UserControl& control, const std::vector<std::string>& settings) {
  for (const std::string& setting : settings) {
    const size_t equals = setting.find('=');
    if (equals == std::string::npos || equals == 0) {
      throw UsageError("--set needs NAME=VALUE, not '" + setting + "'");
    }
    try {
      control.SetProperty(setting.substr(0, equals),
                          host::PropertyValue(std::string(setting.substr(equals + 1))));
    } catch (const host::Error& error) {
      throw InputError("--set " + setting + ": " + error.Description());
    }
  }
}

void SaveBagFile(const host::PropertyBag& bag, const std::string& path) {
  const std::string json = bag.ToJson() + "\n";
  try {
    host::WorkFile work(path);
    work.Write(json);
    work.Commit();
  } catch (const host::Error& error) {
    throw InputError("cannot write " + path + ": " + error.Description());
  }
}

nlohmann::ordered_json KeysReport(const host::UserControl& control, const EventLog& log) {
  return {
      {"Text", host::ToText(control.GetProperty("Text"))},
      {"SelStart", host::ToInt32(control.GetProperty("SelStart"))},
      {"SelLength", host::ToInt32(control.GetProperty("SelLength"))},
      {"Value", host::ToDouble(control.GetProperty("Value"))},
      {"events", log.Entries()},
  };
}

nlohmann::ordered_json PlayOnHeadlessForm(const KeysJob& job, EventLog& log,
                                          host::MessageBox& messages) {
  host::HeadlessForm form(messages);
  // --design: the form is being designed, as in the host's form designer.
  form.setUserMode(!job.design);
  if (job.clipboard) form.Clipboard().SetText(*job.clipboard);
  std::optional<host::PropertyBag> saved = job.saved;
  host::UserControl* control = nullptr;
  try {
    control = &job.entry->place(form, job.site, saved ? &*saved : nullptr, log);
  } catch (const host::Error& error) {
    if (!saved) throw;
    throw InputError(job.loadPath + ": " + error.Description());
  }
  form.PlaceTextBox(kNextBox);
  ApplySettings(*control, job.settings);

  for (const KeyStep& step : job.steps) {
    if (std::holds_alternative<FocusStep>(step)) {
      form.FocusControl(job.site);
    } else {
      form.Press(std::get<host::Keystroke>(step));
    }
  }
  if (job.savePath) SaveBagFile(form.Save(job.site), *job.savePath);
  return KeysReport(*control, log);
}

}  // namespace gridkit::cli
