/*
 * Rebuilds candidate dictionary keys by swapping a word's prefix and suffix, and accepts a
 * candidate only when the key index holds it within its first letter's range. ExtrakAlifTa applies
 * this twice with fixed affixes to restore alef maksura on certain five-letter shapes.
 */
#include "lookup/check_kosakata.h"

#include "lookup/arabic_text.h"

namespace darvelo {
namespace {

bool StartsWith(std::u16string_view s, std::u16string_view prefix) {
  return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::u16string_view s, std::u16string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

constexpr char16_t kTeh = u'\u062A';
constexpr char16_t kNoon = u'\u0646';
constexpr std::u16string_view kAlefMaksura = u"\u0649";

// ExtrakAlifTa's shape test: characters 1, 2, 4 and 5 (counted from 1).
bool HasAlifTaShape(std::u16string_view w, char16_t fifth) {
  return w.size() >= 5 && w[0] == kAlef && w[1] == kTeh && w[3] == kYeh && w[4] == fifth;
}

}  // namespace

std::optional<std::u16string> CheckKosakata(std::u16string_view kata, std::u16string_view s_awal,
                                            std::u16string_view s_akhir,
                                            std::u16string_view tambah_awal,
                                            std::u16string_view tambah_akhir,
                                            const DictionaryStore& store, const KeySearch& search) {
  std::u16string candidate(kata);
  bool matched = false;
  if (StartsWith(candidate, s_awal)) {
    candidate.replace(0, s_awal.size(), tambah_awal);
    matched = true;
  }
  // The suffix is tested on the word after the prefix change, so a prefix replacement can create
  // or destroy a suffix match.
  if (EndsWith(candidate, s_akhir)) {
    candidate.replace(candidate.size() - s_akhir.size(), s_akhir.size(), tambah_akhir);
    matched = true;
  }
  if (!matched) {
    return std::nullopt;
  }
  // CheckIndex narrows the search to the candidate's first-letter group; a candidate whose letter
  // has no group is searched at position 0 only.
  if (!search.Contains(candidate, CheckIndex(candidate, store))) {
    return std::nullopt;
  }
  return candidate;
}

std::u16string ExtrakAlifTa(std::u16string_view word, const DictionaryStore& store,
                            const KeySearch& search) {
  std::u16string w(word);
  if (HasAlifTaShape(w, kAlef)) {
    if (auto key =
            CheckKosakata(w, kNoAffixMarker, u"\u064A\u0627", u"", kAlefMaksura, store, search)) {
      w = std::move(*key);
    }
  }
  // Both tests need the fifth letter, so a word that passed the first shape test, changed or not,
  // fails this one; for a five-letter word the change also leaves only four letters.
  if (HasAlifTaShape(w, kNoon)) {
    if (auto key =
            CheckKosakata(w, kNoAffixMarker, u"\u064A\u0646", u"", kAlefMaksura, store, search)) {
      w = std::move(*key);
    }
  }
  return w;
}

}  // namespace darvelo
