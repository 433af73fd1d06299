// SPDX-License-Identifier: MIT
// Creating classes by identifier: every deliverable's classes from its own
// server, the errors of a class that cannot be made, the global class and
// the unload query.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include "gridkit/host/error.h"
#include "gridkit/hosting/class_factory.h"
#include "gridkit/hosting/registry.h"
#include "gridkit/hosting/type_library.h"
#include "hosting_fixture.h"

namespace gridkit::testing {
namespace {

using ClassFactoryTest = HostingTest;

// One deliverable: the identifier it is created by, the class name its type library reports, and
// the name Server() turns into the build's server file.
struct ClassCase {
  const char* identifier;
  const char* className;
  const char* server;
};

const ClassCase kClasses[] = {
    {"Pormanta.ExcelPosting", "ExcelPosting", "pormanta"},
    {"Nastrelle.FlexGridToCsvPosting", "FlexGridToCsvPosting", "nastrelle"},
    {"Ostravin.ClsOstravin", "ClsOstravin", "ostravin"},
    {"Brisolet.Caldrino", "Caldrino", "brisolet"},
    {"Caldrino.Caldrino", "Caldrino", "caldrino"},
    {"Dunmoret.Brisolet", "Brisolet", "dunmoret"},
    {"Kestrova.Class1", "Class1", "kestrova"},
    {"Feskadel.Feskadel", "Feskadel", "feskadel"},
    {"Gorlunde.Gorlunde", "Gorlunde", "gorlunde"},
    {"Numbers.Number", "Number", "numbers"},
    {"Hevrastil.mcontrol", "mcontrol", "hevrastil"},
    {"Lumbrecht.GenNumber", "GenNumber", "lumbrecht"},
    {"Mirvalo.Mirvalo", "Mirvalo", "mirvalo"},
};

// After RegisterAll, each server lists exactly its one identifier. The registry maps that
// identifier to the server's canonical path. The object made from it reports its class and at
// least one method or property.
TEST_F(ClassFactoryTest, EachServerListsItsClassesAndMakesThemWithATypeLibrary) {
  RegisterAll();
  for (const ClassCase& c : kClasses) {
    SCOPED_TRACE(c.identifier);
    EXPECT_EQ(hosting::ServedIdentifiers(Server(c.server)), QStringList{c.identifier});
    EXPECT_EQ(hosting::RegisteredServer(c.identifier)->server,
              QFileInfo(Server(c.server)).canonicalFilePath());
    Created object = Create(c.identifier);
    ASSERT_TRUE(object);
    const QJsonObject library = hosting::TypeLibrary(object.get());
    EXPECT_EQ(library["class"].toString(), c.className);
    // Fails only when both the methods and the properties are empty.
    EXPECT_FALSE(library["methods"].toArray().isEmpty() &&
                 library["properties"].toArray().isEmpty());
  }
}

// The identifier is written in mixed case against the registered "Pormanta.ExcelPosting" and still
// makes the object.
TEST_F(ClassFactoryTest, AnIdentifierMatchesWithoutRegardToCase) {
  RegisterAll();
  Created object = Create("pormanta.EXCELPOSTING");
  ASSERT_TRUE(object);
  EXPECT_EQ(hosting::TypeLibrary(object.get())["class"].toString(), "ExcelPosting");
}

// Each case fails in its own way: an identifier nobody registered, a registered file that does not
// exist, a real server registered for an identifier it does not serve, and a plugin that is not a
// class server. Each raises 429, and the description carries the standard text, the identifier and
// a reason.
TEST_F(ClassFactoryTest, AClassThatCannotBeMadeRaises429NamingItsIdentifier) {
  const hosting::Registry user(hosting::Registry::UserFile());
  user.Add({"Gone.Class"}, Home().filePath("libgone_server.so"));
  user.Add({"Pormanta.Other"}, Server("pormanta"));
  user.Add({"Designer.Plugin"}, GRIDKIT_DESIGNER_PLUGIN);
  const struct {
    const char* identifier;
    const char* why;
  } cases[] = {
      {"Nobody.Registered", "no class of this identifier is registered"},
      {"Gone.Class", "no such file"},
      {"Pormanta.Other", "does not serve it"},
      {"Designer.Plugin", "its interface is"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.identifier);
    std::string description;
    EXPECT_EQ(RaisedBy([&] { CreateObject(c.identifier); }, &description), 429);
    EXPECT_NE(description.find("ActiveX component can't create object"), std::string::npos);
    EXPECT_NE(description.find(c.identifier), std::string::npos) << description;
    EXPECT_NE(description.find(c.why), std::string::npos) << description;
  }
}

// A registry file cut off inside its JSON makes creation fail with 429, and the description names
// the file.
TEST_F(ClassFactoryTest, AnUnreadableRegistryIsNamedInThe429) {
  QFile file(hosting::Registry::UserFile());
  // The registry's directory under the temporary home may not exist yet, so it is made before the
  // file is written.
  ASSERT_TRUE(QFileInfo(file).dir().mkpath("."));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("{\"classes\": [");
  file.close();
  std::string description;
  EXPECT_EQ(RaisedBy([] { CreateObject("Pormanta.ExcelPosting"); }, &description), 429);
  EXPECT_NE(description.find("registry.json"), std::string::npos) << description;
}

// Creating the global class twice returns the same object, owned by the application. Because that
// instance stays alive, freeing unused libraries keeps its server loaded.
TEST_F(ClassFactoryTest, TheGlobalClassHasOneInstanceThatTheApplicationOwns) {
  RegisterAll();
  QObject* first = CreateObject("Kestrova.Class1");
  EXPECT_EQ(CreateObject("Kestrova.Class1"), first);
  EXPECT_EQ(first->parent(), QCoreApplication::instance());
  FreeUnusedLibraries();
  EXPECT_TRUE(hosting::LoadedServers().contains(QFileInfo(Server("kestrova")).canonicalFilePath()));
}

// Two objects from one server load it only once and count as two live objects. Freeing unused
// libraries unloads the server only after the second object is deleted, and it reports at least
// one unload.
TEST_F(ClassFactoryTest, AServerIsUnloadedOnlyOnceItsLastObjectIsGone) {
  RegisterAll();
  const QString pormanta = QFileInfo(Server("pormanta")).canonicalFilePath();
  QObject* first = CreateObject("Pormanta.ExcelPosting");
  QObject* second = CreateObject("Pormanta.ExcelPosting");
  EXPECT_EQ(hosting::LoadedServers().count(pormanta), 1);
  EXPECT_EQ(hosting::LoadServer(pormanta).LiveObjects(), 2);

  delete first;
  FreeUnusedLibraries();
  ASSERT_TRUE(hosting::LoadedServers().contains(pormanta));
  EXPECT_EQ(hosting::LoadServer(pormanta).LiveObjects(), 1);

  delete second;
  EXPECT_GE(FreeUnusedLibraries(), 1);
  EXPECT_FALSE(hosting::LoadedServers().contains(pormanta));
  // It loads again for the next object.
  Created again = Create("Pormanta.ExcelPosting");
  EXPECT_TRUE(again);
  EXPECT_TRUE(hosting::LoadedServers().contains(pormanta));
}

}  // namespace
}  // namespace gridkit::testing
