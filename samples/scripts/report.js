// SPDX-License-Identifier: MIT
// A report on the built-in PDF printer, with named options; LngFontSize
// comes back as the size the report was printed in:
//   gridkit script samples/scripts/report.js --pdf sales.pdf
var grid = Grid.fromJson("samples/sales.json");
var p = CreateObject("Brisolet.Caldrino");
p.Fgrid = grid;
p.ActFrm = HostForm;
var result = p.PrintFromFlexGrid("PDF", {
  LineBetnCol: true,
  PageHead1: "Sales",
  PageHead2: "December 2026",
  CompanyName: "Vorlix Trading",
  TotalDiffBy: p.HBold,        // the class's enumerations read as constants
  TotalCol: 0,
  TotalDiffOn: p.GBoth
});
print(result || "printed");
try {
  p.PrintFromGrid("PDF");
} catch (e) {
  print("error " + e.number + ": " + e.description);
}
