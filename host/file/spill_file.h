// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gridkit/host_export.h"

namespace gridkit::host {

/// A temporary file that holds bytes a program has no room for in memory.
/// It has no name in any folder from the moment it is made (created
/// unnamed where the file system allows, else unlinked at once), so no
/// failure, Ctrl-C or crash can leave it behind: the system frees it when
/// the object goes, or the process ends.
class GRIDKIT_HOST_EXPORT SpillFile {
 public:
  /// A file in folder, or in the temporary folder when folder is empty.
  /// Raises Error (75) when it cannot be made.
  explicit SpillFile(std::string folder = {});
  ~SpillFile();
  SpillFile(const SpillFile&) = delete;
  SpillFile& operator=(const SpillFile&) = delete;

  /// Appends the bytes and returns where they start. Raises Error (61 when
  /// the disk is full, else 75) and writes nothing further on a failure.
  uint64_t Append(std::string_view bytes);
  /// Reads size bytes from offset into out. Raises Error (75) on a failure.
  void Read(uint64_t offset, size_t size, std::string& out) const;
  /// The bytes written so far.
  uint64_t Size() const { return size_; }
  /// The folder the file was made in.
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  int fd_ = -1;
  uint64_t size_ = 0;
};

}  // namespace gridkit::host
