// SPDX-License-Identifier: MIT
#pragma once
// A sheet's rows in blocks, the most recently used few in memory and the
// others in a spill file, so that a sheet of a million rows costs the memory
// of a few thousand. A block is read back whole when any of its cells is
// reached again; changes to whole columns are kept as a list and applied to
// a block when it is next read, so that a spilled block is not read back for
// them until it is needed anyway.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gridkit/engine/spreadsheet/cell_style.h"
#include "gridkit/engine_export.h"
#include "gridkit/host/spreadsheet/typed_input.h"

namespace gridkit::host {
class SpillFile;
}

namespace gridkit::engine {

/// How many rows a sheet keeps in memory.
struct GRIDKIT_ENGINE_EXPORT SpillOptions {
  /// Rows a block holds, rounded up to a power of two.
  int32_t blockRows = 2048;
  /// Blocks kept in memory; the least recently used of the others goes to
  /// the spill file.
  int32_t residentBlocks = 2;
  /// Where the spill file is made; empty: the temporary folder (TMPDIR).
  std::string folder;
};

/// Whether a cell lies in a merged range, and where.
enum class MergeRole : uint8_t {
  None,     ///< in no merged range
  Anchor,   ///< the top-left cell of a range, the one that keeps a value
  Covered,  ///< any other cell of a range
};

/// One stored cell in twelve bytes: a number's bits, or a text's place in its
/// block's texts, then the style, the kind and the merge role packed together.
struct GRIDKIT_ENGINE_EXPORT StoredCell {
  /// The number's bits, or the text's offset and length.
  uint32_t word[2] = {0, 0};
  /// The style's id.
  uint32_t style : 24 = 0;
  /// A CellKind.
  uint32_t kind : 4 = 0;
  /// A MergeRole.
  uint32_t merge : 2 = 0;

  /// What the cell holds.
  host::CellKind Kind() const { return static_cast<host::CellKind>(kind); }
  /// Sets what the cell holds.
  void setKind(host::CellKind k) { kind = static_cast<uint32_t>(k); }
  /// The cell's place in merged ranges.
  MergeRole Merge() const { return static_cast<MergeRole>(merge); }
  /// Sets the cell's place in merged ranges.
  void setMerge(MergeRole role) { merge = static_cast<uint32_t>(role); }
  /// The number, date serial or Boolean the cell holds.
  double Number() const;
  /// Stores a number.
  void setNumber(double number);
};

/// The rows of one sheet. A reference or a text it hands out stays valid
/// until the next call that reaches another block.
class GRIDKIT_ENGINE_EXPORT RowStore {
 public:
  /// Rows whose styles are ids in styles, kept as the options say.
  RowStore(StyleTable& styles, SpillOptions options);
  ~RowStore();
  RowStore(const RowStore&) = delete;
  RowStore& operator=(const RowStore&) = delete;

  /// The number of rows, up to the last one that holds a cell.
  int32_t RowCount() const { return rowCount_; }
  /// The length of the longest row.
  int32_t LongestRow() const { return longest_; }
  /// The number of cells stored in a row (0 past the last row).
  int32_t RowLength(int32_t row) const;

  /// The cell, stored from now on; cells that come into being take their
  /// column's style from columnStyles (0 beyond it).
  StoredCell& At(int32_t row, int32_t col, const std::vector<uint32_t>& columnStyles) {
    // A walk reaches the cells of one row many times over.
    if (row == hotRow_ && col >= 1 && static_cast<size_t>(col) <= hotCells_->size()) {
      return (*hotCells_)[static_cast<size_t>(col) - 1];
    }
    return Reach(row, col, columnStyles);
  }
  /// The cell if it is stored, else null.
  const StoredCell* Find(int32_t row, int32_t col) const {
    if (row == hotRow_ && col >= 1 && static_cast<size_t>(col) <= hotCells_->size()) {
      return &(*hotCells_)[static_cast<size_t>(col) - 1];
    }
    if (row == readRow_ && col >= 1 && static_cast<size_t>(col) <= readCells_->size()) {
      return &(*readCells_)[static_cast<size_t>(col) - 1];
    }
    return Search(row, col);
  }
  /// The text of a text cell of the row.
  std::string_view TextOf(int32_t row, const StoredCell& cell) const;
  /// Makes the cell of the row, reached last through At, hold the text.
  void SetText(int32_t row, StoredCell& cell, std::string_view text);

  /// Changes one style property of every stored cell in the columns.
  void RestyleColumns(int32_t firstCol, int32_t lastCol, StyleProperty property, double number,
                      std::string_view text);

  /// Whether any block has gone to the spill file.
  bool Spilled() const { return spill_ != nullptr; }

 private:
  struct Restyle {
    int32_t firstCol;
    int32_t lastCol;
    StyleProperty property;
    double number;
    std::string text;
  };
  struct Block {
    std::vector<std::vector<StoredCell>> rows;
    std::string texts;
    bool resident = false;
    bool dirty = false;   ///< changed since it was last spilled
    size_t restyled = 0;  ///< restyles applied in memory
    bool inFile = false;
    uint64_t offset = 0;
    uint64_t bytes = 0;
    size_t fileRestyled = 0;  ///< restyles applied to the file's copy
  };

  StoredCell& Reach(int32_t row, int32_t col, const std::vector<uint32_t>& columnStyles);
  const StoredCell* Search(int32_t row, int32_t col) const;
  size_t BlockOf(int32_t row) const { return static_cast<size_t>(row - 1) >> blockShift_; }
  size_t RowsIn(size_t index) const;
  Block& Resident(size_t index) const;
  void Load(Block& block) const;
  void Evict(size_t index) const;
  void CatchUp(Block& block) const;
  void ApplyRestyle(Block& block, const Restyle& restyle) const;

  StyleTable& styles_;
  SpillOptions options_;
  int blockShift_ = 0;
  int32_t rowCount_ = 0;
  int32_t longest_ = 0;
  std::vector<Restyle> restyles_;
  mutable std::vector<Block> blocks_;
  mutable std::vector<size_t> resident_;  ///< most recently used first
  mutable std::unique_ptr<host::SpillFile> spill_;
  mutable std::string buffer_;
  mutable std::vector<uint32_t> remap_;
  /// The row At reached last, in a block marked changed; forgotten whenever
  /// a block is read or written or the rows grow.
  mutable int32_t hotRow_ = 0;
  mutable std::vector<StoredCell>* hotCells_ = nullptr;
  /// The row Find reached last, likewise; a save reads a row cell by cell.
  mutable int32_t readRow_ = 0;
  mutable const std::vector<StoredCell>* readCells_ = nullptr;
};

}  // namespace gridkit::engine
