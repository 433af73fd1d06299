// SPDX-License-Identifier: MIT
#pragma once
// The connection string of the tests' PostgreSQL server, from the state file
// that scripts/throwaway-postgres wrote; the test skips, with the reason the
// server did not start, when there is none.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace gridkit::test_support {

// The connection string, or the reason there is none.
inline std::optional<std::string> PostgresConnInfo(std::string& whyNot) {
  const char* state = std::getenv("GRIDKIT_POSTGRES_STATE");
  if (!state) {
    whyNot = "GRIDKIT_POSTGRES_STATE is not set: run the tests through ctest";
    return std::nullopt;
  }
  std::ifstream in(state);
  std::string first;
  std::string second;
  std::getline(in, first);
  std::getline(in, second);
  if (first.rfind("skip:", 0) == 0) {
    whyNot = "no PostgreSQL server: " + first.substr(5);
    return std::nullopt;
  }
  if (second.empty()) {
    whyNot = std::string("no PostgreSQL server state in ") + state;
    return std::nullopt;
  }
  return second;
}

}  // namespace gridkit::test_support

// Skips the test when the server is not there; otherwise conninfo holds its
// connection string.
#define GRIDKIT_REQUIRE_POSTGRES(conninfo)                                 \
  std::string conninfo;                                                    \
  do {                                                                     \
    std::string why_not;                                                   \
    const auto found = ::gridkit::test_support::PostgresConnInfo(why_not); \
    if (!found) GTEST_SKIP() << why_not;                                   \
    conninfo = *found;                                                     \
  } while (false)
