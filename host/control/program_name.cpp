// SPDX-License-Identifier: MIT
#include "gridkit/host/control/program_name.h"

#include <filesystem>
#include <system_error>

namespace gridkit::host {

std::string ProgramNameOf(std::string_view path) {
  // Both separators are searched, so POSIX and Windows paths both yield their last component.
  const size_t slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  // Only the last extension goes ("a.tar.gz" gives "a.tar"). dot > 0 keeps a name that starts with
  // its only dot, such as ".profile", whole.
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

std::string RunningProgramName() {
  std::error_code error;
  // A failed read sets error instead of throwing, and the result is then empty.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : ProgramNameOf(program.string());
}

}  // namespace gridkit::host
