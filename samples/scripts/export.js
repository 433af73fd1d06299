// SPDX-License-Identifier: MIT
// An export, as a host written in JavaScript drives it:
//   gridkit script samples/scripts/export.js --out sales.xlsx
var grid = Grid.fromJson("samples/sales.json");      // a flexible grid of the script host
var x = CreateObject("Pormanta.ExcelPosting");
x.argFG = grid;
x.FlexGridToExcel("Sales by region", "December 2026");   // optional arguments may be left out
print("exported " + grid.Rows + " rows");
