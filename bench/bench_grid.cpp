#include "bench_grid.h"

#include <cstdio>

namespace gridkit::bench {

Kind KindOf(int32_t col) {
  return static_cast<Kind>(col % 4);
}

std::string CellText(int32_t row, int32_t col) {
  switch (KindOf(col)) {
    case Kind::Whole:
      return std::to_string((row * 7919 + col) % 100000);
    case Kind::Amount: {
      char text[32];
      std::snprintf(text, sizeof text, "%d.%02d", (row * 31 + col) % 10000, row % 100);
      return text;
    }
    case Kind::Date:
      return std::to_string(1 + row % 28) + "/" + std::to_string(1 + (row / 28) % 12) + "/" +
             std::to_string(2000 + row % 25);
    case Kind::Text:
      break;
  }
  return "Item " + std::to_string(row) + "-" + std::to_string(col);
}

BenchGrid::BenchGrid() {
  for (int32_t c = 0; c < kCols; ++c) {
    grid.setTextMatrix(0, c, "Column " + std::to_string(c + 1));
    for (int32_t r = 1; r <= kRows; ++r) {
      std::string text = CellText(r, c);
      textBytes += text.size();
      grid.setTextMatrix(r, c, text);
    }
  }
  for (int32_t r = 1; r <= kRows; r += 50)
    grid.CellAt(r, 0).bold = true;
}

BenchGrid& Grid() {
  static BenchGrid grid;
  return grid;
}

}  // namespace gridkit::bench
