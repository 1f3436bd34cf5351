/*
 * Runs the lexicon checks that go beyond single rows: keys shared by many entries, the
 * irregular-form table, the masdars of verb rows and the example references. These are judged
 * against the rows and keys collected through AddSource, so they give full answers only once every
 * source is added. A separate free function checks the strip strings of Dict.txt. Each check
 * returns its findings as LoadErrors and prints nothing.
 */
#include "tools/lexicon_checker.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "dictionary/cp1256.h"
#include "dictionary/example_store.h"
#include "dictionary/utf8.h"
#include "lookup/arabic_text.h"

namespace darvelo {
namespace {

constexpr char16_t kTab = u'\t';

std::string Utf8(std::u16string_view text) {
  return EncodeUtf8(text);
}

}  // namespace

// Lines are numbered from 1 after splitting on LF. A CR before the LF is dropped, and the empty
// piece after a final newline is not a line, so "x\r\n" gives the single line "x".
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

// Only counts strictly above limit are kept. The stable sort by descending count keeps keys with
// equal counts in the map's key order.
std::vector<std::pair<std::u16string, int>> LexiconChecker::CrowdedKeys(int limit) const {
  std::vector<std::pair<std::u16string, int>> crowded;
  for (const auto& [key, count] : key_counts()) {
    if (count > limit) {
      crowded.emplace_back(key, count);
    }
  }
  std::stable_sort(crowded.begin(), crowded.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return crowded;
}

std::vector<LoadError> LexiconChecker::CheckIrregularForms(std::string_view bytes,
                                                           std::string_view file_name,
                                                           std::vector<LoadError>* notes) const {
  const std::string file(file_name);
  std::vector<LoadError> errors;
  // The bare masdars of the verb rows (kind 1), used below to allow one kind of hiding.
  std::set<std::u16string> masdars;
  for (const LexiconRow& row : rows()) {
    if (row.kind == u"1") {
      for (const std::u16string& masdar : VerbMasdars(row.entry_text)) {
        masdars.insert(BareWord(masdar));
      }
    }
  }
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
    // A bare form is non-empty, unchanged by HapusHarakat(form, true) and made only of Arabic
    // letters.
    if (form.empty() || HapusHarakat(form, true) != form ||
        !std::all_of(form.begin(), form.end(), IsArabicLetter)) {
      errors.push_back(LoadError{file, number, "form " + Utf8(form) + " is not a bare word"});
    }
    if (!HasKey(replacement)) {
      errors.push_back(LoadError{file, number, where + ": the replacement is not a key"});
    }
    // The first line of each form is kept for the duplicate message; a later duplicate is still
    // checked further.
    const auto [it, fresh] = first_line.emplace(form, number);
    if (!fresh) {
      errors.push_back(LoadError{file, number,
                                 "form " + Utf8(form) + " already replaced at line " +
                                     std::to_string(it->second) + " (the first one wins)"});
    }
    // A form that equals its replacement, or is no key at all, hides no entry.
    if (form == replacement || !HasKey(form)) {
      continue;
    }
    // A form that is a key is harmless only when every entry it names is
    // also found under the replacement. A bare masdar that is also a verb
    // form (تبني: you build, adoption) may go to the verb: the masdar's noun
    // entry is still found with the article or a particle (التبني).
    const bool masdar = masdars.count(form) > 0;
    // Only rows that carry the form but not the replacement would be hidden. Noun rows (kind 0) of
    // a masdar form become notes when notes is given, and the scan goes on. The first other such
    // row is an error and ends the scan, so each table line gets at most one such error.
    for (const LexiconRow& row : rows()) {
      const bool has_form = std::find(row.keys.begin(), row.keys.end(), form) != row.keys.end();
      if (!has_form || std::find(row.keys.begin(), row.keys.end(), replacement) != row.keys.end()) {
        continue;
      }
      const std::string place = row.file + ":" + std::to_string(row.line);
      if (masdar && row.kind == u"0") {
        if (notes != nullptr) {
          notes->push_back(LoadError{file, number,
                                     where + ": the bare form hides the masdar at " + place +
                                         ", which is found with the article or a particle"});
        }
        continue;
      }
      errors.push_back(LoadError{file, number,
                                 where + ": the form is a key of the entry at " + place +
                                     ", which the replacement would hide"});
      break;
    }
  }
  return errors;
}

// Each masdar that VerbMasdars finds in a verb row is counted, repeats included. It is reported as
// missing when its BareWord form is no key.
LexiconChecker::MasdarReport LexiconChecker::CheckMasdars() const {
  MasdarReport report;
  for (const LexiconRow& row : rows()) {
    if (row.kind != u"1") {
      continue;
    }
    for (const std::u16string& masdar : VerbMasdars(row.entry_text)) {
      ++report.checked;
      const std::u16string bare = BareWord(masdar);
      if (!HasKey(bare)) {
        report.missing.push_back(LoadError{
            row.file, row.line, "masdar " + Utf8(masdar) + " (" + Utf8(bare) + ") is not a key"});
      }
    }
  }
  return report;
}

std::vector<LoadError> LexiconChecker::CheckExampleReferences(std::string_view bytes,
                                                              std::string_view file_name) const {
  Result<std::vector<Example>> examples = ParseExampleSource(bytes, file_name);
  if (!examples.ok()) {
    return {examples.error()};
  }
  std::set<std::int64_t> numbers;
  for (const Example& e : examples.value()) {
    numbers.insert(e.id);
  }
  std::vector<LoadError> problems;
  std::set<std::int64_t> referred;
  for (const LexiconRow& row : rows()) {
    for (const std::int64_t n : ExampleReferencesIn(row.meaning)) {
      referred.insert(n);
      if (numbers.count(n) == 0) {
        problems.push_back(LoadError{
            row.file, row.line,
            "q. " + std::to_string(n) + " has no example sentence in " + std::string(file_name)});
      }
    }
  }
  for (const std::int64_t n : numbers) {
    if (referred.count(n) == 0) {
      problems.push_back(
          LoadError{std::string(file_name), 0,
                    "example " + std::to_string(n) + " is referred to by no meaning"});
    }
  }
  return problems;
}

}  // namespace darvelo
