/*
 * Gives a control placed on a HeadlessForm what its ControlSite asks for. It owns the
 * constituents, passes ambient values, keys and message boxes on to the form, and answers the
 * Extender from the site's own position and surface. Text boxes are kept in an owning named list
 * and in textBoxes_, the pointer list the form reads for tab order and focus; every constituent is
 * also listed in constituents_, in the order added.
 */
#include "gridkit/host/control/headless_site.h"

#include "gridkit/host/control/headless_form.h"
#include "gridkit/host/error.h"

namespace gridkit::host {

HeadlessSite::HeadlessSite(HeadlessForm& form, std::string name)
    : form_(form), name_(std::move(name)) {}

TextBox& HeadlessSite::AddTextBox(const std::string& name) {
  // On the heap, so the pointers in textBoxes_, constituents_ and the focus lambda stay good as
  // the vectors grow.
  ownedTextBoxes_.push_back({name, std::make_unique<TextBoxModel>()});
  TextBoxModel& box = *ownedTextBoxes_.back().model;
  textBoxes_.push_back(&box);
  // The box's focus requests go to the form's SetFocusFromCode, not to the form's Focus.
  box.focusRequest = [this, &box] { form_.SetFocusFromCode(box); };
  box.clipboard = &form_.Clipboard();
  constituents_.push_back({name, &box, nullptr, nullptr});
  return box;
}

Label& HeadlessSite::AddLabel(const std::string& name) {
  labels_.push_back({name, std::make_unique<LabelModel>()});
  constituents_.push_back({name, nullptr, labels_.back().model.get(), nullptr});
  return *labels_.back().model;
}

Shape& HeadlessSite::AddShape(const std::string& name) {
  shapes_.push_back({name, std::make_unique<ShapeModel>()});
  constituents_.push_back({name, nullptr, nullptr, shapes_.back().model.get()});
  return *shapes_.back().model;
}

StdFont HeadlessSite::AmbientFont() const {
  return form_.AmbientFont();
}

bool HeadlessSite::AmbientUserMode() const {
  return form_.UserMode();
}

PropertyValue HeadlessSite::Extender(std::string_view name) const {
  // Name, Left, Top, Width and Height are answered even before a control is attached; any other
  // name goes to the control's GetProperty, or throws kObjectNotSet while there is none.
  if (name == "Name") return name_;
  if (name == "Left") return left_;
  if (name == "Top") return top_;
  if (name == "Width") return surface_.Width();
  if (name == "Height") return surface_.Height();
  if (!control_) throw Error::Standard(err::kObjectNotSet);
  return control_->GetProperty(name);
}

void HeadlessSite::PropertyChanged(std::string_view name) {
  // Each change is appended, so a property changed twice is listed twice.
  changed_.emplace_back(name);
}

void HeadlessSite::SendKeys(std::string_view keys) {
  form_.QueueKeys(keys);
}

void HeadlessSite::MsgBox(const std::string& text) {
  form_.Messages().Show(text, MsgButtons::OKOnly, MsgIcon::None, {});
}

std::string HeadlessSite::AppEXEName() const {
  return form_.ExeName();
}

void HeadlessSite::setPosition(int32_t left, int32_t top) {
  left_ = left;
  top_ = top;
}

TextBoxModel* HeadlessSite::TextBoxNamed(std::string_view name) const {
  return FindNamed(ownedTextBoxes_, name);
}

LabelModel* HeadlessSite::LabelNamed(std::string_view name) const {
  return FindNamed(labels_, name);
}

ShapeModel* HeadlessSite::ShapeNamed(std::string_view name) const {
  return FindNamed(shapes_, name);
}

}  // namespace gridkit::host
