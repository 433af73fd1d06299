// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gridkit/engine/form/form_label.h"
#include "gridkit/engine/form/form_shape.h"
#include "gridkit/engine/form/form_surface.h"
#include "gridkit/engine/form/form_text_box.h"
#include "gridkit/engine/seams.h"
#include "gridkit/engine_export.h"
#include "gridkit/host/control/control_site.h"
#include "gridkit/host/control/user_control.h"

namespace gridkit::engine {

class FormEngine;

/// The form engine's site for one user control: owns the control's surface
/// and constituents and answers its container calls from the form.
class GRIDKIT_ENGINE_EXPORT FormSite : public host::ControlSite {
 public:
  /// The site of the control of this name on the form.
  FormSite(FormEngine& form, std::string name);

  ControlSurface& Surface() override { return surface_; }
  TextBox& AddTextBox(const std::string& name) override;
  Label& AddLabel(const std::string& name) override;
  Shape& AddShape(const std::string& name) override;
  StdFont AmbientFont() const override;
  bool AmbientUserMode() const override;
  /// The Extender's own Name, Left, Top, Width and Height, else the
  /// control's property.
  PropertyValue Extender(std::string_view name) const override;
  void PropertyChanged(std::string_view name) override;
  void SendKeys(std::string_view keys) override;
  void MsgBox(const std::string& text) override;
  std::string AppEXEName() const override;

  /// The control's name on the form.
  const std::string& Name() const { return name_; }
  ///@{
  /// The control's surface as the form engine models it.
  FormSurface& SurfaceModel() { return surface_; }
  const FormSurface& SurfaceModel() const { return surface_; }
  ///@}
  /// Joins the control to its site.
  void Attach(UserControl& control) { control_ = &control; }
  /// The control sited, null before it is attached.
  UserControl* Control() const { return control_; }

  ///@{
  /// Where the control stands on the form (the Extender's Left and Top).
  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  ///@}
  /// Moves the control on the form (twips).
  void setPosition(int32_t left, int32_t top);

  ///@{
  /// Constituents by name, null when there is none of that name.
  FormTextBox* TextBoxNamed(std::string_view name) const;
  FormLabel* LabelNamed(std::string_view name) const;
  FormShape* ShapeNamed(std::string_view name) const;
  ///@}
  /// The control's text boxes, in the order made.
  const std::vector<FormTextBox*>& TextBoxes() const { return textBoxes_; }
  /// Every constituent, in the order the control made them; one of the
  /// pointers is set.
  struct Constituent {
    /// The constituent's name.
    std::string name;
    ///@{
    /// The constituent itself; one of the pointers is set.
    FormTextBox* box = nullptr;
    FormLabel* label = nullptr;
    FormShape* shape = nullptr;
    ///@}
  };
  /// Every constituent, in the order the control made them.
  const std::vector<Constituent>& Constituents() const { return constituents_; }
  /// The control's labels.
  std::vector<FormLabel*> Labels() const { return ModelsOf(labels_); }
  /// The control's shapes.
  std::vector<FormShape*> Shapes() const { return ModelsOf(shapes_); }

  /// The names given to PropertyChanged since the last ClearDirty, in order.
  const std::vector<std::string>& ChangedProperties() const { return changed_; }
  /// Whether a property changed since the last ClearDirty.
  bool Dirty() const { return !changed_.empty(); }
  /// Forgets the changes marked so far.
  void ClearDirty() { changed_.clear(); }

 private:
  template <class Model>
  struct Named {
    std::string name;
    std::unique_ptr<Model> model;
  };
  template <class Model>
  static Model* FindNamed(const std::vector<Named<Model>>& all, std::string_view name) {
    for (const Named<Model>& item : all) {
      if (item.name == name) return item.model.get();
    }
    return nullptr;
  }

  template <class Model>
  static std::vector<Model*> ModelsOf(const std::vector<Named<Model>>& all) {
    std::vector<Model*> models;
    for (const Named<Model>& item : all)
      models.push_back(item.model.get());
    return models;
  }

  FormEngine& form_;
  std::string name_;
  int32_t left_ = 0;
  int32_t top_ = 0;
  FormSurface surface_;
  UserControl* control_ = nullptr;
  std::vector<Named<FormTextBox>> ownedTextBoxes_;
  std::vector<FormTextBox*> textBoxes_;
  std::vector<Named<FormLabel>> labels_;
  std::vector<Named<FormShape>> shapes_;
  std::vector<Constituent> constituents_;
  std::vector<std::string> changed_;
};

}  // namespace gridkit::engine
