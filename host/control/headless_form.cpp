/*
 * Keeps the form's placed items in one vector of entries, each either a site with its user control
 * or a box of the form's own, and drives them as a person would. Placing goes AddSite, then the
 * template's hook, then Site, which runs the life cycle. Site and Unplace both work on the last
 * entry, so the one AddSite just added must be finished or unplaced before another is added. Every
 * focus change goes through MoveFocus and every key through Press, which drains what QueueKeys
 * fills. AsThePerson wraps each action of the person and turns an escaping Error into a message
 * box.
 */
#include "gridkit/host/control/headless_form.h"

#include <algorithm>

#include "gridkit/host/control/send_keys.h"
#include "gridkit/host/error.h"

namespace gridkit::host {
namespace {

// More queued keys than this from one key means controls keep queueing keys
// for each other; the rest are dropped.
constexpr size_t kMostQueuedKeys = 10000;

}  // namespace

HeadlessForm::HeadlessForm(MessageBox& messages, std::string caption)
    : messages_(messages), caption_(std::move(caption)) {}

HeadlessForm::~HeadlessForm() = default;

HeadlessSite& HeadlessForm::AddSite(const std::string& name) {
  // Names are unique across sites and the form's own boxes alike; a repeat throws before any entry
  // exists, so there is nothing to undo.
  if (SiteNamed(name) || TextBoxNamed(name)) throw Error::Standard(err::kDuplicateDefinition);
  Entry entry;
  entry.name = name;
  entry.site = std::make_unique<HeadlessSite>(*this, name);
  entries_.push_back(std::move(entry));
  // The site lives on the heap, so this reference stays good when later push_backs move the
  // entries.
  return *entries_.back().site;
}

void HeadlessForm::Site(std::unique_ptr<UserControl> control, PropertyBag* saved) {
  // This is the entry AddSite has just added.
  Entry& entry = entries_.back();
  // Taken before the move, since control is empty afterwards; the resized lambda holds this
  // reference for as long as the entry owns the control.
  UserControl& placed = *control;
  entry.control = std::move(control);
  entry.site->Attach(placed);
  const UserControl::Size designed = placed.DesignedSize();
  entry.site->SurfaceModel().Design(designed.width, designed.height);
  entry.site->SurfaceModel().resized = [&placed] { placed.Resize(); };
  try {
    placed.Initialize();
    if (saved) {
      placed.ReadProperties(*saved);
    } else {
      placed.InitProperties();
    }
    placed.Resize();
    placed.Show();
  } catch (...) {
    // A failing life-cycle step takes the entry away with its control and site, and the error
    // still reaches the caller.
    Unplace();
    throw;
  }
}

void HeadlessForm::Unplace() {
  // Checked before pop_back, or focused_ would be left pointing into a destroyed box.
  if (EntryOf(focused_) == &entries_.back()) focused_ = nullptr;
  entries_.pop_back();
}

TextBoxModel& HeadlessForm::PlaceTextBox(const std::string& name) {
  if (SiteNamed(name) || TextBoxNamed(name)) throw Error::Standard(err::kDuplicateDefinition);
  Entry entry;
  entry.name = name;
  entry.ownBox = std::make_unique<TextBoxModel>();
  TextBoxModel& box = *entry.ownBox;
  // A focus request from the box goes through Focus, with the same validation, event order and
  // error box as a click.
  box.focusRequest = [this, &box] { Focus(box); };
  entries_.push_back(std::move(entry));
  return box;
}

PropertyBag HeadlessForm::Save(std::string_view name) {
  for (Entry& entry : entries_) {
    // Only entries with a control match; a form box of this name falls through to the out-of-range
    // error.
    if (entry.control && entry.name == name) {
      PropertyBag bag;
      entry.control->WriteProperties(bag);
      return bag;
    }
  }
  throw Error::Standard(err::kSubscriptOutOfRange);
}

HeadlessSite* HeadlessForm::SiteNamed(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.site && entry.name == name) return entry.site.get();
  }
  return nullptr;
}

TextBoxModel* HeadlessForm::TextBoxNamed(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.ownBox && entry.name == name) return entry.ownBox.get();
  }
  return nullptr;
}

std::vector<TextBoxModel*> HeadlessForm::TabOrder() const {
  std::vector<TextBoxModel*> order;
  for (const Entry& entry : entries_) {
    if (entry.ownBox) {
      if (entry.ownBox->Enabled()) order.push_back(entry.ownBox.get());
      continue;
    }
    // A disabled control keeps all of its boxes out of the tab order, even enabled ones.
    if (!entry.site->Surface().Enabled()) continue;
    for (TextBoxModel* box : entry.site->TextBoxes()) {
      if (box->Enabled()) order.push_back(box);
    }
  }
  return order;
}

// Looks for the box among the form's own boxes and every site's boxes; gives null for a null or
// unknown box.
const HeadlessForm::Entry* HeadlessForm::EntryOf(const TextBoxModel* box) const {
  if (!box) return nullptr;
  for (const Entry& entry : entries_) {
    if (entry.ownBox.get() == box) return &entry;
    if (entry.site) {
      const auto& boxes = entry.site->TextBoxes();
      if (std::find(boxes.begin(), boxes.end(), box) != boxes.end()) return &entry;
    }
  }
  return nullptr;
}

template <class Action>
void HeadlessForm::AsThePerson(Action&& action) {
  try {
    action();
  } catch (const Error& error) {
    // Only Error is caught; any other exception goes on to the caller. An Error numbered 13 shows
    // as "Run-time error '13':", a blank line and its description, with OK only, the critical icon
    // and the form's caption.
    messages_.Show(
        "Run-time error '" + std::to_string(error.Number()) + "':\n\n" + error.Description(),
        MsgButtons::OKOnly, MsgIcon::Critical, caption_);
  }
}

void HeadlessForm::MoveFocus(TextBoxModel* next) {
  TextBoxModel* current = focused_;
  // Focusing the focused box again, or null when nothing has the focus, raises no events.
  if (next == current) return;
  if (next && !next->Enabled()) throw Error::Standard(err::kInvalidCall);
  // The box being left validates only when the one taking the focus asks
  // for it; a cancel keeps the focus where it is.
  if (current && next && next->CausesValidation() && !current->DeliverValidate()) return;
  // Looked up before focused_ changes. When from equals to, the move is between boxes of one
  // control, so it raises neither that control's ExitFocus nor its GotFocus.
  const Entry* from = EntryOf(current);
  const Entry* to = EntryOf(next);
  // Set before any event runs, so handlers that read Focused see the new box.
  focused_ = next;
  if (current) current->DeliverLostFocus();
  if (from != to && from && from->control) from->control->ExitFocus();
  if (from != to && to && to->control) to->control->GotFocus();
  if (next) next->DeliverGotFocus();
}

void HeadlessForm::Focus(TextBoxModel& box) {
  AsThePerson([&] { MoveFocus(&box); });
}

void HeadlessForm::FocusControl(std::string_view name) {
  for (const Entry& entry : entries_) {
    if (entry.name != name) continue;
    // A disabled form box still reaches MoveFocus and ends in the error box; a control gives the
    // focus to its first enabled box, and one with none does nothing.
    if (entry.ownBox) return Focus(*entry.ownBox);
    for (TextBoxModel* box : entry.site->TextBoxes()) {
      if (box->Enabled()) return Focus(*box);
    }
    return;
  }
  // An unknown name throws to the caller; no error box is shown.
  throw Error::Standard(err::kSubscriptOutOfRange);
}

void HeadlessForm::Tab(bool backwards) {
  const std::vector<TextBoxModel*> order = TabOrder();
  if (order.empty()) return;
  const auto at = std::find(order.begin(), order.end(), focused_);
  size_t next = 0;
  // With the focus outside the tab order, Tab goes to the first box and Shift+Tab to the last.
  if (at == order.end()) {
    next = backwards ? order.size() - 1 : 0;
  } else {
    const size_t here = static_cast<size_t>(at - order.begin());
    // Wraps around: with three boxes and the focus at index 0, backwards gives (0 + 3 - 1) % 3 =
    // 2, and forwards from 2 gives 0.
    next = backwards ? (here + order.size() - 1) % order.size() : (here + 1) % order.size();
  }
  AsThePerson([&] { MoveFocus(order[next]); });
}

void HeadlessForm::Process(const Keystroke& key) {
  // Only a plain or Shift Tab moves the focus; Ctrl+Tab or Alt+Tab goes on to the box as an
  // ordinary key.
  if (key.keyCode == key::kTab && (key.shift & (shift::kCtrl | shift::kAlt)) == 0) {
    Tab((key.shift & shift::kShift) != 0);
    return;
  }
  // Each step goes to the box that has the focus at that moment: a handler
  // may have moved it.
  auto focusedBox = [this]() -> TextBoxModel* {
    return focused_ && focused_->Enabled() ? focused_ : nullptr;
  };
  AsThePerson([&] {
    if (TextBoxModel* box = focusedBox()) box->DeliverKeyDown(key.keyCode, key.shift);
    // A key with no character, such as an arrow, gets no KeyPress.
    if (key.character == 0) return;
    if (TextBoxModel* box = focusedBox()) box->DeliverKeyPress(key.character);
  });
  // A separate AsThePerson, so an error in KeyDown or KeyPress still lets KeyUp run.
  AsThePerson([&] {
    if (TextBoxModel* box = focusedBox()) box->DeliverKeyUp(key.keyCode, key.shift);
  });
}

void HeadlessForm::Press(const Keystroke& key) {
  Process(key);
  size_t processed = 0;
  while (!queue_.empty()) {
    // Keys queued while queued keys are processed join this same loop; after 10000 the rest are
    // dropped and one out-of-stack-space error box is shown.
    if (++processed > kMostQueuedKeys) {
      queue_.clear();
      AsThePerson([] { throw Error::Standard(err::kOutOfStackSpace); });
      break;
    }
    // Copied before pop_front, because Process may queue more keys behind it.
    const Keystroke next = queue_.front();
    queue_.pop_front();
    Process(next);
  }
}

void HeadlessForm::Type(std::string_view keys) {
  // Each key is one Press, so keys queued by handlers run before the next typed key.
  for (const Keystroke& key : ParseSendKeys(keys))
    Press(key);
}

void HeadlessForm::QueueKeys(std::string_view keys) {
  const std::vector<Keystroke> parsed = ParseSendKeys(keys);
  queue_.insert(queue_.end(), parsed.begin(), parsed.end());
}

}  // namespace gridkit::host
