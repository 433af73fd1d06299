// SPDX-License-Identifier: MIT
#include "gridkit/lookup/frmdll.h"

namespace gridkit::lookup {

namespace {
host::ConstituentDesign Placed(host::ConstituentKind kind, const char* name, int32_t left,
                               int32_t top, int32_t width, int32_t height) {
  host::ConstituentDesign design;
  design.kind = kind;
  design.name = name;
  design.left = left;
  design.top = top;
  design.width = width;
  design.height = height;
  return design;
}
}  // namespace

host::WindowDesign frmdll::Design() {
  using host::ConstituentKind;
  // The grid and both information lines share this font.
  const host::StdFont lineFont{"Times New Roman", 9.75, true};
  host::WindowDesign design;
  design.caption = "Type or select the record you want";
  design.left = 2400;
  design.top = 1800;
  design.width = 7725;
  design.height = 3780;

  design.constituents.push_back(Placed(ConstituentKind::TextBox, "txtdata", 75, 45, 1635, 360));
  auto label1 = Placed(ConstituentKind::Label, "Label1", 1785, 120, 1110, 240);
  label1.caption = "Search String :";
  design.constituents.push_back(label1);
  design.constituents.push_back(Placed(ConstituentKind::TextBox, "txtfind", 2925, 60, 4755, 360));
  // The grid spans the design's full width of 7725, starting 30 twips left of the client edge.
  auto grid = Placed(ConstituentKind::FlexGrid, "genview", -30, 495, 7725, 3255);
  grid.font = lineFont;
  // The single fixed row is the header row, which genviewfill fills with the capitalised field
  // names.
  grid.fixedRows = 1;
  design.constituents.push_back(grid);
  // The information lines lie below the designed client area: they come
  // into view when the window grows.
  for (auto [name, left] : {std::pair{"lbstext", 90}, {"lbstext2", 3900}}) {
    // The lines start at zero size and autoSize grows them to fit the caption that
    // ShowInformationLines sets. Their top of 3870 shows once that method raises the window's
    // height to 4575.
    auto line = Placed(ConstituentKind::Label, name, left, 3870, 0, 0);
    line.font = lineFont;
    line.autoSize = true;
    design.constituents.push_back(line);
  }
  return design;
}

}  // namespace gridkit::lookup
