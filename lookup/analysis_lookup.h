#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/key_suggester.h"
#include "lookup/lookup_engine.h"
#include "lookup/word_analyser.h"

namespace darvelo {

// The settings store address of the switch for the list of other readings
// under the panes: a boolean stored as "1"/"0", default on.
inline constexpr std::string_view kReadingsSettingSection = "Options";
inline constexpr std::string_view kReadingsSettingKey = "ShowOtherReadings";
inline constexpr bool kReadingsSettingDefault = true;

// The most other readings and suggestions shown.
constexpr std::size_t kMaxReadings = 5;
constexpr std::size_t kMaxSuggestions = 5;

// One line of the readings or suggestions list: "و + هم: mereka". A click
// on it looks `key` up.
struct ReadingLine {
  std::u16string key;
  std::vector<std::u16string> parts;  // bare, the stem as its key
  std::u16string gloss;               // the meaning of the key's first entry
  std::u16string text;                // the parts as typed, " + ", ": ", the gloss
};

// What the analysis adds to a lookup, shown apart from the lookup's own
// result, which stays as it is.
struct AnalysisOutcome {
  // Set when the lookup collected nothing and an analysis found entries:
  // the panes then show these lines instead of the empty result.
  bool analysed = false;
  std::u16string key;
  std::vector<std::u16string> parts;  // bare, the stem as its key
  std::u16string parts_text;          // the parts as typed, joined by " + "
  std::vector<std::u16string> verb_lines;
  std::vector<std::u16string> nonverb_lines;
  std::size_t total = 0;
  std::size_t verb_count = 0;
  std::size_t nonverb_count = 0;
  std::u16string status_text;  // "Hasil analisis: ... — N mufrodat: ..."
  View view = View::kBoth;
  bool merged_view = false;
  // Other analyses whose stems are keys (without the key shown), at most
  // kMaxReadings; empty when `show_readings` is off.
  std::vector<ReadingLine> readings;
  // When neither the lookup nor the analysis found anything: keys within two
  // edits of the word, at most kMaxSuggestions.
  std::vector<ReadingLine> suggestions;
};

// Runs after LookupEngine::Terjemahkan on the same request and its result.
// Only an Arabic query gets an analysis; an Indonesian one gets an empty
// outcome. The parts are shown with the vowel marks of the typed text when
// it had any. `suggester` may be null (no suggestions). Never an error.
AnalysisOutcome AnalyseLookup(const LookupEngine& engine, const WordAnalyser& analyser,
                              const KeySuggester* suggester, const LookupRequest& request,
                              const LookupResult& result, bool show_readings);

}  // namespace darvelo
