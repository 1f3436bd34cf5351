#include "tools/lexicon_checker.h"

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

// The text fields must survive the quoted record format and the code page.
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

// The bare form of the headword: the first word of the entry text without
// its marks, and without the article unless the word is a key with it
// (الله, الذي).
std::u16string BareHeadword(const LexiconRow& row) {
  const std::u16string first = Split(row.entry_text, kSpace).front();
  std::u16string bare = HapusHarakat(first, true);
  const bool key_with_article = std::find(row.keys.begin(), row.keys.end(), bare) != row.keys.end();
  if (!key_with_article && bare.size() > kArticle.size() &&
      std::u16string_view(bare).substr(0, kArticle.size()) == kArticle) {
    bare.erase(0, kArticle.size());
  }
  return bare;
}

}  // namespace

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
    if (line.empty() || line.front() == '#') {
      continue;
    }
    lines.emplace_back(number, DecodeUtf8(line));
  }
  return lines;
}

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

std::vector<LoadError> CheckStripStrings(std::u16string_view text, std::string_view file_name) {
  constexpr std::u16string_view kNeeded = u"*?#[]!-' 0123456789";
  std::vector<LoadError> errors;
  std::vector<std::u16string> lines = Split(text, u'\n');
  if (lines.back().empty()) {
    lines.pop_back();  // the end of the last line
  }
  int number = 0;
  for (std::u16string& line : lines) {
    ++number;
    if (!line.empty() && line.back() == u'\r') {
      line.pop_back();
    }
    if (line.empty()) {
      errors.push_back(LoadError{std::string(file_name), number, "empty string"});
      continue;
    }
    const bool needed = std::any_of(line.begin(), line.end(), [&](char16_t c) {
      return kNeeded.find(c) != std::u16string_view::npos || IsArabicLetter(c) ||
             (c >= kFathatan && c <= kSukun);
    });
    if (needed) {
      errors.push_back(LoadError{std::string(file_name), number,
                                 Utf8(line) + " holds a character that queries need"});
    }
  }
  return errors;
}

void LexiconChecker::Report(const std::string& file, int line, const std::string& message) {
  errors_.push_back(LoadError{file, line, message});
}

void LexiconChecker::AddSource(std::string_view bytes, std::string_view file_name) {
  for (const auto& [number, text] : SourceLines(bytes)) {
    if (HapusHarakat(text, false).empty()) {
      continue;  // a line of spaces is blank too
    }
    const std::vector<std::u16string> fields = Split(text, kTab);
    if (fields.size() != 5) {
      Report(std::string(file_name), number,
             "expected 5 TAB-separated fields, found " + std::to_string(fields.size()));
      continue;
    }
    LexiconRow row{std::string(file_name), number, fields[0], fields[1], fields[2], {}, fields[4]};
    if (!fields[3].empty()) {
      row.keys = Split(fields[3], kSpace);
    }
    CheckRow(row);
    for (const std::u16string& key : row.keys) {
      if (!key.empty()) {
        ++key_counts_[key];
      }
    }
    const std::u16string identity =
        row.kind + kTab + row.meaning + kTab + row.entry_text + kTab + fields[3];
    const auto [it, fresh] =
        seen_rows_.emplace(identity, row.file + ":" + std::to_string(row.line));
    if (!fresh) {
      Report(row.file, row.line, "duplicate of the row at " + it->second);
    }
    rows_.push_back(std::move(row));
  }
}

void LexiconChecker::CheckRow(const LexiconRow& row) {
  if (row.kind != u"0" && row.kind != u"1") {
    Report(row.file, row.line, "kind must be 0 or 1, found \"" + Utf8(row.kind) + "\"");
  }
  if (HapusHarakat(row.meaning, false).empty()) {
    Report(row.file, row.line, "empty meaning");
  }
  if (HapusHarakat(row.entry_text, false).empty()) {
    Report(row.file, row.line, "empty entry text");
  }
  const std::pair<std::u16string_view, const char*> text_fields[] = {
      {row.meaning, "meaning"}, {row.entry_text, "entry text"}, {row.root, "root"}};
  for (const auto& [value, what] : text_fields) {
    for (const std::string& problem : TextFieldProblems(value, what)) {
      Report(row.file, row.line, problem);
    }
  }
  for (const std::u16string& radical : Split(row.root, kSpace)) {
    if (!row.root.empty() && (radical.size() != 1 || !IsArabicLetter(radical.front()))) {
      Report(row.file, row.line, "root must be single letters separated by single spaces");
      break;
    }
  }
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

void LexiconChecker::CheckKey(const LexiconRow& row, const std::u16string& key) {
  if (key.empty()) {
    Report(row.file, row.line, "empty key (two spaces, or a space at either end of the keys)");
    return;
  }
  if (alphabet_.find(key.front()) == std::u16string::npos) {
    Report(row.file, row.line, "key " + Utf8(key) + " does not begin with a letter of Abjad.txt");
  }
  const std::u16string bare = HapusHarakat(key, true);
  if (bare != key || key.find(kShadda) != std::u16string::npos) {
    Report(row.file, row.line,
           "key " + Utf8(key) + " is not bare (the lookup reads it as " + Utf8(bare) + ")");
  } else if (!std::all_of(key.begin(), key.end(), IsArabicLetter)) {
    Report(row.file, row.line, "key " + Utf8(key) + " holds a character that is not a letter");
  }
}

bool LexiconChecker::HasKey(std::u16string_view key) const {
  return key_counts_.find(std::u16string(key)) != key_counts_.end();
}

std::vector<std::pair<std::u16string, int>> LexiconChecker::CrowdedKeys(int limit) const {
  std::vector<std::pair<std::u16string, int>> crowded;
  for (const auto& [key, count] : key_counts_) {
    if (count > limit) {
      crowded.emplace_back(key, count);
    }
  }
  std::stable_sort(crowded.begin(), crowded.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return crowded;
}

std::vector<LoadError> LexiconChecker::CheckIrregularForms(std::string_view bytes,
                                                           std::string_view file_name) const {
  const std::string file(file_name);
  std::vector<LoadError> errors;
  std::map<std::u16string, int> first_line;
  for (const auto& [number, text] : SourceLines(bytes)) {
    const std::vector<std::u16string> fields = Split(text, kTab);
    if (fields.size() != 2) {
      errors.push_back(LoadError{
          file, number, "expected 2 TAB-separated fields, found " + std::to_string(fields.size())});
      continue;
    }
    const std::u16string& form = fields[0];
    const std::u16string& replacement = fields[1];
    const std::string where = Utf8(form) + " -> " + Utf8(replacement);
    if (form.empty() || HapusHarakat(form, true) != form ||
        !std::all_of(form.begin(), form.end(), IsArabicLetter)) {
      errors.push_back(LoadError{file, number, "form " + Utf8(form) + " is not a bare word"});
    }
    if (!HasKey(replacement)) {
      errors.push_back(LoadError{file, number, where + ": the replacement is not a key"});
    }
    const auto [it, fresh] = first_line.emplace(form, number);
    if (!fresh) {
      errors.push_back(LoadError{file, number,
                                 "form " + Utf8(form) + " already replaced at line " +
                                     std::to_string(it->second) + " (the first one wins)"});
    }
    if (form == replacement || !HasKey(form)) {
      continue;
    }
    // A form that is a key is harmless only when every entry it names is
    // also found under the replacement.
    for (const LexiconRow& row : rows_) {
      const bool has_form = std::find(row.keys.begin(), row.keys.end(), form) != row.keys.end();
      if (has_form && std::find(row.keys.begin(), row.keys.end(), replacement) == row.keys.end()) {
        errors.push_back(LoadError{file, number,
                                   where + ": the form is a key of the entry at " + row.file + ":" +
                                       std::to_string(row.line) +
                                       ", which the replacement would hide"});
        break;
      }
    }
  }
  return errors;
}

}  // namespace darvelo
