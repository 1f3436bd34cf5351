// darvelo-lexicon-check: checks the lexicon sources before they become the
// dictionary text.
//
//   darvelo-lexicon-check [--abjad FILE] [--syad FILE] [--dict Dict.txt]
//                         [--examples syawahid.tsv] LEXICON.tsv...
//   darvelo-lexicon-check --spelling ALLOW.txt [--hunspell-dict NAME] LEXICON.tsv...
//
// Exit status: 0 clean, 1 problems found (printed as "file:line: message"),
// 2 bad usage or an unreadable file, 77 (spelling only) Hunspell or its
// dictionary is missing, so the check cannot run.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "dictionary/cp1256.h"
#include "dictionary/file_io.h"
#include "dictionary/utf8.h"
#include "tools/lexicon_check_cli.h"
#include "tools/lexicon_checker.h"
#include "tools/lexicon_spelling.h"

namespace {

using darvelo::LexiconChecker;

// Exit 0 is returned as a bare literal; these are the other statuses named in the header comment.
constexpr int kExitProblems = 1;
constexpr int kExitUsage = 2;
constexpr int kExitSkipped = 77;
// More entries than this under one key are reported (not an error).
constexpr int kCrowdedKeyLimit = 20;

// Reads a whole file. On failure the error goes to standard error and nullopt is returned, which
// every caller turns into kExitUsage.
std::optional<std::string> Read(const std::string& path) {
  darvelo::Result<std::string> bytes = darvelo::ReadFileBytes(path);
  if (!bytes.ok()) {
    std::cerr << bytes.error().Text() << "\n";
    return std::nullopt;
  }
  return std::move(bytes).value();
}

// Problems go to standard output; read failures go to standard error.
void Print(const darvelo::LoadError& error) {
  std::cout << error.Text() << "\n";
}

// Gives one decimal place. A zero whole gives 0.0% rather than dividing by zero; Percent(2, 3) is
// 66.7%.
std::string Percent(int part, int whole) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", whole == 0 ? 0.0 : 100.0 * part / whole);
  return text;
}

// Prints and counts every problem of the row mode. First come the row errors found while the
// sources were added, then the optional irregular-form, strip-string and example checks, then the
// masdars, which always run. Notes and crowded keys are printed but not counted. An unreadable
// optional file stops with kExitUsage after any problems already printed.
int CheckRows(const darvelo::LexiconCheckOptions& options, const LexiconChecker& checker) {
  int problems = 0;
  for (const darvelo::LoadError& error : checker.errors()) {
    Print(error);
    ++problems;
  }
  if (options.syad) {
    std::optional<std::string> syad = Read(*options.syad);
    if (!syad) {
      return kExitUsage;
    }
    // Notes are the masdar exceptions of the irregular-form table, printed after its errors.
    std::vector<darvelo::LoadError> notes;
    for (const darvelo::LoadError& error :
         checker.CheckIrregularForms(*syad, *options.syad, &notes)) {
      Print(error);
      ++problems;
    }
    for (const darvelo::LoadError& note : notes) {
      std::cout << "note: " << note.Text() << "\n";
    }
  }
  if (options.dict) {
    std::optional<std::string> dict = Read(*options.dict);
    if (!dict) {
      return kExitUsage;
    }
    for (const darvelo::LoadError& error :
         darvelo::CheckStripStrings(darvelo::DecodeCp1256(*dict), *options.dict)) {
      Print(error);
      ++problems;
    }
  }
  if (options.examples) {
    std::optional<std::string> examples = Read(*options.examples);
    if (!examples) {
      return kExitUsage;
    }
    for (const darvelo::LoadError& error :
         checker.CheckExampleReferences(*examples, *options.examples)) {
      Print(error);
      ++problems;
    }
  }
  const LexiconChecker::MasdarReport masdars = checker.CheckMasdars();
  for (const darvelo::LoadError& error : masdars.missing) {
    Print(error);
    ++problems;
  }
  std::cout << "masdars: " << masdars.checked << " checked, " << masdars.missing.size()
            << " not keys\n";
  for (const auto& [key, count] : checker.CrowdedKeys(kCrowdedKeyLimit)) {
    std::cout << "note: key " << darvelo::EncodeUtf8(key) << " has " << count << " entries\n";
  }
  // The summary counts rows and distinct keys over all the sources.
  std::cout << checker.rows().size() << " rows, " << checker.key_counts().size()
            << " distinct keys, " << problems << " problems\n";
  return problems == 0 ? 0 : kExitProblems;
}

// Runs Hunspell in list mode on `words`; the words it does not know, or
// nullopt when Hunspell or the dictionary cannot be run.
std::optional<std::set<std::u16string>> HunspellUnknown(const std::set<std::u16string>& words,
                                                        const std::string& dict) {
  // mkstemp replaces the XXXXXX in place with a unique name and creates the file. The file is
  // closed at once and reopened as a stream.
  std::string path = (std::filesystem::temp_directory_path() / "darvelo-spell-XXXXXX").string();
  const int fd = ::mkstemp(path.data());
  if (fd < 0) {
    return std::nullopt;
  }
  ::close(fd);
  {
    // The inner scope closes the stream, so every word is written out before Hunspell reads the
    // file.
    std::ofstream out(path, std::ios::binary);
    for (const std::u16string& w : words) {
      out << darvelo::EncodeUtf8(w) << "\n";
    }
  }
  // With -l, Hunspell prints only the words it does not know, one per line; its error output is
  // dropped.
  const std::string command = "hunspell -i UTF-8 -d '" + dict + "' -l < '" + path + "' 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    std::filesystem::remove(path);
    return std::nullopt;
  }
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    output.append(buffer, n);
  }
  // The temporary file is removed on both paths. A failed pclose, an abnormal end or a nonzero
  // exit all mean the check cannot run.
  const int status = ::pclose(pipe);
  std::filesystem::remove(path);
  if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  std::set<std::u16string> unknown;
  // Each output line is a rejected spelling; the line numbers are not needed.
  for (const auto& [number, line] : darvelo::SourceLines(output)) {
    unknown.insert(line);
  }
  return unknown;
}

// Keys are taken once each, in first-seen order, with the place of their first row kept for the
// message. The variants of all keys go to a single Hunspell run, and CheckSpelling judges the keys
// by its answer.
int CheckSpellingOfKeys(const darvelo::LexiconCheckOptions& options,
                        const LexiconChecker& checker) {
  std::optional<std::string> allow_bytes = Read(*options.spelling_allow);
  if (!allow_bytes) {
    return kExitUsage;
  }
  std::set<std::u16string> allow;
  for (const auto& [number, line] : darvelo::SourceLines(*allow_bytes)) {
    allow.insert(line);
  }
  std::vector<std::u16string> keys;
  std::map<std::u16string, std::string> first_place;
  std::set<std::u16string> spellings;
  for (const darvelo::LexiconRow& row : checker.rows()) {
    for (const std::u16string& key : row.keys) {
      // emplace fails for a key seen before, so a repeated key is neither listed nor varied again.
      if (first_place.emplace(key, row.file + ":" + std::to_string(row.line)).second) {
        keys.push_back(key);
        for (std::u16string& v : darvelo::SpellingVariants(key)) {
          spellings.insert(std::move(v));
        }
      }
    }
  }
  const std::optional<std::set<std::u16string>> unknown =
      HunspellUnknown(spellings, options.hunspell_dict);
  // A missing Hunspell or dictionary makes the check a skip (77), not a problem.
  if (!unknown) {
    std::cout << "spelling check skipped: hunspell with the dictionary \"" << options.hunspell_dict
              << "\" cannot be run\n";
    return kExitSkipped;
  }
  const darvelo::SpellingReport report = darvelo::CheckSpelling(keys, *unknown, allow);
  for (const std::u16string& key : report.unknown) {
    std::cout << first_place[key] << ": key " << darvelo::EncodeUtf8(key)
              << " is unknown to the spelling dictionary and not on the allow-list\n";
  }
  for (const std::u16string& word : report.stale) {
    std::cout << "note: " << darvelo::EncodeUtf8(word) << " on the allow-list is no key\n";
  }
  // The unknown count includes the allowed keys. With 10 words, 7 known and 2 allowed, 3 are
  // unknown and 1 is reported.
  const int unknown_count = report.words - report.known;
  std::cout << "spelling: " << report.known << " of " << report.words << " keys known ("
            << Percent(report.known, report.words) << "), " << unknown_count
            << " unknown: " << report.allowed << " on the allow-list, " << report.unknown.size()
            << " not\n";
  // Stale allow-list words are only notes and do not change the status.
  return report.unknown.empty() ? 0 : kExitProblems;
}

}  // namespace

// The abjad file is read only when given, so the spelling mode may run without an alphabet.
// Sources are added in command-line order, and an unreadable one stops the program with kExitUsage
// before any check runs. A spelling allow-list then selects the spelling check in place of the row
// checks, and the row errors are not printed.
int main(int argc, char** argv) {
  const darvelo::Result<darvelo::LexiconCheckOptions> parsed =
      darvelo::ParseLexiconCheckOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok()) {
    std::cerr << parsed.error().Text() << "\n" << darvelo::LexiconCheckUsage();
    return kExitUsage;
  }
  const darvelo::LexiconCheckOptions& options = parsed.value();
  std::u16string alphabet;
  if (!options.abjad.empty()) {
    std::optional<std::string> abjad = Read(options.abjad);
    if (!abjad) {
      return kExitUsage;
    }
    alphabet = darvelo::ParseAlphabet(*abjad);
  }
  LexiconChecker checker(alphabet);
  for (const std::string& source : options.sources) {
    std::optional<std::string> bytes = Read(source);
    if (!bytes) {
      return kExitUsage;
    }
    checker.AddSource(*bytes, source);
  }
  return options.spelling_allow ? CheckSpellingOfKeys(options, checker)
                                : CheckRows(options, checker);
}
