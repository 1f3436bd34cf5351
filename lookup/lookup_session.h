#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/analysis_lookup.h"
#include "lookup/lookup_engine.h"
#include "lookup/root_index.h"
#include "lookup/search_history.h"

namespace darvelo {

// Who starts a lookup. The origin decides whether the query is recorded in
// the search history and what the search box and its commands do after it.
enum class LookupOrigin {
  kTyped,            // Enter in the search box
  kPickedFromList,   // a choice from the search box's drop-down list
  kHistoryStep,      // back or forward
  kPaneDoubleClick,  // a word double-clicked in a result pane
  kPaneWordMenu,     // a word chosen from a pane's right-click menu
  kMergeButton,      // the toolbar's merge button repeats the lookup
  kOptionsApply,     // the options window's Apply repeats the lookup
  kBookmark,
  kKeyboard,   // the virtual keyboard's Enter
  kClipboard,  // the clipboard pop-up
  kCommandLine,
};

// Writes one not-found record (Windows-1256 bytes, CR LF included, or
// nothing); returns the reason when it could not be written.
using NotFoundLogWriter = std::function<std::optional<std::string>(std::string_view bytes)>;

// The message shown when an Indonesian search stopped at its limit; its
// text depends on the IgnoreHamzaShadda option of that lookup.
struct LimitNotice {
  std::u16string title;
  std::u16string text;
};
LimitNotice LimitNoticeFor(bool ignore_hamza_shadda);

// One lookup of the session, with everything the windows need to show it.
struct SessionLookup {
  LookupOrigin origin = LookupOrigin::kTyped;
  std::u16string query;  // the search box text the lookup ran on
  LookupResult result;
  bool ignore_hamza_shadda = true;  // the option in force for this lookup
  // The pane texts (ResultLines with CR LF); while merged, all lines are in
  // the verb pane and the non-verb pane text is empty.
  std::u16string fiil_text;
  std::u16string isim_text;
  View view = View::kBoth;
  bool merged_view = false;
  // What the search box shows after the lookup.
  std::u16string box_text;
  bool recorded = false;                 // the query went into the history
  bool refill_search_list = false;       // RefillSearchList follows
  bool enable_history_commands = false;  // EnableHistoryCommands follows
  std::optional<std::string> log_error;  // the not-found record was lost
  bool root_lookup = false;              // a root (ك ت ب) was listed
  // The status bar's text: the lookup's, or the analysis's when the lookup
  // collected nothing and an analysis did (the panes then show its lines).
  std::u16string status_text;
  // With analysis on: the analysis, the other readings and the suggestions.
  std::optional<AnalysisOutcome> analysis;
};

// The lookup state shared by every window that looks something up: the
// search history with HistoryNavigating and PickedFromList, the merge state
// (MergedView and the merge command's check mark), the view, the view
// hints, the IgnoreHamzaShadda option and the not-found log. No widgets:
// windows call Lookup and render what listeners receive.
// `engine` must outlive the session.
class LookupSession {
 public:
  using Listener = std::function<void(const SessionLookup&)>;

  LookupSession(const LookupEngine& engine, NotFoundLogWriter log);
  ~LookupSession();

  // Every later Arabic lookup is followed by an analysis of the word: when
  // the lookup collects nothing, the best analysis's entries are shown; the
  // other readings (when `show_readings`) and the did-you-mean keys come
  // with each lookup. Off until called. The analyser's tables are built at
  // the first lookup, not here, so that the window shows without waiting.
  void EnableAnalysis(bool show_readings);

  // The search box's change handling: brings copied Quranic and web text to
  // print spelling, then removes the QueryStripList strings.
  std::u16string PrepareQuery(std::u16string_view text) const;

  // Terjemahkan for `text` (the search box text, already prepared) started
  // by `origin`; every listener receives the result, then it is returned.
  const SessionLookup& Lookup(std::u16string_view text, LookupOrigin origin);

  // Back and forward in the history: the entry is looked up without being
  // recorded. Nothing happens (nullopt) at a bound.
  const SessionLookup* Back();
  const SessionLookup* Forward();

  // A double click in a result pane ends history navigation.
  void EndHistoryNavigation() { history_navigating_ = false; }
  bool history_navigating() const { return history_navigating_; }

  // GabungFiilNonFiil: inverts the merge command's check mark, makes
  // MergedView equal to it and shows the verb pane alone. Returns the new
  // state.
  bool ToggleMerge();
  bool merge_checked() const { return merge_checked_; }
  bool merged_view() const { return merged_view_; }

  // SelectView. Every lookup ends with one; the view commands call it.
  void SelectView(View view) { view_ = view; }
  View view() const { return view_; }

  // A mouse-up in a pane sets its hint for the lookup that follows;
  // minimising the window clears both.
  void SetViewHint(ViewHint hint);
  void ClearViewHints();
  ViewHint view_hint() const;

  void SetIgnoreHamzaShadda(bool ignore) { ignore_hamza_shadda_ = ignore; }
  bool ignore_hamza_shadda() const { return ignore_hamza_shadda_; }

  const SearchHistory& history() const { return history_; }
  const LookupEngine& engine() const { return engine_; }
  // The last lookup, or nullptr before the first.
  const SessionLookup* last() const { return last_ ? &*last_ : nullptr; }

  // Listeners are called in the order they were added, after each lookup.
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

 private:
  const LookupEngine& engine_;
  NotFoundLogWriter log_;
  SearchHistory history_;
  bool history_navigating_ = false;  // HistoryNavigating
  bool merge_checked_ = false;       // the check mark of the merge command
  bool merged_view_ = false;         // MergedView
  bool isim_view_hint_ = false;      // IsimViewHint
  bool fiil_view_hint_ = false;      // FiilViewHint
  bool ignore_hamza_shadda_ = true;  // IgnoreHamzaShadda: true at every start
  View view_ = View::kBoth;          // ViewMode
  std::optional<SessionLookup> last_;
  std::vector<Listener> listeners_;
  std::unique_ptr<WordAnalyser> analyser_;
  std::unique_ptr<KeySuggester> suggester_;  // built at the first word not found
  bool analysis_enabled_ = false;
  bool show_readings_ = true;
  // Kata Seakar: built at the first root query.
  std::optional<RootIndex> root_index_;
};

}  // namespace darvelo
