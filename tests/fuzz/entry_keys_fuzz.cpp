// SPDX-License-Identifier: MIT
// The entry boxes and the progress bar under any settings and any keys or
// counts: no crash, the number box keeps its shape and the bar stays within
// its label. The first bytes choose the control and its settings; each
// further byte is one key (or one count for the bar).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gridkit/engine/form/form_engine.h"
#include "gridkit/entry/gennumber/gennumber.h"
#include "gridkit/entry/gorlunde/gorlunde.h"
#include "gridkit/entry/mcontrol/mcontrol.h"
#include "gridkit/entry/number/number.h"
#include "gridkit/host/error.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/host/text/utf8.h"
#include "gridkit/progress/mirvalo.h"

namespace {

using gridkit::entry::GenNumber;
using gridkit::entry::Gorlunde;
using gridkit::entry::mcontrol;
using gridkit::entry::Number;
using gridkit::progress::Mirvalo;

// Each byte from index 3 on picks a key by modulo 21. The table mixes digits, a point, letters, a
// sign, a space and braced editing keys. "é" is two bytes in UTF-8.
constexpr const char* kKeys[] = {"0",      "1",      "5",       "9",      ".",     "a",
                                 "-",      " ",      "{ENTER}", "{TAB}",  "{BS}",  "{DEL}",
                                 "{INS}",  "{LEFT}", "{RIGHT}", "{HOME}", "{END}", "+{LEFT}",
                                 "+{END}", "Z",      "é"};
// The count is derived from the array, so adding a key needs no other change.
constexpr size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];

// Counts '.' bytes. The caller only compares counts before and after a key to catch a lost decimal
// point.
size_t Points(const std::string& text) {
  size_t points = 0;
  for (char c : text)
    points += c == '.' ? 1 : 0;
  return points;
}

// Byte 0 gives MaxLength 0–11, byte 1 gives 0–5 decimal places, and byte 2 gives a start value
// from -10 to 255/8 - 10 = 21.875. A setter that raises a kit Error is skipped, so typing runs
// with whatever settings took.
void PlayNumber(gridkit::engine::FormEngine& form, const uint8_t* data, size_t size) {
  Number& number = form.PlaceNew<Number>("Box");
  form.PlaceTextBox("Next");
  try {
    number.setMaxLength(data[0] % 12);
    number.setDecimalPlace(static_cast<int16_t>(data[1] % 6));
    number.setValue(static_cast<double>(data[2]) / 8 - 10);
  } catch (const gridkit::host::Error&) {
  }
  form.FocusControl("Box");
  // Keys start at byte 3, which also chose the control, so that byte is both the selector and the
  // first key.
  for (size_t i = 3; i < size; ++i) {
    const std::string before = number.NumText().Text();
    form.Type(kKeys[data[i] % kKeyCount]);
    const std::string after = number.NumText().Text();
    const auto limit = static_cast<size_t>(number.MaxLength());
    // Typing never makes the field longer than it may be, nor takes its point.
    if (gridkit::host::CharCount(before) <= limit && gridkit::host::CharCount(after) > limit) {
      std::abort();
    }
    // This holds only when decimals are configured: a point that was there must survive the key.
    if (number.DecimalPlace() > 0 && Points(before) > 0 && Points(after) == 0) std::abort();
  }
}

// The settings arrive as saved properties rather than setters: number_type 0–4, Dec 0–4, MaxLength
// 0–9, and lostmode 0 or 1 from byte 0's top bit. Here only a crash counts as failure.
void PlayTypedBox(gridkit::engine::FormEngine& form, const uint8_t* data, size_t size) {
  gridkit::host::PropertyBag bag;
  bag.WriteProperty("number_type", static_cast<int16_t>(data[0] % 5), int16_t{-1});
  bag.WriteProperty("Dec", static_cast<int16_t>(data[1] % 5), int16_t{-1});
  bag.WriteProperty("MaxLength", static_cast<int32_t>(data[2] % 10), int32_t{-1});
  bag.WriteProperty("lostmode", static_cast<int16_t>(data[0] / 128), int16_t{-1});
  bag.WriteProperty("Text", std::string(), std::string("Text1"));
  form.PlaceSaved<mcontrol>("Box", bag);
  form.PlaceTextBox("Next");
  form.FocusControl("Box");
  for (size_t i = 3; i < size; ++i)
    form.Type(kKeys[data[i] % kKeyCount]);
}

// Byte 0 picks one of six patterns, the empty one included. Byte 1, read as a signed byte, gives a
// value from -128/7 ≈ -18.29 to 127/7 ≈ 18.14.
void PlaySplitBox(gridkit::engine::FormEngine& form, const uint8_t* data, size_t size) {
  GenNumber& number = form.PlaceNew<GenNumber>("Box");
  form.PlaceTextBox("Next");
  const char* patterns[] = {"00000.00", "000", ".00", "0.0", "", "00.0000"};
  try {
    number.setFormatstr(patterns[data[0] % 6]);
    number.setValue(static_cast<double>(static_cast<int8_t>(data[1])) / 7);
  } catch (const gridkit::host::Error&) {
  }
  form.FocusControl("Box");
  for (size_t i = 3; i < size; ++i)
    form.Type(kKeys[data[i] % kKeyCount]);
  // Moving focus away at the end makes the box's losing-focus handling run on whatever text the
  // keys left.
  form.FocusControl("Next");
}

// Byte 0 gives MaxLength 0–7, then the keys play as for the other boxes.
void PlaySecondDecimalBox(gridkit::engine::FormEngine& form, const uint8_t* data, size_t size) {
  Gorlunde& box = form.PlaceNew<Gorlunde>("Box");
  form.PlaceTextBox("Next");
  box.setMaxLength(data[0] % 8);
  form.FocusControl("Box");
  for (size_t i = 3; i < size; ++i)
    form.Type(kKeys[data[i] % kKeyCount]);
}

// From byte 3, bytes go in pairs: the first picks Max, Value or the surface width by modulo 3, and
// the second is a signed count from -128 to 127. A width of up to 255 * 20 = 5100 is used.
void PlayBar(gridkit::engine::FormEngine& form, const uint8_t* data, size_t size) {
  Mirvalo& bar = form.PlaceNew<Mirvalo>("Bar");
  for (size_t i = 3; i + 1 < size; i += 2) {
    const int32_t count = static_cast<int8_t>(data[i + 1]);
    try {
      if (data[i] % 3 == 0) bar.setMax(count);
      if (data[i] % 3 == 1) bar.setValue(count);
      if (data[i] % 3 == 2) form.SiteNamed("Bar")->Surface().setWidth(data[i + 1] * 20);
    } catch (const gridkit::host::Error&) {
    }
    // With Max 0 (set, then failed) no geometry runs, so the bar keeps its
    // last width; every other state fits the bar in its label.
    if (bar.Max() != 0 && bar.Sp().Width() > bar.lbl().Width()) std::abort();
    // After every step, rejected or not, the value may not exceed Max.
    if (bar.Value() > bar.Max()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Bytes 0–3 are read unconditionally, so shorter inputs are dropped. The upper bound keeps each
  // run to at most 397 keys.
  if (size < 4 || size > 400) return 0;
  gridkit::host::ScriptedMessageBox messages;
  gridkit::engine::FormEngine form(messages);
  // Byte 3 modulo 5 picks the control. Both 4 and any other remainder fall to the bar.
  switch (data[3] % 5) {
    case 0:
      PlayNumber(form, data, size);
      break;
    case 1:
      PlayTypedBox(form, data, size);
      break;
    case 2:
      PlaySplitBox(form, data, size);
      break;
    case 3:
      PlaySecondDecimalBox(form, data, size);
      break;
    default:
      PlayBar(form, data, size);
      break;
  }
  return 0;
}
