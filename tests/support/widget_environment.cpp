// SPDX-License-Identifier: MIT
// Every widget test runs in one QApplication, offscreen unless a display
// was chosen.

#include <gtest/gtest.h>

#include <memory>

#include "gridkit/platform/qtwidgets/widget_session.h"

namespace {

class WidgetEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { session_ = std::make_unique<gridkit::qtwidgets::WidgetSession>(); }
  void TearDown() override { session_.reset(); }

 private:
  std::unique_ptr<gridkit::qtwidgets::WidgetSession> session_;
};

[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new WidgetEnvironment);

}  // namespace
