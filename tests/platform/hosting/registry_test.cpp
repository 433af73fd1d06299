// SPDX-License-Identifier: MIT
// The registry file: what is written is what a person reads, entries come
// and go by server, and a file that is not a registry is an error that
// names it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "gridkit/host/error.h"
#include "gridkit/hosting/registry.h"

namespace gridkit::hosting {
namespace {

TEST(RegistryTest, EntriesAreAddedAndRemovedByServerInPlainJson) {
  QTemporaryDir dir;
  const QString file = dir.filePath("nested/registry.json");
  const Registry registry(file);
  EXPECT_TRUE(registry.Entries().isEmpty());
  registry.Add({"A.One", "A.Two"}, dir.filePath("a.so"));
  registry.Add({"B.One"}, dir.filePath("b.so"));

  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QJsonObject classes = QJsonDocument::fromJson(written.readAll())["classes"].toObject();
  EXPECT_EQ(classes["A.Two"]["server"].toString(), dir.filePath("a.so"));
  EXPECT_EQ(QDir(dir.filePath("nested")).entryList(QDir::Files), QStringList{"registry.json"});

  EXPECT_EQ(registry.Remove(dir.filePath("a.so")), (QStringList{"A.One", "A.Two"}));
  EXPECT_EQ(registry.Entries().keys(), QStringList{"B.One"});
  EXPECT_TRUE(registry.Remove(dir.filePath("a.so")).isEmpty());
}

TEST(RegistryTest, AFileThatIsNoRegistryIsAnErrorNamingIt) {
  QTemporaryDir dir;
  for (const char* text : {"not json", "[1, 2]", "{\"classes\": {\"A.B\": {}}}"}) {
    SCOPED_TRACE(text);
    const QString file = dir.filePath("registry.json");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(text);
    out.close();
    try {
      Registry(file).Entries();
      ADD_FAILURE() << "read as a registry";
    } catch (const host::Error& error) {
      EXPECT_NE(error.Description().find(file.toStdString()), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace gridkit::hosting
