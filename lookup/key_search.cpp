/*
 * Finds which KeyIndex positions hold an exact key. Literal mode scans a clamped range; indexed
 * mode walks a hash chain of ascending positions, built at construction or taken from the store.
 * CheckIndex supplies the ranges from the LetterIndex lines. Contains, FirstPosition and Positions
 * share ForEachEqualKey and stop the walk as soon as the range is passed.
 */
#include "lookup/key_search.h"

#include <algorithm>

#include "lookup/arabic_text.h"

namespace darvelo {

KeyRange CheckIndex(std::u16string_view word, const DictionaryStore& store, KeyRange start) {
  if (word.empty()) {
    return start;
  }
  char16_t letter = word.front();
  if (letter == kAlefHamzaAbove || letter == kAlefHamzaBelow || letter == kAlefMadda) {
    letter = kAlef;
  }
  const std::vector<LetterIndexLine>& lines = store.letter_index();
  // With an empty KeyIndex this is -1, so ranges for YEH or for the last line come out empty once
  // Contains or Positions clamps them.
  const std::int32_t last_position = static_cast<std::int32_t>(store.key_index().size()) - 1;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    // Lines with an empty letter are skipped, and the first line whose letter matches wins, so a
    // later duplicate line is never used.
    if (lines[n].letter.empty() || lines[n].letter.front() != letter) {
      continue;
    }
    KeyRange range;
    range.first = lines[n].position;
    // Deliberate: the range ends at the first key of the next letter.
    if (letter == kYeh || n + 1 == lines.size()) {
      range.last = last_position;
    } else {
      range.last = lines[n + 1].position;
    }
    return range;
  }
  return start;
}

KeySearch::KeySearch(const DictionaryStore& store, Mode mode) : store_(store), mode_(mode) {
  if (mode_ == Mode::kLiteral) {
    return;
  }
  // When the store has prebuilt chains they are used with their mask and no tables are built;
  // otherwise BuildKeyChains fills heads_ and next_ and returns the mask.
  if (const KeyChains* prebuilt = store_.key_chains()) {
    prebuilt_ = *prebuilt;
    mask_ = prebuilt->mask;
    return;
  }
  mask_ = BuildKeyChains(store_.key_index(), heads_, next_);
}

template <typename Visit>
void KeySearch::ForEachEqualKey(std::u16string_view key, Visit visit) const {
  const KeyTable& keys = store_.key_index();
  // Copies of a search own copies of its tables: pointers are taken here.
  const std::uint32_t* heads = prebuilt_.heads != nullptr ? prebuilt_.heads : heads_.data();
  const std::uint32_t* next = prebuilt_.next != nullptr ? prebuilt_.next : next_.data();
  // The bucket is the key hash masked by mask_. The chain ends at kNoKeyPosition, and the string
  // compare skips other keys that share the bucket.
  for (std::uint32_t i = heads[KeyHash(key) & mask_]; i != kNoKeyPosition; i = next[i]) {
    if (keys[i].key == key && !visit(i)) {
      return;
    }
  }
}

bool KeySearch::Contains(std::u16string_view key, KeyRange range) const {
  const KeyTable& keys = store_.key_index();
  const std::int32_t size = static_cast<std::int32_t>(keys.size());
  // Clamping lets callers pass ranges past either end; a range whose first lies after its last
  // finds nothing.
  const std::int32_t first = std::max<std::int32_t>(range.first, 0);
  const std::int32_t last = std::min<std::int32_t>(range.last, size - 1);
  if (mode_ == Mode::kLiteral) {
    for (std::int32_t i = first; i <= last; ++i) {
      if (keys[static_cast<std::size_t>(i)].key == key) {
        return true;
      }
    }
    return false;
  }
  bool found = false;
  ForEachEqualKey(key, [&](std::uint32_t i) {
    const std::int32_t position = static_cast<std::int32_t>(i);
    // Example: a chain 3, 10, 40 with range 8..20 skips 3, stops at 10 and reports true; with
    // range 8..9 it stops at 10 and reports false, since no later position can fall inside.
    if (position < first) {
      return true;
    }
    found = position <= last;
    return false;
  });
  return found;
}

std::int32_t KeySearch::FirstPosition(std::u16string_view key) const {
  const KeyTable& keys = store_.key_index();
  if (mode_ == Mode::kLiteral) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i].key == key) {
        return static_cast<std::int32_t>(i);
      }
    }
    return -1;
  }
  std::int32_t first = -1;
  ForEachEqualKey(key, [&first](std::uint32_t i) {
    first = static_cast<std::int32_t>(i);
    return false;  // the chains ascend: the first hit is the first position
  });
  return first;
}

std::vector<std::int32_t> KeySearch::Positions(std::u16string_view key, KeyRange range) const {
  const KeyTable& keys = store_.key_index();
  const std::int32_t size = static_cast<std::int32_t>(keys.size());
  const std::int32_t first = std::max<std::int32_t>(range.first, 0);
  const std::int32_t last = std::min<std::int32_t>(range.last, size - 1);
  std::vector<std::int32_t> positions;
  if (mode_ == Mode::kLiteral) {
    for (std::int32_t i = first; i <= last; ++i) {
      if (keys[static_cast<std::size_t>(i)].key == key) {
        positions.push_back(i);
      }
    }
    return positions;
  }
  ForEachEqualKey(key, [&](std::uint32_t i) {
    const std::int32_t position = static_cast<std::int32_t>(i);
    // The chain ascends, so the first position past the range ends the walk.
    if (position > last) {
      return false;
    }
    if (position >= first) {
      positions.push_back(position);
    }
    return true;
  });
  return positions;
}

}  // namespace darvelo
