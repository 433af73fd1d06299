// SPDX-License-Identifier: MIT
#include "gridkit/host/control/change_notice.h"

#include <algorithm>

namespace gridkit::host {

// Shared by the notice and its subscriptions. A subscription holds it weakly, so it can outlive
// the notice.
struct ChangeNotice::Subscription::List {
  std::vector<std::pair<uint64_t, Observer>> observers;
  // Ids start at 1. A moved-from subscription keeps id 0.
  uint64_t next = 1;
};

ChangeNotice::Subscription& ChangeNotice::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // The subscription being overwritten leaves its own list first.
    Leave();
    list_ = std::move(other.list_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

ChangeNotice::Subscription::~Subscription() {
  Leave();
}

void ChangeNotice::Subscription::Leave() {
  // If the notice has already ended, there is nothing left to erase.
  if (std::shared_ptr<List> list = list_.lock()) {
    std::erase_if(list->observers, [this](const auto& entry) { return entry.first == id_; });
  }
  list_.reset();
}

ChangeNotice::ChangeNotice() : list_(std::make_shared<Subscription::List>()) {}

// A copy starts with its own empty list; the original's observers are not carried over.
ChangeNotice::ChangeNotice(const ChangeNotice&) : ChangeNotice() {}

ChangeNotice::~ChangeNotice() = default;

ChangeNotice::Subscription ChangeNotice::Subscribe(Observer observer) {
  const uint64_t id = list_->next++;
  list_->observers.emplace_back(id, std::move(observer));
  return Subscription(list_, id);
}

void ChangeNotice::Notify() const {
  if (list_->observers.empty()) return;
  // By id, so that an observer may subscribe, leave, make others leave or
  // end the notice's owner while being told.
  const std::shared_ptr<Subscription::List> list = list_;
  std::vector<uint64_t> ids;
  ids.reserve(list->observers.size());
  for (const auto& entry : list->observers)
    ids.push_back(entry.first);
  for (uint64_t id : ids) {
    auto found = std::find_if(list->observers.begin(), list->observers.end(),
                              [id](const auto& entry) { return entry.first == id; });
    // An observer that left during this round is skipped. One that subscribed during it is not in
    // ids, so it is told only from the next Notify.
    if (found == list->observers.end()) continue;
    // A copy, so an observer that makes its own entry leave does not destroy the function while it
    // runs.
    const Observer observer = found->second;
    observer();
  }
}

}  // namespace gridkit::host
