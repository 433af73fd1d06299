// SPDX-License-Identifier: MIT
#include "gridkit/apps/common/bundled_sample.h"

#include <filesystem>

namespace gridkit::apps {

// The program's own path comes from the /proc/self/exe link. When that link cannot be read, or the
// installed sample is absent, the copy in the build folder is returned without checking that it
// exists.
std::string BundledSample(const std::string& name, const std::string& buildFolder) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed =
        program.parent_path().parent_path() / "share/gridkit/samples" / name;
    if (std::filesystem::exists(installed, error)) return installed.string();
  }
  return (std::filesystem::path(buildFolder) / name).string();
}

}  // namespace gridkit::apps
