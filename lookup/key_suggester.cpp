#include "lookup/key_suggester.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace darvelo {
namespace {

constexpr std::size_t kMaxEdits = 2;

std::uint32_t Hash(std::u16string_view s) {
  std::uint32_t h = 2166136261u;
  for (const char16_t c : s) {
    h = (h ^ static_cast<std::uint32_t>(c)) * 16777619u;
  }
  return h;
}

// The hashes of `s` with zero, one and two letters deleted, without repeats.
void DeletionHashes(std::u16string_view s, std::vector<std::uint32_t>& out) {
  out.clear();
  out.push_back(Hash(s));
  std::u16string one;
  std::u16string two;
  for (std::size_t i = 0; i < s.size(); ++i) {
    one.assign(s.substr(0, i));
    one.append(s.substr(i + 1));
    out.push_back(Hash(one));
    for (std::size_t j = i; j < one.size(); ++j) {
      two.assign(one, 0, j);
      two.append(one, j + 1, std::u16string::npos);
      out.push_back(Hash(two));
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

bool Confusable(char16_t a, char16_t b) {
  constexpr std::u16string_view kPairs[] = {u"ةه", u"ىي", u"ضظ", u"ذز", u"سص",
                                            u"تط", u"حه", u"قك", u"ءا"};
  for (const std::u16string_view p : kPairs) {
    if ((a == p[0] && b == p[1]) || (a == p[1] && b == p[0])) {
      return true;
    }
  }
  return false;
}

// Optimal string alignment with the given costs. Words within the bound
// use a table on the stack; longer ones (only from the static helpers) one
// on the heap.
template <typename SubstCost>
int Osa(std::u16string_view a, std::u16string_view b, int indel, SubstCost subst) {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  constexpr std::size_t kSide = KeySuggester::kMaxKeyLength + kMaxEdits + 1;
  std::array<int, kSide * kSide> small;
  std::vector<int> large;
  int* d = small.data();
  if (n >= kSide || m >= kSide) {
    large.resize((n + 1) * (m + 1));
    d = large.data();
  }
  auto at = [&](std::size_t i, std::size_t j) -> int& { return d[i * (m + 1) + j]; };
  for (std::size_t i = 0; i <= n; ++i) {
    at(i, 0) = static_cast<int>(i) * indel;
  }
  for (std::size_t j = 0; j <= m; ++j) {
    at(0, j) = static_cast<int>(j) * indel;
  }
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      int best = std::min(at(i - 1, j), at(i, j - 1)) + indel;
      best = std::min(best, at(i - 1, j - 1) + subst(a[i - 1], b[j - 1]));
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        best = std::min(best, at(i - 2, j - 2) + indel);
      }
      at(i, j) = best;
    }
  }
  return at(n, m);
}

}  // namespace

KeySuggester::KeySuggester(const DictionaryStore& store) {
  std::unordered_set<std::u16string_view> seen;
  for (const IndexEntry& e : store.key_index()) {
    if (!e.key.empty() && e.key.size() <= kMaxKeyLength && seen.insert(e.key).second) {
      keys_.push_back(e.key);
    }
  }
  std::vector<std::uint32_t> hashes;
  for (std::size_t k = 0; k < keys_.size(); ++k) {
    DeletionHashes(keys_[k], hashes);
    for (const std::uint32_t h : hashes) {
      deletes_.emplace_back(h, static_cast<std::uint32_t>(k));
    }
  }
  std::sort(deletes_.begin(), deletes_.end());
}

int KeySuggester::EditCount(std::u16string_view a, std::u16string_view b) {
  return Osa(a, b, 1, [](char16_t x, char16_t y) { return x == y ? 0 : 1; });
}

int KeySuggester::WeightedCost(std::u16string_view a, std::u16string_view b) {
  return Osa(a, b, 2, [](char16_t x, char16_t y) { return x == y ? 0 : Confusable(x, y) ? 1 : 2; });
}

std::vector<std::u16string> KeySuggester::Suggest(std::u16string_view word,
                                                  std::size_t limit) const {
  std::vector<std::u16string> out;
  if (word.empty() || word.size() > kMaxKeyLength + kMaxEdits || limit == 0) {
    return out;
  }
  std::vector<std::uint32_t> hashes;
  DeletionHashes(word, hashes);
  std::vector<std::uint32_t> ids;
  for (const std::uint32_t h : hashes) {
    auto range = std::equal_range(deletes_.begin(), deletes_.end(), std::make_pair(h, 0u),
                                  [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto it = range.first; it != range.second; ++it) {
      ids.push_back(it->second);
    }
  }
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  std::vector<std::pair<int, std::uint32_t>> ranked;
  for (const std::uint32_t id : ids) {
    const std::u16string_view key = keys_[id];
    const std::size_t diff =
        key.size() > word.size() ? key.size() - word.size() : word.size() - key.size();
    if (key == word || diff > kMaxEdits || EditCount(word, key) > static_cast<int>(kMaxEdits)) {
      continue;
    }
    ranked.emplace_back(WeightedCost(word, key), id);
  }
  std::sort(ranked.begin(), ranked.end());
  for (const auto& [cost, id] : ranked) {
    if (out.size() == limit) {
      break;
    }
    out.emplace_back(keys_[id]);
  }
  return out;
}

}  // namespace darvelo
