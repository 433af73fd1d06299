// SPDX-License-Identifier: MIT
#include "gridkit/host/file/spill_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "gridkit/host/error.h"
#include "gridkit/host/file/work_file.h"

namespace gridkit::host {

namespace {

std::string TemporaryFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  // Falls back to /tmp when the system's temporary folder cannot be found.
  return error ? std::string("/tmp") : folder.string();
}

std::string Described(const std::string& folder) {
  return "temporary file in " + folder;
}

}  // namespace

SpillFile::SpillFile(std::string folder)
    : folder_(folder.empty() ? TemporaryFolder() : std::move(folder)) {
#ifdef O_TMPFILE
  // O_TMPFILE opens the folder itself and makes a file with no name; where the file system refuses
  // it, fd_ stays negative and the fallback below runs.
  fd_ = open(folder_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
#endif
  if (fd_ < 0) {
    // File systems without unnamed files: a unique name, removed at once.
    std::string name = folder_ + "/gridkit-spill-XXXXXX";
    fd_ = mkostemp(name.data(), O_CLOEXEC);
    if (fd_ >= 0) unlink(name.c_str());
  }
  // errno here comes from whichever call failed last.
  if (fd_ < 0) throw WriteError(Described(folder_), errno);
}

SpillFile::~SpillFile() {
  if (fd_ >= 0) close(fd_);
}

// Writes at explicit offsets from size_, so no file position is shared with Read; a first Append
// of 10 bytes returns 0, the next returns 10.
uint64_t SpillFile::Append(std::string_view bytes) {
  const uint64_t start = size_;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(start + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A short write at the end of the disk says nothing; ask again for why.
      const int why = n < 0 ? errno : ENOSPC;
      throw WriteError(Described(folder_), why);
    }
    done += static_cast<size_t>(n);
  }
  // size_ grows only after every byte is written, so after a failure Size is unchanged and the
  // next Append writes over the partial bytes.
  size_ += bytes.size();
  return start;
}

void SpillFile::Read(uint64_t offset, size_t size, std::string& out) const {
  out.resize(size);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = pread(fd_, out.data() + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    // A zero-byte read, as when reading past Size, counts as EIO and so raises 75.
    if (n <= 0) throw WriteError(Described(folder_), n < 0 ? errno : EIO);
    done += static_cast<size_t>(n);
  }
}

}  // namespace gridkit::host
