#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/result.h"
#include "resources/lexicon_source.h"

namespace darvelo {

// Checks the rows of the lexicon sources that the dictionary text is compiled
// from, and the irregular-form table against them. Sources are added one by
// one, in the order they are compiled, so that a duplicate is reported at its
// later place. Holds copies of the rows; never prints.
class LexiconChecker {
 public:
  // `alphabet`: the letters a key may begin with (the letters of Abjad.txt).
  explicit LexiconChecker(std::u16string alphabet) : source_(std::move(alphabet)) {}

  // Checks every row of one source by the row rules the resource compiler
  // keeps (see LexiconSource).
  void AddSource(std::string_view bytes, std::string_view file_name) {
    source_.AddSource(bytes, file_name);
  }

  // "file:line: message" problems of the rows found so far, in source order.
  const std::vector<LoadError>& errors() const { return source_.errors(); }

  const std::vector<LexiconRow>& rows() const { return source_.rows(); }

  // Number of entries per distinct key.
  const std::map<std::u16string, int>& key_counts() const { return source_.key_counts(); }

  bool HasKey(std::u16string_view key) const { return source_.HasKey(key); }

  // The keys carried by more than `limit` entries, most crowded first. Not an
  // error: a frequent key (a particle, a common root) may legitimately have
  // many senses.
  std::vector<std::pair<std::u16string, int>> CrowdedKeys(int limit) const;

  // Checks the irregular-form table (UTF-8, "form TAB replacement", "#"
  // comments) against the keys added so far: each form bare and given once,
  // each replacement a key, and no form that is a key of an entry the
  // replacement would not show (the table would hide that entry). The one
  // exception, added to `notes`: a form that is the bare masdar of a verb row
  // may hide that masdar's noun entry, which the article or a particle still
  // reaches.
  std::vector<LoadError> CheckIrregularForms(std::string_view bytes, std::string_view file_name,
                                             std::vector<LoadError>* notes = nullptr) const;

  // Every masdar printed in a verb row must be found: its bare form a key
  // of some row. `checked` counts the masdars looked at; `missing` holds one
  // "file:line: masdar X (bare Y) is not a key" per masdar not found.
  struct MasdarReport {
    int checked = 0;
    std::vector<LoadError> missing;
  };
  MasdarReport CheckMasdars() const;

  // Checks the example sentences (the source of syawahid.db, see
  // ParseExampleSource) against the meanings: every "q. N" of a meaning has
  // its sentence, and every sentence is referred to by some meaning.
  std::vector<LoadError> CheckExampleReferences(std::string_view bytes,
                                                std::string_view file_name) const;

 private:
  LexiconSource source_;
};

// Checks the strings removed from every query (Dict.txt, decoded, one per
// line): none may be empty or hold a character a key or an Indonesian
// pattern needs: an Arabic letter or mark, a space, a digit, the apostrophe
// or a wildcard (* ? # [ ] ! -).
std::vector<LoadError> CheckStripStrings(std::u16string_view text, std::string_view file_name);

}  // namespace darvelo
