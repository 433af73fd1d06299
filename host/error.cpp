// SPDX-License-Identifier: MIT
#include "gridkit/host/error.h"

#include <array>
#include <utility>

namespace gridkit::host {

namespace {

// One row of the standard table: an error number and its platform text.
struct StandardEntry {
  int32_t number;
  const char* text;
};

// Searched front to back by StandardErrorText, so the first row with a number wins; the rows need
// not be sorted, and 440 after 450 is harmless.
constexpr std::array kStandardErrors{
    StandardEntry{3, "Return without GoSub"},
    StandardEntry{5, "Invalid procedure call or argument"},
    StandardEntry{6, "Overflow"},
    StandardEntry{7, "Out of memory"},
    StandardEntry{9, "Subscript out of range"},
    StandardEntry{10, "This array is fixed or temporarily locked"},
    StandardEntry{11, "Division by zero"},
    StandardEntry{13, "Type mismatch"},
    StandardEntry{28, "Out of stack space"},
    StandardEntry{51, "Internal error"},
    StandardEntry{52, "Bad file name or number"},
    StandardEntry{53, "File not found"},
    StandardEntry{55, "File already open"},
    StandardEntry{57, "Device I/O error"},
    StandardEntry{58, "File already exists"},
    StandardEntry{61, "Disk full"},
    StandardEntry{62, "Input past end of file"},
    StandardEntry{70, "Permission denied"},
    StandardEntry{75, "Path/File access error"},
    StandardEntry{76, "Path not found"},
    StandardEntry{91, "Object variable or With block variable not set"},
    StandardEntry{94, "Invalid use of Null"},
    StandardEntry{380, "Invalid property value"},
    StandardEntry{381, "Invalid property array index"},
    StandardEntry{382, "Set not supported at runtime"},
    StandardEntry{383, "Set not supported (read-only property)"},
    StandardEntry{387, "Set not permitted"},
    StandardEntry{393, "Get not supported at runtime"},
    StandardEntry{394, "Get not supported (write-only property)"},
    StandardEntry{424, "Object required"},
    StandardEntry{429, "ActiveX component can't create object"},
    StandardEntry{438, "Object doesn't support this property or method"},
    StandardEntry{448, "Named argument not found"},
    StandardEntry{449, "Argument not optional"},
    StandardEntry{450, "Wrong number of arguments or invalid property assignment"},
    StandardEntry{440, "Automation error"},
    StandardEntry{482, "Printer error"},
    StandardEntry{484,
                  "Problem getting printer information. Make sure the printer is set up correctly"},
    StandardEntry{1004, "Application-defined or object-defined error"},
};

}  // namespace

// The base runtime_error is always built before the members, so what() gets its copy of
// description before description_ takes the string by move.
Error::Error(int32_t number, std::string description, std::string source, std::string helpFile)
    : std::runtime_error(description),
      number_(number),
      description_(std::move(description)),
      source_(std::move(source)),
      helpFile_(std::move(helpFile)) {}

// Looks the number up in the table, so Standard(438) carries "Object doesn't support this property
// or method"; the help file stays empty.
Error Error::Standard(int32_t number, std::string source) {
  return Error(number, StandardErrorText(number), std::move(source));
}

// A linear scan of the fixed table that returns a copy of the first matching text.
std::string StandardErrorText(int32_t number) {
  for (const auto& entry : kStandardErrors) {
    if (entry.number == number) return entry.text;
  }
  // A number the table lacks, such as 0 or 2000, gets the text of 1004, while the Error built from
  // it keeps its own number.
  return "Application-defined or object-defined error";
}

}  // namespace gridkit::host
