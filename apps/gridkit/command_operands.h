// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <vector>

namespace gridkit::cli {

// A command's operands (the words before its first --option) and its options.
struct CommandOperands {
  std::vector<std::string> operands;
  std::span<const std::string> options;
};

inline CommandOperands SplitOperands(std::span<const std::string> args) {
  CommandOperands split;
  size_t i = 0;
  for (; i < args.size() && !args[i].starts_with("-"); ++i)
    split.operands.push_back(args[i]);
  split.options = args.subspan(i);
  return split;
}

}  // namespace gridkit::cli
