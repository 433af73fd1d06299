// SPDX-License-Identifier: MIT
#include "gridkit/host/text/json_nesting.h"

#include <gtest/gtest.h>

#include <string>

namespace gridkit::host {
namespace {

TEST(JsonNestingTest, CountsBracketsOutsideStrings) {
  const std::pair<std::string, size_t> cases[] = {
      {"12", 0},
      {"{}", 1},
      {R"({"a": [[1], {"b": [2]}]})", 4},
      {R"({"a": "[[[[", "b": "\"{{"})", 1},  // brackets inside texts, an escaped quote
      {"]]]]", 0},                           // unbalanced closers do not go below 0
      {std::string(100000, '[') + std::string(100000, ']'), 100000},
  };
  for (const auto& [json, depth] : cases) {
    EXPECT_EQ(JsonNestingDepth(json), depth) << json.substr(0, 40);
  }
}

}  // namespace
}  // namespace gridkit::host
