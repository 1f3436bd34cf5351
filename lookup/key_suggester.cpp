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

// The hashes of `s` with up to `max_deletes` letters deleted, each with the
// fewest deletions that give it, without repeats.
void DeletionHashes(std::u16string_view s, std::size_t max_deletes,
                    std::vector<std::pair<std::uint32_t, std::uint32_t>>& out) {
  out.clear();
  out.emplace_back(Hash(s), 0);
  std::u16string one;
  std::u16string two;
  for (std::size_t i = 0; i < s.size() && max_deletes > 0; ++i) {
    one.assign(s.substr(0, i));
    one.append(s.substr(i + 1));
    out.emplace_back(Hash(one), 1);
    for (std::size_t j = i; j < one.size() && max_deletes > 1; ++j) {
      two.assign(one, 0, j);
      two.append(one, j + 1, std::u16string::npos);
      out.emplace_back(Hash(two), 2);
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end(),
                        [](const auto& a, const auto& b) { return a.first == b.first; }),
            out.end());
}

constexpr std::u16string_view kPairs[] = {u"ةه", u"ىي", u"ضظ", u"ذز", u"سص",
                                          u"تط", u"حه", u"قك", u"ءا"};

bool Confusable(char16_t a, char16_t b) {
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
// Stops early with a value over `cap` once every cell of a row exceeds it.
template <typename SubstCost>
int Osa(std::u16string_view a, std::u16string_view b, int indel, SubstCost subst,
        int cap = 1 << 20) {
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
  int row_min_before = 0;
  for (std::size_t i = 0; i <= n; ++i) {
    at(i, 0) = static_cast<int>(i) * indel;
  }
  for (std::size_t j = 0; j <= m; ++j) {
    at(0, j) = static_cast<int>(j) * indel;
  }
  for (std::size_t i = 1; i <= n; ++i) {
    int row_min = at(i, 0);
    for (std::size_t j = 1; j <= m; ++j) {
      int best = std::min(at(i - 1, j), at(i, j - 1)) + indel;
      best = std::min(best, at(i - 1, j - 1) + subst(a[i - 1], b[j - 1]));
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        best = std::min(best, at(i - 2, j - 2) + indel);
      }
      at(i, j) = best;
      row_min = std::min(row_min, best);
    }
    // Deliberate: a swap reaches back two rows, so only a row and the one
    // before it both over the cap end the walk.
    if (row_min > cap && i > 1 && row_min_before > cap) {
      return cap + 1;
    }
    row_min_before = row_min;
  }
  return at(n, m);
}

int WeightedSubst(char16_t x, char16_t y) {
  return x == y ? 0 : Confusable(x, y) ? 1 : 2;
}

}  // namespace

KeySuggester::KeySuggester(const DictionaryStore& store) {
  std::unordered_set<std::u16string_view> seen;
  for (const IndexEntry& e : store.key_index()) {
    if (!e.key.empty() && e.key.size() <= kMaxKeyLength && seen.insert(e.key).second) {
      keys_.push_back(e.key);
    }
  }
  std::vector<std::pair<std::uint32_t, std::uint32_t>> hashes;
  for (std::size_t k = 0; k < keys_.size(); ++k) {
    DeletionHashes(keys_[k], kMaxEdits, hashes);
    for (const auto& [hash, deletions] : hashes) {
      deletes_.emplace_back(hash, static_cast<std::uint32_t>(k << 2 | deletions));
    }
  }
  std::sort(deletes_.begin(), deletes_.end());
  // The directory of the top bits of the hashes: a question looks at one
  // small bucket instead of searching the whole index.
  buckets_.assign(kBuckets + 1, 0);
  for (const auto& [hash, key] : deletes_) {
    ++buckets_[(hash >> kBucketShift) + 1];
  }
  for (std::size_t b = 0; b < kBuckets; ++b) {
    buckets_[b + 1] += buckets_[b];
  }
}

int KeySuggester::EditCount(std::u16string_view a, std::u16string_view b) {
  return Osa(a, b, 1, [](char16_t x, char16_t y) { return x == y ? 0 : 1; });
}

int KeySuggester::WeightedCost(std::u16string_view a, std::u16string_view b) {
  return Osa(a, b, 2, WeightedSubst);
}

void KeySuggester::Lookup(std::uint32_t hash, std::uint32_t max_key_deletes,
                          std::vector<std::uint32_t>& ids) const {
  const auto first = deletes_.begin() + buckets_[hash >> kBucketShift];
  const auto last = deletes_.begin() + buckets_[(hash >> kBucketShift) + 1];
  const auto range =
      std::equal_range(first, last, std::make_pair(hash, 0u),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto it = range.first; it != range.second; ++it) {
    if ((it->second & 3) <= max_key_deletes) {
      ids.push_back(it->second >> 2);
    }
  }
}

std::vector<std::pair<int, std::uint32_t>> KeySuggester::Rank(std::u16string_view word,
                                                              std::vector<std::uint32_t>& ids,
                                                              int max_weight) const {
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  std::vector<std::pair<int, std::uint32_t>> ranked;
  for (const std::uint32_t id : ids) {
    const std::u16string_view key = keys_[id];
    const std::size_t diff =
        key.size() > word.size() ? key.size() - word.size() : word.size() - key.size();
    if (key == word || diff > kMaxEdits) {
      continue;
    }
    // An edit weighs one or two half edits: a weight up to 2 is within two
    // edits, one over 4 is not; only 3 and 4 need the count.
    const int weight = Osa(word, key, 2, WeightedSubst, max_weight);
    if (weight > max_weight || (weight > static_cast<int>(kMaxEdits) &&
                                EditCount(word, key) > static_cast<int>(kMaxEdits))) {
      continue;
    }
    ranked.emplace_back(weight, id);
  }
  std::sort(ranked.begin(), ranked.end());
  return ranked;
}

std::vector<std::u16string> KeySuggester::Suggest(std::u16string_view word,
                                                  std::size_t limit) const {
  std::vector<std::u16string> out;
  if (word.empty() || word.size() > kMaxKeyLength + kMaxEdits || limit == 0) {
    return out;
  }
  std::vector<std::pair<std::uint32_t, std::uint32_t>> hashes;
  std::vector<std::uint32_t> ids;
  // First the keys of weight 2 at most: one edit, or two confusions. When
  // they are enough, every other key ranks after them and is not searched:
  // short words, near which a dictionary has thousands of keys, stay fast.
  DeletionHashes(word, 1, hashes);
  for (const auto& [hash, deletions] : hashes) {
    Lookup(hash, 1, ids);
  }
  std::u16string variant(word);
  for (std::size_t i = 0; i < word.size(); ++i) {
    for (std::size_t j = i + 1; j < word.size(); ++j) {
      for (const std::u16string_view pi : kPairs) {
        for (const std::u16string_view pj : kPairs) {
          if (pi.find(word[i]) == std::u16string_view::npos ||
              pj.find(word[j]) == std::u16string_view::npos) {
            continue;
          }
          variant[i] = pi[0] == word[i] ? pi[1] : pi[0];
          variant[j] = pj[0] == word[j] ? pj[1] : pj[0];
          Lookup(Hash(variant), 0, ids);
          variant[i] = word[i];
          variant[j] = word[j];
        }
      }
    }
  }
  std::vector<std::pair<int, std::uint32_t>> ranked = Rank(word, ids, kMaxEdits);
  if (ranked.size() < limit) {
    ids.clear();
    DeletionHashes(word, kMaxEdits, hashes);
    for (const auto& [hash, deletions] : hashes) {
      Lookup(hash, kMaxEdits, ids);
    }
    ranked = Rank(word, ids, 2 * kMaxEdits);
  }
  for (const auto& [weight, id] : ranked) {
    if (out.size() == limit) {
      break;
    }
    out.emplace_back(keys_[id]);
  }
  return out;
}

}  // namespace darvelo
