// SPDX-License-Identifier: MIT
#include "gridkit/apps/common/input_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "gridkit/apps/common/app_errors.h"
#include "gridkit/apps/common/input_limits.h"

namespace gridkit::apps {

std::ifstream OpenInputFile(const std::string& path) {
  std::error_code ec;
  // A directory gets its own message before the regular-file check. The ec set here is overwritten
  // by status.
  if (std::filesystem::is_directory(path, ec)) {
    throw InputError("cannot read " + path + ": it is a directory");
  }
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  // When status fails, as it does for a missing path, the checks are skipped, and opening the
  // stream reports the cause.
  if (!ec && !std::filesystem::is_regular_file(status)) {
    throw InputError("cannot read " + path + ": it is not a regular file");
  }
  // file_size with an error code returns the largest uintmax_t on failure, so the trailing !ec
  // keeps a failed size from reading as too large.
  if (!ec && std::filesystem::file_size(path, ec) > static_cast<uintmax_t>(kMostInputBytes) &&
      !ec) {
    throw InputError("cannot read " + path + ": it is larger than 2 GiB, the most gridkit reads");
  }
  // errno is cleared so that a value left by an earlier call is not reported as the reason the
  // open failed.
  errno = 0;
  std::ifstream input(path, std::ios::binary);
  if (!input) {
    const int cause = errno;
    throw InputError("cannot read " + path + ": " +
                     (cause != 0 ? std::strerror(cause) : "cannot open the file"));
  }
  return input;
}

// Only badbit is taken as an error; eof and fail are not.
void CheckReadCompleted(const std::ifstream& input, const std::string& path) {
  if (input.bad()) throw InputError("cannot read " + path + ": read error");
}

}  // namespace gridkit::apps
