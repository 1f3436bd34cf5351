#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "lookup/key_search.h"

namespace darvelo {

// One reading of a word: proclitics, a stem that is a key of the KeyIndex,
// and endings. `parts` are the pieces as they stand in the word, except the
// stem, which is given as its key (مدرست + ها reads مدرسة + ها).
struct WordAnalysis {
  std::u16string key;
  std::vector<std::u16string> parts;
  std::size_t stem_part = 0;  // index of the stem among `parts`
  // Where each part stands in the analysed word: [begin, end) in code units.
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  int removed = 0;  // letters of the word outside the stem or changed in it
  int rank = 0;     // removed * kRankPerLetter + the likelihood penalties
};

// A general model of the Arabic word that takes over where the fixed affix
// cascade stops: it proposes segmentations
//
//   [ا?] [و|ف] [ب|ك|ل|لب|لك] [ال] STEM [nisba ي] [ة|ت] [number] [pronoun]
//   [ا?] [و|ف] [ل|س] (ي|ت|ن|ا) STEM [person ending] [pronoun]
//   [ا?] [و|ف] [ل] STEM [past person ending] [pronoun]
//   [و|ف] [wasla ا] STEM [imperative ending] [pronoun]
//
// (ا? the interrogative, ل + ال written لل; number: ان ين ون ات, the
// construct ا ي و before a pronoun, the accusative ا) and restores what the
// endings change in a stem (ة written ت or dropped before ات and the nisba,
// ى written ي or ا, hamza seats, defective nouns, hollow, defective,
// doubled, assimilated and hamzated verbs, the alef of the derived forms,
// the passive of forms III and VI) before asking whether the stem is a key.
//
// Ranking: fewest letters of the word outside the stem or changed in it
// (a restored ة for ت counts, an added alef does not) first; among equals
// the smaller sum of penalties, one per affix and per restoration, in this
// order of likelihood (penalty in brackets): enclitic pronoun, و/ف,
// ال/لل (1); ب/ك/ل, the person prefixes ي/ت/ن, person endings, ان/ين/ون/ات,
// wasla ا, the pronoun ي, the restored ة or ى (2); ا as first person, ل/س
// before a verb, ل before a past verb, ة/ت as an ending, the hamza seat,
// the restored alef of a derived form, a weak letter restored after وا
// (3); the interrogative ا, the nisba, the construct endings, a hollow,
// defective or doubled verb, a defective noun (4); the accusative ا (5); a
// restored و (6). Among equal ranks the order of the frames above decides.
//
// Bound: a word longer than kMaxAnalysedLength code units gets no analysis.
// Otherwise each frame has a fixed list of prefixes and endings (noun 77
// and 179, imperfect 72 and 108, past 12 and 131, imperative 6 and 84);
// only those that are beginnings and ends of the word are combined, and
// each stem gets at most 48 restorations (8 for a noun), so a word costs a
// bounded number of hash look-ups: a few dozen in practice, a few thousand
// at worst (17.8 µs worst in the benchmarks).
class WordAnalyser {
 public:
  static constexpr std::size_t kMaxAnalysedLength = 40;
  static constexpr int kRankPerLetter = 100;

  // `store` must outlive the analyser. Builds a hash of the keys (one pass).
  explicit WordAnalyser(const DictionaryStore& store);
  ~WordAnalyser();
  WordAnalyser(const WordAnalyser&) = delete;
  WordAnalyser& operator=(const WordAnalyser&) = delete;

  // The analyses of `word` (already normalised: HapusHarakat with the hamza
  // folded), best first, one per key, at most `limit`. A word that is itself
  // a key gives that key as an analysis with no affix. Empty when nothing
  // fits; never an error.
  std::vector<WordAnalysis> Analyse(std::u16string_view word, std::size_t limit) const;

  // True when `key` is a key of the KeyIndex.
  bool IsKey(std::u16string_view key) const { return FirstEntry(key) >= 0; }

  // The number of the first entry (in KeyIndex order) that carries `key`;
  // -1 when it is no key.
  std::int32_t FirstEntry(std::u16string_view key) const;

  const DictionaryStore& store() const { return store_; }

 private:
  struct Affix;
  struct Frame;
  void BuildFrames();

  const DictionaryStore& store_;
  KeySearch search_;
  std::vector<Frame> frames_;
};

}  // namespace darvelo
