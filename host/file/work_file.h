// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "gridkit/host/error.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// A file written under a name of its own beside its target, and put in place
/// by a rename only when it is complete. A failure, or a signal the host
/// forwards to RemoveWorkFilesOnSignal, leaves the target as it was and no
/// work file behind.
///
/// The work file is created exclusively (never through a name someone
/// planted) in the target's own folder, so that the rename stays on one file
/// system. A target that exists and is not a regular file (a device node, a
/// folder, a pipe) is refused: it is never replaced.
class GRIDKIT_HOST_EXPORT WorkFile {
 public:
  /// Raises Error (75, or 61 when the disk is full) naming the target.
  explicit WorkFile(std::string target);
  /// Removes the work file unless it was committed.
  ~WorkFile();
  WorkFile(const WorkFile&) = delete;
  WorkFile& operator=(const WorkFile&) = delete;

  /// Where the writer writes; it exists, empty, from construction on.
  const std::string& Path() const { return path_; }
  /// The file the work file becomes on Commit.
  const std::string& Target() const { return target_; }
  /// The folder of the target, for a writer's own temporary files.
  std::string Folder() const;

  /// Writes the bytes to the work file, checking every write.
  void Write(std::string_view bytes);

  /// Checks the finished file (complete raises Error when it is not), flushes
  /// it to the disk and renames it onto the target. On any failure the work
  /// file is removed and Error raised.
  void Commit(const std::function<void(const std::string& path)>& complete = {});

 private:
  void Remove();

  std::string target_;
  std::string path_;
  int slot_ = -1;
  bool committed_ = false;
};

/// The number of a failed write's error: "Disk full" (61) for a full disk or
/// a file-size limit, else "Path/File access error" (75).
GRIDKIT_HOST_EXPORT int32_t WriteErrorNumber(int errnoValue);

/// The error for a failed write of target: "Disk full" (61) for a full disk
/// or a file-size limit, else "Path/File access error" (75), with the
/// system's description.
GRIDKIT_HOST_EXPORT Error WriteError(const std::string& target, int errnoValue);

/// Removes every work file not yet committed. Safe to call from a signal
/// handler; the host's handler then ends the process.
GRIDKIT_HOST_EXPORT void RemoveWorkFilesOnSignal();

}  // namespace gridkit::host
