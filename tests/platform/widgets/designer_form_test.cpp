// SPDX-License-Identifier: MIT
// The Qt Designer plugin and forms saved by Designer: the plugin offers the
// six controls in a "gridkit" group and makes them in design mode on a form
// the form editor edits; a .ui file loaded with QUiLoader (through the same
// plugin) leaves each control holding the values the file gives, in a state
// that its saved properties carry to another control.
//
// (A control made new and then given the file's values is not the control
// that loading only those values gives: loading reads every property with
// its default, in the control's own order, so Feskadel's Value, read after
// Text, would not follow the text as it does when Text is set.)

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QUiLoader>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <map>
#include <memory>

#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/widgets/control_widget_base.h"
#include "gridkit/widgets/feskadel.h"
#include "gridkit/widgets/gennumber.h"
#include "gridkit/widgets/gorlunde.h"
#include "gridkit/widgets/mcontrol.h"
#include "gridkit/widgets/mirvalo.h"
#include "gridkit/widgets/number.h"

namespace gridkit::widgets {
namespace {

const QStringList kClasses = {"gridkit::widgets::Feskadel",  "gridkit::widgets::Gorlunde",
                              "gridkit::widgets::Number",    "gridkit::widgets::mcontrol",
                              "gridkit::widgets::GenNumber", "gridkit::widgets::Mirvalo"};

QDesignerCustomWidgetCollectionInterface* Collection(QPluginLoader& loader) {
  return qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
}

TEST(DesignerPlugin, OffersTheSixControlsInTheGridkitGroupAndMakesThemInDesignMode) {
  QPluginLoader loader(QStringLiteral(GRIDKIT_DESIGNER_PLUGIN_DIR "/libgridkit_designer.so"));
  QDesignerCustomWidgetCollectionInterface* collection = Collection(loader);
  ASSERT_NE(collection, nullptr) << loader.errorString().toStdString();
  const QList<QDesignerCustomWidgetInterface*> widgets = collection->customWidgets();
  QStringList names;
  QWidget form;
  host::ScriptedMessageBox messages;
  qtwidgets::QtForm qtForm(&form, messages);
  for (QDesignerCustomWidgetInterface* widget : widgets) {
    names.append(widget->name());
    SCOPED_TRACE(widget->name().toStdString());
    EXPECT_EQ(widget->group(), "gridkit");
    EXPECT_FALSE(widget->icon().isNull());
    EXPECT_FALSE(widget->toolTip().isEmpty());
    EXPECT_FALSE(widget->whatsThis().isEmpty());
    EXPECT_TRUE(widget->includeFile().startsWith("gridkit/widgets/"));
    EXPECT_TRUE(widget->domXml().contains("class=\"" + widget->name() + "\""));
    // Texts are saved untranslatable, so that uic sets them in order.
    const QMetaObject* meta = widget->createWidget(&form)->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
      if (meta->property(i).metaType() != QMetaType::fromType<QString>()) continue;
      EXPECT_TRUE(widget->domXml().contains(
          QStringLiteral("name=\"%1\" notr=\"true\"").arg(meta->property(i).name())))
          << meta->property(i).name();
    }
    // Made before the form editor initialised the plugin (as QUiLoader
    // makes it): the control runs.
    auto* running = qobject_cast<ControlWidgetBase*>(widget->createWidget(&form));
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(running->userMode());
    EXPECT_EQ(running->metaObject()->className(), widget->name());
    EXPECT_FALSE(running->sizeHint().isEmpty());
  }
  EXPECT_EQ(names, kClasses);
  // Initialised by Designer's form editor, the plugin makes designed
  // controls on a form that the editor edits, and running ones elsewhere
  // (a preview, a QUiLoader in the same process).
  std::unique_ptr<QDesignerFormEditorInterface> core(
      QDesignerComponents::createFormEditor(nullptr));
  auto* integration = new QDesignerIntegration(core.get(), core.get());
  core->setIntegration(integration);
  QDesignerFormWindowInterface* edited = core->formWindowManager()->createFormWindow();
  ASSERT_NE(edited, nullptr);
  auto* container = new QWidget(edited);
  for (QDesignerCustomWidgetInterface* widget : widgets) {
    widget->initialize(core.get());
    EXPECT_TRUE(widget->isInitialized());
    auto* designed = qobject_cast<ControlWidgetBase*>(widget->createWidget(container));
    ASSERT_NE(designed, nullptr);
    EXPECT_FALSE(designed->userMode()) << widget->name().toStdString();
    QWidget elsewhere;
    auto* running = qobject_cast<ControlWidgetBase*>(widget->createWidget(&elsewhere));
    EXPECT_TRUE(running->userMode()) << widget->name().toStdString();
  }
  delete edited;
}

// The properties the .ui file gives each gridkit control, by object name,
// as the types the file names.
std::map<QString, QVariantMap> GivenProperties(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  std::map<QString, QVariantMap> given;
  QString control;
  QString property;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QStringView element = xml.name();
    if (element == u"widget") {
      const QString className = xml.attributes().value("class").toString();
      control =
          className.startsWith("gridkit::") ? xml.attributes().value("name").toString() : QString();
    } else if (element == u"property" && !control.isEmpty()) {
      property = xml.attributes().value("name").toString();
    } else if (!property.isEmpty() && element == u"number") {
      given[control][property] = xml.readElementText().toInt();
      property.clear();
    } else if (!property.isEmpty() && element == u"double") {
      given[control][property] = xml.readElementText().toDouble();
      property.clear();
    } else if (!property.isEmpty() && element == u"string") {
      given[control][property] = xml.readElementText();
      property.clear();
    } else if (!property.isEmpty() && element == u"bool") {
      given[control][property] = xml.readElementText() == "true";
      property.clear();
    } else if (!property.isEmpty() && element == u"color") {
      int rgb[3] = {};
      for (int& part : rgb) {
        xml.readNextStartElement();
        part = xml.readElementText().toInt();
      }
      given[control][property] = QColor(rgb[0], rgb[1], rgb[2]);
      property.clear();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return given;
}

// A fresh widget of the same class, on the same form.
ControlWidgetBase* Twin(const ControlWidgetBase& widget, QWidget* parent) {
  const QString className = widget.metaObject()->className();
  const Placement twin{.name = "Twin" + widget.objectName().toStdString()};
  if (className.endsWith("::Feskadel")) return new Feskadel(parent, twin);
  if (className.endsWith("::Gorlunde")) return new Gorlunde(parent, twin);
  if (className.endsWith("::Number")) return new Number(parent, twin);
  if (className.endsWith("::mcontrol")) return new mcontrol(parent, twin);
  if (className.endsWith("::GenNumber")) return new GenNumber(parent, twin);
  return new Mirvalo(parent, twin);
}

TEST(DesignerForm, LoadsWithTheFilesValuesAndSavesThemAlike) {
  const std::map<QString, QVariantMap> given = GivenProperties(GRIDKIT_DESIGNER_FORM);
  ASSERT_EQ(given.size(), 6u);
  QUiLoader loader;
  loader.addPluginPath(GRIDKIT_DESIGNER_PLUGIN_DIR);
  for (const QString& className : kClasses)
    EXPECT_TRUE(loader.availableWidgets().contains(className)) << className.toStdString();
  QFile file(GRIDKIT_DESIGNER_FORM);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QWidget host;
  host::ScriptedMessageBox messages;
  qtwidgets::QtForm form(&host, messages);
  std::unique_ptr<QWidget> loaded(loader.load(&file, &host));
  ASSERT_NE(loaded, nullptr) << loader.errorString().toStdString();
  const QList<ControlWidgetBase*> controls = loaded->findChildren<ControlWidgetBase*>();
  ASSERT_EQ(controls.size(), 6);
  for (ControlWidgetBase* control : controls) {
    const QString name = control->objectName();
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(given.contains(name));
    const QVariantMap& values = given.at(name);
    EXPECT_TRUE(control->userMode());
    // Its saved properties load into another control alike.
    const QVariantMap saved = control->saveProperties();
    ControlWidgetBase* twin = Twin(*control, &host);
    twin->loadProperties(saved);
    EXPECT_EQ(twin->saveProperties(), saved);
    // Each value the form gave reads back as given.
    for (auto it = values.begin(); it != values.end(); ++it) {
      QVariant expected = it.value();
      const QVariant now = control->property(it.key().toLatin1());
      ASSERT_TRUE(expected.convert(now.metaType())) << it.key().toStdString();
      EXPECT_EQ(now, expected) << it.key().toStdString();
    }
  }
}

}  // namespace
}  // namespace gridkit::widgets
