// SPDX-License-Identifier: MIT
#include "gridkit/host/testing/scripted_message_box.h"

#include <gtest/gtest.h>

namespace gridkit::host {
namespace {

// Queued answers are used in order, whatever buttons the box shows. Once the script runs out, each
// box answers with its first button: Yes for YesNo and YesNoCancel, OK for OKOnly, Retry for
// RetryCancel, and Abort for AbortRetryIgnore.
TEST(ScriptedMessageBoxTest, AnswersFromTheScriptThenWithTheFirstButton) {
  ScriptedMessageBox boxes;
  boxes.Answer(MsgResult::No);
  boxes.Answer(MsgResult::Cancel);
  EXPECT_EQ(boxes.Show("Go on?", MsgButtons::YesNo, MsgIcon::Question, "T"), MsgResult::No);
  EXPECT_EQ(boxes.Show("Sure?", MsgButtons::OKCancel, MsgIcon::Question, "T"), MsgResult::Cancel);
  EXPECT_EQ(boxes.Show("a", MsgButtons::YesNo, MsgIcon::None, ""), MsgResult::Yes);
  EXPECT_EQ(boxes.Show("b", MsgButtons::OKOnly, MsgIcon::None, ""), MsgResult::OK);
  EXPECT_EQ(boxes.Show("c", MsgButtons::RetryCancel, MsgIcon::None, ""), MsgResult::Retry);
  EXPECT_EQ(boxes.Show("d", MsgButtons::AbortRetryIgnore, MsgIcon::None, ""), MsgResult::Abort);
  EXPECT_EQ(boxes.Show("e", MsgButtons::YesNoCancel, MsgIcon::None, ""), MsgResult::Yes);
}

// Every Show call is kept in Shown in call order, with its text, buttons, icon and title,
// including an empty title.
TEST(ScriptedMessageBoxTest, RecordsEveryBox) {
  ScriptedMessageBox boxes;
  boxes.Show("First", MsgButtons::OKOnly, MsgIcon::Critical, "Excel Posting");
  boxes.Show("Second", MsgButtons::YesNo, MsgIcon::Exclamation, "");
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, "First");
  EXPECT_EQ(boxes.Shown()[0].buttons, MsgButtons::OKOnly);
  EXPECT_EQ(boxes.Shown()[0].icon, MsgIcon::Critical);
  EXPECT_EQ(boxes.Shown()[0].title, "Excel Posting");
  EXPECT_EQ(boxes.Shown()[1].text, "Second");
  EXPECT_EQ(boxes.Shown()[1].buttons, MsgButtons::YesNo);
  EXPECT_EQ(boxes.Shown()[1].icon, MsgIcon::Exclamation);
  EXPECT_EQ(boxes.Shown()[1].title, "");
}

}  // namespace
}  // namespace gridkit::host
