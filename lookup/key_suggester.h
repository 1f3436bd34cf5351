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
// deleted, hashed, sorted, with a directory of the hashes' top bits), so a
// question costs the word's own deletions (at most 1 + n + n(n-1)/2 look-ups
// in small buckets) and the check of the keys they name. The keys of weight
// 2 at most (one edit, or two confusions) are searched first; when there are
// enough of them the wider search is skipped. Keys longer than kMaxKeyLength are left out of the
// index, and a word longer than kMaxKeyLength + 2 gets no suggestion: that is the bound.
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
  std::vector<std::u16string_view> keys_;  // distinct, in KeyIndex order
  // Appends the keys whose deletion index entries carry `hash` with at most
  // `max_key_deletes` letters deleted.
  void Lookup(std::uint32_t hash, std::uint32_t max_key_deletes,
              std::vector<std::uint32_t>& ids) const;
  // The keys of `ids` (made unique) within two edits of `word` and of weight
  // at most `max_weight`, by weight, then KeyIndex order.
  std::vector<std::pair<int, std::uint32_t>> Rank(std::u16string_view word,
                                                  std::vector<std::uint32_t>& ids,
                                                  int max_weight) const;

  static constexpr std::size_t kBuckets = 1 << 16;
  static constexpr int kBucketShift = 16;

  std::vector<std::pair<std::uint32_t, std::uint32_t>> deletes_;  // hash, key << 2 | deletions
  std::vector<std::uint32_t> buckets_;  // first position of each top-16-bit hash
};

}  // namespace darvelo
