/*
 * Normalizes Arabic query text and classifies it by its Windows-1256 codes. HapusHarakat trims the
 * text, drops the vowel marks and can fold hamza and madda alefs to bare alef. The other three map
 * characters through Cp1256Code and test the 193..254 band, so an empty text (code -1) counts as
 * non-Arabic.
 */
#include "lookup/arabic_text.h"

#include "dictionary/cp1256.h"

namespace darvelo {
namespace {

bool IsRemovedMark(char16_t c, bool ignore_hamza) {
  switch (c) {
    case kKasra:
    case kFatha:
    case kFathatan:
    case kDammatan:
    case kSukun:
    case kDamma:
    case kKasratan:
      return true;
    case kShadda:
      // The shadda follows the same flag as hamza folding, so callers that keep hamza also keep
      // shadda.
      return ignore_hamza;
    default:
      return false;
  }
}

bool IsArabicCode(int code) {
  return code > 192 && code < 255;
}

}  // namespace

std::u16string HapusHarakat(std::u16string_view text, bool ignore_hamza) {
  while (!text.empty() && text.front() == u' ') {
    text.remove_prefix(1);
  }
  while (!text.empty() && text.back() == u' ') {
    text.remove_suffix(1);
  }
  std::u16string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (IsRemovedMark(c, ignore_hamza)) {
      continue;
    }
    if (ignore_hamza && (c == kAlefHamzaAbove || c == kAlefHamzaBelow || c == kAlefMadda)) {
      c = kAlef;
    }
    out.push_back(c);
  }
  return out;
}

int FirstCharacterCode(std::u16string_view text) {
  if (text.empty()) {
    return -1;
  }
  return Cp1256Code(text.front());
}

bool IsHurufArab(std::u16string_view text) {
  return IsArabicCode(FirstCharacterCode(text));
}

bool AdaHurufArab(std::u16string_view text) {
  for (const char16_t c : text) {
    if (IsArabicCode(Cp1256Code(c))) {
      return true;
    }
  }
  return false;
}

}  // namespace darvelo
