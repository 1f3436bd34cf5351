#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lookup/key_search.h"

namespace darvelo {

// The affix that stands for "nothing removed at this end". Compared like any
// other affix: a word beginning or ending with the digit 4 carries it.
inline constexpr std::u16string_view kNoAffixMarker = u"4";

// CheckKosakata: replaces the prefix `s_awal` by `tambah_awal` when the word
// begins with it, then the suffix `s_akhir` by `tambah_akhir` when the
// result ends with it (an empty affix always matches and changes nothing),
// and, when either matched, looks the candidate up among the keys of its
// first letter. Returns the key found; nullopt when no affix matched or the
// candidate is no key (the word is then unchanged).
std::optional<std::u16string> CheckKosakata(std::u16string_view kata, std::u16string_view s_awal,
                                            std::u16string_view s_akhir,
                                            std::u16string_view tambah_awal,
                                            std::u16string_view tambah_akhir,
                                            const DictionaryStore& store, const KeySearch& search);

// ExtrakAlifTa: a word of the shape ا ت x ي ا or ا ت x ي ن (dual and
// feminine plural of a form-VIII verb with a weak last letter) becomes
// ا ت x ى when that is a key. Returns the word, changed or not.
std::u16string ExtrakAlifTa(std::u16string_view word, const DictionaryStore& store,
                            const KeySearch& search);

}  // namespace darvelo
