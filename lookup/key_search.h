#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_store.h"

namespace darvelo {

// A range of KeyIndex positions, both ends included.
struct KeyRange {
  std::int32_t first = 0;
  std::int32_t last = 0;
};

// CheckIndex: the range of the word's first letter (alef with hamza or
// madda counts as alef): from the first position of its LetterIndex line to
// the first position of the next line, or to the last KeyIndex position for
// YEH and for the last line. A word that is empty or whose letter has no
// line gets `start` back unchanged.
KeyRange CheckIndex(std::u16string_view word, const DictionaryStore& store,
                    KeyRange start = KeyRange{});

// Answers "which positions of a range hold exactly this key". Built once per
// store in one pass: a hash table whose chains list KeyIndex positions in
// ascending order, so a question walks one short chain instead of scanning
// the letter group (and the start needs no sort). The answers equal those of a
// scan of the range from first to last, which `literal` mode performs (kept
// as the reference for tests and benchmarks).
class KeySearch {
 public:
  enum class Mode { kIndexed, kLiteral };

  // `store` must outlive the search.
  explicit KeySearch(const DictionaryStore& store, Mode mode = Mode::kIndexed);

  // True when some position of `range` holds `key`.
  bool Contains(std::u16string_view key, KeyRange range) const;

  // The first position of the whole KeyIndex that holds `key`; -1 when none.
  std::int32_t FirstPosition(std::u16string_view key) const;

  // Every position of `range` that holds `key`, in KeyIndex order.
  std::vector<std::int32_t> Positions(std::u16string_view key, KeyRange range) const;

 private:
  // Calls `visit(position)` for each position holding `key`, ascending,
  // until it returns false.
  template <typename Visit>
  void ForEachEqualKey(std::u16string_view key, Visit visit) const;

  const DictionaryStore& store_;
  Mode mode_;
  // The store's chains when they were built ahead of time; else the two
  // tables below.
  KeyChains prebuilt_;
  std::uint32_t mask_ = 0;
  std::vector<std::uint32_t> heads_;  // per bucket: its first position
  std::vector<std::uint32_t> next_;   // per position: the next one in its bucket
};

}  // namespace darvelo
