// SPDX-License-Identifier: MIT
#include "gridkit/export/nastrelle/component_folder.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace gridkit::csv {

std::string ComponentFolder() {
  Dl_info info{};
  // The address of this very function lies in the component's own file.
  if (dladdr(reinterpret_cast<void*>(&ComponentFolder), &info) == 0 || info.dli_fname == nullptr) {
    return std::filesystem::current_path().string();
  }
  std::error_code error;
  std::filesystem::path file = std::filesystem::weakly_canonical(info.dli_fname, error);
  if (error) file = info.dli_fname;
  return file.parent_path().string();
}

}  // namespace gridkit::csv
