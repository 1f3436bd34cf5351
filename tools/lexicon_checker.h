#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/result.h"

namespace darvelo {

// One row of a lexicon source (UTF-8, five TAB-separated fields).
struct LexiconRow {
  std::string file;
  int line = 0;
  std::u16string kind;
  std::u16string meaning;
  std::u16string entry_text;
  std::vector<std::u16string> keys;
  std::u16string root;
};

// Checks the rows of the lexicon sources that the dictionary text is compiled
// from, and the irregular-form table against them. Sources are added one by
// one, in the order they are compiled, so that a duplicate is reported at its
// later place. Holds copies of the rows; never prints.
class LexiconChecker {
 public:
  // `alphabet`: the letters a key may begin with (the letters of Abjad.txt).
  explicit LexiconChecker(std::u16string alphabet) : alphabet_(std::move(alphabet)) {}

  // Checks every row of one source. Comment lines ("#" first) and blank
  // lines are skipped. Problems accumulate in errors(); a faulty row still
  // contributes its keys.
  void AddSource(std::string_view bytes, std::string_view file_name);

  // "file:line: message" problems found so far, in source order.
  const std::vector<LoadError>& errors() const { return errors_; }

  const std::vector<LexiconRow>& rows() const { return rows_; }

  // Number of entries per distinct key.
  const std::map<std::u16string, int>& key_counts() const { return key_counts_; }

  bool HasKey(std::u16string_view key) const;

  // The keys carried by more than `limit` entries, most crowded first. Not an
  // error: a frequent key (a particle, a common root) may legitimately have
  // many senses.
  std::vector<std::pair<std::u16string, int>> CrowdedKeys(int limit) const;

  // Checks the irregular-form table (UTF-8, "form TAB replacement", "#"
  // comments) against the keys added so far: each form bare and given once,
  // each replacement a key, and no form that is a key of an entry the
  // replacement would not show (the table would hide that entry).
  std::vector<LoadError> CheckIrregularForms(std::string_view bytes,
                                             std::string_view file_name) const;

 private:
  void CheckRow(const LexiconRow& row);
  void CheckKey(const LexiconRow& row, const std::u16string& key);
  void Report(const std::string& file, int line, const std::string& message);

  std::u16string alphabet_;
  std::vector<LexiconRow> rows_;
  std::vector<LoadError> errors_;
  std::map<std::u16string, int> key_counts_;
  // Identity of a row (kind, meaning, entry text, keys) -> "file:line".
  std::map<std::u16string, std::string> seen_rows_;
};

// Checks the strings removed from every query (Dict.txt, decoded, one per
// line): none may be empty or hold a character a key or an Indonesian
// pattern needs: an Arabic letter or mark, a space, a digit, the apostrophe
// or a wildcard (* ? # [ ] ! -).
std::vector<LoadError> CheckStripStrings(std::u16string_view text, std::string_view file_name);

// The letters of an Abjad.txt source: the first character of every line
// that is not blank and not a comment.
std::u16string ParseAlphabet(std::string_view bytes);

// Lines of a UTF-8 source that are neither blank nor comments, with their
// line numbers (from 1). A CR before the LF is dropped.
std::vector<std::pair<int, std::u16string>> SourceLines(std::string_view bytes);

}  // namespace darvelo
