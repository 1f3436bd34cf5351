/*
 * Prepares lexicon keys for a spelling dictionary and judges its answer. Each key is expanded into
 * alef variants. A key counts as known when any of its variants is missing from the set of
 * rejected spellings.
 */
#include "tools/lexicon_spelling.h"

#include <algorithm>

#include "lookup/arabic_text.h"

namespace darvelo {
namespace {

// Enough for every real key; more alefs would only multiply the variants.
constexpr std::size_t kMaxVariedAlefs = 3;

constexpr char16_t kAlefForms[] = {kAlef, kAlefHamzaAbove, kAlefHamzaBelow, kAlefMadda};

}  // namespace

// The unchanged key comes first. Each of the first three bare alefs multiplies the list by four,
// because the three other forms are added for every variant so far. A key with two alefs gives 1,
// then 4, then 16 variants.
std::vector<std::u16string> SpellingVariants(std::u16string_view key) {
  std::vector<std::size_t> alefs;
  for (std::size_t i = 0; i < key.size() && alefs.size() < kMaxVariedAlefs; ++i) {
    if (key[i] == kAlef) {
      alefs.push_back(i);
    }
  }
  std::vector<std::u16string> variants{std::u16string(key)};
  for (const std::size_t position : alefs) {
    const std::size_t before = variants.size();
    for (std::size_t v = 0; v < before; ++v) {
      for (const char16_t form : kAlefForms) {
        if (form != kAlef) {
          std::u16string variant = variants[v];
          variant[position] = form;
          variants.push_back(std::move(variant));
        }
      }
    }
  }
  return variants;
}

// Length is counted in UTF-16 units.
bool IsSpellingWord(std::u16string_view key) {
  return key.size() >= 2;
}

SpellingReport CheckSpelling(const std::vector<std::u16string>& keys,
                             const std::set<std::u16string>& unknown_spellings,
                             const std::set<std::u16string>& allow) {
  SpellingReport report;
  std::set<std::u16string> checked;
  for (const std::u16string& key : keys) {
    // Short and repeated keys are skipped and never enter checked, so a one-letter key on the
    // allow-list shows up as stale.
    if (!IsSpellingWord(key) || !checked.insert(key).second) {
      continue;
    }
    ++report.words;
    const std::vector<std::u16string> variants = SpellingVariants(key);
    const bool known = std::any_of(variants.begin(), variants.end(),
                                   [&](const auto& v) { return unknown_spellings.count(v) == 0; });
    if (known) {
      ++report.known;
    } else if (allow.count(key) != 0) {
      ++report.allowed;
    } else {
      report.unknown.push_back(key);
    }
  }
  for (const std::u16string& word : allow) {
    if (checked.count(word) == 0) {
      report.stale.push_back(word);
    }
  }
  return report;
}

}  // namespace darvelo
