/*
 * Generates the benchmark dictionary from a Mersenne Twister with a fixed seed, so every run
 * yields the same bytes. Each of the 87,180 rows gets a leading 0 or 1, a meaning of Latin words,
 * a vowelled entry text and 1 to 8 random keys, written with the record-format helpers and then
 * encoded to Windows-1256. About one key in fifty, up to 1000, is kept in sample_keys. The abjad
 * is the 28 letters, each followed by a record end.
 */
#include "bench/synthetic_dictionary.h"

#include <random>

#include "dictionary/cp1256.h"
#include "dictionary/record_format.h"

namespace darvelo {
namespace {

constexpr std::u16string_view kLetters = u"ابتثجحخدذرزسشصضطظعغفقكلمنهوي";
constexpr std::u16string_view kMarks = u"\u064E\u064F\u0650\u0652\u0651";
const char* const kWords[] = {"rumah", "pergi",     "menulis",   "buku",  "besar", "kecil", "air",
                              "orang", "datang",    "makan",     "jalan", "kota",  "hati",  "ilmu",
                              "baik",  "laki-laki", "perempuan", "ke",    "dari",  "sakit"};

std::u16string Ascii(const char* s) {
  return std::u16string(s, s + std::char_traits<char>::length(s));
}

}  // namespace

SyntheticDictionary MakeSyntheticDictionary() {
  constexpr int kRows = 87180;
  constexpr int kKeys = 105246;
  // Every draw consumes the stream, so adding, removing or reordering any rng() call changes all
  // later rows and the sample keys.
  std::mt19937 rng(20261212);
  SyntheticDictionary d;
  std::u16string text;
  int keys_left = kKeys;
  for (int row = 0; row < kRows; ++row) {
    const int rows_left = kRows - row;
    int count = 1;
    // Spread the extra keys so that the total comes out exact.
    const int extra = keys_left - rows_left;
    if (extra > 0) {
      // One row in three draws 1 to 7 extra keys; the others take none.
      count += std::min<int>(7, static_cast<int>(rng() % 3 == 0 ? 1 + rng() % 7 : 0));
      // This cap keeps keys_left at or above rows_left, so each later row still has its one key.
      // With 3 rows and 5 keys left, extra is 2, count is at most 3, and 2 keys remain for 2 rows.
      count = std::min(count, 1 + extra);
    }
    keys_left -= count;
    std::u16string keys;
    for (int k = 0; k < count; ++k) {
      std::u16string key;
      // ALEF begins about one key in six.
      key.push_back(rng() % 6 == 0 ? kLetters[0] : kLetters[rng() % kLetters.size()]);
      const int length = 2 + static_cast<int>(rng() % 5);
      for (int i = 1; i < length; ++i) {
        key.push_back(kLetters[rng() % kLetters.size()]);
      }
      if (k > 0) {
        keys.push_back(u' ');
      }
      keys += key;
      // Keys are random, so sample_keys can hold the same key twice.
      if (d.sample_keys.size() < 1000 && rng() % 50 == 0) {
        d.sample_keys.push_back(key);
      }
    }
    std::u16string meaning;
    // Most meanings are a few words; one in fifty runs up to the longest.
    const std::size_t meaning_length = 3 + rng() % 36 + (rng() % 50 == 0 ? rng() % 101 : 0);
    while (meaning.size() < meaning_length) {
      if (!meaning.empty()) {
        meaning += u", ";
      }
      meaning += Ascii(kWords[rng() % std::size(kWords)]);
    }
    meaning.resize(std::min<std::size_t>(meaning.size(), 139));
    std::u16string entry;
    // Each step adds 2 or 3 units, so the cut to 89 can separate a letter from its mark.
    const std::size_t entry_length = 4 + rng() % 30 + (rng() % 50 == 0 ? rng() % 56 : 0);
    while (entry.size() < entry_length) {
      entry.push_back(kLetters[rng() % kLetters.size()]);
      entry.push_back(kMarks[rng() % kMarks.size()]);
      if (rng() % 5 == 0) {
        entry.push_back(u' ');
      }
    }
    entry.resize(std::min<std::size_t>(entry.size(), 89));
    text.push_back(static_cast<char16_t>(u'0' + rng() % 2));
    AppendFieldSeparator(text);
    AppendQuotedField(text, meaning);
    AppendFieldSeparator(text);
    AppendQuotedField(text, entry);
    AppendFieldSeparator(text);
    AppendQuotedField(text, keys);
    AppendRecordEnd(text);
  }
  // The three NULs are appended after encoding.
  d.text = EncodeCp1256(text) + std::string(3, '\0');
  std::u16string abjad;
  for (const char16_t c : kLetters) {
    abjad.push_back(c);
    AppendRecordEnd(abjad);
  }
  d.abjad = EncodeCp1256(abjad);
  return d;
}

}  // namespace darvelo
