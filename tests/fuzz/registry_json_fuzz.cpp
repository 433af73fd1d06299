// SPDX-License-Identifier: MIT
// Any bytes as a registry file: it reads as identifiers and servers or is
// refused with an error naming the file, never a crash.
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "gridkit/host/error.h"
#include "gridkit/hosting/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir folder;
  const QString path = folder.filePath("registry.json");
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    if (file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
        static_cast<qint64>(size)) {
      return 0;
    }
  }
  try {
    const gridkit::hosting::Registry registry(path);
    for (const QString& server : registry.Entries()) {
      if (server.isEmpty()) __builtin_trap();  // an entry always names its server
    }
  } catch (const gridkit::host::Error&) {
  }
  return 0;
}
