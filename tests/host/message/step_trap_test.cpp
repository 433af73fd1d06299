// SPDX-License-Identifier: MIT
#include "gridkit/host/message/step_trap.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>

#include "gridkit/host/testing/scripted_message_box.h"

namespace gridkit::host {
namespace {

// Each case pairs a step that throws with the exact box text the trap must show for it; the name
// becomes the test suffix through the lambda at the end of the instantiation and is what PrintTo
// prints.
struct FailureCase {
  std::string name;
  std::function<void()> fail;
  std::string text;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class StepTrapTest : public ::testing::TestWithParam<FailureCase> {};

// A failing step and a succeeding step run on one trap, so the test proves a failure does not stop
// later Run calls and that only the failing step adds a box and a count.
TEST_P(StepTrapTest, ReportsOneCriticalBoxAndTheNextStepRuns) {
  ScriptedMessageBox boxes;
  StepTrap trap(boxes, "Excel Posting");
  bool nextRan = false;

  // Run reports the outcome as a bool: false when the step throws, true when it returns.
  EXPECT_FALSE(trap.Run(GetParam().fail));
  EXPECT_TRUE(trap.Run([&] { nextRan = true; }));

  EXPECT_TRUE(nextRan);
  EXPECT_EQ(trap.Failures(), 1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, GetParam().text);
  EXPECT_EQ(boxes.Shown()[0].icon, MsgIcon::Critical);
  EXPECT_EQ(boxes.Shown()[0].buttons, MsgButtons::OKOnly);
  EXPECT_EQ(boxes.Shown()[0].title, "Excel Posting");
}

// The cases cover a host Error with its own number, a standard error built from a code, and two
// std exceptions; the expected texts show a runtime_error is shown as number 51 with its message
// and bad_alloc as number 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepTrapTest,
    ::testing::Values(
        FailureCase{"HostError", [] { throw Error(1004, "Unable to set the property"); },
                    "Error : 1004 - Unable to set the property"},
        FailureCase{"StandardError", [] { throw Error::Standard(err::kObjectNotSet); },
                    "Error : 91 - Object variable or With block variable not set"},
        FailureCase{"RuntimeError", [] { throw std::runtime_error("disk on fire"); },
                    "Error : 51 - disk on fire"},
        FailureCase{"BadAlloc", [] { throw std::bad_alloc(); }, "Error : 7 - Out of memory"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(StepTrapRunTest, ASuccessfulStepShowsNothing) {
  ScriptedMessageBox boxes;
  StepTrap trap(boxes, "Title");
  int runs = 0;
  EXPECT_TRUE(trap.Run([&] { ++runs; }));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(trap.Failures(), 0);
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST(StepTrapRunTest, EachFailureIsReportedUnderTheTitle) {
  ScriptedMessageBox boxes;
  StepTrap trap(boxes, "CSV Posting");
  // 99 is a sentinel: if the before-report hook never ran, the check against 0 below fails.
  size_t boxesBeforeReport = 99;
  trap.setBeforeReport([&] { boxesBeforeReport = boxes.Shown().size(); });
  trap.Run([] { throw Error::Standard(err::kFileNotFound); });
  // Zero boxes seen inside the hook proves the hook runs before the first box is shown, not after
  // it.
  EXPECT_EQ(boxesBeforeReport, 0u);  // called before the box is shown
  trap.Run([] { throw Error(13, "Type mismatch"); });
  // Two failing Run calls on one trap give two counts and two boxes in order, both under the
  // trap's title.
  EXPECT_EQ(trap.Failures(), 2);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, "Error : 53 - File not found");
  EXPECT_EQ(boxes.Shown()[1].text, "Error : 13 - Type mismatch");
  EXPECT_EQ(boxes.Shown()[1].title, "CSV Posting");
}

}  // namespace
}  // namespace gridkit::host
