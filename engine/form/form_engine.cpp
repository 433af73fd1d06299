// SPDX-License-Identifier: MIT
#include "gridkit/engine/form/form_engine.h"

#include <algorithm>

#include "gridkit/host/control/program_name.h"
#include "gridkit/host/control/raise_event.h"
#include "gridkit/host/control/send_keys.h"
#include "gridkit/host/error.h"
#include "gridkit/host/message/run_time_error.h"

namespace gridkit::engine {
namespace {

// More queued keys than this in one go means controls keep queueing keys for
// each other; the rest are dropped.
constexpr size_t kMostQueuedKeys = 10000;

// The Extender's properties the form saves with each control.
constexpr std::string_view kLeft = "Left";
constexpr std::string_view kTop = "Top";
// Left and Top are read and written with a default of 0, and Width and Height with the control's
// designed size.
constexpr std::string_view kWidth = "Width";
constexpr std::string_view kHeight = "Height";

}  // namespace

// Only exceptions derived from std::exception are shown, as a critical box titled with the form's
// caption. Any other exception propagates.
template <class Action>
void FormEngine::ShowingErrors(Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    messages_.Show(RunTimeErrorText(error), MsgButtons::OKOnly, MsgIcon::Critical, caption_);
  }
}

// The running program's name is taken once, at construction.
FormEngine::FormEngine(MessageBox& messages, std::string caption)
    : messages_(messages), caption_(std::move(caption)), exeName_(RunningProgramName()) {}

FormEngine::~FormEngine() = default;

// Hands the clipboard to every text box already on the form, own or inside a site; PlaceTextBox
// gives it to boxes placed later.
void FormEngine::setClipboard(host::Clipboard& clipboard) {
  clipboard_ = &clipboard;
  for (Entry& entry : entries_) {
    if (entry.ownBox) entry.ownBox->clipboard = clipboard_;
    if (entry.site) {
      for (FormTextBox* box : entry.site->TextBoxes())
        box->clipboard = clipboard_;
    }
  }
}

FormSite& FormEngine::AddSite(const std::string& name) {
  // Names are unique across sites and the form's own text boxes.
  if (SiteNamed(name) || TextBoxNamed(name)) throw Error::Standard(err::kDuplicateDefinition);
  Entry entry;
  entry.name = name;
  entry.site = std::make_unique<FormSite>(*this, name);
  entries_.push_back(std::move(entry));
  return *entries_.back().site;
}

// Attaches to the last entry, so AddSite must come just before. Sizing and Initialize are undone
// on failure and rethrown; the later life-cycle steps only show their errors.
void FormEngine::Site(std::unique_ptr<UserControl> control, PropertyBag* saved,
                      const PlacedSize& size) {
  Entry& entry = entries_.back();
  UserControl& placed = *control;
  entry.control = std::move(control);
  entry.site->Attach(placed);
  FormSurface& surface = entry.site->SurfaceModel();
  try {
    const UserControl::Size designed = placed.DesignedSize();
    if (saved) {
      // The saved size replaces the designed one before the life cycle, so
      // that the first Resize sees it.
      entry.site->setPosition(ToInt32(saved->ReadProperty(kLeft, int32_t{0})),
                              ToInt32(saved->ReadProperty(kTop, int32_t{0})));
      surface.Design(ToInt32(saved->ReadProperty(kWidth, designed.width)),
                     ToInt32(saved->ReadProperty(kHeight, designed.height)));
    } else {
      surface.Design(designed.width, designed.height);
    }
    // A size given at placing overrides each dimension it sets. Given only a width, the height
    // stays at the saved or designed value.
    if (size.width || size.height) {
      surface.Design(size.width.value_or(surface.Width()), size.height.value_or(surface.Height()));
    }
    surface.resized = [&placed] { placed.Resize(); };
    placed.Initialize();
  } catch (...) {
    // Drops the entry AddSite just made, then rethrows to the caller.
    Unplace();
    throw;
  }
  // Once initialized the control stands on the form. Nobody waits for its
  // life-cycle handlers: an error in one is shown, and the next step runs
  // on the state reached.
  ShowingErrors([&] {
    if (saved) {
      placed.ReadProperties(*saved);
    } else {
      placed.InitProperties();
    }
  });
  ShowingErrors([&] { placed.Resize(); });
  ShowingErrors([&] { placed.Show(); });
}

void FormEngine::Unplace() {
  const Entry& last = entries_.back();
  // A focus on the dropped site is cleared, so the form never points at a site that is gone.
  if (focused_.site == last.site.get()) focused_ = {};
  entries_.pop_back();
}

FormTextBox& FormEngine::PlaceTextBox(const std::string& name) {
  if (SiteNamed(name) || TextBoxNamed(name)) throw Error::Standard(err::kDuplicateDefinition);
  Entry entry;
  entry.name = name;
  entry.ownBox = std::make_unique<FormTextBox>();
  FormTextBox& box = *entry.ownBox;
  // A request from code goes through SetFocusFromCode, which fails when the box cannot take the
  // focus.
  box.focusRequest = [this, &box] { SetFocusFromCode(box); };
  box.clipboard = clipboard_;
  entries_.push_back(std::move(entry));
  return box;
}

PropertyBag FormEngine::Save(std::string_view name) {
  const Entry& entry = EntryNamed(name);
  // A name of one of the form's own text boxes has no control, so it fails like a missing name.
  if (!entry.control) throw Error::Standard(err::kSubscriptOutOfRange);
  PropertyBag bag;
  entry.control->WriteProperties(bag);
  const UserControl::Size designed = entry.control->DesignedSize();
  const ControlSurface& surface = entry.site->Surface();
  bag.WriteProperty(kLeft, entry.site->Left(), int32_t{0});
  bag.WriteProperty(kTop, entry.site->Top(), int32_t{0});
  bag.WriteProperty(kWidth, surface.Width(), designed.width);
  bag.WriteProperty(kHeight, surface.Height(), designed.height);
  return bag;
}

// This is a linear search, and the first match wins. An unknown name throws instead of returning
// null.
const FormEngine::Entry& FormEngine::EntryNamed(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name) return entry;
  }
  throw Error::Standard(err::kSubscriptOutOfRange);
}

UserControl& FormEngine::ControlNamed(std::string_view name) const {
  const Entry& entry = EntryNamed(name);
  // A text box entry exists but is no control, so it is not supported rather than out of range.
  if (!entry.control) throw Error::Standard(err::kNotSupported);
  return *entry.control;
}

FormSite* FormEngine::SiteNamed(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.site && entry.name == name) return entry.site.get();
  }
  return nullptr;
}

FormTextBox* FormEngine::TextBoxNamed(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.ownBox && entry.name == name) return entry.ownBox.get();
  }
  return nullptr;
}

PropertyValue FormEngine::GetProperty(std::string_view control, std::string_view name) {
  return HostCall([&] { return ControlNamed(control).GetProperty(name); });
}

void FormEngine::SetProperty(std::string_view control, std::string_view name,
                             const PropertyValue& value) {
  HostCall([&] { ControlNamed(control).SetProperty(name, value); });
}

PropertyValue FormEngine::CallMethod(std::string_view control, std::string_view name,
                                     std::span<PropertyValue> args) {
  return HostCall([&] { return ControlNamed(control).CallMethod(name, args); });
}

FormEngine::Target FormEngine::TargetOf(FormTextBox& box) const {
  for (const Entry& entry : entries_) {
    // The form's own box has no site. A site's box carries its site. An unknown box gives an empty
    // target.
    if (entry.ownBox.get() == &box) return {&box, nullptr};
    if (entry.site) {
      const auto& boxes = entry.site->TextBoxes();
      if (std::find(boxes.begin(), boxes.end(), &box) != boxes.end()) {
        return {&box, entry.site.get()};
      }
    }
  }
  return {};
}

bool FormEngine::CanTakeFocus(const Target& target) const {
  // A disabled surface blocks all its boxes. A box also needs to be enabled itself. A surface-only
  // target is accepted when non-empty.
  if (target.site && !target.site->Surface().Enabled()) return false;
  if (target.box) return target.box->Enabled();
  return static_cast<bool>(target);
}

FormEngine::Target FormEngine::EntryTarget(const Entry& entry) const {
  if (entry.ownBox) return {entry.ownBox.get(), nullptr};
  if (!entry.site->Surface().Enabled()) return {};
  const auto& boxes = entry.site->TextBoxes();
  // Only a control without boxes takes the focus on its surface; one whose
  // boxes are all disabled takes none.
  if (boxes.empty()) return {nullptr, entry.site.get()};
  for (FormTextBox* box : boxes) {
    // The first enabled box of the control takes the focus.
    if (box->Enabled()) return {box, entry.site.get()};
  }
  return {};
}

// Stops follow entry order: each enabled own box, each enabled box of an enabled site, or the
// surface itself of an enabled site with no boxes.
std::vector<FormEngine::Target> FormEngine::TabOrder() const {
  std::vector<Target> order;
  for (const Entry& entry : entries_) {
    if (entry.ownBox) {
      if (entry.ownBox->Enabled()) order.push_back({entry.ownBox.get(), nullptr});
      continue;
    }
    if (!entry.site->Surface().Enabled()) continue;
    if (entry.site->TextBoxes().empty()) {
      order.push_back({nullptr, entry.site.get()});
      continue;
    }
    for (FormTextBox* box : entry.site->TextBoxes()) {
      if (box->Enabled()) order.push_back({box, entry.site.get()});
    }
  }
  return order;
}

template <class Action>
void FormEngine::AsThePerson(Action&& action) {
  // Keys the host's own code left queued came first.
  if (busy_ == 0) RunQueuedKeys();
  ++busy_;
  ShowingErrors(action);
  if (--busy_ == 0) RunQueuedKeys();
}

void FormEngine::RunQueuedKeys() {
  // Tab inside Process runs through AsThePerson; with busy_ above zero that does not drain the
  // queue again from within.
  ++busy_;  // keys processed here run no queue of their own
  size_t processed = 0;
  while (!queue_.empty()) {
    // The count includes keys queued while processing. The 10001st key clears the queue and shows
    // an out-of-stack-space error.
    if (++processed > kMostQueuedKeys) {
      queue_.clear();
      ShowingErrors([] { throw Error::Standard(err::kOutOfStackSpace); });
      break;
    }
    // The key is copied before pop_front destroys the front element.
    const Keystroke next = queue_.front();
    queue_.pop_front();
    Process(next);
  }
  --busy_;
}

void FormEngine::DoEvents() {
  // Inside an action of the person this does nothing; the queue runs when the outermost action
  // returns.
  if (busy_ == 0) RunQueuedKeys();
}

void FormEngine::MoveFocus(const Target& next) {
  const Target current = focused_;
  if (next == current) return;
  // The box being left validates only when what takes the focus asks for it
  // (a surface always does); a cancel keeps the focus where it is.
  const bool causesValidation = !next.box || next.box->CausesValidation();
  if (current.box && next && causesValidation && !current.box->DeliverValidate()) return;
  // The focus is moved before any handler runs, so every handler sees the new target.
  focused_ = next;
  // The focus has moved: an error in one of the handlers told so is shown,
  // and the others are still told.
  if (current.box) ShowingErrors([&] { current.box->DeliverLostFocus(); });
  // ExitFocus and GotFocus go to sites only when the site changes; moving between two boxes of one
  // site raises neither.
  if (current.site != next.site && current.site) {
    ShowingErrors([&] { current.site->Control()->ExitFocus(); });
  }
  if (current.site != next.site && next.site) {
    ShowingErrors([&] { next.site->Control()->GotFocus(); });
  }
  if (next.box) ShowingErrors([&] { next.box->DeliverGotFocus(); });
}

void FormEngine::SetFocusFromCode(FormTextBox& box) {
  HostCall([&] {
    const Target target = TargetOf(box);
    // From code, a box that cannot take the focus is an error. When the person clicks it, Focus
    // and Click just ignore it.
    if (!CanTakeFocus(target)) throw Error::Standard(err::kInvalidCall);
    MoveFocus(target);
  });
}

void FormEngine::Focus(FormTextBox& box) {
  AsThePerson([&] {
    const Target target = TargetOf(box);
    if (CanTakeFocus(target)) MoveFocus(target);
  });
}

void FormEngine::FocusControl(std::string_view name) {
  // An unknown name throws here, outside AsThePerson, so it reaches the caller instead of a
  // message box.
  const Entry& entry = EntryNamed(name);
  AsThePerson([&] {
    const Target target = EntryTarget(entry);
    if (CanTakeFocus(target)) MoveFocus(target);
  });
}

bool FormEngine::FocusAway() {
  bool left = true;
  AsThePerson([&] {
    // What takes the focus is the host's own: it asks for validation.
    if (focused_.box && !focused_.box->DeliverValidate()) {
      left = false;
      return;
    }
    MoveFocus({});
  });
  return left;
}

void FormEngine::Remove(std::string_view name) {
  const auto named = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return entry.name == name; });
  if (named == entries_.end()) throw Error::Standard(err::kSubscriptOutOfRange);
  // Focus on a removed entry is cleared without raising LostFocus or ExitFocus.
  if (focused_.site == named->site.get() ||
      (named->ownBox && focused_.box == named->ownBox.get())) {
    focused_ = {};
  }
  entries_.erase(named);
}

void FormEngine::Tab(bool backwards) {
  // A navigator set from outside replaces the built-in tab order entirely.
  if (tabNavigator) {
    AsThePerson([&] { tabNavigator(backwards); });
    return;
  }
  AsThePerson([&] {
    const std::vector<Target> order = TabOrder();
    if (order.empty()) return;
    const auto at = std::find(order.begin(), order.end(), focused_);
    size_t next = 0;
    if (at == order.end()) {
      // With nothing focused, forward goes to the first stop and backward to the last.
      next = backwards ? order.size() - 1 : 0;
    } else {
      const size_t here = static_cast<size_t>(at - order.begin());
      next = backwards ? (here + order.size() - 1) % order.size() : (here + 1) % order.size();
    }
    MoveFocus(order[next]);
  });
}

void FormEngine::Click(FormTextBox& box, float x, float y) {
  AsThePerson([&] {
    const Target target = TargetOf(box);
    // A box that cannot take the focus gets no mouse events either.
    if (!CanTakeFocus(target)) return;
    MoveFocus(target);
    // Events come in the order MouseDown, MouseUp, Click, with the left button and no shift.
    box.DeliverMouse(FormTextBox::MouseAction::Down, 1, 0, x, y);
    box.DeliverMouse(FormTextBox::MouseAction::Up, 1, 0, x, y);
    box.DeliverClick();
  });
}

void FormEngine::ClickSurface(std::string_view control, float x, float y) {
  const Entry& entry = EntryNamed(control);
  if (!entry.site) throw Error::Standard(err::kNotSupported);
  AsThePerson([&] {
    ControlSurface& surface = entry.site->Surface();
    if (!surface.Enabled()) return;
    const Target target = EntryTarget(entry);
    // A control with boxes keeps its current focus when its surface is clicked.
    if (target && !target.box) MoveFocus(target);  // a surface that takes the focus itself
    int16_t button = 1;
    int16_t shift = 0;
    RaiseEvent(surface.events.MouseDown, button, shift, x, y);
    // The handlers take button and shift by reference and may change them, so both are reset
    // before MouseUp.
    button = 1;
    shift = 0;
    RaiseEvent(surface.events.MouseUp, button, shift, x, y);
  });
}

void FormEngine::ClickLabel(std::string_view control, std::string_view label) {
  const FormSite* site = SiteNamed(control);
  const FormLabel* clicked = site ? site->LabelNamed(label) : nullptr;
  if (!clicked) throw Error::Standard(err::kSubscriptOutOfRange);
  // The label is clicked at its top-left corner, in surface coordinates.
  ClickSurface(control, static_cast<float>(clicked->Left()), static_cast<float>(clicked->Top()));
}

void FormEngine::Process(const Keystroke& key) {
  if (key.keyCode == key::kTab && (key.shift & (shift::kCtrl | shift::kAlt)) == 0) {
    Tab((key.shift & shift::kShift) != 0);
    return;
  }
  // Each step goes to what has the focus at that moment (a handler may have
  // moved it), when it can still take keys.
  auto target = [this]() -> Target { return CanTakeFocus(focused_) ? focused_ : Target{}; };
  // The surface sees the key first with a key preview, or alone when it has
  // the focus itself; a code of 0 it leaves stops the key there.
  auto surfaceFirst = [](const Target& t) {
    return t.site && (!t.box || t.site->Surface().KeyPreview());
  };
  ShowingErrors([&] {
    Target t = target();
    // The handlers take code and shift by reference; a surface that sets the code to 0 keeps
    // KeyDown from the box.
    int16_t code = key.keyCode;
    int16_t shift = key.shift;
    if (t && surfaceFirst(t)) RaiseEvent(t.site->Surface().events.KeyDown, code, shift);
    if (t.box && code != 0) t.box->DeliverKeyDown(code, shift);
    // A key without a character raises no KeyPress; its KeyUp still runs in the block below.
    if (key.character == 0) return;
    // The target is read again, since a KeyDown handler may have moved the focus.
    t = target();
    int16_t ascii = KeyAsciiOf(key.character);
    const int16_t original = ascii;
    if (t && surfaceFirst(t)) RaiseEvent(t.site->Surface().events.KeyPress, ascii);
    if (t.box && ascii != 0) {
      // A code the surface left alone types the character itself.
      t.box->DeliverKeyPress(ascii == original ? key.character : static_cast<uint16_t>(ascii));
    }
  });
  // KeyUp runs in its own error scope, so an error in KeyDown or KeyPress still lets KeyUp run.
  ShowingErrors([&] {
    const Target t = target();
    int16_t code = key.keyCode;
    int16_t shift = key.shift;
    if (t && surfaceFirst(t)) RaiseEvent(t.site->Surface().events.KeyUp, code, shift);
    if (t.box && code != 0) t.box->DeliverKeyUp(code, shift);
  });
}

void FormEngine::Press(const Keystroke& key) {
  // Going through AsThePerson runs queued keys before and after this key.
  AsThePerson([&] { Process(key); });
}

void FormEngine::Type(std::string_view keys) {
  // Each key is a separate action, so keys queued by one key's handlers run before the next key.
  for (const Keystroke& key : ParseSendKeys(keys))
    Press(key);
}

void FormEngine::QueueKeys(std::string_view keys) {
  const std::vector<Keystroke> parsed = ParseSendKeys(keys);
  // Keys are only appended here; they run at the next action of the person or DoEvents.
  queue_.insert(queue_.end(), parsed.begin(), parsed.end());
}

}  // namespace gridkit::engine
