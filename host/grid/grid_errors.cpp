// SPDX-License-Identifier: MIT
#include "gridkit/host/grid/grid_errors.h"

namespace gridkit::host {

// Each call builds a new Error with a fixed number and description, and FlexGridModel's CheckRow
// and CheckCol throw these.
Error InvalidRowValue() {
  return Error(30009, "Invalid Row value");
}
Error InvalidColValue() {
  return Error(30010, "Invalid Col value");
}
Error InvalidColumnIndex() {
  return Error(6147, "Invalid column index");
}
Error InvalidRowNumber() {
  return Error(6148, "Invalid row number");
}
Error IndexOutOfBounds() {
  return Error(35600, "Index out of bounds");
}

}  // namespace gridkit::host
