/*
 * Converts between UTF-8 bytes and UTF-16 text and checks UTF-8 bytes, and none of these ever
 * fails. Decoding turns each malformed sequence into U+FFFD, and encoding does the same to each
 * lone surrogate. DecodeUtf8 and IsUtf8Arabic read lead and continuation bytes the same way. The
 * first repairs faulty input, while the second answers false at the first fault.
 */
#include "dictionary/utf8.h"

#include "dictionary/text_util.h"

namespace darvelo {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code points from U+10000 up become a surrogate pair. For U+1F600, cp - 0x10000 = 0xF600, which
// gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00. Its callers pass only values up to
// U+10FFFF that are not surrogates.
void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp >= 0x10000) {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(cp));
  }
}

// Continuation bytes have the bit form 10xxxxxx.
bool IsContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

}  // namespace

std::u16string DecodeUtf8(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    int length = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      // `min` is the smallest code point that needs this many bytes, so a smaller result is an
      // overlong form.
      length = 2, cp = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      length = 3, cp = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      length = 4, cp = b & 0x07, min = 0x10000;
    } else {
      // A stray continuation byte (0x80 to 0xBF) or a byte from 0xF8 up starts no sequence, so
      // each such byte becomes one U+FFFD.
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // Stops at the first byte that is not a continuation, so that byte is read again as a new
    // lead.
    int taken = 1;
    while (taken < length && i + taken < bytes.size() &&
           IsContinuation(static_cast<unsigned char>(bytes[i + taken]))) {
      cp = (cp << 6) | (static_cast<unsigned char>(bytes[i + taken]) & 0x3F);
      ++taken;
    }
    // One U+FFFD covers the lead and the continuations taken. For example, E0 80 41 stops with
    // taken = 2 and gives one U+FFFD, then 'A'. Overlong forms such as C0 80, values above
    // U+10FFFF and encoded surrogates are replaced the same way.
    if (taken < length || cp < min || cp > 0x10FFFF || IsSurrogate(cp)) {
      out.push_back(kReplacement);
      i += static_cast<std::size_t>(taken);
      continue;
    }
    AppendUtf16(out, cp);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

bool IsUtf8Arabic(std::string_view bytes) {
  // Indexed by sequence length, so entries 0 and 1 are never read.
  static constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
  bool arabic = false;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    const int length = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    // A bad lead or a truncated sequence means the bytes are not UTF-8, so the answer is false
    // even if Arabic was already seen.
    if (length == 0 || bytes.size() - i < static_cast<std::size_t>(length)) {
      return false;
    }
    // 0x7F >> length keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three and
    // 0x07 for four.
    char32_t cp = b & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const unsigned char c = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
      if (!IsContinuation(c)) {
        return false;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < kLowest[length] || cp > 0x10FFFF || IsSurrogate(cp)) {
      return false;
    }
    arabic = arabic || (cp >= 0x0600 && cp <= 0x06FF);
    i += static_cast<std::size_t>(length);
  }
  return arabic;
}

std::string EncodeUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    // A valid pair becomes one code point. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600, which takes four bytes.
    if (IsHighSurrogate(cp) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (IsSurrogate(cp)) {
      cp = kReplacement;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::size_t CountCodePoints(std::u16string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone surrogate counts as one character, just as EncodeUtf8 writes it as one U+FFFD.
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      ++i;
    }
    ++n;
  }
  return n;
}

}  // namespace darvelo
