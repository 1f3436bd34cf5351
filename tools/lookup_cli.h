#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "dictionary/result.h"
#include "lookup/lookup_engine.h"

namespace darvelo {

// The command line of darvelo-lookup.
struct CliOptions {
  std::optional<std::string> home;        // --home DIR
  std::optional<std::string> dictionary;  // --dictionary FILE
  bool json = false;                      // --json
  bool strict_hamza = false;              // --strict-hamza
  bool stats = false;                     // --stats
  bool help = false;                      // --help
  std::vector<std::string> queries;       // UTF-8 as given
};

// Parses the arguments after the program name. An unknown option or an
// option without its value is an error whose message says so.
Result<CliOptions> ParseCliOptions(const std::vector<std::string>& args);

std::string HelpText();

// The longest query line darvelo-lookup reads from standard input.
constexpr std::size_t kMaxQueryLineBytes = std::size_t{1} << 20;

enum class QueryLine { kQuery, kTooLong, kEnd };

// The next query of standard input: the text up to the next LF, without a
// CR before it; a last line without LF counts when it is not empty. kEnd at
// the end of the input. A line longer than `limit` bytes (its CR not
// counted) gives kTooLong and an empty `query`: the rest of it is read and
// dropped as it comes, never held.
QueryLine NextQuery(std::istream& in, std::string& query, std::size_t limit = kMaxQueryLineBytes);

// One lookup as one line of JSON (UTF-8, keys in a fixed order, no newline).
std::string FormatJson(std::u16string_view query, const LookupResult& result);

// One lookup for a terminal: the status text, then the display lines, then
// the limit message when the search stopped at its limit.
std::string FormatText(const LookupResult& result, bool ignore_hamza_shadda);

// The figures of a loaded dictionary; with `json` one JSON object.
std::string FormatStats(const DictionaryStore& store, bool json);

// A JSON string literal of `text`.
std::string JsonString(std::u16string_view text);

}  // namespace darvelo
