// SPDX-License-Identifier: MIT
#include "gridkit/platform/xlsx/xlsx_format_cache.h"

#include "gridkit/host/colour/ole_color.h"
#include "gridkit/host/spreadsheet/worksheet.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::xlsx {

namespace {

// Codes not listed give LXW_ALIGN_NONE, which Make leaves unset.
uint8_t HorizontalAlign(int32_t code) {
  switch (code) {
    case host::xl::kLeft:
      return LXW_ALIGN_LEFT;
    case host::xl::kCenter:
      return LXW_ALIGN_CENTER;
    case host::xl::kRight:
      return LXW_ALIGN_RIGHT;
    case 5:
      return LXW_ALIGN_FILL;
    case -4130:
      return LXW_ALIGN_JUSTIFY;
    case 7:
      return LXW_ALIGN_CENTER_ACROSS;
    case -4117:
      return LXW_ALIGN_DISTRIBUTED;
    default:
      return LXW_ALIGN_NONE;
  }
}

// Unknown codes also give LXW_ALIGN_NONE, so no vertical alignment is written for them.
uint8_t VerticalAlign(int32_t code) {
  switch (code) {
    case host::xl::kTop:
      return LXW_ALIGN_VERTICAL_TOP;
    case host::xl::kCenter:
      return LXW_ALIGN_VERTICAL_CENTER;
    case -4130:
      return LXW_ALIGN_VERTICAL_JUSTIFY;
    case -4117:
      return LXW_ALIGN_VERTICAL_DISTRIBUTED;
    default:
      return LXW_ALIGN_NONE;  // bottom is the file's default
  }
}

}  // namespace

// Style 0 needs no format. The vector grows to the largest id seen, with nulls for ids not yet
// met: ids 3 then 7 resize it to 4 then 8, filling slots 3 and 7.
lxw_format* XlsxFormatCache::For(uint32_t styleId) {
  if (styleId == 0) return nullptr;
  if (styleId >= formats_.size()) formats_.resize(styleId + 1, nullptr);
  // Make runs only on a style's first use, so made_ counts the distinct styles met.
  if (formats_[styleId] == nullptr) formats_[styleId] = Make(styles_.Get(styleId));
  return formats_[styleId];
}

lxw_format* XlsxFormatCache::Make(const engine::CellStyle& style) {
  // The workbook hands out the format; the cache keeps plain pointers and frees none.
  lxw_format* format = workbook_add_format(workbook_);
  ++made_;
  // Texts the file's XML cannot hold become U+FFFD, as in cells.
  format_set_font_name(format, host::WithInvalidTextReplaced(style.fontName).c_str());
  format_set_font_size(format, style.fontSize);
  if (style.bold) format_set_bold(format);
  if (style.italic) format_set_italic(format);
  if (style.hasFontColor) {
    // The library reads 0 as "no colour"; black has a value of its own.
    const uint32_t rgb = host::OleColorToRgb(style.fontColor);
    format_set_font_color(format, rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb);
  }
  // General is left unset, so only other number formats are written.
  if (style.numberFormat != "General") {
    format_set_num_format(format, host::WithInvalidTextReplaced(style.numberFormat).c_str());
  }
  if (const uint8_t h = HorizontalAlign(style.horizontalAlignment); h != LXW_ALIGN_NONE) {
    format_set_align(format, h);
  }
  // Horizontal and vertical alignment each get their own format_set_align call on the same format.
  if (const uint8_t v = VerticalAlign(style.verticalAlignment); v != LXW_ALIGN_NONE) {
    format_set_align(format, v);
  }
  return format;
}

}  // namespace gridkit::xlsx
