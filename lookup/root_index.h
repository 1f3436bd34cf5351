#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "lookup/lookup_engine.h"

namespace darvelo {

// Words of the same root (Kata Seakar): every entry of a root, as the
// dictionaries ordered by root list them.

// A root typed into the search box: three to five single letters separated
// by spaces or hyphens ("ك ت ب", "ك-ت-ب"), vowel marks allowed. Gives the
// radicals without separators, hamza on any seat (or alef) written ء and
// alef maksura written ي, as the root table writes them; nullopt for any
// other text.
std::optional<std::u16string> ParseRootQuery(std::u16string_view text);

// "كتب" -> "ك ت ب".
std::u16string SpacedRoot(std::u16string_view radicals);

// The derived form (1 to 10) of a verb whose entry text begins with its
// vowelled past tense, against its radicals; for a root of four radicals
// 1 to 4 (fa'lala, tafa'lala, if'anlala, if'alalla). 0 when the past tense
// fits no form.
//
// Rule: the past tense is reduced to its letters (shadda doubles the letter
// it sits on, آ is ءا, every hamza seat is ء) and matched letter by letter
// against the pattern of each form in turn, I first: I 123, II 1223,
// III 1ا23, IV ء123, V ت1223, VI ت1ا23, VII ان123, VIII ا1ت23, IX ا1233,
// X است123. A radical the pattern doubles is the same letter twice (قاوم
// is III, not II). A weak radical (و ي) may stand as ا ى و ي, a hamza as ء
// or ا. In VIII the ت may be ط or د, a weak or hamzated first radical may
// have become ت (اتصل، اتخذ), and a ذ د (ادّخر). آفعل fits III and IV
// alike: IV when a later word of the entry (the masdar) begins with إ,
// else III.
int VerbForm(std::u16string_view entry_text, std::u16string_view radicals);

// The entries of every root of the root table, built once per dictionary:
// for each root its entry numbers in listing order, verbs first by form
// (I to X, unrecognised forms last), then the other entries, each group in
// the order of the lexicon source (entry order). `store` must outlive it.
class RootIndex {
 public:
  explicit RootIndex(const DictionaryStore& store);

  // The entry numbers of a root (radicals without separators); empty for a
  // root without entries.
  const std::vector<std::int32_t>& Entries(std::u16string_view radicals) const;

  // The lookup of a root, as Terjemahkan gives a word's: the lines of its
  // entries (verbs in the verb pane), the status text "Akar ك ت ب: N
  // mufrodat: ..." (with a left-to-right mark after the root), the view from
  // the hints of `request`. Without a root
  // table the status says so and nothing is listed. Never logged as not found.
  LookupResult Lookup(std::u16string_view radicals, const LookupRequest& request) const;

  std::size_t root_count() const { return by_root_.size(); }

 private:
  const DictionaryStore& store_;
  std::unordered_map<std::u16string, std::vector<std::int32_t>> by_root_;
};

}  // namespace darvelo
