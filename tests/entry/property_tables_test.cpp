// SPDX-License-Identifier: MIT
// Each entry box against its property table: what loading reads comes back
// from saving, saving keeps the table's names and order, and the by-name
// reads are the table's.

#include <gtest/gtest.h>

#include "gridkit/entry/feskadel/feskadel.h"
#include "gridkit/entry/gennumber/gennumber.h"
#include "gridkit/entry/gorlunde/gorlunde.h"
#include "gridkit/entry/mcontrol/mcontrol.h"
#include "gridkit/entry/number/number.h"
#include "support/property_table_check.h"

namespace gridkit::entry::test {
namespace {

template <class Control>
class PropertyTableTest : public ::testing::Test {};

using Controls = ::testing::Types<Feskadel, Gorlunde, Number, GenNumber, mcontrol>;
TYPED_TEST_SUITE(PropertyTableTest, Controls);

TYPED_TEST(PropertyTableTest, SavingLoadingAndNamesAgreeWithTheTable) {
  test_support::CheckAgainstItsTable<TypeParam>();
}

}  // namespace
}  // namespace gridkit::entry::test
