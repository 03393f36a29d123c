/*
 * Builds a quoted copy of the input in one forward walk. ASCII is copied or escaped directly,
 * while a byte of 0x80 or above goes to Utf8Length, which decides whether a whole sequence is
 * copied or that one byte is written as hex.
 */
#include "engine/core/QuoteForLog.h"

namespace hush {
namespace {

// Length of the well-formed UTF-8 sequence starting at text[i], or 0 when it is broken.
size_t Utf8Length(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length = 0;
  unsigned int minimum = 0;
  unsigned int code = 0;
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they end in the return of 0.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, minimum = 0x80, code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, minimum = 0x800, code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, minimum = 0x10000, code = lead & 0x07u;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (byte(i + k) & 0x3Fu);
  }
  // Bytes E0 80 AF decode to 0x2F, below the three-byte minimum of 0x800, so they are refused as
  // overlong.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string QuoteForLog(std::string_view text, size_t maxBytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  size_t i = 0;
  // maxBytes limits the input consumed, not the output, where one byte can become four characters.
  while (i < text.size() && i < maxBytes) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else if (c >= 0x80) {
      const size_t length = Utf8Length(text, i);
      // A character crossing the cut is escaped bytewise: with maxBytes 80, a three-byte one at 78
      // gives two hex escapes.
      if (length == 0 || i + length > maxBytes) {
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
      } else {
        out.append(text.substr(i, length));
        i += length;
        continue;
      }
    } else {
      out += static_cast<char>(c);
    }
    ++i;
  }
  out += '"';
  if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace hush
