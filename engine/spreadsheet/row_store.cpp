// SPDX-License-Identifier: MIT
#include "gridkit/engine/spreadsheet/row_store.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "gridkit/host/error.h"
#include "gridkit/host/file/spill_file.h"

namespace gridkit::engine {

namespace {

// Marks entries of remap_ that have not been computed yet.
constexpr uint32_t kNoStyle = UINT32_MAX;

void Put(std::string& out, const void* data, size_t size) {
  out.append(static_cast<const char*>(data), size);
}

// Copies sizeof(T) raw bytes starting at at and moves at past them; reads must follow the order in
// which Evict wrote.
template <class T>
T Take(const std::string& in, size_t& at) {
  T value;
  std::memcpy(&value, in.data() + at, sizeof value);
  at += sizeof value;
  return value;
}

}  // namespace

double StoredCell::Number() const {
  double number;
  // A number is kept bit for bit in word; a text cell uses word[0] and word[1] as offset and
  // length instead.
  std::memcpy(&number, word, sizeof number);
  return number;
}

void StoredCell::setNumber(double number) {
  std::memcpy(word, &number, sizeof number);
}

RowStore::RowStore(StyleTable& styles, SpillOptions options)
    : styles_(styles), options_(std::move(options)) {
  // blockRows is rounded up to a power of two: 1000 becomes 1024, a shift of 10, so block index i
  // starts at row index i << 10.
  const auto rows = static_cast<uint32_t>(std::max(options_.blockRows, 1));
  blockShift_ = std::countr_zero(std::bit_ceil(rows));
  // At least one block can stay in memory, so Resident always has room for the block it loads.
  options_.residentBlocks = std::max(options_.residentBlocks, 1);
}

RowStore::~RowStore() = default;

size_t RowStore::RowsIn(size_t index) const {
  const size_t first = index << blockShift_;
  const size_t full = size_t{1} << blockShift_;
  // The last block may be partial: with shift 10 and 2500 rows, block 2 holds 2500 − 2048 = 452
  // rows.
  return std::min(full, static_cast<size_t>(rowCount_) - first);
}

// A block in memory always holds as many rows as the sheet has in its span,
// however the rows grew since it was last reached.
RowStore::Block& RowStore::Resident(size_t index) const {
  Block& block = blocks_[index];
  // resident_ runs from the block used most recently to the one used least; a block already at the
  // front needs no change.
  if (resident_.empty() || resident_.front() != index) {
    if (block.resident) {
      std::erase(resident_, index);
    } else {
      if (resident_.size() >= static_cast<size_t>(options_.residentBlocks)) {
        // When memory is full, the least recently used block goes to the file first.
        Evict(resident_.back());
      }
      Load(block);
    }
    resident_.insert(resident_.begin(), index);
  }
  // Rows added since the block was loaded are appended empty.
  if (block.rows.size() < RowsIn(index)) block.rows.resize(RowsIn(index));
  return block;
}

void RowStore::Load(Block& block) const {
  // Clears the cached rows, because loading and eviction replace the row vectors they point into.
  hotRow_ = 0;
  readRow_ = 0;
  block.rows.clear();
  block.texts.clear();
  if (block.inFile) {
    spill_->Read(block.offset, block.bytes, buffer_);
    size_t at = 0;
    // Layout: row count, each row's cell count, the cells of every row packed together, then the
    // block's texts.
    const auto rows = Take<uint32_t>(buffer_, at);
    block.rows.resize(rows);
    for (auto& cells : block.rows)
      cells.resize(Take<uint32_t>(buffer_, at));
    for (auto& cells : block.rows) {
      if (cells.empty()) continue;
      std::memcpy(static_cast<void*>(cells.data()), buffer_.data() + at,
                  cells.size() * sizeof(StoredCell));
      at += cells.size() * sizeof(StoredCell);
    }
    block.texts.assign(buffer_, at);
    // Resumes at the restyle count the block had when written; CatchUp below applies the restyles
    // recorded since.
    block.restyled = block.fileRestyled;
  } else {
    // Never written out: rows that hold no cell yet, and any later restyle
    // has nothing to change.
    block.restyled = restyles_.size();
  }
  block.resident = true;
  block.dirty = false;
  CatchUp(block);
}

void RowStore::Evict(size_t index) const {
  hotRow_ = 0;
  readRow_ = 0;
  Block& block = blocks_[index];
  // A block is written only if it changed since loading or was never written; a clean block
  // already in the file just frees its memory.
  if (block.dirty || !block.inFile) {
    if (!spill_) spill_ = std::make_unique<host::SpillFile>(options_.folder);
    buffer_.clear();
    const auto rows = static_cast<uint32_t>(block.rows.size());
    Put(buffer_, &rows, sizeof rows);
    for (const auto& cells : block.rows) {
      const auto length = static_cast<uint32_t>(cells.size());
      Put(buffer_, &length, sizeof length);
    }
    for (const auto& cells : block.rows) {
      if (!cells.empty()) Put(buffer_, cells.data(), cells.size() * sizeof(StoredCell));
    }
    buffer_.append(block.texts);
    block.offset = spill_->Append(buffer_);
    block.bytes = buffer_.size();
    block.inFile = true;
    block.fileRestyled = block.restyled;
  }
  // Kept only in the file from now on: the memory goes back.
  std::vector<std::vector<StoredCell>>().swap(block.rows);
  std::string().swap(block.texts);
  block.resident = false;
  block.dirty = false;
  std::erase(resident_, index);
}

void RowStore::CatchUp(Block& block) const {
  // Restyles are applied in the order recorded, from the first this block has not had.
  for (; block.restyled < restyles_.size(); ++block.restyled)
    ApplyRestyle(block, restyles_[block.restyled]);
}

// A block holds few distinct styles: each is changed once.
void RowStore::ApplyRestyle(Block& block, const Restyle& restyle) const {
  // remap_ maps each old style id to its restyled id, so each distinct style gets one call to
  // With.
  remap_.assign(styles_.Count(), kNoStyle);
  for (auto& cells : block.rows) {
    // Clamped to the row's length; cells created later take the column style in Reach instead.
    const auto last = std::min(static_cast<size_t>(restyle.lastCol), cells.size());
    for (size_t c = static_cast<size_t>(restyle.firstCol); c <= last; ++c) {
      StoredCell& cell = cells[c - 1];
      uint32_t to = remap_[cell.style];
      if (to == kNoStyle) {
        to = styles_.With(cell.style, restyle.property, restyle.number, restyle.text);
        // With may add styles to the table, so remap_ is grown before new ids are used as indexes.
        if (remap_.size() < styles_.Count()) remap_.resize(styles_.Count(), kNoStyle);
        remap_[cell.style] = to;
      }
      cell.style = to;
    }
  }
}

int32_t RowStore::RowLength(int32_t row) const {
  if (row < 1 || row > rowCount_) return 0;
  const size_t index = BlockOf(row);
  const Block& block = Resident(index);
  return static_cast<int32_t>(
      block.rows[static_cast<size_t>(row - 1) - (index << blockShift_)].size());
}

StoredCell& RowStore::Reach(int32_t row, int32_t col, const std::vector<uint32_t>& columnStyles) {
  // A row past the end resets the cached rows and adds blocks up to the one holding it.
  if (row > rowCount_) {
    hotRow_ = 0;
    readRow_ = 0;
    rowCount_ = row;
    blocks_.resize(BlockOf(row) + 1);
  }
  const size_t index = BlockOf(row);
  Block& block = Resident(index);
  // Reaching a cell marks its block dirty, so the block is written again on eviction.
  block.dirty = true;
  const size_t inBlock = static_cast<size_t>(row - 1) - (index << blockShift_);
  auto& cells = block.rows[inBlock];
  if (static_cast<size_t>(col) > cells.size()) {
    const size_t first = cells.size();
    // Rows of a table are mostly as wide as the one above: take its width at
    // once rather than doubling up to it.
    if (cells.capacity() < static_cast<size_t>(col) && inBlock > 0) {
      // Reserves the previous row's width at once, so a table's rows each grow with one
      // allocation.
      cells.reserve(std::max(static_cast<size_t>(col), block.rows[inBlock - 1].size()));
    }
    cells.resize(static_cast<size_t>(col));
    // A cell that comes into being takes its column's style.
    for (size_t c = first; c < cells.size() && c < columnStyles.size(); ++c)
      cells[c].style = columnStyles[c];
    longest_ = std::max(longest_, col);
  }
  hotRow_ = row;
  hotCells_ = &cells;
  return cells[static_cast<size_t>(col) - 1];
}

const StoredCell* RowStore::Search(int32_t row, int32_t col) const {
  if (row < 1 || row > rowCount_ || col < 1) return nullptr;
  const size_t index = BlockOf(row);
  const Block& block = Resident(index);
  const auto& cells = block.rows[static_cast<size_t>(row - 1) - (index << blockShift_)];
  readRow_ = row;
  readCells_ = &cells;
  if (static_cast<size_t>(col) > cells.size()) return nullptr;
  return &cells[static_cast<size_t>(col) - 1];
}

std::string_view RowStore::TextOf(int32_t row, const StoredCell& cell) const {
  // word[0] is the offset and word[1] the length within the row block's texts.
  return std::string_view(blocks_[BlockOf(row)].texts).substr(cell.word[0], cell.word[1]);
}

void RowStore::SetText(int32_t row, StoredCell& cell, std::string_view text) {
  std::string& texts = blocks_[BlockOf(row)].texts;
  // Offsets are 32-bit, so a block's texts cannot grow past UINT32_MAX bytes; new text is appended
  // and the earlier text stays in the buffer.
  if (texts.size() + text.size() > UINT32_MAX) throw Error::Standard(err::kOutOfMemory);
  cell.word[0] = static_cast<uint32_t>(texts.size());
  cell.word[1] = static_cast<uint32_t>(text.size());
  texts.append(text);
}

void RowStore::RestyleColumns(int32_t firstCol, int32_t lastCol, StyleProperty property,
                              double number, std::string_view text) {
  // Resident blocks are restyled now; the others catch up when Load brings them back.
  restyles_.push_back({firstCol, lastCol, property, number, std::string(text)});
  for (const size_t index : resident_)
    CatchUp(blocks_[index]);
}

}  // namespace gridkit::engine
