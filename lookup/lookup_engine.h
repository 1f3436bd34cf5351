#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "lookup/affix_cascade.h"
#include "lookup/key_search.h"

namespace darvelo {

// The view the panes are to show: both, verbs only, non-verbs only.
enum class View { kBoth = 0, kFiilOnly = 1, kIsimOnly = 2 };
enum class QueryMode { kArabic, kIndonesian };

// The most lines an Indonesian search collects.
constexpr std::size_t kIndonesianLimit = 500;

// What one lookup needs besides the dictionary. Filled by whoever starts
// the lookup: the main window, the pop-up or darvelo-lookup.
struct LookupRequest {
  std::u16string query;             // the search box text, strip list already applied
  bool isim_view_hint = false;      // IsimViewHint set before the lookup
  bool fiil_view_hint = false;      // FiilViewHint set before the lookup
  bool merged_view = false;         // MergedView
  bool ignore_hamza_shadda = true;  // IgnoreHamzaShadda
};

// What one lookup produces. Plain data: the caller renders the lines, shows
// the status text, chooses the view and appends the log record.
struct LookupResult {
  QueryMode mode = QueryMode::kArabic;
  std::u16string word;  // the final working word
  bool found = false;
  std::optional<int> attempt;              // cascade attempt 1..254; 0: irregular form only
  std::vector<std::u16string> verb_lines;  // ResultLines without CR LF
  std::vector<std::u16string> nonverb_lines;
  // The entry number of each line shown, parallel to verb_lines and
  // nonverb_lines (-1 for a line that names no entry).
  std::vector<std::int32_t> verb_entries;
  std::vector<std::int32_t> nonverb_entries;
  std::size_t total = 0;       // lines collected (before the hamza filter)
  std::size_t verb_count = 0;  // total less the non-verb lines shown
  std::size_t nonverb_count = 0;
  std::u16string status_text;
  View view = View::kBoth;
  bool merged_view = false;  // MergedView after the lookup
  // The Indonesian search stopped at its limit; the window says so (its
  // text depends on IgnoreHamzaShadda).
  bool limited = false;
  // Not found: the log file is opened for appending (and so created); the
  // record is the word, written only when it has fewer than 10 characters.
  bool not_found = false;
  std::optional<std::u16string> log_record;
};

// The ResultLine (without CR LF) of an EntryTable line; `is_verb` tells
// which pane it goes to.
std::u16string DisplayLine(std::u16string_view entry_line, bool& is_verb);

// The view after a lookup: merged shows the verb pane; a view hint shows its
// pane (the other when its pane is empty); else the pane that has lines, or
// both.
View ChooseView(bool merged_view, bool isim_hint, bool fiil_hint, bool verbs_shown,
                bool nonverbs_shown);

// The display text of a pane: each line followed by CR LF.
std::u16string PaneText(const std::vector<std::u16string>& lines);

// The status bar text: "N mufrodat: V Fiil, G Ghair Fiil (Isim atau Haraf)."
std::u16string StatusText(std::size_t total, std::size_t verbs, std::size_t nonverbs);

// The bytes appended to the not-found log for a record (Windows-1256, CR LF).
std::string LogRecordBytes(std::u16string_view record);

// The search box's change handling: removes every string of the
// QueryStripList, again and again until the text no longer changes.
std::u16string ApplyQueryStripList(std::u16string_view text,
                                   const std::vector<std::u16string>& strip_list);

// Answers lookups against one loaded dictionary. Keeps no state between
// calls and does no I/O, so the window, the pop-up and the command-line
// tool share one instance.
class LookupEngine {
 public:
  // `store` must outlive the engine. The literal mode scans letter ranges
  // instead of using the key search (the reference for tests).
  explicit LookupEngine(const DictionaryStore& store,
                        KeySearch::Mode mode = KeySearch::Mode::kIndexed)
      : store_(store), search_(store, mode) {}

  // Terjemahkan: normalises the query (HapusHarakat), tells Arabic from
  // Indonesian, replaces an irregular form, runs ExtrakAlifTa and the affix
  // cascade, then collects and splits the entries. A word that is not found
  // is a normal result, not an error.
  LookupResult Terjemahkan(const LookupRequest& request) const;

  const DictionaryStore& store() const { return store_; }

 private:
  // Entry numbers of the matches, in collection order (-1: none).
  std::vector<std::int32_t> CollectArabic(std::u16string_view word) const;
  std::vector<std::int32_t> CollectIndonesian(std::u16string_view pattern, bool& limited) const;

  const DictionaryStore& store_;
  KeySearch search_;
};

}  // namespace darvelo
