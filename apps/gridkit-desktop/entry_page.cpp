// SPDX-License-Identifier: MIT
#include "entry_page.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

#include "field_size.h"
#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/text/number_text.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"

namespace gridkit::desktop {

namespace {

// The properties the form's designer gave each field.
host::PropertyBag QuantityDesign() {
  host::PropertyBag bag;
  // Each design writes a property's name, then its saved value, then a second value of the same
  // type; the Text entries below pair an empty string with "Text1".
  bag.WriteProperty("DecimalPlace", int16_t{2}, int16_t{0});
  bag.WriteProperty("MaxLength", int32_t{8}, int32_t{0});
  return bag;
}

host::PropertyBag CodeDesign() {
  host::PropertyBag bag;
  bag.WriteProperty("number_type", static_cast<int16_t>(entry::numtype::AlphaNumeric), int16_t{0});
  bag.WriteProperty("MaxLength", int32_t{6}, int32_t{0});
  bag.WriteProperty("lostmode", static_cast<int16_t>(entry::lostt::Send_Tab), int16_t{0});
  bag.WriteProperty("Text", std::string(), std::string("Text1"));
  return bag;
}

host::PropertyBag PriceDesign() {
  host::PropertyBag bag;
  bag.WriteProperty("Dec", int16_t{2}, int16_t{0});
  bag.WriteProperty("number_type", static_cast<int16_t>(entry::numtype::Float), int16_t{0});
  bag.WriteProperty("MaxLength", int32_t{9}, int32_t{0});
  bag.WriteProperty("Text", std::string(), std::string("Text1"));
  bag.WriteProperty("Alignment", int16_t{1}, int16_t{0});
  return bag;
}

template <class Control>
qtwidgets::ControlWidget<Control>* Placed(QWidget* parent, host::PropertyBag design,
                                          const std::string& name) {
  // The widget gets the page as its Qt parent, so the page deletes it; the caller keeps only the
  // raw pointer.
  auto* widget = new qtwidgets::ControlWidget<Control>(parent, design, name);
  SizeField(widget, 120);
  return widget;
}

}  // namespace

// Fields are built and added to the form in a fixed order, and that order is the order of the
// form's rows.
EntryPage::EntryPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QFormLayout(this);
  // Labels right-aligned against fields of one height, as a Qt form lays out.
  layout->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Fields keep their own size hint instead of stretching across the form's width.
  layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  quantity_ = Placed<entry::Number>(this, QuantityDesign(), "Quantity");
  quantityValue_ = new QLabel(this);
  quantityValue_->setObjectName("QuantityValue");
  // The quantity and its value label share one form row; the trailing stretch takes the spare
  // width, so the label stays beside the box.
  auto* quantityRow = new QHBoxLayout;
  quantityRow->addWidget(quantity_);
  quantityRow->addWidget(quantityValue_);
  quantityRow->addStretch(1);
  layout->addRow("Quantity:", quantityRow);
  code_ = Placed<entry::mcontrol>(this, CodeDesign(), "Code");
  layout->addRow("Product code:", code_);
  price_ = Placed<entry::mcontrol>(this, PriceDesign(), "Price");
  layout->addRow("Unit price:", price_);
  // Discount and weight are built without a design bag; discount is sized the same way Placed
  // sizes the other fields.
  discount_ = new qtwidgets::ControlWidget<entry::Gorlunde>(this, "Discount");
  SizeField(discount_, 120);
  layout->addRow("Discount:", discount_);
  weight_ = new qtwidgets::ControlWidget<entry::GenNumber>(this, "Weight");
  weight_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // The weight box takes the height of a default QLineEdit so its row lines up with the other
  // fields' rows.
  weight_->setFixedHeight(QLineEdit().sizeHint().height());
  // The format string and the size string are passed to the control unchanged.
  weight_->control().setFormatstr("0000.000");
  weight_->control().setSize("600,60,400");
  layout->addRow("Weight (kg):", weight_);
  // The quantity takes its value when the focus leaves it: the label is
  // brought up to date at each move of the focus.
  connect(qApp, &QApplication::focusChanged, this, [this] { ShowQuantityValue(); });
  // This first call fills the label before any focus change has happened.
  ShowQuantityValue();
}

void EntryPage::ShowQuantityValue() {
  // The label shows the control's Value, not its Text, so it changes only once the control has
  // taken a value.
  quantityValue_->setText("Value: " + qt::ToQString(host::ToText(quantity_->control().Value())));
}

// The returned pointer is owned by the page through Qt's parent; callers must not delete it.
qtwidgets::ControlHostWidget* EntryPage::Field(const std::string& name) const {
  if (name == "Quantity") return quantity_;
  if (name == "Code") return code_;
  if (name == "Price") return price_;
  if (name == "Discount") return discount_;
  if (name == "Weight") return weight_;
  return nullptr;
}

std::string EntryPage::Report(const std::string& name) const {
  if (name == "Quantity") {
    return "Quantity \"" + quantity_->control().Text() +
           "\" = " + host::ToText(quantity_->control().Value());
  }
  if (name == "Discount") {
    return "Discount \"" + discount_->control().Text() +
           "\" = " + host::ToText(discount_->control().Value());
  }
  if (name == "Weight") {
    return "Weight " + host::ToText(weight_->control().Value());
  }
  // Code and Price report only the box's text, quoted after the name, with no parsed value.
  const qtwidgets::ControlWidget<entry::mcontrol>* box = name == "Code" ? code_ : price_;
  return name + " \"" + box->control().text() + "\"";
}

}  // namespace gridkit::desktop
