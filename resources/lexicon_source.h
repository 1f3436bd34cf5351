#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/result.h"

namespace darvelo {

// The rows of the lexicon sources (resources/lexicon/*.tsv) and the rules
// every row keeps. The resource compiler builds the dictionary text from
// these rows and refuses a source that breaks a rule; darvelo-lexicon-check
// reports the same problems in the same words, and more checks on top.

// One row of a lexicon source (UTF-8, five TAB-separated fields).
struct LexiconRow {
  std::string file;
  int line = 0;
  std::u16string kind;
  std::u16string meaning;
  std::u16string entry_text;
  std::u16string keys_text;  // the keys field as written
  std::vector<std::u16string> keys;
  std::u16string root;
};

// Reads lexicon sources row by row and checks each row. Sources are added in
// the order they are compiled, so that a duplicate is reported at its later
// place. Holds copies of the rows; never prints.
class LexiconSource {
 public:
  // `alphabet`: the letters a key may begin with (the letters of Abjad.txt);
  // empty: that rule is not applied.
  explicit LexiconSource(std::u16string alphabet) : alphabet_(std::move(alphabet)) {}

  // Checks every row of one source. Comment lines ("#" first) and blank
  // lines are skipped. Problems accumulate in errors(); a faulty row with
  // five fields is still kept, with its keys.
  void AddSource(std::string_view bytes, std::string_view file_name);

  // "file:line: message" problems found so far, in source order.
  const std::vector<LoadError>& errors() const { return errors_; }

  const std::vector<LexiconRow>& rows() const { return rows_; }

  // Number of entries per distinct key.
  const std::map<std::u16string, int>& key_counts() const { return key_counts_; }

  bool HasKey(std::u16string_view key) const;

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

// The problems that keep a text field from being written quoted in the
// dictionary text and read back whole: a double quote, a control character,
// a character that Windows-1256 lacks. `what` names the field in the
// messages ("meaning holds a double quote").
std::vector<std::string> TextFieldProblems(std::u16string_view value, const std::string& what);

// Lines of a UTF-8 source that are neither blank nor comments, with their
// line numbers (from 1). A CR before the LF is dropped.
std::vector<std::pair<int, std::u16string>> SourceLines(std::string_view bytes);

// `text` cut at every `separator`; always at least one part.
std::vector<std::u16string> Split(std::u16string_view text, char16_t separator);

// The letters U+0621..U+063A and U+0641..U+064A: hamza, the alef forms,
// teh marbuta and alef maksura included; tatweel, marks and digits not.
bool IsArabicLetter(char16_t c);

// The letters of an Abjad.txt source: the first character of every line
// that is not blank and not a comment.
std::u16string ParseAlphabet(std::string_view bytes);

// The masdars written in the entry text of a verb row, vowelled as written:
// the words after the past tense that carry tanween fatha (the masdar stands
// in the accusative: "رَحُبَ ـُـ رُحْبًا و رَحَابَةً" gives two). The imperfect
// vowel on a tatweel, "و", a variant past tense, a preposition and words in
// brackets carry none and are left out.
std::vector<std::u16string> VerbMasdars(std::u16string_view entry_text);

// The bare form of a vowelled word as the lookup keys it: the alef that
// carries the tanween fatha dropped (رُحْبًا -> رحب, مَدًّا -> مد; teh marbuta,
// hamza and alef maksura stay) unless it is the stem's own (رِضًا -> رضا),
// then marks and shadda removed and alef with hamza or madda written bare.
std::u16string BareWord(std::u16string_view vowelled);

}  // namespace darvelo
