/*
 * Turns the darvelo-lookup command line into options, reads queries one line at a time, and
 * renders each lookup as one JSON line or as terminal text, with dictionary figures for --stats.
 * ParseCliOptions and NextQuery supply the queries. CliAnalysis wraps the engine's analyser and a
 * key suggester that is built only when first needed, and produces an AnalysisOutcome for each
 * lookup. FormatJson and FormatText then combine the LookupResult with that outcome. Every JSON
 * string goes through JsonString, which encodes UTF-16 as UTF-8 and escapes it.
 */
#include "tools/lookup_cli.h"

#include <cstdio>
#include <map>

#include "dictionary/utf8.h"
#include "lookup/lookup_session.h"

namespace darvelo {
namespace {

// Writes the view as its underlying integer, so the JSON "view" key is a number, not a name.
std::string ViewNumber(View view) {
  return std::to_string(static_cast<int>(view));
}

// Builds a JSON array of string literals with no spaces. An empty vector gives [], and lines a and
// b give ["a","b"]; a comma precedes every element but the first.
std::string JsonLines(const std::vector<std::u16string>& lines) {
  std::string out = "[";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out += (i ? "," : "") + JsonString(lines[i]);
  }
  return out + "]";
}

std::string Utf8(std::u16string_view text) {
  return EncodeUtf8(text);
}

// Returns a fragment that starts with a comma, so it only works appended inside an open object, as
// FormatJson does. "analysis" is null unless the outcome was analysed, and its "attempt" is always
// null. Readings become key/parts objects, while suggestions are bare key strings.
std::string AnalysisJsonFields(const AnalysisOutcome& a) {
  std::string out = ",\"analysis\":";
  out += a.analysed ? "{\"key\":" + JsonString(a.key) + ",\"parts\":" + JsonLines(a.parts) +
                          ",\"attempt\":null}"
                    : std::string("null");
  out += ",\"readings\":[";
  for (std::size_t i = 0; i < a.readings.size(); ++i) {
    out += (i ? ",{\"key\":" : "{\"key\":") + JsonString(a.readings[i].key) +
           ",\"parts\":" + JsonLines(a.readings[i].parts) + "}";
  }
  out += "],\"suggestions\":[";
  for (std::size_t i = 0; i < a.suggestions.size(); ++i) {
    out += (i ? "," : "") + JsonString(a.suggestions[i].key);
  }
  return out + "]";
}

// An empty list gives an empty string, so a heading is printed only when at least one line follows
// it. Each line is indented two spaces and ends in LF.
std::string ListText(const char* title, const std::vector<ReadingLine>& lines) {
  std::string out;
  if (!lines.empty()) {
    out += title;
    for (const ReadingLine& line : lines) {
      out += "  " + Utf8(line.text) + "\n";
    }
  }
  return out;
}

}  // namespace

// Scans left to right in one pass, so a repeated flag or value option keeps the last value given.
Result<CliOptions> ParseCliOptions(const std::vector<std::string>& args) {
  CliOptions options;
  bool only_queries = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A lone "-", an empty argument, anything not starting with '-', and everything after "--" are
    // queries, kept in their order.
    if (only_queries || a.empty() || a[0] != '-' || a == "-") {
      options.queries.push_back(a);
      continue;
    }
    if (a == "--") {
      only_queries = true;
    } else if (a == "--json") {
      options.json = true;
    } else if (a == "--strict-hamza") {
      options.strict_hamza = true;
    } else if (a == "--stats") {
      options.stats = true;
    } else if (a == "--no-analysis") {
      options.no_analysis = true;
    } else if (a == "--help" || a == "-h") {
      options.help = true;
    } else if (a == "--home" || a == "--dictionary") {
      // The separated form takes the next argument as its value even when it starts with '-', and
      // skips past it. A trailing option with nothing after it is an error.
      if (i + 1 >= args.size()) {
        return LoadError{"darvelo-lookup", 0, "option " + a + " needs a value"};
      }
      (a == "--home" ? options.home : options.dictionary) = args[++i];
    } else if (a.rfind("--home=", 0) == 0) {
      options.home = a.substr(7);
    } else if (a.rfind("--dictionary=", 0) == 0) {
      options.dictionary = a.substr(13);
    } else {
      return LoadError{"darvelo-lookup", 0, "unknown option " + a + " (see --help)"};
    }
  }
  return options;
}

std::string HelpText() {
  return R"(usage: darvelo-lookup [--home DIR] [--dictionary FILE] [--json] [--strict-hamza]
                      [--no-analysis] [--stats] [QUERY ...]

Looks each QUERY up in the Arabic-Indonesian dictionary as if it were typed
into the search box and Enter pressed. Arabic text (vowelled or not, with its
particles and endings) is looked up by its search key; Latin text is matched
as a pattern against the Indonesian meanings (* any run, ? one character,
# one digit, [list], [a-z], [!list]). With no QUERY, queries are read from
standard input, one per line (UTF-8).

An Arabic word that the lookup does not find is then analysed (proclitics,
stem, endings): the best analysis whose stem is a key is shown instead, with
"Hasil analisis: و + ب + ... —" before the counts. Other readings of the word
follow every Arabic lookup; when nothing fits, keys within two edits of the
word are suggested ("Mungkin maksud Anda").

  --home DIR         the program folder: syad.txt, Dict.txt, Abjad.txt,
                     tambahan.txt, the index cache inex.txt, Index.txt and the
                     not-found log "kosakata belum terdata.txt".
                     Default: $DARVELO_HOME, else the folder of this program
                     when it holds syad.txt; an installed program reads
                     share/darvelo and writes to $XDG_DATA_HOME/Darvelo.
  --dictionary FILE  a dictionary text (Windows-1256 rows of the record
                     format) instead of the embedded one.
  --json             one JSON object per query and line, with the keys query,
                     mode, word, found, attempt, verbs, nonverbs, status,
                     view, limited, logged, then (unless --no-analysis):
                     analysis   null, or when the lookup collected nothing
                                and an analysis of the word did:
                                {"key", "parts", "attempt": null}; the
                                verbs, nonverbs and status keys stay those of
                                the lookup itself;
                     readings   other analyses whose stem is a key,
                                [{"key", "parts"}], at most 5;
                     suggestions  when neither found anything, up to 5
                                keys within two edits of the word.
  --strict-hamza     hamza forms and shadda must agree (IgnoreHamzaShadda off).
  --no-analysis      the lookup alone: no analysis, other readings or
                     suggestions (the output of earlier versions).
  --stats            print the figures of the loaded dictionary and exit.
  --help             this text.

When the program folder has no usable index cache, it is built first (said
on standard error). Exit status: 0 when every query ran; 2 for a missing or
unreadable required file, a malformed row (with file and line), or a bad
option.
)";
}

bool NextQuery(std::istream& in, std::string& query) {
  // std::getline fails only when nothing could be read. A last line without LF therefore still
  // returns true, while an empty tail after the final LF ends the input.
  if (!std::getline(in, query, '\n')) {
    return false;
  }
  // Drops one CR, so CRLF input such as "kitab\r" yields "kitab".
  if (!query.empty() && query.back() == '\r') {
    query.pop_back();
  }
  return true;
}

// Escaping runs after UTF-8 encoding, so the bytes of non-ASCII characters are copied unchanged.
std::string JsonString(std::u16string_view text) {
  const std::string utf8 = EncodeUtf8(text);
  std::string out = "\"";
  for (const char ch : utf8) {
    const unsigned char c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out.push_back(ch);
        }
    }
  }
  return out + "\"";
}

CliAnalysis::CliAnalysis(const LookupEngine& engine) : engine_(engine), analyser_(engine.store()) {}

CliAnalysis::~CliAnalysis() = default;

AnalysisOutcome CliAnalysis::Analyse(const LookupRequest& request, const LookupResult& result) {
  // The did-you-mean index is built the first time an Arabic lookup collects nothing, and it is
  // kept for every later call. Before that, AnalyseLookup receives a null suggester; Latin queries
  // never trigger the build.
  if (!suggester_ && result.mode == QueryMode::kArabic && result.total == 0) {
    suggester_ = std::make_unique<KeySuggester>(engine_.store());
  }
  return AnalyseLookup(engine_, analyser_, suggester_.get(), request, result, true);
}

std::string FormatJson(std::u16string_view query, const LookupResult& r,
                       const AnalysisOutcome* analysis) {
  // Keys come in a fixed order, and absent optional values are written as null, so every key is
  // always present.
  std::string out = "{\"query\":" + JsonString(query);
  out += ",\"mode\":\"";
  out += r.mode == QueryMode::kArabic ? "arabic" : "indonesian";
  out += "\",\"word\":" + JsonString(r.word);
  out += ",\"found\":";
  out += r.found ? "true" : "false";
  out += ",\"attempt\":" + (r.attempt ? std::to_string(*r.attempt) : std::string("null"));
  out += ",\"verbs\":" + JsonLines(r.verb_lines);
  out += ",\"nonverbs\":" + JsonLines(r.nonverb_lines);
  out += ",\"status\":" + JsonString(r.status_text);
  out += ",\"view\":" + ViewNumber(r.view);
  out += ",\"limited\":";
  out += r.limited ? "true" : "false";
  out += ",\"logged\":" + (r.log_record ? JsonString(*r.log_record) : std::string("null"));
  if (analysis != nullptr) {
    out += AnalysisJsonFields(*analysis);
  }
  return out + "}";
}

std::string FormatText(const LookupResult& r, bool ignore_hamza_shadda,
                       const AnalysisOutcome* analysis) {
  // An analysis replaces the status and lines only when it was analysed. A null or unanalysed
  // outcome leaves the lookup's own text, though readings and suggestions still follow when an
  // outcome is given.
  const bool analysed = analysis != nullptr && analysis->analysed;
  std::string out = Utf8(analysed ? analysis->status_text : r.status_text) + "\n";
  const std::vector<std::u16string>& verbs = analysed ? analysis->verb_lines : r.verb_lines;
  const std::vector<std::u16string>& nonverbs =
      analysed ? analysis->nonverb_lines : r.nonverb_lines;
  for (const auto* lines : {&verbs, &nonverbs}) {
    for (const std::u16string& line : *lines) {
      out += "  " + Utf8(line) + "\n";
    }
  }
  // The notice follows the lookup's own limited flag even when the analysis's lines are shown. Its
  // wording depends on the hamza/shadda setting.
  if (r.limited) {
    out += Utf8(LimitNoticeFor(ignore_hamza_shadda).text) + "\n";
  }
  if (analysis != nullptr) {
    out += ListText("Bacaan lain:\n", analysis->readings);
    out += ListText("Mungkin maksud Anda:\n", analysis->suggestions);
  }
  return out;
}

std::string FormatStats(const DictionaryStore& store, bool json) {
  std::size_t verbs = 0;
  // Counts as a verb each entry whose text is non-empty and does not start with '0'. Every other
  // entry, empty ones included, counts as a non-verb.
  for (std::size_t i = 0; i < store.entry_count(); ++i) {
    verbs += !store.entry_table()[i].empty() && store.entry_table()[i].front() != u'0';
  }
  // The key index ends with one empty element after the last key, so the key count is one less
  // than its size.
  const std::size_t keys = store.key_index().size() - 1;
  std::vector<std::pair<std::u16string, std::size_t>> per_letter;
  for (const std::u16string& letter : store.alphabet()) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < keys; ++i) {
      const std::u16string_view key = store.key_index()[i].key;
      // Only a single-unit alphabet letter is compared with each key's first code unit, so a
      // letter of two or more units counts 0. Each letter scans every key.
      n += letter.size() == 1 && !key.empty() && key.front() == letter.front();
    }
    per_letter.emplace_back(letter, n);
  }
  const std::size_t irregular = store.irregular_forms().size() - 1;
  // Entries beyond those of the dictionary text are the ones reported as coming from tambahan.txt.
  const std::size_t tambahan = store.entry_count() - store.dictionary_entry_count();
  if (json) {
    std::string out = "{\"entries\":" + std::to_string(store.entry_count()) +
                      ",\"dictionary_entries\":" + std::to_string(store.dictionary_entry_count()) +
                      ",\"tambahan_entries\":" + std::to_string(tambahan) +
                      ",\"verbs\":" + std::to_string(verbs) +
                      ",\"nonverbs\":" + std::to_string(store.entry_count() - verbs) +
                      ",\"keys\":" + std::to_string(keys) + ",\"keys_per_letter\":{";
    for (std::size_t i = 0; i < per_letter.size(); ++i) {
      out += (i ? "," : "") + JsonString(per_letter[i].first) + ":" +
             std::to_string(per_letter[i].second);
    }
    out += "},\"irregular_forms\":" + std::to_string(irregular) +
           ",\"strip_strings\":" + std::to_string(store.query_strip_list().size()) +
           ",\"dictionary_bytes\":" + std::to_string(store.dictionary_size()) + "}\n";
    return out;
  }
  std::string out = "entries: " + std::to_string(store.entry_count()) + " (dictionary text " +
                    std::to_string(store.dictionary_entry_count()) + ", tambahan.txt " +
                    std::to_string(tambahan) + ")\n";
  out += "verbs: " + std::to_string(verbs) + "\n";
  out += "non-verbs: " + std::to_string(store.entry_count() - verbs) + "\n";
  out += "keys: " + std::to_string(keys) + "\n";
  out += "keys per letter:";
  for (const auto& [letter, n] : per_letter) {
    out += " " + Utf8(letter) + " " + std::to_string(n);
  }
  out += "\nirregular forms: " + std::to_string(irregular) + "\n";
  out += "strip strings: " + std::to_string(store.query_strip_list().size()) + "\n";
  out += "dictionary bytes: " + std::to_string(store.dictionary_size()) + "\n";
  return out;
}

}  // namespace darvelo
