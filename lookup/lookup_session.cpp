/*
 * Runs lookups for the windows and keeps the state that lasts between them. Lookup builds a
 * LookupRequest from the session's option, merge state and view hints. It records the query in the
 * SearchHistory unless the origin rules that out, then sends a root query to a RootIndex and any
 * other query to the engine, and may add a word analysis. It then builds the pane and search box
 * texts, stores the SessionLookup as last() and hands it to each listener in turn. Back and
 * Forward step the history and rerun Lookup as a history step; ToggleMerge and the hint setters
 * only change state that the next Lookup reads.
 */
#include "lookup/lookup_session.h"

#include <utility>

#include "lookup/arabic_text.h"
#include "lookup/print_spelling.h"

namespace darvelo {
namespace {

// The lookups after which the history commands are refreshed.
bool EnablesHistoryCommands(LookupOrigin origin) {
  // Every enumerator is listed by name; the return after the switch covers a value that names none
  // of them.
  switch (origin) {
    case LookupOrigin::kTyped:
    case LookupOrigin::kPickedFromList:
    case LookupOrigin::kHistoryStep:
    case LookupOrigin::kPaneDoubleClick:
    case LookupOrigin::kPaneWordMenu:
    case LookupOrigin::kMergeButton:
    case LookupOrigin::kClipboard:
      return true;
    case LookupOrigin::kOptionsApply:
    case LookupOrigin::kBookmark:
    case LookupOrigin::kKeyboard:
    case LookupOrigin::kCommandLine:
      return false;
  }
  return false;
}

// The lookups after which the search box's drop-down list is rebuilt.
bool RefillsSearchList(LookupOrigin origin) {
  switch (origin) {
    case LookupOrigin::kTyped:
    case LookupOrigin::kPaneDoubleClick:
    case LookupOrigin::kPaneWordMenu:
    case LookupOrigin::kMergeButton:
      return true;
    default:
      // Deliberate: a choice from the list keeps the list as it is.
      return false;
  }
}

}  // namespace

// The title and text depend only on the flag: with IgnoreHamzaShadda on, the notice names the
// 500-line limit; with it off, it says the Indonesian-Arabic mode is not yet complete.
LimitNotice LimitNoticeFor(bool ignore_hamza_shadda) {
  if (ignore_hamza_shadda) {
    return {u"Pembatasan Pencarian",
            u"Pencarian dibatasi sampai 500 kosakata, silahkan ulangi dengan keyword yang lebih "
            u"relevan"};
  }
  return {u"Maaf belum sempurna",
          u"Pencarian dengan mode Indonesia - Arab belum kami sempurnakan, Insya Allah pada "
          u"versi-versi yang selanjutnya"};
}

LookupSession::LookupSession(const LookupEngine& engine, NotFoundLogWriter log)
    : engine_(engine), log_(std::move(log)) {}

LookupSession::~LookupSession() = default;

void LookupSession::EnableAnalysis(bool show_readings) {
  analysis_enabled_ = true;
  show_readings_ = show_readings;
}

std::u16string LookupSession::PrepareQuery(std::u16string_view text) const {
  return ApplyQueryStripList(ToPrintSpelling(text), engine_.store().query_strip_list());
}

const SessionLookup& LookupSession::Lookup(std::u16string_view text, LookupOrigin origin) {
  // Typing, picking from the list or double-clicking ends history navigation, and a history step
  // starts it; every other origin leaves the flag as the previous lookup left it, and the flag
  // decides below whether the query is recorded.
  if (origin == LookupOrigin::kTyped || origin == LookupOrigin::kPickedFromList ||
      origin == LookupOrigin::kPaneDoubleClick) {
    history_navigating_ = false;
  } else if (origin == LookupOrigin::kHistoryStep) {
    history_navigating_ = true;
  }
  const bool picked_from_list = origin == LookupOrigin::kPickedFromList;

  SessionLookup out;
  out.origin = origin;
  out.query = std::u16string(text);
  out.ignore_hamza_shadda = ignore_hamza_shadda_;

  LookupRequest request;
  request.query = out.query;
  request.isim_view_hint = isim_view_hint_;
  request.fiil_view_hint = fiil_view_hint_;
  request.merged_view = merged_view_;
  request.ignore_hamza_shadda = ignore_hamza_shadda_;
  // The query is recorded only outside history navigation and only when it was not picked from the
  // list, so stepping back does not push the entry again.
  if (!history_navigating_ && !picked_from_list) {
    history_.Record(out.query);
    out.recorded = true;
  }
  // A root typed with spaces or hyphens (ك ت ب) lists the words of that root.
  if (const std::optional<std::u16string> root = ParseRootQuery(out.query)) {
    // The root index is built once, at the first root query, and then reused; root lookups skip
    // the analysis further down.
    if (!root_index_) {
      root_index_.emplace(engine_.store());
    }
    out.result = root_index_->Lookup(*root, request);
    out.root_lookup = true;
  } else {
    out.result = engine_.Terjemahkan(request);
  }
  // The writer is called only for a not-found result and only when one was given; with no log
  // record it receives empty bytes, so the call still happens.
  if (out.result.not_found && log_) {
    // A lost record costs nothing but that record; the caller may say so.
    out.log_error =
        log_(out.result.log_record ? LogRecordBytes(*out.result.log_record) : std::string());
  }
  merged_view_ = out.result.merged_view;
  out.merged_view = merged_view_;
  out.status_text = out.result.status_text;
  view_ = out.result.view;
  // The panes show the lookup's own lines unless the analysis replaces them; show starts true only
  // when the lookup collected lines.
  const std::vector<std::u16string>* verb_lines = &out.result.verb_lines;
  const std::vector<std::u16string>* nonverb_lines = &out.result.nonverb_lines;
  bool show = out.result.total > 0;
  // The analyser is built at the first lookup after EnableAnalysis, not inside EnableAnalysis
  // itself.
  if (analysis_enabled_ && !analyser_) {
    analyser_ = std::make_unique<WordAnalyser>(engine_.store());
  }
  if (analyser_ && !out.root_lookup) {
    // After the lookup and apart from it: its result stays as it is.
    if (out.result.total == 0 && !suggester_ && out.result.mode == QueryMode::kArabic) {
      // The suggester is built once, at the first Arabic lookup that collects nothing, and is then
      // passed to every later analysis; before that the analysis receives nullptr.
      suggester_ = std::make_unique<KeySuggester>(engine_.store());
    }
    out.analysis =
        AnalyseLookup(engine_, *analyser_, suggester_.get(), request, out.result, show_readings_);
    // Only an analysis that produced a result replaces the lines, status text and view; otherwise
    // the lookup's values stay.
    if (out.analysis->analysed) {
      verb_lines = &out.analysis->verb_lines;
      nonverb_lines = &out.analysis->nonverb_lines;
      show = true;
      out.status_text = out.analysis->status_text;
      view_ = out.analysis->view;
    }
  }
  if (show) {
    const std::u16string verbs = PaneText(*verb_lines);
    const std::u16string nonverbs = PaneText(*nonverb_lines);
    // When merged, both line sets go to the verb pane, verbs first, and isim_text stays empty.
    if (merged_view_) {
      out.fiil_text = verbs + nonverbs;
    } else {
      out.fiil_text = verbs;
      out.isim_text = nonverbs;
    }
  }
  out.view = view_;
  // The hints serve a single lookup: they are cleared after each one, whatever its origin.
  isim_view_hint_ = false;
  fiil_view_hint_ = false;

  // Typed and picked queries come back to the box through HapusHarakat with false; other origins
  // show the query unchanged.
  out.box_text = origin == LookupOrigin::kTyped || picked_from_list ? HapusHarakat(out.query, false)
                                                                    : out.query;
  out.enable_history_commands = EnablesHistoryCommands(origin);
  out.refill_search_list = RefillsSearchList(origin);

  // last_ is set before the listeners run, so last() inside a listener already returns this
  // lookup; the returned reference stays valid until the next Lookup replaces last_.
  last_ = std::move(out);
  for (const Listener& listener : listeners_) {
    listener(*last_);
  }
  return *last_;
}

// Returns nullptr at the start of the history; otherwise it points at last_, as Lookup's reference
// does.
const SessionLookup* LookupSession::Back() {
  if (!history_.CanGoBack()) {
    return nullptr;
  }
  history_navigating_ = true;
  const std::u16string entry = history_.Back();
  return &Lookup(entry, LookupOrigin::kHistoryStep);
}

const SessionLookup* LookupSession::Forward() {
  if (!history_.CanGoForward()) {
    return nullptr;
  }
  history_navigating_ = true;
  const std::u16string entry = history_.Forward();
  return &Lookup(entry, LookupOrigin::kHistoryStep);
}

// Only state changes here: no lookup runs, and the next lookup's result overwrites merged_view_
// again.
bool LookupSession::ToggleMerge() {
  view_ = View::kFiilOnly;
  merge_checked_ = !merge_checked_;
  merged_view_ = merge_checked_;
  return merge_checked_;
}

void LookupSession::SetViewHint(ViewHint hint) {
  // kNone changes nothing, and setting one hint does not clear the other.
  if (hint == ViewHint::kIsim) {
    isim_view_hint_ = true;
  } else if (hint == ViewHint::kFiil) {
    fiil_view_hint_ = true;
  }
}

void LookupSession::ClearViewHints() {
  isim_view_hint_ = false;
  fiil_view_hint_ = false;
}

ViewHint LookupSession::view_hint() const {
  // With both hints set, the isim hint is reported.
  if (isim_view_hint_) {
    return ViewHint::kIsim;
  }
  return fiil_view_hint_ ? ViewHint::kFiil : ViewHint::kNone;
}

}  // namespace darvelo
