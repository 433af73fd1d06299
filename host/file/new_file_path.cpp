// SPDX-License-Identifier: MIT
#include "gridkit/host/file/new_file_path.h"

#include <filesystem>

namespace gridkit::host {

std::string NewFilePath(const std::string& folder, const std::string& stem,
                        const std::string& extension) {
  namespace fs = std::filesystem;
  const std::string name = stem.empty() ? "Book" : stem;
  // n counts candidates: 1 gives "Book.xlsx", 2 gives "Book (2).xlsx", and so on until a free name
  // turns up.
  for (int n = 1;; ++n) {
    const std::string file =
        name + (n == 1 ? std::string() : " (" + std::to_string(n) + ")") + extension;
    const fs::path path = fs::path(folder) / file;
    std::error_code error;
    // symlink_status does not follow links, so a dangling symbolic link still counts as taken.
    if (!fs::exists(fs::symlink_status(path, error))) return path.string();
  }
}

}  // namespace gridkit::host
