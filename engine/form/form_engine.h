// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gridkit/engine/form/form_site.h"
#include "gridkit/engine/form/form_text_box.h"
#include "gridkit/engine/seams.h"
#include "gridkit/engine_export.h"
#include "gridkit/host/control/clipboard.h"
#include "gridkit/host/control/key_codes.h"
#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/control/user_control.h"
#include "gridkit/host/message/message_box.h"
#include "gridkit/host/std_font.h"

namespace gridkit::engine {

/// The form engine: the host's form, headless or behind a real window. It
/// sites controls in tab order, runs their life cycle, and plays a person at
/// the keyboard and the mouse.
///
/// Focus moves with Validate, LostFocus, the controls' ExitFocus and GotFocus,
/// then GotFocus of the box. What takes the focus is a text box, or the
/// surface of a control that has no text box. A control
/// whose surface is disabled takes no focus, no click and no key.
///
/// Each key is KeyDown, KeyPress with its character applied, KeyUp: to the
/// focused box (with the surface's key events first when its control sets
/// KeyPreview), or to the focused surface.
///
/// Two kinds of callers: the person (clicks, Tab, keys) and the host's code.
/// An error that escapes a control's handler during the person's actions has
/// no caller to reach: the form shows it as a run-time error box and goes on.
/// So has one in the life cycle after Initialize (the next step runs) and in
/// the focus events (the focus moves all the same).
/// During a host call (SetFocus from code, a property or method by name, any
/// code run through HostCall) it reaches the caller. Keys that SendKeys
/// queued run, in order, when the outermost action or call returns; code that
/// calls a control's members directly runs them with DoEvents, as an event
/// loop would once it returns.
class GRIDKIT_ENGINE_EXPORT FormEngine {
 public:
  /// An empty form of this caption whose boxes go to messages.
  explicit FormEngine(MessageBox& messages, std::string caption = "Form1");
  ~FormEngine();
  FormEngine(const FormEngine&) = delete;
  FormEngine& operator=(const FormEngine&) = delete;

  ///@{
  /// The font a control takes by default (Ambient.Font).
  StdFont AmbientFont() const { return ambientFont_; }
  void setAmbientFont(const StdFont& font) { ambientFont_ = font; }
  ///@}
  ///@{
  /// False while the form is being designed.
  bool UserMode() const { return userMode_; }
  void setUserMode(bool userMode) { userMode_ = userMode; }
  ///@}
  ///@{
  /// App.EXEName as the controls see it: the running program's name unless set.
  const std::string& ExeName() const { return exeName_; }
  void setExeName(std::string name) { exeName_ = std::move(name); }
  ///@}
  /// The clipboard of every box on the form: an in-memory one unless set.
  host::Clipboard& Clipboard() { return *clipboard_; }
  /// Makes every box of the form use this clipboard; it must outlive the form.
  void setClipboard(host::Clipboard& clipboard);

  /// A size given to a control as it is placed, before its life cycle, in
  /// place of its designed or saved one; a side left unset keeps that.
  struct PlacedSize {
    ///@{
    /// The width and height given, in twips; unset keeps the control's own.
    std::optional<int32_t> width;
    std::optional<int32_t> height;
    ///@}
  };

  /// A new instance: Initialize, InitProperties, Resize, Show. A control
  /// whose construction or Initialize fails is not placed. The host's
  /// beforeLifeCycle sees the control once it is constructed, so that its
  /// event handlers are in place for the life cycle's events.
  template <class Control>
  Control& PlaceNew(const std::string& name,
                    const std::function<void(Control&)>& beforeLifeCycle = {},
                    const PlacedSize& size = {}) {
    return Place<Control>(name, nullptr, beforeLifeCycle, size);
  }
  /// Saved state: the Extender's Left, Top, Width and Height from the bag,
  /// then Initialize, ReadProperties, Resize, Show.
  template <class Control>
  Control& PlaceSaved(const std::string& name, PropertyBag& bag,
                      const std::function<void(Control&)>& beforeLifeCycle = {},
                      const PlacedSize& size = {}) {
    return Place<Control>(name, &bag, beforeLifeCycle, size);
  }
  /// A text box of the form's own.
  FormTextBox& PlaceTextBox(const std::string& name);

  /// The control's WriteProperties into a new bag, followed by the
  /// Extender's Left, Top, Width and Height (each left out at its default:
  /// 0, and the designed size).
  PropertyBag Save(std::string_view name);
  /// Null when no control has the name.
  FormSite* SiteNamed(std::string_view name) const;
  /// A text box by name: a control's constituent or one of the form's own; null when none.
  FormTextBox* TextBoxNamed(std::string_view name) const;

  /// The host's calls. Errors reach the caller; queued keys run afterwards.
  PropertyValue GetProperty(std::string_view control, std::string_view name);
  /// Sets a control's property by name.
  void SetProperty(std::string_view control, std::string_view name, const PropertyValue& value);
  /// Calls a control's method by name; the arguments are passed by reference.
  PropertyValue CallMethod(std::string_view control, std::string_view name,
                           std::span<PropertyValue> args);
  /// Runs the host's own code as a host call: errors reach the caller, queued keys run afterwards.
  template <class Action>
  decltype(auto) HostCall(Action&& action);
  /// A box's SetFocus: raises "Invalid procedure call" (5) for a box that
  /// cannot take the focus.
  void SetFocusFromCode(FormTextBox& box);
  /// Runs the keys queued by code that ran outside the form's calls.
  void DoEvents();

  /// The person moves the focus to something of the host's own, outside the
  /// form's controls: the box being left validates, then loses the focus.
  /// False when its Validate cancelled and the focus stays.
  bool FocusAway();
  /// When set, Tab (the key, or a queued "{Tab}") asks the host's own focus
  /// chain to move the focus on, instead of the form's tab order: the host
  /// then reports where the focus went through Focus, FocusControl or
  /// FocusAway.
  std::function<void(bool backwards)> tabNavigator;
  /// Takes a control off the form: it loses the focus without events, and
  /// its site and constituents go with it.
  void Remove(std::string_view name);
  ///@{
  /// The person clicks into a box, into a control (its first box that can
  /// take the focus, else its surface), or presses Tab (Shift+Tab backwards).
  void Focus(FormTextBox& box);
  void FocusControl(std::string_view name);
  void Tab(bool backwards = false);
  ///@}
  ///@{
  /// The person clicks with the left button: on a box (focus, MouseDown,
  /// MouseUp, Click), on a control's surface, or on one of its labels, which
  /// are windowless: the surface has the click (and the focus when it takes
  /// it). X and Y are twips within what is clicked.
  void Click(FormTextBox& box, float x = 0, float y = 0);
  void ClickSurface(std::string_view control, float x = 0, float y = 0);
  void ClickLabel(std::string_view control, std::string_view label);
  ///@}
  /// The focused box; null when nothing or a surface has the focus.
  FormTextBox* Focused() const { return focused_.box; }
  /// The control whose surface has the focus itself; null otherwise.
  FormSite* FocusedSurface() const { return focused_.box ? nullptr : focused_.site; }

  /// One keystroke to what has the focus, then every key queued meanwhile.
  void Press(const Keystroke& key);
  /// Keys in the SendKeys syntax, one Press each.
  void Type(std::string_view keys);
  /// SendKeys: queued, processed after the current key or call.
  void QueueKeys(std::string_view keys);

  /// The form's message boxes.
  MessageBox& Messages() { return messages_; }

 private:
  struct Entry {
    std::unique_ptr<FormSite> site;
    std::unique_ptr<UserControl> control;
    std::unique_ptr<FormTextBox> ownBox;
    std::string name;
  };
  /// What has the focus: a box (with its control's site, none for the form's
  /// own box), or a control's surface (a site without a box).
  struct Target {
    FormTextBox* box = nullptr;
    FormSite* site = nullptr;
    bool operator==(const Target&) const = default;
    explicit operator bool() const { return box || site; }
  };

  template <class Control>
  Control& Place(const std::string& name, PropertyBag* saved,
                 const std::function<void(Control&)>& beforeLifeCycle, const PlacedSize& size) {
    FormSite& site = AddSite(name);
    std::unique_ptr<Control> control;
    try {
      control = std::make_unique<Control>(site);
      if (beforeLifeCycle) beforeLifeCycle(*control);
    } catch (...) {
      // No box of the unplaced control stays in the tab order.
      Unplace();
      throw;
    }
    Control& placed = *control;
    Site(std::move(control), saved, size);
    return placed;
  }
  FormSite& AddSite(const std::string& name);
  void Site(std::unique_ptr<UserControl> control, PropertyBag* saved, const PlacedSize& size);
  void Unplace();
  const Entry& EntryNamed(std::string_view name) const;
  UserControl& ControlNamed(std::string_view name) const;
  Target TargetOf(FormTextBox& box) const;
  /// The first box of a control that can take the focus, or its surface for a
  /// control without boxes; nothing for a disabled control.
  Target EntryTarget(const Entry& entry) const;
  bool CanTakeFocus(const Target& target) const;
  std::vector<Target> TabOrder() const;
  void MoveFocus(const Target& next);
  void Process(const Keystroke& key);
  /// The person's action: errors are shown; queued keys run when the
  /// outermost action returns.
  template <class Action>
  void AsThePerson(Action&& action);
  template <class Action>
  void ShowingErrors(Action&& action);
  void RunQueuedKeys();

  MessageBox& messages_;
  std::string caption_;
  StdFont ambientFont_;
  bool userMode_ = true;
  std::string exeName_;
  ClipboardModel ownClipboard_;
  host::Clipboard* clipboard_ = &ownClipboard_;
  std::vector<Entry> entries_;
  Target focused_;
  std::deque<Keystroke> queue_;
  /// Person actions and host calls under way; queued keys run at 0.
  int busy_ = 0;
};

template <class Action>
decltype(auto) FormEngine::HostCall(Action&& action) {
  struct Leave {
    FormEngine& form;
    ~Leave() {
      if (--form.busy_ == 0) form.RunQueuedKeys();
    }
  };
  ++busy_;
  const Leave leave{*this};
  return action();
}

}  // namespace gridkit::engine
