// SPDX-License-Identifier: MIT
#include "gridkit/host/file/work_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "gridkit/host/file/ending_signals_held.h"

namespace gridkit::host {

namespace {

// Work files in progress, for RemoveWorkFilesOnSignal: a fixed table, since a
// signal handler may neither allocate nor lock.
constexpr size_t kMostWorkFiles = 32;
// A path of this length or longer is not registered; its work file is still written but
// RemoveWorkFilesOnSignal does not remove it.
constexpr size_t kMostPath = 4096;
struct Slot {
  std::atomic<bool> used{false};
  char path[kMostPath] = {};
};
std::array<Slot, kMostWorkFiles> workFiles;

// Claims the first free slot by compare-exchange and copies the path with its terminator; returns
// -1 for a path too long or when all 32 slots are taken.
int Register(const std::string& path) {
  if (path.size() >= kMostPath) return -1;
  for (size_t i = 0; i < workFiles.size(); ++i) {
    bool expected = false;
    if (!workFiles[i].used.compare_exchange_strong(expected, true)) continue;
    std::memcpy(workFiles[i].path, path.c_str(), path.size() + 1);
    return static_cast<int>(i);
  }
  return -1;
}

// A slot of -1, from a failed Register, does nothing.
void Unregister(int slot) {
  if (slot >= 0) workFiles[static_cast<size_t>(slot)].used.store(false);
}

// The permissions a new file gets under the process's umask, read without
// changing it.
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0) {
      // The Umask value is octal: 0022 gives 0666 & ~0022 = 0644.
      return static_cast<mode_t>(0666 & ~std::stoul(line.substr(6), nullptr, 8));
    }
  }
  return 0644;
}

}  // namespace

int32_t WriteErrorNumber(int errnoValue) {
  const bool full = errnoValue == ENOSPC || errnoValue == EFBIG || errnoValue == EDQUOT;
  return full ? err::kDiskFull : err::kPathFileAccess;
}

Error WriteError(const std::string& target, int errnoValue) {
  const int32_t number = WriteErrorNumber(errnoValue);
  // An errno of 0 reads "the write failed"; the message reads "Disk full (target: system text)"
  // and the like.
  const std::string why = errnoValue != 0 ? std::strerror(errnoValue) : "the write failed";
  return Error(number, StandardErrorText(number) + " (" + target + ": " + why + ")");
}

WorkFile::WorkFile(std::string target) : target_(std::move(target)) {
  struct stat existing {};
  // stat follows links and a missing target passes; only an existing file that is not regular is
  // refused.
  if (::stat(target_.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    throw Error(err::kPathFileAccess, StandardErrorText(err::kPathFileAccess) + " (" + target_ +
                                          ": it exists and is not a regular file)");
  }
  const std::filesystem::path target_path(target_);
  // A hidden name beside the target, such as dir/.Book.xlsx.gridkit-XXXXXX, for mkstemp to fill
  // in.
  std::string pattern =
      (target_path.parent_path() / ("." + target_path.filename().string() + ".gridkit-XXXXXX"))
          .string();
  int fd = -1;
  {
    // A Ctrl-C between making the file and registering it would leave it.
    const EndingSignalsHeld held;
    fd = ::mkstemp(pattern.data());
    if (fd >= 0) slot_ = Register(pattern);
  }
  if (fd < 0) throw WriteError(target_, errno);
  // mkstemp made the file 0600; it is widened to the umask's mode so the target gets ordinary
  // permissions, and closed since Write reopens it by path.
  path_ = pattern;
  ::fchmod(fd, NewFileMode());
  ::close(fd);
}

WorkFile::~WorkFile() {
  if (!committed_) Remove();
}

std::string WorkFile::Folder() const {
  const std::filesystem::path folder = std::filesystem::path(target_).parent_path();
  return folder.empty() ? "." : folder.string();
}

void WorkFile::Remove() {
  ::unlink(path_.c_str());
  Unregister(slot_);
  slot_ = -1;
}

void WorkFile::Write(std::string_view bytes) {
  // Reopened for appending on each call; O_NOFOLLOW fails if the path has become a symbolic link.
  const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) throw WriteError(target_, errno);
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const int cause = written < 0 ? errno : ENOSPC;
      ::close(fd);
      throw WriteError(target_, cause);
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  // close's result is checked too, since a write error may first show there.
  if (::close(fd) != 0) throw WriteError(target_, errno);
}

void WorkFile::Commit(const std::function<void(const std::string& path)>& complete) {
  try {
    // complete may raise to reject the finished file; that goes through the same removal as any
    // other failure.
    if (complete) complete(path_);
    // The data reaches the disk before the name does: a late write error
    // shows here, not after the target was replaced.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) throw WriteError(target_, errno);
    const bool synced = ::fsync(fd) == 0;
    // errno is saved before close can change it.
    const int syncErrno = errno;
    ::close(fd);
    if (!synced) throw WriteError(target_, syncErrno);
    // The work file lies in the target's folder, so rename replaces the target in one step.
    if (::rename(path_.c_str(), target_.c_str()) != 0) throw WriteError(target_, errno);
  } catch (...) {
    Remove();
    throw;
  }
  committed_ = true;
  // The slot is freed so a later signal does not unlink the old work-file name.
  Unregister(slot_);
  slot_ = -1;
}

void RemoveWorkFilesOnSignal() {
  for (Slot& slot : workFiles) {
    // Only atomic loads and unlink, with no allocation or lock, as a signal handler requires.
    if (slot.used.load()) ::unlink(slot.path);
  }
}

}  // namespace gridkit::host
