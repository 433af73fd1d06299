// SPDX-License-Identifier: MIT
// Any text as the person's script in the lookup's dialog: the script parses
// or is refused, and a parsed one plays to its end on a small list without
// a crash, whatever it types, clicks, focuses or closes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gridkit/host/error.h"
#include "gridkit/host/testing/headless_window.h"
#include "gridkit/host/testing/memory_record_set.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/lookup/class1.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace gridkit;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<host::WindowAction> script;
  try {
    script = host::ParseWindowScript(text);
  } catch (const host::Error&) {
    return 0;
  }
  host::MemoryRecordSet set({{"code", host::ado::adVarWChar, 6},
                             {"name", host::ado::adVarWChar, 20},
                             {"balance", host::ado::adDouble, 8}});
  set.AddRow({" A1 ", "ALPHA", 22.0});
  set.AddRow({"AB1", "BRAVO", 12.5});
  set.AddRow({"B1", host::Null{}, host::Null{}});
  host::ScriptedMessageBox messages;
  host::HeadlessWindowToolkit toolkit(messages);
  toolkit.setScript(std::move(script));
  lookup::Lookup lookup(toolkit);
  try {
    (void)lookup.genviewfill(set,
                             {.Retfldno2 = 2, .Retfldno3 = 3, .Settextno1 = 1, .Settextno2 = 3});
  } catch (const host::Error&) {
  }
  return 0;
}
