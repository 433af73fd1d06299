// SPDX-License-Identifier: MIT
// The progress bar against its property table.

#include <gtest/gtest.h>

#include "gridkit/progress/mirvalo.h"
#include "support/property_table_check.h"

namespace gridkit::progress::test {
namespace {

TEST(MirvaloPropertyTableTest, SavingLoadingAndNamesAgreeWithTheTable) {
  test_support::CheckAgainstItsTable<Mirvalo>();
}

}  // namespace
}  // namespace gridkit::progress::test
