// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "gridkit/kestrova_export.h"

namespace gridkit::lookup {

/// What a caller may give genviewfill beside the record set. Column numbers
/// are 1-based; widths and places are twips. A number left at 0 (or below)
/// and an empty text mean "not given".
struct GRIDKIT_KESTROVA_EXPORT GenViewFillOptions {
  int16_t Retfldno = 0;    ///< the answer's column; the first when not given
  std::string frmcap{};    ///< the window's caption; empty when not given
  int32_t Gridwidth = 0;   ///< the window's width; the grid is made 30 narrower
  int32_t Gridleft = 0;    ///< the window's left edge
  int32_t Retfldno2 = 0;   ///< appended to the answer after "-"
  int32_t Retfldno3 = 0;   ///< appended after "\" (only with Retfldno2)
  int32_t Setwidcol1 = 0;  ///< a column whose width is Sizwidcol1
  /// Its width in twips.
  int32_t Sizwidcol1 = 0;
  int32_t Setwidcol2 = 0;  ///< a column whose width is Sizwidcol2
  /// Its width in twips.
  int32_t Sizwidcol2 = 0;
  int32_t Settextno1 = 0;  ///< the column of the first information line
  int32_t Settextno2 = 0;  ///< the column of the second (only with Settextno1)
  std::string Msgreq{};    ///< "Y" asks for the empty-list message
};

}  // namespace gridkit::lookup
