// SPDX-License-Identifier: MIT
#pragma once
// The Qt Designer plugin: the six controls in a "gridkit" group of the
// widget box. A widget made on a form that Designer's form editor edits is
// in design mode (Ambient.UserMode false); one that QUiLoader makes through
// the same plugin (which it does not initialise), or Designer's preview,
// runs.

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>
#include <vector>

namespace gridkit::widgets::designer {

// What the widget box shows of one control, and how it is made.
struct ControlEntry {
  const char* className;  // with its namespace, as uic writes it
  const char* header;     // the include file uic generates
  const char* toolTip;
  const char* whatsThis;
  const char* iconText;  // drawn on the control's icon
  const QMetaObject* meta;
  QWidget* (*create)(QWidget* parent, bool designing);
};

class ControlPlugin : public QDesignerCustomWidgetInterface {
 public:
  explicit ControlPlugin(const ControlEntry& entry) : entry_(entry) {}

  QString name() const override;
  QString group() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  QString includeFile() const override;
  QIcon icon() const override;
  bool isContainer() const override { return false; }
  QWidget* createWidget(QWidget* parent) override;
  bool isInitialized() const override { return initialized_; }
  void initialize(QDesignerFormEditorInterface* core) override;
  QString domXml() const override;

 private:
  const ControlEntry& entry_;
  bool initialized_ = false;
};

class ControlCollection : public QObject, public QDesignerCustomWidgetCollectionInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
  Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

 public:
  explicit ControlCollection(QObject* parent = nullptr);
  ~ControlCollection() override;

  QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

 private:
  std::vector<std::unique_ptr<ControlPlugin>> plugins_;
};

}  // namespace gridkit::widgets::designer
