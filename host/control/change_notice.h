// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "gridkit/host_export.h"

namespace gridkit::host {

/// Tells any number of observers that what an object shows has changed (a Qt
/// face bringing its widget up to date, say). Unlike a control's events,
/// which have one handler, the host's, anyone may listen; an observer stops
/// listening when its subscription goes. A copy of the object starts without
/// observers.
class GRIDKIT_HOST_EXPORT ChangeNotice {
 public:
  /// What an observer runs when a change is noticed.
  using Observer = std::function<void()>;

  /// An observer's place in the notice: while it lives the observer is told; destroying it (or
  /// moving another over it) ends the subscription.
  class GRIDKIT_HOST_EXPORT Subscription {
   public:
    Subscription() = default;
    ///@{
    /// Moves the subscription; the moved-from one tells nobody.
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept;
    ///@}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

   private:
    friend class ChangeNotice;
    struct List;
    Subscription(std::weak_ptr<List> list, uint64_t id) : list_(std::move(list)), id_(id) {}
    void Leave();
    std::weak_ptr<List> list_;
    uint64_t id_ = 0;
  };

  ChangeNotice();
  ///@{
  /// A copy starts with no observers: observers watch one object, not its copies.
  ChangeNotice(const ChangeNotice&);
  ChangeNotice& operator=(const ChangeNotice&) { return *this; }
  ///@}
  ~ChangeNotice();

  /// Adds an observer, told on every later change until the returned subscription ends.
  [[nodiscard]] Subscription Subscribe(Observer observer);
  /// Each observer is told once; one that subscribes meanwhile is told from
  /// the next notice on, one that leaves meanwhile is not told.
  void Notify() const;
  /// A setter's whole work: field takes value, and the observers are told.
  template <class Field, class Value>
  void Store(Field& field, Value&& value) const {
    field = std::forward<Value>(value);
    Notify();
  }

 private:
  std::shared_ptr<Subscription::List> list_;
};

}  // namespace gridkit::host
