// SPDX-License-Identifier: MIT
#pragma once
// A lookup over an in-memory record set in the headless toolkit, whose
// person plays a key script at each modal show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridkit/host/testing/headless_window.h"
#include "gridkit/host/testing/memory_record_set.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/lookup/class1.h"

namespace gridkit::lookup::testing {

using host::FieldDesign;
using host::Variant;

class LookupFixture : public ::testing::Test {
 protected:
  LookupFixture() { toolkit_.setKeepUnloadSnapshots(true); }

  // Codes A1, AB1, AB2, B1 with names, cities and balances.
  static std::unique_ptr<host::MemoryRecordSet> Customers() {
    auto set = std::make_unique<host::MemoryRecordSet>(
        std::vector<FieldDesign>{{"code", host::ado::adVarWChar, 10},
                                 {"name", host::ado::adVarWChar, 40},
                                 {"city", host::ado::adVarWChar, 3},
                                 {"balance", host::ado::adDouble, 8}});
    set->AddRow({" A1 ", "ALPHA", "Gold", 22.0});
    set->AddRow({"AB1", "BRAVO", "Iron", 12.5});
    set->AddRow({"AB2", "charlie", "Lead", 3.0});
    set->AddRow({"B1", "DELTA", host::Null{}, host::Null{}});
    return set;
  }

  std::string Run(host::RecordSet& set, const std::string& keys,
                  const GenViewFillOptions& options = {}) {
    toolkit_.setScript(host::ParseWindowScript(keys));
    return lookup_.genviewfill(set, options);
  }

  // The window as it was when the last showing ended.
  const host::WindowSnapshot& Shown() {
    const auto& window = dynamic_cast<engine::DialogEngine&>(lookup_.Dialog().Window());
    EXPECT_TRUE(window.LastUnloaded().has_value());
    return *window.LastUnloaded();
  }
  const host::GridSnapshot& ShownGrid() { return Shown().grids.at(0); }

  host::ScriptedMessageBox messages_;
  host::HeadlessWindowToolkit toolkit_{messages_};
  Lookup lookup_{toolkit_};
};

}  // namespace gridkit::lookup::testing
