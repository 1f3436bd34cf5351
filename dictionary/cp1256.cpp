#include "dictionary/cp1256.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "dictionary/text_util.h"

namespace darvelo {
namespace {

// Windows-1256 as published: byte value -> UTF-16 code unit. Every byte is
// assigned, so decoding never fails.
constexpr std::array<char16_t, 256> kToUnicode = {
    u'\u0000', u'\u0001', u'\u0002', u'\u0003', u'\u0004', u'\u0005', u'\u0006', u'\u0007',  // 0x00
    u'\u0008', u'\u0009', u'\u000A', u'\u000B', u'\u000C', u'\u000D', u'\u000E', u'\u000F',  // 0x08
    u'\u0010', u'\u0011', u'\u0012', u'\u0013', u'\u0014', u'\u0015', u'\u0016', u'\u0017',  // 0x10
    u'\u0018', u'\u0019', u'\u001A', u'\u001B', u'\u001C', u'\u001D', u'\u001E', u'\u001F',  // 0x18
    u'\u0020', u'\u0021', u'\u0022', u'\u0023', u'\u0024', u'\u0025', u'\u0026', u'\u0027',  // 0x20
    u'\u0028', u'\u0029', u'\u002A', u'\u002B', u'\u002C', u'\u002D', u'\u002E', u'\u002F',  // 0x28
    u'\u0030', u'\u0031', u'\u0032', u'\u0033', u'\u0034', u'\u0035', u'\u0036', u'\u0037',  // 0x30
    u'\u0038', u'\u0039', u'\u003A', u'\u003B', u'\u003C', u'\u003D', u'\u003E', u'\u003F',  // 0x38
    u'\u0040', u'\u0041', u'\u0042', u'\u0043', u'\u0044', u'\u0045', u'\u0046', u'\u0047',  // 0x40
    u'\u0048', u'\u0049', u'\u004A', u'\u004B', u'\u004C', u'\u004D', u'\u004E', u'\u004F',  // 0x48
    u'\u0050', u'\u0051', u'\u0052', u'\u0053', u'\u0054', u'\u0055', u'\u0056', u'\u0057',  // 0x50
    u'\u0058', u'\u0059', u'\u005A', u'\u005B', u'\u005C', u'\u005D', u'\u005E', u'\u005F',  // 0x58
    u'\u0060', u'\u0061', u'\u0062', u'\u0063', u'\u0064', u'\u0065', u'\u0066', u'\u0067',  // 0x60
    u'\u0068', u'\u0069', u'\u006A', u'\u006B', u'\u006C', u'\u006D', u'\u006E', u'\u006F',  // 0x68
    u'\u0070', u'\u0071', u'\u0072', u'\u0073', u'\u0074', u'\u0075', u'\u0076', u'\u0077',  // 0x70
    u'\u0078', u'\u0079', u'\u007A', u'\u007B', u'\u007C', u'\u007D', u'\u007E', u'\u007F',  // 0x78
    u'\u20AC', u'\u067E', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',  // 0x80
    u'\u02C6', u'\u2030', u'\u0679', u'\u2039', u'\u0152', u'\u0686', u'\u0698', u'\u0688',  // 0x88
    u'\u06AF', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',  // 0x90
    u'\u06A9', u'\u2122', u'\u0691', u'\u203A', u'\u0153', u'\u200C', u'\u200D', u'\u06BA',  // 0x98
    u'\u00A0', u'\u060C', u'\u00A2', u'\u00A3', u'\u00A4', u'\u00A5', u'\u00A6', u'\u00A7',  // 0xA0
    u'\u00A8', u'\u00A9', u'\u06BE', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u00AF',  // 0xA8
    u'\u00B0', u'\u00B1', u'\u00B2', u'\u00B3', u'\u00B4', u'\u00B5', u'\u00B6', u'\u00B7',  // 0xB0
    u'\u00B8', u'\u00B9', u'\u061B', u'\u00BB', u'\u00BC', u'\u00BD', u'\u00BE', u'\u061F',  // 0xB8
    u'\u06C1', u'\u0621', u'\u0622', u'\u0623', u'\u0624', u'\u0625', u'\u0626', u'\u0627',  // 0xC0
    u'\u0628', u'\u0629', u'\u062A', u'\u062B', u'\u062C', u'\u062D', u'\u062E', u'\u062F',  // 0xC8
    u'\u0630', u'\u0631', u'\u0632', u'\u0633', u'\u0634', u'\u0635', u'\u0636', u'\u00D7',  // 0xD0
    u'\u0637', u'\u0638', u'\u0639', u'\u063A', u'\u0640', u'\u0641', u'\u0642', u'\u0643',  // 0xD8
    u'\u00E0', u'\u0644', u'\u00E2', u'\u0645', u'\u0646', u'\u0647', u'\u0648', u'\u00E7',  // 0xE0
    u'\u00E8', u'\u00E9', u'\u00EA', u'\u00EB', u'\u0649', u'\u064A', u'\u00EE', u'\u00EF',  // 0xE8
    u'\u064B', u'\u064C', u'\u064D', u'\u064E', u'\u00F4', u'\u064F', u'\u0650', u'\u00F7',  // 0xF0
    u'\u0651', u'\u00F9', u'\u0652', u'\u00FB', u'\u00FC', u'\u200E', u'\u200F', u'\u06D2',  // 0xF8
};

// The reverse table, built at compile time: for each code unit of the BMP
// that the code page holds, its byte; 0 marks "not in the code page"
// (byte 0 itself is handled apart).
struct ReverseTable {
  std::array<std::uint8_t, 0x10000> bytes{};
  constexpr ReverseTable() {
    for (int b = 1; b < 256; ++b) {
      bytes[kToUnicode[b]] = static_cast<std::uint8_t>(b);
    }
  }
};

constexpr ReverseTable kFromUnicode{};

}  // namespace

char16_t Cp1256ToUnicode(unsigned char byte) {
  return kToUnicode[byte];
}

int Cp1256Code(char16_t c) {
  if (c == 0) {
    return 0;
  }
  const int b = kFromUnicode.bytes[c];
  return b == 0 ? kUnmappedCode : b;
}

std::u16string DecodeCp1256(std::string_view bytes) {
  std::u16string text(bytes.size(), u'\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    text[i] = kToUnicode[static_cast<unsigned char>(bytes[i])];
  }
  return text;
}

void AppendCp1256(std::u16string& out, std::string_view bytes) {
  // Through a small buffer: growing `out` first would clear the new tail
  // only to overwrite it, a second pass over megabytes at a large start.
  char16_t buffer[512];
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t n = std::min(bytes.size() - done, sizeof buffer / sizeof buffer[0]);
    for (std::size_t i = 0; i < n; ++i) {
      buffer[i] = kToUnicode[static_cast<unsigned char>(bytes[done + i])];
    }
    out.append(buffer, n);
    done += n;
  }
}

std::string EncodeCp1256(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // A surrogate pair is one character, written as one "?".
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      ++i;
    }
    bytes.push_back(static_cast<char>(Cp1256Code(c)));
  }
  return bytes;
}

bool IsCp1256Encodable(std::u16string_view text) {
  for (const char16_t c : text) {
    if (Cp1256Code(c) == kUnmappedCode && c != u'?') {
      return false;
    }
  }
  return true;
}

}  // namespace darvelo
