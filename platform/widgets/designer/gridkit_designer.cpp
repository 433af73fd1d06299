// SPDX-License-Identifier: MIT
#include "gridkit_designer.h"

#include <QIcon>
#include <QMetaProperty>
#include <QPainter>
#include <QPixmap>

#include "gridkit/widgets/feskadel.h"
#include "gridkit/widgets/gennumber.h"
#include "gridkit/widgets/gorlunde.h"
#include "gridkit/widgets/mcontrol.h"
#include "gridkit/widgets/mirvalo.h"
#include "gridkit/widgets/number.h"

namespace gridkit::widgets::designer {

namespace {

// The placement has an empty name and no saved bag, so every widget made here is a new instance;
// only the design flag varies.
template <class Widget>
QWidget* Create(QWidget* parent, bool designing) {
  return new Widget(parent, Placement{.designing = designing});
}

// Each ControlPlugin keeps a reference to its entry, so the entries must outlive the plugins; this
// static array does. ControlCollection makes one plugin per entry, in this order.
const ControlEntry kEntries[] = {
    {"gridkit::widgets::Feskadel", "gridkit/widgets/feskadel.h", "An amount with two decimals",
     "Feskadel takes an amount with at most two decimals: digits, Backspace and one point; an "
     "empty box shows .00 on entry. Value follows the text; valueChanged tells of each change.",
     "0.00", &Feskadel::staticMetaObject, &Create<Feskadel>},
    {"gridkit::widgets::Gorlunde", "gridkit/widgets/gorlunde.h",
     "An amount with two decimals, completed on leaving",
     "Gorlunde takes an amount as Feskadel does and completes it to two decimals when the focus "
     "leaves. Value follows the text.",
     "1.5", &Gorlunde::staticMetaObject, &Create<Gorlunde>},
    {"gridkit::widgets::Number", "gridkit/widgets/number.h",
     "A fixed-width number with a set number of decimals",
     "Number keeps its value in a field of MaxLength characters with DecimalPlace decimals; "
     "digits overtype the field. Value keeps the kind it was given.",
     "12.0", &Number::staticMetaObject, &Create<Number>},
    {"gridkit::widgets::mcontrol", "gridkit/widgets/mcontrol.h",
     "A typed entry box: whole numbers, decimals, letters, letters and digits",
     "mcontrol filters keys by number_type: 0 whole numbers, 1 fixed decimals (dec places), 2 "
     "letters, 3 letters and digits. lostmode 1 makes Enter move on.",
     "Ab1", &mcontrol::staticMetaObject, &Create<mcontrol>},
    {"gridkit::widgets::GenNumber", "gridkit/widgets/gennumber.h",
     "A number in separate whole and decimal boxes",
     "GenNumber takes the whole part and the decimals in two boxes shaped by Formatstr "
     "(\"0000.000\"); Value is the number they make.",
     "0|00", &GenNumber::staticMetaObject, &Create<GenNumber>},
    {"gridkit::widgets::Mirvalo", "gridkit/widgets/mirvalo.h", "A progress bar with the percentage",
     "Mirvalo shows Value out of Max as a bar and a percentage. Set Max first, then move Value "
     "forward.",
     "%", &Mirvalo::staticMetaObject, &Create<Mirvalo>},
};

}  // namespace

// The class name includes its namespace (for example "gridkit::widgets::GenNumber"); domXml also
// derives the object name from it.
QString ControlPlugin::name() const {
  return QString::fromLatin1(entry_.className);
}
QString ControlPlugin::group() const {
  return QStringLiteral("gridkit");
}
QString ControlPlugin::toolTip() const {
  return QString::fromUtf8(entry_.toolTip);
}
QString ControlPlugin::whatsThis() const {
  return QString::fromUtf8(entry_.whatsThis);
}
QString ControlPlugin::includeFile() const {
  return QString::fromLatin1(entry_.header);
}

QIcon ControlPlugin::icon() const {
  // A small box with what the control shows, drawn rather than shipped.
  QPixmap pixmap(22, 22);
  // The 22×22 pixmap starts transparent, so only the box from x 0–21, y 4–17 and the 8-pixel text
  // centred in it are visible.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QColor(0x40, 0x40, 0x40));
  painter.setBrush(Qt::white);
  painter.drawRect(0, 4, 21, 13);
  QFont font = painter.font();
  font.setPixelSize(8);
  painter.setFont(font);
  painter.drawText(QRect(1, 5, 20, 12), Qt::AlignCenter, QString::fromUtf8(entry_.iconText));
  return QIcon(pixmap);
}

QWidget* ControlPlugin::createWidget(QWidget* parent) {
  // A control on a form being edited is designed; one that Designer's
  // preview or QUiLoader makes runs.
  bool onEditedForm = false;
  // Ancestors are walked only after initialize has run, and the walk stops at the first
  // QDesignerFormWindowInterface found. A widget whose parent chain reaches a form window is made
  // in design mode; QUiLoader never initialises the plugin, so its widgets always run.
  for (QWidget* w = parent; initialized_ && w && !onEditedForm; w = w->parentWidget())
    onEditedForm = w->inherits("QDesignerFormWindowInterface");
  return entry_.create(parent, onEditedForm);
}

void ControlPlugin::initialize(QDesignerFormEditorInterface*) {
  // The form editor interface is not kept; only the initialised flag changes.
  initialized_ = true;
}

QString ControlPlugin::domXml() const {
  // No geometry: the form editor sizes a new control by its sizeHint, the
  // control's designed size.
  const QString className = name();
  // The text after the last "::" with its first letter lowered gives the object name:
  // "gridkit::widgets::GenNumber" becomes "genNumber". A name with no "::" is used whole.
  QString objectName = className.section(QStringLiteral("::"), -1);
  objectName[0] = objectName[0].toLower();
  // The controls' texts are data, not words to translate: uic sets a
  // translatable text in retranslateUi, after every other property, which
  // would give GenNumber's Formatstr after its Value, out of the control's
  // loading order.
  // Designer's element names for per-property settings, spelt from their
  // parts: "string property ..." and the list that holds them.
  const QString element =
      QStringLiteral("property") + QStringLiteral("spe") + QStringLiteral("cification");
  QString texts;
  // Starting at propertyOffset covers only the properties the control's own class declares, not
  // those inherited from QWidget. Of these, only QString properties get a notr entry.
  for (int i = entry_.meta->propertyOffset(); i < entry_.meta->propertyCount(); ++i) {
    const QMetaProperty property = entry_.meta->property(i);
    if (property.metaType() != QMetaType::fromType<QString>()) continue;
    texts += QStringLiteral("<string%1 name=\"%2\" notr=\"true\" type=\"singleline\"/>")
                 .arg(element, QString::fromLatin1(property.name()));
  }
  // %4 appears twice, as the opening and closing tags of the list, and %3 inserts the per-property
  // elements built above.
  return QStringLiteral(
             "<ui language=\"c++\"><widget class=\"%1\" name=\"%2\"/><customwidgets>"
             "<customwidget><class>%1</class><%4s>%3</%4s>"
             "</customwidget></customwidgets></ui>")
      .arg(className, objectName, texts, element);
}

ControlCollection::ControlCollection(QObject* parent) : QObject(parent) {
  // The collection owns the plugins; the raw pointers that customWidgets hands out stay valid only
  // as long as the collection exists.
  for (const ControlEntry& entry : kEntries)
    plugins_.push_back(std::make_unique<ControlPlugin>(entry));
}

ControlCollection::~ControlCollection() = default;

QList<QDesignerCustomWidgetInterface*> ControlCollection::customWidgets() const {
  QList<QDesignerCustomWidgetInterface*> list;
  for (const auto& plugin : plugins_)
    list.append(plugin.get());
  return list;
}

}  // namespace gridkit::widgets::designer
