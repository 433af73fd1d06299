// SPDX-License-Identifier: MIT
#pragma once
// The lookup: genviewfill turns an open record set into a modal pick-list
// and returns the picked row's answer ("0" for an empty list or a cancel).
//
// Lookup is the component's state: its one dialog (made on first use and
// kept), the answer retstr that survives between calls, and the toolkit
// they live in. Class1 calls the process's one Lookup, made on first use
// with the toolkit the host gave; a host may also call genviewfill through
// an instance of its own Class1.

#include <memory>
#include <string>

#include "gridkit/host/recordset/record_set.h"
#include "gridkit/host/window/window_toolkit.h"
#include "gridkit/kestrova_export.h"
#include "gridkit/lookup/frmdll.h"
#include "gridkit/lookup/genviewfill_options.h"

namespace gridkit::lookup {

/// A lookup of its own: its dialog in the toolkit given and its answer, apart from the process's
/// one (Class1).
class GRIDKIT_KESTROVA_EXPORT Lookup {
 public:
  /// A lookup whose dialog is made in toolkit on first use.
  explicit Lookup(host::WindowToolkit& toolkit);
  Lookup(const Lookup&) = delete;
  Lookup& operator=(const Lookup&) = delete;

  /// Errors of the record set, the grid and the window reach the caller; a
  /// column number beyond the record set's fields raises "Subscript out of
  /// range" (9) before anything changes, and a list of more than 32,766
  /// records raises "Overflow" (6) once that many rows are filled.
  std::string genviewfill(host::RecordSet& vrst, const GenViewFillOptions& options = {});

  /// The answer of the last call, kept between calls.
  const std::string& retstr() const { return retstr_; }
  /// The toolkit the dialog is made in.
  host::WindowToolkit& Toolkit() const { return toolkit_; }
  /// The dialog, made on first use.
  frmdll& Dialog();

 private:
  host::WindowToolkit& toolkit_;
  std::string retstr_;
  std::unique_ptr<frmdll> dialog_;
};

/// The process's lookup, as the platform's global class: one dialog and one answer for the whole
/// process.
class GRIDKIT_KESTROVA_EXPORT Class1 {
 public:
  /// The toolkit of the process's lookup. Only the first toolkit given is
  /// taken; false when the lookup has one already.
  static bool UseToolkit(host::WindowToolkit& toolkit);
  /// Raises "Object variable or With block variable not set" (91) when no
  /// toolkit was given.
  static std::string genviewfill(host::RecordSet& vrst, const GenViewFillOptions& options = {});
  /// The process's lookup, null before the first toolkit was given.
  static Lookup* Process();
};

}  // namespace gridkit::lookup
