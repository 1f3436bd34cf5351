// The Windows-1256 decoder and encoder: decoding never fails and encoding
// gives the bytes back; encoding arbitrary UTF-16 (lone surrogates too)
// gives one byte per character.

#include <cstddef>
#include <string>
#include <string_view>

#include "dictionary/cp1256.h"
#include "fuzz/fuzz_targets.h"

namespace darvelo {
namespace {

std::size_t CountCharacters(std::u16string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      ++i;
    }
    ++n;
  }
  return n;
}

std::u16string Utf16Units(std::string_view bytes) {
  std::u16string units(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return units;
}

}  // namespace

bool FuzzCp1256(std::string_view input) {
  // Every byte has a character of its own: bytes survive the round trip.
  const std::u16string decoded = DecodeCp1256(input);
  if (decoded.size() != input.size() || !IsCp1256Encodable(decoded) ||
      EncodeCp1256(decoded) != input) {
    return false;
  }

  const std::u16string units = Utf16Units(input);
  const std::string encoded = EncodeCp1256(units);
  if (encoded.size() != CountCharacters(units)) {
    return false;
  }
  bool encodable = true;
  for (const char16_t c : units) {
    const int code = Cp1256Code(c);
    if (code < 0 || code > 255) {
      return false;
    }
    if (code == kUnmappedCode && c != u'?') {
      encodable = false;
    } else if (Cp1256ToUnicode(static_cast<unsigned char>(code)) != c) {
      return false;
    }
  }
  if (IsCp1256Encodable(units) != encodable) {
    return false;
  }
  return !encodable || DecodeCp1256(encoded) == units;
}

}  // namespace darvelo
