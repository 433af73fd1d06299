// SPDX-License-Identifier: MIT
#include "keys_report.h"

#include "gridkit/host/error.h"
#include "keys_job.h"
#include "variant_json.h"

namespace gridkit::cli {

namespace {

using Json = nlohmann::ordered_json;

// Among the entry's main box names, the first box that has the focus wins; otherwise the first
// listed name that has a box wins. Empty names are skipped. For example, with {"Start","End"} and
// End focused, End is chosen; with neither focused, Start is chosen. A name with no box leaves
// first null, so a later name can still fill it.
const engine::FormTextBox* MainBox(const CatalogueEntry& entry, const engine::FormEngine& form,
                                   const engine::FormSite& site) {
  const engine::FormTextBox* first = nullptr;
  for (std::string_view name : entry.mainBoxes) {
    if (name.empty()) continue;
    const engine::FormTextBox* box = site.TextBoxNamed(name);
    if (box && box == form.Focused()) return box;
    if (!first) first = box;
  }
  return first;
}

// The focused control or constituent; null when the focus is elsewhere.
Json FocusName(const engine::FormEngine& form, const engine::FormSite& site) {
  // NextBox is checked first because it is the form's own box, not a constituent.
  if (const engine::FormTextBox* box = form.Focused()) {
    if (box == form.TextBoxNamed(kNextBox)) return kNextBox;
    for (const engine::FormSite::Constituent& c : site.Constituents()) {
      if (c.box == box) return c.name;
    }
  }
  // When no box has the focus, or the focused box matches no constituent, the focused surface's
  // name is used instead.
  if (const engine::FormSite* surface = form.FocusedSurface()) return surface->Name();
  return nullptr;
}

Json Place(int32_t left, int32_t top, int32_t width, int32_t height) {
  return {{"Left", left}, {"Top", top}, {"Width", width}, {"Height", height}};
}

void AddFont(Json& json, const host::StdFont& font) {
  json["FontName"] = font.Name;
  json["FontBold"] = font.Bold;
  json["FontSize"] = font.Size;
}

// The keys print in this order because Json is ordered_json.
Json BoxJson(const std::string& name, const engine::FormTextBox& box) {
  Json json = {{"name", name},
               {"kind", "TextBox"},
               {"Text", box.Text()},
               {"SelStart", box.SelStart()},
               {"SelLength", box.SelLength()},
               {"MaxLength", box.MaxLength()}};
  json.update(Place(box.Left(), box.Top(), box.Width(), box.Height()));
  json["Alignment"] = box.Alignment();
  AddFont(json, box.Font());
  json["BackColor"] = box.BackColor();
  json["ForeColor"] = box.ForeColor();
  return json;
}

Json LabelJson(const std::string& name, const engine::FormLabel& label) {
  Json json = {{"name", name}, {"kind", "Label"}, {"Caption", label.Caption()}};
  json.update(Place(label.Left(), label.Top(), label.Width(), label.Height()));
  json["Alignment"] = label.Alignment();
  AddFont(json, label.Font());
  json["BackColor"] = label.BackColor();
  json["ForeColor"] = label.ForeColor();
  return json;
}

Json ShapeJson(const std::string& name, const engine::FormShape& shape) {
  return {{"name", name},
          {"kind", "Shape"},
          {"Width", shape.Width()},
          {"Height", shape.Height()},
          {"BackColor", shape.BackColor()},
          {"FillColor", shape.FillColor()}};
}

// A constituent that has more than one of box, label and shape yields one entry for each, in that
// order, all under the same name.
Json ConstituentsJson(const engine::FormSite& site) {
  Json list = Json::array();
  for (const engine::FormSite::Constituent& c : site.Constituents()) {
    if (c.box) list.push_back(BoxJson(c.name, *c.box));
    if (c.label) list.push_back(LabelJson(c.name, *c.label));
    if (c.shape) list.push_back(ShapeJson(c.name, *c.shape));
  }
  return list;
}

}  // namespace

// The site must exist and have a control, because both are dereferenced without a check.
Json KeysReport(const CatalogueEntry& entry, engine::FormEngine& form, const std::string& siteName,
                KeysResults results, const EventLog& log, const RunErrors& errors) {
  const engine::FormSite& site = *form.SiteNamed(siteName);
  const host::UserControl& control = *site.Control();
  Json report = Json::object();
  const engine::FormTextBox* main = MainBox(entry, form, site);
  // With no main box the report gives an empty text and a selection of 0, 0.
  report["Text"] = main ? main->Text() : "";
  report["SelStart"] = main ? main->SelStart() : 0;
  report["SelLength"] = main ? main->SelLength() : 0;
  // Value is read only for entries that report one, as typed or plain JSON as the entry chooses.
  if (entry.value != ValueReport::None) {
    const host::PropertyValue value = control.GetProperty("Value");
    report["Value"] = entry.value == ValueReport::Typed ? TypedJson(value) : PlainJson(value);
  }
  report["focus"] = FocusName(form, site);
  const host::ControlSurface& surface = site.SurfaceModel();
  // Left and Top come from the site, while Width and Height come from the surface model.
  report["control"] = Place(site.Left(), site.Top(), surface.Width(), surface.Height());
  report["constituents"] = ConstituentsJson(site);
  report["properties"] = std::move(results.properties);
  report["calls"] = std::move(results.calls);
  report["events"] = log.Entries();
  report["errors"] = errors.Json();
  return report;
}

}  // namespace gridkit::cli
