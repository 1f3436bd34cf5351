// The conversion of pasted text to print spelling: it leaves no sign it
// promises to replace, changes no text that holds none of them, and stays
// within a fixed multiple of the input's length.
//
// Input: a flag byte, then the text. Flag bit 0: the text is UTF-16LE code
// units (lone surrogates included) instead of UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

#include "dictionary/utf8.h"
#include "fuzz/fuzz_targets.h"
#include "lookup/presentation_forms.h"
#include "lookup/print_spelling.h"

namespace darvelo {
namespace {

std::u16string Units(std::string_view bytes) {
  std::u16string out(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                   (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return out;
}

// Signs that never come out: invisible marks, no-break spaces, Persian
// letters, Quranic signs, alef wasla, the dagger alef, hamza and maddah
// above or below, small letters.
bool NeverWritten(char16_t c) {
  return c == u'\u00A0' || c == u'\u2007' || c == u'\u202F' || c == u'\u061C' ||
         (c >= u'\u200B' && c <= u'\u200F') || (c >= u'\u202A' && c <= u'\u202E') ||
         c == u'\u2060' || (c >= u'\u2066' && c <= u'\u2069') || c == u'\uFEFF' || c == u'\u06A9' ||
         c == u'\u06CC' || (c >= u'\u08F0' && c <= u'\u08F2') ||
         (c >= u'\u0653' && c <= u'\u0657') || c == u'\u065C' || c == u'\u065E' || c == u'\u0670' ||
         c == u'\u0671' || (c >= u'\u06D6' && c <= u'\u06ED') ||
         !PresentationFormLetters(c).empty();
}

// Signs whose presence lets the step change a text.
bool MayChange(char16_t c) {
  return NeverWritten(c) || c == u'\u0621' || c == u'\u0640';
}

}  // namespace

bool FuzzPrintSpelling(std::string_view input) {
  if (input.empty()) {
    return true;
  }
  const std::u16string text = input[0] & 1 ? Units(input.substr(1)) : DecodeUtf8(input.substr(1));
  const std::u16string out = ToPrintSpelling(text);
  // The longest presentation form (U+FDFA) gives 18 characters.
  if (out.size() > 18 * text.size()) {
    return false;
  }
  bool may_change = false;
  for (const char16_t c : text) {
    may_change = may_change || MayChange(c);
  }
  if (!may_change && out != text) {
    return false;
  }
  for (const char16_t c : out) {
    if (NeverWritten(c)) {
      return false;
    }
  }
  return true;
}

}  // namespace darvelo
