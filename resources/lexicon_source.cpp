/*
 * Reads lexicon source files and checks every row. SourceLines splits UTF-8 bytes into numbered
 * lines that are neither blank nor comments. AddSource splits each line into five TAB fields and
 * builds a LexiconRow. It checks the row through CheckRow and CheckKey, counts its keys for HasKey
 * and reports exact duplicates. Each problem is stored as a LoadError with file and line, and
 * reading goes on. BareWord, VerbMasdars and ParseAlphabet derive bare forms, masdars and a letter
 * list from vowelled text.
 */
#include "resources/lexicon_source.h"

#include <algorithm>
#include <cstdio>

#include "dictionary/cp1256.h"
#include "dictionary/utf8.h"
#include "lookup/arabic_text.h"

namespace darvelo {
namespace {

constexpr char16_t kSpace = u' ';
constexpr char16_t kTab = u'\t';
constexpr char16_t kQuote = u'"';
constexpr std::u16string_view kArticle = u"ال";

// Every unit between the two constants, both ends included, counts as a mark.
bool IsMark(char16_t c) {
  return c >= kFathatan && c <= kSukun;
}

std::string Utf8(std::u16string_view text) {
  return EncodeUtf8(text);
}

// "U+0670" for the first character the code page lacks.
std::string FirstUnencodable(std::u16string_view text) {
  for (const char16_t c : text) {
    if (!IsCp1256Encodable(std::u16string_view(&c, 1))) {
      char name[8];
      std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
      return name;
    }
  }
  return "?";
}

// The bare form of the headword: the first word of the entry text without
// its marks, and without the article unless the word is a key with it
// (الله, الذي).
std::u16string BareHeadword(const LexiconRow& row) {
  // front() always exists because Split returns at least one part, an empty one for empty text.
  const std::u16string first = Split(row.entry_text, kSpace).front();
  std::u16string bare = HapusHarakat(first, true);
  // This is tested before the article is taken off, so a key spelled with the article keeps it.
  const bool key_with_article = std::find(row.keys.begin(), row.keys.end(), bare) != row.keys.end();
  // The article is removed only when something remains after it, so the article alone stays as it
  // is.
  if (!key_with_article && bare.size() > kArticle.size() &&
      std::u16string_view(bare).substr(0, kArticle.size()) == kArticle) {
    bare.erase(0, kArticle.size());
  }
  return bare;
}

}  // namespace

// Every separator starts a new part, so empty parts survive: "a  b" gives a, "", b and " a" gives
// "", a. CheckKey depends on those empty parts.
std::vector<std::u16string> Split(std::u16string_view text, char16_t separator) {
  std::vector<std::u16string> parts(1);
  for (const char16_t c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  return parts;
}

// The letters U+0621..U+063A and U+0641..U+064A: hamza, the alef forms,
// teh marbuta and alef maksura included; tatweel, marks and digits not.
bool IsArabicLetter(char16_t c) {
  return (c >= u'\u0621' && c <= u'\u063A') || (c >= u'\u0641' && c <= u'\u064A');
}

// All three tests run, so one value can yield up to three problems, each message starting with
// `what`.
std::vector<std::string> TextFieldProblems(std::u16string_view value, const std::string& what) {
  std::vector<std::string> problems;
  if (value.find(kQuote) != std::u16string_view::npos) {
    problems.push_back(what + " holds a double quote");
  }
  if (std::any_of(value.begin(), value.end(), [](char16_t c) { return c < 0x20; })) {
    problems.push_back(what + " holds a control character");
  }
  if (!IsCp1256Encodable(value)) {
    problems.push_back(what + " holds " + FirstUnencodable(value) + ", which Windows-1256 lacks");
  }
  return problems;
}

// Numbers count every line, blank and comment ones included, so they match the file. "a\n#x\n\nb"
// gives (1, a) and (4, b). A trailing CR is dropped, and a last line without a newline is still
// read.
std::vector<std::pair<int, std::u16string>> SourceLines(std::string_view bytes) {
  std::vector<std::pair<int, std::u16string>> lines;
  int number = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) {
      end = bytes.size();
    }
    std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    // Only the very first byte can mark a comment, and a line of spaces is not blank here.
    if (line.empty() || line.front() == '#') {
      continue;
    }
    lines.emplace_back(number, DecodeUtf8(line));
  }
  return lines;
}

// Each line contributes only the first unit of what HapusHarakat with false returns, and lines for
// which that is empty add nothing.
std::u16string ParseAlphabet(std::string_view bytes) {
  std::u16string letters;
  for (const auto& [number, text] : SourceLines(bytes)) {
    const std::u16string trimmed = HapusHarakat(text, false);
    if (!trimmed.empty()) {
      letters.push_back(trimmed.front());
    }
  }
  return letters;
}

// Word 0 is skipped, and each later word holding a fathatan is taken in order.
std::vector<std::u16string> VerbMasdars(std::u16string_view entry_text) {
  std::vector<std::u16string> masdars;
  std::vector<std::u16string> words = Split(entry_text, kSpace);
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (words[i].find(kFathatan) != std::u16string::npos) {
      masdars.push_back(std::move(words[i]));
    }
  }
  return masdars;
}

// For كِتَابًا, the marks before the final alef include a fathatan and the stem has 4 letters, so
// the alef is dropped. For عَصًا the stem has only 2 letters, so the alef stays. HapusHarakat with
// true then runs on the whole word.
std::u16string BareWord(std::u16string_view vowelled) {
  std::u16string word(vowelled);
  // The last letter, behind its marks: an alef after a tanween fatha
  // usually only carries the tanween and is no part of the word.
  std::size_t end = word.size();
  // Trailing marks are stepped over, so end ends up one past the last unit that is not a mark.
  while (end > 0 && IsMark(word[end - 1])) {
    --end;
  }
  if (end > 0 && word[end - 1] == kAlef) {
    std::size_t before = end - 1;
    bool tanween = false;
    // Only the run of marks directly before the alef is checked, and any fathatan in it sets
    // tanween.
    while (before > 0 && IsMark(word[before - 1])) {
      tanween = tanween || word[before - 1] == kFathatan;
      --before;
    }
    // A defective noun keeps the alef of its stem (رِضًا, عَصًا): without it
    // fewer than three letters would remain, a shadda counting as one.
    const std::u16string_view stem(word.data(), end - 1);
    const auto letters = std::count_if(stem.begin(), stem.end(),
                                       [](char16_t c) { return !IsMark(c) || c == kShadda; });
    if (tanween && letters >= 3) {
      word.erase(end - 1, 1);
    }
  }
  return HapusHarakat(word, true);
}

// Problems are only collected, in the order they are found; nothing stops the reading.
void LexiconSource::Report(const std::string& file, int line, const std::string& message) {
  errors_.push_back(LoadError{file, line, message});
}

// A key counts as soon as any row has listed it, even a row with other errors.
bool LexiconSource::HasKey(std::u16string_view key) const {
  return key_counts_.find(std::u16string(key)) != key_counts_.end();
}

void LexiconSource::AddSource(std::string_view bytes, std::string_view file_name) {
  for (const auto& [number, text] : SourceLines(bytes)) {
    // Such lines are skipped without a report.
    if (HapusHarakat(text, false).empty()) {
      continue;  // a line of spaces is blank too
    }
    const std::vector<std::u16string> fields = Split(text, kTab);
    // When the field count is wrong, the row is reported once and dropped, so none of its fields
    // is checked or counted.
    if (fields.size() != 5) {
      Report(std::string(file_name), number,
             "expected 5 TAB-separated fields, found " + std::to_string(fields.size()));
      continue;
    }
    LexiconRow row{
        std::string(file_name), number, fields[0], fields[1], fields[2], fields[3], {}, fields[4]};
    // An empty keys field leaves keys empty, which CheckRow reports as "no keys". Split would
    // instead give one empty key.
    if (!fields[3].empty()) {
      row.keys = Split(fields[3], kSpace);
    }
    // Checking comes before counting, so a faulty row still adds its keys and is still kept in
    // rows_.
    CheckRow(row);
    for (const std::u16string& key : row.keys) {
      if (!key.empty()) {
        ++key_counts_[key];
      }
    }
    // Fields cannot hold a TAB, so joining them with TABs makes two rows collide only when these
    // four fields match exactly.
    const std::u16string identity =
        row.kind + kTab + row.meaning + kTab + row.entry_text + kTab + row.keys_text;
    // emplace keeps the first location, so every later copy names the first occurrence; the copy
    // itself is still kept.
    const auto [it, fresh] =
        seen_rows_.emplace(identity, row.file + ":" + std::to_string(row.line));
    if (!fresh) {
      Report(row.file, row.line, "duplicate of the row at " + it->second);
    }
    rows_.push_back(std::move(row));
  }
}

void LexiconSource::CheckRow(const LexiconRow& row) {
  // The kind must be exactly "0" or "1", with no spaces around it.
  if (row.kind != u"0" && row.kind != u"1") {
    Report(row.file, row.line, "kind must be 0 or 1, found \"" + Utf8(row.kind) + "\"");
  }
  if (HapusHarakat(row.meaning, false).empty()) {
    Report(row.file, row.line, "empty meaning");
  }
  if (HapusHarakat(row.entry_text, false).empty()) {
    Report(row.file, row.line, "empty entry text");
  }
  // Keys are left out of this list because CheckKey judges them.
  const std::pair<std::u16string_view, const char*> text_fields[] = {
      {row.meaning, "meaning"}, {row.entry_text, "entry text"}, {row.root, "root"}};
  for (const auto& [value, what] : text_fields) {
    for (const std::string& problem : TextFieldProblems(value, what)) {
      Report(row.file, row.line, problem);
    }
  }
  // An empty root passes. Otherwise "ك ت ب" passes, while "كتب" or a double space fails; break
  // keeps it to one report per row.
  for (const std::u16string& radical : Split(row.root, kSpace)) {
    if (!row.root.empty() && (radical.size() != 1 || !IsArabicLetter(radical.front()))) {
      Report(row.file, row.line, "root must be single letters separated by single spaces");
      break;
    }
  }
  // With no keys the headword test could only fail, so the check stops after one report.
  if (row.keys.empty()) {
    Report(row.file, row.line, "no keys");
    return;
  }
  for (const std::u16string& key : row.keys) {
    CheckKey(row, key);
  }
  const std::u16string headword = BareHeadword(row);
  if (std::find(row.keys.begin(), row.keys.end(), headword) == row.keys.end()) {
    Report(row.file, row.line, "the headword's bare form " + Utf8(headword) + " is not a key");
  }
}

void LexiconSource::CheckKey(const LexiconRow& row, const std::u16string& key) {
  if (key.empty()) {
    Report(row.file, row.line, "empty key (two spaces, or a space at either end of the keys)");
    return;
  }
  // When the alphabet is empty, the first-letter test is skipped.
  if (!alphabet_.empty() && alphabet_.find(key.front()) == std::u16string::npos) {
    Report(row.file, row.line, "key " + Utf8(key) + " does not begin with a letter of Abjad.txt");
  }
  const std::u16string bare = HapusHarakat(key, true);
  // The shadda test stands apart from the comparison, so a key with a shadda is reported even if
  // stripping leaves the shadda in place.
  if (bare != key || key.find(kShadda) != std::u16string::npos) {
    Report(row.file, row.line,
           "key " + Utf8(key) + " is not bare (the lookup reads it as " + Utf8(bare) + ")");
  } else if (!std::all_of(key.begin(), key.end(), IsArabicLetter)) {
    Report(row.file, row.line, "key " + Utf8(key) + " holds a character that is not a letter");
  }
}

}  // namespace darvelo
