// SPDX-License-Identifier: MIT
#pragma once
// One part of a saved workbook (a sheet's XML, the styles), as unzip, a
// reader independent of the writer, extracts it.

#include <cstdio>
#include <filesystem>
#include <string>

namespace gridkit::testing {

inline std::string PartOf(const std::filesystem::path& workbook, const std::string& part) {
  const std::string command = "unzip -p '" + workbook.string() + "' " + part;
  std::string text;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

}  // namespace gridkit::testing
