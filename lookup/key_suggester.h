#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/dictionary_store.h"

namespace darvelo {

// "Did you mean": the keys of the KeyIndex within two edits of a word.
//
// An edit is an insertion, a deletion, a substitution or the swap of two
// neighbouring letters (the optimal-string-alignment form of the Damerau
// distance). Candidates are ranked by a weighted cost in which a
// substitution between letters students confuse (ة/ه، ى/ي، ض/ظ، ذ/ز، س/ص،
// ت/ط، ح/ه، ق/ك، ء/ا) costs half an edit, then by KeyIndex order.
//
// Structure: a deletion index (every key with zero, one and two letters
// deleted, hashed, sorted), so a question costs the word's own deletions
// (at most 1 + n + n(n-1)/2 binary searches) and the check of the keys they
// name. Keys longer than kMaxKeyLength are left out of the index, and a word
// longer than kMaxKeyLength + 2 gets no suggestion: that is the bound.
class KeySuggester {
 public:
  static constexpr std::size_t kMaxKeyLength = 24;

  // `store` must outlive the suggester. Builds the index (one pass over the
  // keys, then a sort).
  explicit KeySuggester(const DictionaryStore& store);

  // At most `limit` distinct keys other than `word` itself, best first.
  std::vector<std::u16string> Suggest(std::u16string_view word, std::size_t limit) const;

  // The edit count between `a` and `b` (optimal string alignment).
  static int EditCount(std::u16string_view a, std::u16string_view b);

  // The weighted cost in half edits (a confusable substitution costs 1,
  // every other edit 2).
  static int WeightedCost(std::u16string_view a, std::u16string_view b);

  // Entries of the deletion index (for the benchmarks' memory figure).
  std::size_t index_size() const { return deletes_.size(); }

 private:
  std::vector<std::u16string_view> keys_;                         // distinct, in KeyIndex order
  std::vector<std::pair<std::uint32_t, std::uint32_t>> deletes_;  // hash, key number
};

}  // namespace darvelo
