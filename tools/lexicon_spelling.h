#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace darvelo {

// The spelling check of the lexicon keys against a spelling dictionary
// (Hunspell's Arabic one). The dictionary itself is run by the caller; these
// functions only prepare its input and judge its output.

// The spellings under which a spelling dictionary may know a bare key: the
// key itself and, for each of its first three bare alefs, the forms with
// hamza or madda that the lookup folds to bare alef.
std::vector<std::u16string> SpellingVariants(std::u16string_view key);

// Whether the spelling check looks at a key: a complete word of two or
// more letters (a single letter is a letter's name, not a word).
bool IsSpellingWord(std::u16string_view key);

// The outcome of the spelling check of the keys.
struct SpellingReport {
  int words = 0;                        // keys checked
  int known = 0;                        // under some spelling variant
  int allowed = 0;                      // unknown but on the allow-list
  std::vector<std::u16string> unknown;  // neither known nor allowed
  std::vector<std::u16string> stale;    // allow-list words that are no key
};

// Sorts `keys` by the spelling dictionary's verdict: `unknown_spellings`
// holds every variant the dictionary rejected (a variant missing from it
// counts as known); `allow` is the reviewed list of real words it lacks.
SpellingReport CheckSpelling(const std::vector<std::u16string>& keys,
                             const std::set<std::u16string>& unknown_spellings,
                             const std::set<std::u16string>& allow);

}  // namespace darvelo
