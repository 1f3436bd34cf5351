#pragma once

#include <string>
#include <string_view>

namespace darvelo {

constexpr char16_t kFatha = u'\u064E';
constexpr char16_t kDamma = u'\u064F';
constexpr char16_t kKasra = u'\u0650';
constexpr char16_t kFathatan = u'\u064B';
constexpr char16_t kDammatan = u'\u064C';
constexpr char16_t kKasratan = u'\u064D';
constexpr char16_t kSukun = u'\u0652';
constexpr char16_t kShadda = u'\u0651';
constexpr char16_t kAlef = u'\u0627';
constexpr char16_t kAlefHamzaAbove = u'\u0623';
constexpr char16_t kAlefHamzaBelow = u'\u0625';
constexpr char16_t kAlefMadda = u'\u0622';

// HapusHarakat: trims leading and trailing plain spaces (tabs stay), then
// removes the vowel marks (and, when `ignore_hamza`, the shadda), then, when
// `ignore_hamza`, writes alef with hamza or madda as bare alef. Spaces that
// the removal leaves at either end stay.
std::u16string HapusHarakat(std::u16string_view text, bool ignore_hamza);

// The Windows-1256 code of the first character of `text`; 63 for a
// character the code page lacks; nullopt-like -1 for an empty text.
int FirstCharacterCode(std::u16string_view text);

// IsHurufArab: the code of the first character lies in 193..254.
bool IsHurufArab(std::u16string_view text);

// AdaHurufArab: some character of `text` passes IsHurufArab.
bool AdaHurufArab(std::u16string_view text);

}  // namespace darvelo
