// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "gridkit/engine/seams.h"
#include "gridkit/engine_export.h"

namespace gridkit::engine {

/// The in-process spreadsheet's record of the operations it was given, in order,
/// one line each ("B7.FormulaR1C1 = 12.50", "A1:C1.Merge"). Off unless asked
/// for, since a large export makes millions of them.
class GRIDKIT_ENGINE_EXPORT OperationLog {
 public:
  /// A log that keeps lines only when enabled.
  explicit OperationLog(bool enabled) : enabled_(enabled) {}
  /// Whether lines are kept.
  bool Enabled() const { return enabled_; }
  /// Keeps the line when enabled.
  void Add(std::string line) {
    if (enabled_) lines_.push_back(std::move(line));
  }
  /// The lines kept, in order.
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  bool enabled_;
  std::vector<std::string> lines_;
};

}  // namespace gridkit::engine
