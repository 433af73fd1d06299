// SPDX-License-Identifier: MIT
#include "gridkit/engine/form/form_site.h"

#include "gridkit/engine/form/form_engine.h"
#include "gridkit/host/error.h"

namespace gridkit::engine {

// The name given here is what the Extender answers for Name.
FormSite::FormSite(FormEngine& form, std::string name) : form_(form), name_(std::move(name)) {}

// Each box is owned here and also listed in TextBoxes and Constituents. The unique_ptr keeps its
// address fixed as the vectors grow, which the lambda's reference needs. SetFocus from code goes
// through the form, which raises its focus events. The box takes the form's clipboard as it is at
// this moment.
TextBox& FormSite::AddTextBox(const std::string& name) {
  ownedTextBoxes_.push_back({name, std::make_unique<FormTextBox>()});
  FormTextBox& box = *ownedTextBoxes_.back().model;
  textBoxes_.push_back(&box);
  box.focusRequest = [this, &box] { form_.SetFocusFromCode(box); };
  box.clipboard = &form_.Clipboard();
  constituents_.push_back({name, &box, nullptr, nullptr});
  return box;
}

Label& FormSite::AddLabel(const std::string& name) {
  labels_.push_back({name, std::make_unique<FormLabel>()});
  // A label's constituent entry has only its label pointer set.
  constituents_.push_back({name, nullptr, labels_.back().model.get(), nullptr});
  return *labels_.back().model;
}

Shape& FormSite::AddShape(const std::string& name) {
  shapes_.push_back({name, std::make_unique<FormShape>()});
  constituents_.push_back({name, nullptr, nullptr, shapes_.back().model.get()});
  return *shapes_.back().model;
}

StdFont FormSite::AmbientFont() const {
  return form_.AmbientFont();
}

bool FormSite::AmbientUserMode() const {
  return form_.UserMode();
}

// Width and Height come from the surface, so resizing the surface changes them. Any other name
// goes to the control, which raises err::kObjectNotSet before Attach.
PropertyValue FormSite::Extender(std::string_view name) const {
  if (name == "Name") return name_;
  if (name == "Left") return left_;
  if (name == "Top") return top_;
  if (name == "Width") return surface_.Width();
  if (name == "Height") return surface_.Height();
  if (!control_) throw Error::Standard(err::kObjectNotSet);
  return control_->GetProperty(name);
}

// Every call is recorded, duplicates included, until ClearDirty.
void FormSite::PropertyChanged(std::string_view name) {
  changed_.emplace_back(name);
}

// The keys only join the form's queue; they run when the form's outermost action or call returns.
void FormSite::SendKeys(std::string_view keys) {
  form_.QueueKeys(keys);
}

void FormSite::MsgBox(const std::string& text) {
  form_.Messages().Show(text, MsgButtons::OKOnly, MsgIcon::None, {});
}

std::string FormSite::AppEXEName() const {
  return form_.ExeName();
}

// Only the position is stored; no change notice is raised.
void FormSite::setPosition(int32_t left, int32_t top) {
  left_ = left;
  top_ = top;
}

// Only the site's own boxes are searched, and the first of a repeated name wins.
FormTextBox* FormSite::TextBoxNamed(std::string_view name) const {
  return FindNamed(ownedTextBoxes_, name);
}

FormLabel* FormSite::LabelNamed(std::string_view name) const {
  return FindNamed(labels_, name);
}

FormShape* FormSite::ShapeNamed(std::string_view name) const {
  return FindNamed(shapes_, name);
}

}  // namespace gridkit::engine
