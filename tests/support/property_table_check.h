// SPDX-License-Identifier: MIT
#pragma once
// Checks a control against its property table: a control given a value other
// than its default for every property a host can set, saved, loaded into a
// second control and saved again, keeps every property that loading reads;
// both saves write only the table's saved names, in its saving order; and
// every property the table reaches by name reads by name (in any case) as
// the table's get, and no other.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "gridkit/engine/form/form_engine.h"
#include "gridkit/host/control/property_table.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/host/text/characters.h"
#include "support/error_of.h"

namespace gridkit::test_support {

// A value of the property's kind that differs from the current one.
inline host::PropertyValue OtherValue(host::PropertyKind kind, const host::PropertyValue& now) {
  using host::PropertyKind;
  switch (kind) {
    case PropertyKind::Boolean:
      return !host::ToBool(now);
    case PropertyKind::Integer:
      return int16_t{host::ToInt16(now) == 1 ? int16_t{0} : int16_t{1}};
    case PropertyKind::Long:
      return int32_t{7};
    case PropertyKind::Single:
      return 3.5f;
    case PropertyKind::Double:
    case PropertyKind::Variant:
      return 42.0;
    case PropertyKind::Color:
      return host::OleColor{0x123456};
    case PropertyKind::Text:
      return std::string("7");
    case PropertyKind::Font: {
      host::StdFont font;
      font.Name = "Arial";
      font.Size = 12;
      font.Italic = true;
      return font;
    }
    case PropertyKind::Picture:
      return host::StdPicture{};
  }
  return now;
}

inline std::string Upper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), host::AsciiUpper);
  return upper;
}

template <class Control>
void CheckAgainstItsTable() {
  const host::PropertyTable<Control>& table = Control::Properties();
  host::ScriptedMessageBox messages;
  engine::FormEngine form{messages};
  form.setUserMode(true);
  Control& first = form.template PlaceNew<Control>("First");
  // A set that the control refuses (a width too narrow, say) is skipped.
  for (const auto& row : table.Rows()) {
    if (!row.ByName() || row.ReadOnly()) continue;
    (void)ErrorOf([&] { first.SetProperty(row.Name(), OtherValue(row.kind, row.get(first))); });
  }
  host::PropertyBag saved;
  first.WriteProperties(saved);

  host::PropertyBag bag = saved;
  Control& second = form.template PlaceSaved<Control>("Second", bag);
  host::PropertyBag again;
  second.WriteProperties(again);

  std::vector<std::string_view> saveOrder;
  for (auto id : table.SaveOrder())
    saveOrder.push_back(table[id].SavedName());
  for (const host::PropertyBag* written : {&saved, &again}) {
    auto next = saveOrder.begin();
    for (const auto& [name, value] : written->Entries()) {
      auto found = std::find(next, saveOrder.end(), name);
      EXPECT_NE(found, saveOrder.end())
          << name << " is not saved by the table, or out of its order";
      if (found != saveOrder.end()) next = found + 1;
    }
  }
  for (const auto& row : table.Rows()) {
    if (!table.Loaded(row)) continue;
    const std::string name(row.SavedName());
    EXPECT_EQ(saved.Has(name), again.Has(name)) << name;
    if (saved.Has(name)) {
      EXPECT_EQ(saved.ReadProperty(name, host::Nothing{}),
                again.ReadProperty(name, host::Nothing{}))
          << name << " changed on its way through loading";
    }
  }
  for (const auto& row : table.Rows()) {
    const std::string upper = Upper(row.Name());
    if (!row.ByName()) {
      EXPECT_NE(ErrorOf([&] { (void)second.GetProperty(upper); }), 0)
          << row.Name() << " is saved state only";
      continue;
    }
    EXPECT_EQ(second.GetProperty(upper), row.get(second)) << row.Name();
    if (row.ReadOnly()) {
      EXPECT_EQ(ErrorOf([&] { second.SetProperty(row.Name(), row.get(second)); }),
                host::err::kSetNotSupported)
          << row.Name();
    }
  }
}

}  // namespace gridkit::test_support
