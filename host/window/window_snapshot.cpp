// SPDX-License-Identifier: MIT
#include "gridkit/host/window/window_snapshot.h"

namespace gridkit::host {

namespace {
// A linear search in which the first pair with the name wins. No match gives an empty text, the
// same as an empty caption or text.
std::string Lookup(const std::vector<std::pair<std::string, std::string>>& pairs,
                   const std::string& name) {
  for (const auto& [key, value] : pairs) {
    if (key == name) return value;
  }
  return {};
}
}  // namespace

std::string WindowSnapshot::LabelCaption(const std::string& name) const {
  return Lookup(labels, name);
}

std::string WindowSnapshot::BoxText(const std::string& name) const {
  return Lookup(textBoxes, name);
}

}  // namespace gridkit::host
