#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "dictionary/result.h"
#include "lookup/analysis_lookup.h"
#include "lookup/lookup_engine.h"

namespace darvelo {

// The command line of darvelo-lookup.
struct CliOptions {
  std::optional<std::string> home;        // --home DIR
  std::optional<std::string> dictionary;  // --dictionary FILE
  bool json = false;                      // --json
  bool strict_hamza = false;              // --strict-hamza
  bool stats = false;                     // --stats
  bool no_analysis = false;               // --no-analysis
  bool help = false;                      // --help
  std::vector<std::string> queries;       // UTF-8 as given
};

// Parses the arguments after the program name. An unknown option or an
// option without its value is an error whose message says so.
Result<CliOptions> ParseCliOptions(const std::vector<std::string>& args);

std::string HelpText();

// The next query of standard input: the text up to the next LF, without a
// CR before it; a last line without LF counts when it is not empty. False at
// the end of the input.
bool NextQuery(std::istream& in, std::string& query);

// The analysis of darvelo-lookup's lookups: the analyser, and the
// did-you-mean index, built the first time a word is not found.
class CliAnalysis {
 public:
  // `engine` must outlive this object.
  explicit CliAnalysis(const LookupEngine& engine);
  ~CliAnalysis();

  // AnalyseLookup with the readings on.
  AnalysisOutcome Analyse(const LookupRequest& request, const LookupResult& result);

 private:
  const LookupEngine& engine_;
  WordAnalyser analyser_;
  std::unique_ptr<KeySuggester> suggester_;
};

// One lookup as one line of JSON (UTF-8, keys in a fixed order, no newline).
// With `analysis`, the keys analysis, readings and suggestions follow the
// others; without, the line holds the lookup's own keys only.
std::string FormatJson(std::u16string_view query, const LookupResult& result,
                       const AnalysisOutcome* analysis = nullptr);

// One lookup for a terminal: the status text, then the display lines. With
// `analysis`, an analysed word shows the analysis's status and lines instead
// of the empty result, then the other readings and the suggestions.
// The limit message follows when the search stopped at its limit.
std::string FormatText(const LookupResult& result, bool ignore_hamza_shadda,
                       const AnalysisOutcome* analysis = nullptr);

// The figures of a loaded dictionary; with `json` one JSON object.
std::string FormatStats(const DictionaryStore& store, bool json);

// A JSON string literal of `text`.
std::string JsonString(std::u16string_view text);

}  // namespace darvelo
