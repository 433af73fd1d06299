// SPDX-License-Identifier: MIT
#include "gridkit/platform/xlsx/workbook_check.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "gridkit/host/error.h"

namespace gridkit::xlsx {

namespace {

// Each zip record starts with one of these signatures, read little-endian by Number; a directory
// entry or local header that starts with anything else means the file was not written whole.
constexpr uint32_t kEndOfDirectory = 0x06054b50;
constexpr uint32_t kDirectoryEntry = 0x02014b50;
constexpr uint32_t kLocalHeader = 0x04034b50;
constexpr size_t kEndRecordSize = 22;  // without a comment, as libxlsxwriter writes it
// Fixed lengths of a directory entry and a local header; the variable name, extra and comment
// fields follow them, so an entry spans this length plus those three lengths.
constexpr size_t kDirectoryEntrySize = 46;
constexpr size_t kLocalHeaderSize = 30;

// Every failed check ends here: the message joins the standard text of the path/file access error
// with target and the reason, so it names which workbook and which part failed.
[[noreturn]] void Incomplete(const std::string& target, const std::string& why) {
  throw host::Error(host::err::kPathFileAccess,
                    host::StandardErrorText(host::err::kPathFileAccess) + " (" + target +
                        ": the workbook was not written completely: " + why + ")");
}

// A little-endian number of bytes at offset of data, 0 past its end.
uint32_t Number(std::string_view data, size_t offset, size_t bytes) {
  // A field that runs past the data reads as 0, which matches no signature, so a record or
  // directory cut short fails a signature check instead of being read out of range.
  if (offset + bytes > data.size()) return 0;
  uint32_t value = 0;
  // Bytes are taken from the last to the first, so the first byte ends lowest: bytes 0x34 0x12
  // give 0x1234.
  for (size_t k = bytes; k-- > 0;)
    value = (value << 8) | static_cast<unsigned char>(data[offset + k]);
  return value;
}

// count bytes of the file from offset; shorter past its end.
std::string ReadAt(std::ifstream& file, uint64_t offset, size_t count) {
  std::string bytes(count, '\0');
  // clear resets the eof or fail state left by an earlier short read; without it the seek and read
  // would do nothing.
  file.clear();
  file.seekg(static_cast<std::streamoff>(offset));
  file.read(bytes.data(), static_cast<std::streamsize>(count));
  // gcount gives what was really read, so a range past the end yields fewer bytes, which Number
  // then reads as zeros.
  bytes.resize(static_cast<size_t>(std::max<std::streamsize>(file.gcount(), 0)));
  return bytes;
}

// A part's data inflated (or as stored), read in pieces: its size and its
// last bytes.
struct PartEnd {
  uint64_t size = 0;
  std::string tail;
  void Add(const char* bytes, size_t count) {
    size += count;
    tail.append(bytes, count);
    // Only the last 64 bytes are kept, enough for a closing tag plus trailing blanks, so a large
    // sheet is checked without holding it whole in memory.
    if (tail.size() > 64) tail.erase(0, tail.size() - 64);
  }
};

// Feeds length bytes from start either through raw inflate (-MAX_WBITS: no zlib header, as zip
// stores deflate data) or straight into end when stored; true only when stored data was read in
// full or the deflate stream reached its end.
bool ReadPart(std::ifstream& file, uint64_t start, uint64_t length, bool deflated, PartEnd& end) {
  z_stream stream{};
  if (deflated && inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  char in[1 << 16];
  char out[1 << 16];
  int result = Z_OK;
  file.clear();
  file.seekg(static_cast<std::streamoff>(start));
  while (length > 0 && result == Z_OK) {
    const size_t chunk = static_cast<size_t>(std::min<uint64_t>(length, sizeof in));
    file.read(in, static_cast<std::streamsize>(chunk));
    // A short read means the file ends before the part does: stored data then leaves length above
    // 0, deflated data leaves the stream unfinished, and both return false.
    if (static_cast<size_t>(file.gcount()) != chunk) break;
    length -= chunk;
    if (!deflated) {
      end.Add(in, chunk);
      continue;
    }
    stream.next_in = reinterpret_cast<Bytef*>(in);
    stream.avail_in = static_cast<uInt>(chunk);
    while (stream.avail_in > 0 && result == Z_OK) {
      stream.next_out = reinterpret_cast<Bytef*>(out);
      stream.avail_out = sizeof out;
      result = inflate(&stream, Z_NO_FLUSH);
      end.Add(out, sizeof out - stream.avail_out);
    }
    // A full output buffer means inflate may still hold output after the input is used up, so it
    // is drained before the next chunk is read.
    while (result == Z_OK && stream.avail_out == 0) {  // output left for no more input
      stream.next_out = reinterpret_cast<Bytef*>(out);
      stream.avail_out = sizeof out;
      result = inflate(&stream, Z_NO_FLUSH);
      end.Add(out, sizeof out - stream.avail_out);
    }
  }
  if (!deflated) return length == 0;
  inflateEnd(&stream);
  // Only Z_STREAM_END counts as success; deflate data cut short leaves another result, so a
  // truncated part is reported as damaged.
  return result == Z_STREAM_END;
}

// Newlines, returns and spaces after the closing tag are allowed; a tab is not trimmed and so
// fails the end test.
std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.remove_suffix(1);
  return text;
}

}  // namespace

// Opened at its end (ate) so that tellg gives the size; the end record must fill exactly the last
// 22 bytes and the directory exactly the bytes before it, so trailing bytes or a short directory
// fail.
void CheckCompleteWorkbook(const std::string& path, const std::string& target) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) Incomplete(target, "it cannot be read back");
  const auto size = static_cast<uint64_t>(file.tellg());
  if (size < kEndRecordSize) Incomplete(target, "it is too short");
  const uint64_t end = size - kEndRecordSize;
  const std::string record = ReadAt(file, end, kEndRecordSize);
  const uint32_t directorySize = Number(record, 12, 4);
  const uint32_t directoryOffset = Number(record, 16, 4);
  // For a 10,000-byte file the record starts at 9,978, so a 1,000-byte directory must start at
  // 8,978.
  if (Number(record, 0, 4) != kEndOfDirectory || uint64_t{directoryOffset} + directorySize != end) {
    Incomplete(target, "its zip directory is missing or cut short");
  }
  const std::string directory = ReadAt(file, directoryOffset, directorySize);
  const uint32_t entries = Number(record, 10, 2);
  size_t at = 0;
  for (uint32_t e = 0; e < entries; ++e) {
    if (Number(directory, at, 4) != kDirectoryEntry) {
      Incomplete(target, "its zip directory is damaged");
    }
    const uint32_t method = Number(directory, at + 10, 2);
    const uint32_t compressedSize = Number(directory, at + 20, 4);
    const uint32_t partSize = Number(directory, at + 24, 4);
    const size_t nameLength = Number(directory, at + 28, 2);
    const size_t extraLength = Number(directory, at + 30, 2);
    const size_t commentLength = Number(directory, at + 32, 2);
    const uint32_t local = Number(directory, at + 42, 4);
    const std::string name =
        directory.substr(std::min(at + kDirectoryEntrySize, directory.size()), nameLength);
    at += kDirectoryEntrySize + nameLength + extraLength + commentLength;

    if (!std::string_view(name).ends_with(".xml")) continue;
    const std::string header = ReadAt(file, local, kLocalHeaderSize);
    if (Number(header, 0, 4) != kLocalHeader) Incomplete(target, name + " is missing");
    const uint64_t start =
        uint64_t{local} + kLocalHeaderSize + Number(header, 26, 2) + Number(header, 28, 2);
    // end is where the end record begins, so part data reaching past it cannot be whole.
    if (start + compressedSize > end) Incomplete(target, name + " is cut short");
    PartEnd part;
    if (!ReadPart(file, start, compressedSize, method == Z_DEFLATED, part)) {
      Incomplete(target, name + " is damaged");
    }
    const std::string_view tail = TrimEnd(part.tail);
    // A worksheet must close its root element; other XML parts need only end on a tag.
    const bool ends =
        name.starts_with("xl/worksheets/") ? tail.ends_with("</worksheet>") : tail.ends_with(">");
    // The inflated size must also match the directory's size, so a part that still ends on a tag
    // but lost bytes before it fails too.
    if (part.size != partSize || !ends) Incomplete(target, name + " stops midway");
  }
}

}  // namespace gridkit::xlsx
