// SPDX-License-Identifier: MIT
// Each control widget's Qt face, checked against the control's own property
// table and event list, so that a property or event added to a control
// later cannot be left off its widget: every property reachable by name is
// a Q_PROPERTY of that name, of the Qt type of its kind, writable with the
// setter uic calls exactly when the control lets the host set it, designable
// when loading reads it, declared in loading order, and holding the
// control's default; every event is a signal of its name with the event's
// arguments as non-const references.

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaProperty>
#include <QWidget>
#include <string>
#include <type_traits>
#include <vector>

#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/widgets/feskadel.h"
#include "gridkit/widgets/gennumber.h"
#include "gridkit/widgets/gorlunde.h"
#include "gridkit/widgets/mcontrol.h"
#include "gridkit/widgets/mirvalo.h"
#include "gridkit/widgets/number.h"
#include "support/property_table_check.h"

namespace gridkit::widgets {
namespace {

// Calls visit with std::type_identity<Q> for the Qt type of a kind.
template <class Visit>
auto WithQtTypeOf(host::PropertyKind kind, Visit&& visit) {
  switch (kind) {
    case host::PropertyKind::Boolean:
      return visit(std::type_identity<bool>{});
    // Qt Designer edits no short property.
    case host::PropertyKind::Integer:
    case host::PropertyKind::Long:
      return visit(std::type_identity<int>{});
    case host::PropertyKind::Single:
    case host::PropertyKind::Double:
      return visit(std::type_identity<double>{});
    case host::PropertyKind::Color:
      return visit(std::type_identity<QColor>{});
    case host::PropertyKind::Text:
      return visit(std::type_identity<QString>{});
    case host::PropertyKind::Font:
      return visit(std::type_identity<QFont>{});
    case host::PropertyKind::Picture:
      return visit(std::type_identity<QPixmap>{});
    case host::PropertyKind::Variant:
      break;
  }
  return visit(std::type_identity<QVariant>{});
}

QMetaType QtTypeOf(host::PropertyKind kind) {
  return WithQtTypeOf(
      kind, [](auto type) { return QMetaType::fromType<typename decltype(type)::type>(); });
}

// The control's value as its widget's Qt property shows it.
QVariant AsQt(host::PropertyKind kind, const host::PropertyValue& value, const QWidget& widget) {
  return WithQtTypeOf(kind, [&](auto type) {
    return QVariant::fromValue(QtProperty<typename decltype(type)::type>::From(value, widget));
  });
}

// Pixmaps have no equality of their own: their images compare.
QVariant Comparable(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<QPixmap>()) return value.value<QPixmap>().toImage();
  return value;
}

// "set" and the name with its first letter capitalised: what uic calls.
QByteArray SetterOf(std::string_view name) {
  QByteArray setter = "set" + QByteArray(name.data(), static_cast<qsizetype>(name.size()));
  setter[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(setter[3])));
  return setter;
}

template <class Widget>
class QtFaceTest : public ::testing::Test {
 protected:
  using Hosted = typename Widget::Hosted;
  QtFaceTest() : form(&window, messages), widget(new Widget(&window)) {}

  const QMetaObject& Meta() const { return Widget::staticMetaObject; }

  // The controls' message boxes (mcontrol's Float notice) are answered.
  host::ScriptedMessageBox messages;
  QWidget window;
  qtwidgets::QtForm form;
  Widget* widget;
};

using Widgets = ::testing::Types<Feskadel, Gorlunde, Number, mcontrol, GenNumber, Mirvalo>;
TYPED_TEST_SUITE(QtFaceTest, Widgets);

TYPED_TEST(QtFaceTest, EveryPropertyIsAQtPropertyOfItsNameAndType) {
  using Hosted = typename TestFixture::Hosted;
  const auto& table = Hosted::Properties();
  const QMetaObject& meta = this->Meta();
  for (const auto& row : table.Rows()) {
    if (!row.ByName()) continue;
    const std::string name(row.Name());
    SCOPED_TRACE(name);
    const int index = meta.indexOfProperty(name.c_str());
    ASSERT_GE(index, meta.propertyOffset());
    const QMetaProperty property = meta.property(index);
    EXPECT_EQ(property.metaType(), QtTypeOf(row.kind));
    EXPECT_EQ(property.isWritable(), !row.ReadOnly());
    EXPECT_EQ(property.isDesignable(), table.Loaded(row) && !row.ReadOnly());
    if (!row.ReadOnly()) {
      const QByteArray setter = SetterOf(name) + "(" + QtTypeOf(row.kind).name() + ")";
      EXPECT_GE(meta.indexOfMethod(QMetaObject::normalizedSignature(setter)), 0) << setter.data();
    }
    if (row.kind == host::PropertyKind::Color) {
      const int raw = meta.indexOfProperty(("Ole" + name).c_str());
      ASSERT_GE(raw, 0);
      EXPECT_EQ(meta.property(raw).metaType(), QMetaType::fromType<uint>());
    }
  }
}

// Every Qt property reads what the control's table reads: new, with its
// defaults, and once each property was set through Qt.
template <class Widget>
void ExpectReadsAsTheTable(Widget& widget) {
  for (const auto& row : Widget::Hosted::Properties().Rows()) {
    if (!row.ByName()) continue;
    const std::string name(row.Name());
    EXPECT_EQ(Comparable(widget.property(name.c_str())),
              Comparable(AsQt(row.kind, row.get(widget.control()), widget)))
        << name;
    if (row.kind == host::PropertyKind::Color) {
      EXPECT_EQ(widget.property(("Ole" + name).c_str()).toUInt(),
                host::ToColor(row.get(widget.control())))
          << name;
    }
  }
}

TYPED_TEST(QtFaceTest, EachSetterIsTheTablesSetAndEachGetterItsGet) {
  using Hosted = typename TestFixture::Hosted;
  ExpectReadsAsTheTable(*this->widget);
  // Each writable property set through Qt leaves the control as the same
  // value set through the table leaves a twin: the same saved state, or
  // the same error.
  int n = 0;
  for (const auto& row : Hosted::Properties().Rows()) {
    if (!row.ByName() || row.ReadOnly()) continue;
    const std::string name(row.Name());
    SCOPED_TRACE(name);
    auto* viaQt = new TypeParam(&this->window, Placement{.name = "Qt" + std::to_string(++n)});
    auto* viaTable = new TypeParam(&this->window, Placement{.name = "Table" + std::to_string(n)});
    const host::PropertyValue other = test_support::OtherValue(row.kind, row.get(viaQt->control()));
    bool qtFailed = false;
    QObject::connect(viaQt, &ControlWidgetBase::errorRaised, [&] { qtFailed = true; });
    EXPECT_TRUE(viaQt->setProperty(name.c_str(), AsQt(row.kind, other, *viaQt)));
    bool tableFailed = false;
    try {
      row.set(viaTable->control(), other);
    } catch (const host::Error&) {
      tableFailed = true;
    }
    EXPECT_EQ(qtFailed, tableFailed);
    EXPECT_EQ(viaQt->saveProperties(), viaTable->saveProperties());
    ExpectReadsAsTheTable(*viaQt);
  }
}

TYPED_TEST(QtFaceTest, ItsOwnPropertiesAreTheControlsAndInLoadingOrder) {
  using Hosted = typename TestFixture::Hosted;
  const auto& table = Hosted::Properties();
  const QMetaObject& meta = this->Meta();
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QString name = QString::fromLatin1(meta.property(i).name());
    const QString own = name.startsWith("Ole") ? name.mid(3) : name;
    EXPECT_TRUE(table.Find(own.toStdString())) << name.toStdString();
  }
  int last = -1;
  for (auto id : table.LoadOrder()) {
    const auto& row = table[id];
    if (!row.ByName()) continue;
    const int index = meta.indexOfProperty(std::string(row.Name()).c_str());
    EXPECT_GT(index, last) << row.Name();
    last = index;
  }
}

// The signal's parameter type for an event's argument.
template <class T>
const char* QtArgumentOf() {
  if constexpr (std::is_same_v<T, int16_t&>) return "short&";
  if constexpr (std::is_same_v<T, float&>) return "float&";
  if constexpr (std::is_same_v<T, bool&>) return "bool&";
  if constexpr (std::is_same_v<T, host::PropertyBag&>) return "QVariantMap&";
  return "?";
}

template <class... Args>
QByteArray SignatureOf(std::string_view name, const std::function<void(Args...)>&) {
  QByteArray signature(name.data(), static_cast<qsizetype>(name.size()));
  signature += "(";
  const char* arguments[] = {QtArgumentOf<Args>()..., ""};
  for (size_t i = 0; i < sizeof...(Args); ++i)
    signature += QByteArray(i ? "," : "") + arguments[i];
  return QMetaObject::normalizedSignature(signature + ")");
}

TYPED_TEST(QtFaceTest, EveryEventIsASignalWithItsArguments) {
  using Hosted = typename TestFixture::Hosted;
  const QMetaObject& meta = this->Meta();
  typename Hosted::Events events;
  std::vector<QByteArray> expected;
  Hosted::ForEachEvent(events, [&](std::string_view name, const auto& handler) {
    expected.push_back(SignatureOf(name, handler));
  });
  for (const QByteArray& signature : expected) {
    const int index = meta.indexOfSignal(signature);
    ASSERT_GE(index, 0) << signature.data();
    EXPECT_EQ(meta.method(index).methodType(), QMetaMethod::Signal);
  }
}

}  // namespace
}  // namespace gridkit::widgets
