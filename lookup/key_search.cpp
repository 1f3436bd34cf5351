#include "lookup/key_search.h"

#include <algorithm>
#include <type_traits>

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
  const std::int32_t last_position = static_cast<std::int32_t>(store.key_index().size()) - 1;
  for (std::size_t n = 0; n < lines.size(); ++n) {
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
  const std::vector<IndexEntry>& keys = store_.key_index();
  sorted_.resize(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    sorted_[i] = static_cast<std::uint32_t>(i);
  }
  std::sort(sorted_.begin(), sorted_.end(), [&keys](std::uint32_t a, std::uint32_t b) {
    const int c = keys[a].key.compare(keys[b].key);
    return c < 0 || (c == 0 && a < b);
  });
}

std::pair<const std::uint32_t*, const std::uint32_t*> KeySearch::EqualKeys(
    std::u16string_view key) const {
  const std::vector<IndexEntry>& keys = store_.key_index();
  const auto range =
      std::equal_range(sorted_.begin(), sorted_.end(), key, [&keys](const auto& a, const auto& b) {
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::uint32_t>) {
          return keys[a].key < b;
        } else {
          return a < keys[b].key;
        }
      });
  return {sorted_.data() + (range.first - sorted_.begin()),
          sorted_.data() + (range.second - sorted_.begin())};
}

bool KeySearch::Contains(std::u16string_view key, KeyRange range) const {
  const std::vector<IndexEntry>& keys = store_.key_index();
  const std::int32_t size = static_cast<std::int32_t>(keys.size());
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
  const auto [begin, end] = EqualKeys(key);
  const std::uint32_t* it = std::lower_bound(begin, end, static_cast<std::uint32_t>(first));
  return it != end && static_cast<std::int32_t>(*it) <= last && first <= last;
}

std::vector<std::int32_t> KeySearch::Positions(std::u16string_view key, KeyRange range) const {
  const std::vector<IndexEntry>& keys = store_.key_index();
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
  const auto [begin, end] = EqualKeys(key);
  for (const std::uint32_t* it = std::lower_bound(begin, end, static_cast<std::uint32_t>(first));
       it != end && static_cast<std::int32_t>(*it) <= last; ++it) {
    positions.push_back(static_cast<std::int32_t>(*it));
  }
  return positions;
}

}  // namespace darvelo
