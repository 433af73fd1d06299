// SPDX-License-Identifier: MIT
// Change notices: every observer is told, one that leaves (itself or another)
// while being told is not told again, and a copied model starts unobserved.

#include "gridkit/host/control/change_notice.h"

#include <gtest/gtest.h>

#include <optional>

#include "gridkit/engine/form/form_label.h"

namespace gridkit::host {
namespace {

TEST(ChangeNoticeTest, TellsEveryObserverUntilItsSubscriptionGoes) {
  engine::FormLabel label;
  int first = 0;
  int second = 0;
  std::optional<ChangeNotice::Subscription> one = label.changed.Subscribe([&] { ++first; });
  ChangeNotice::Subscription two = label.changed.Subscribe([&] { ++second; });
  label.setCaption("Paid");
  one.reset();
  label.setForeColor(0xFF);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);

  engine::FormLabel copy = label;
  copy.setCaption("Copied");
  EXPECT_EQ(second, 2);
}

TEST(ChangeNoticeTest, AnObserverMayEndAnotherWhileBeingTold) {
  ChangeNotice notice;
  int told = 0;
  std::optional<ChangeNotice::Subscription> later;
  ChangeNotice::Subscription first = notice.Subscribe([&] { later.reset(); });
  later = notice.Subscribe([&] { ++told; });
  notice.Notify();
  EXPECT_EQ(told, 0);
}

TEST(ChangeNoticeTest, ASubscriptionMayOutliveItsNotice) {
  std::optional<ChangeNotice> notice(std::in_place);
  ChangeNotice::Subscription subscription = notice->Subscribe([] {});
  notice.reset();
}  // the subscription leaves nothing

}  // namespace
}  // namespace gridkit::host
