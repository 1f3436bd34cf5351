/*
 * Drives LookupSession over a LookupEngine and a three-row store, with a log sink that records
 * every byte string it is handed. A lookup returns a SessionLookup carrying the engine result, the
 * text for the search box, the pane texts, the view and flags for the window around it. Between
 * lookups the session keeps history, merge state, view hints and listeners. The tests check which
 * origins are recorded, fresh and while stepping through history, how merge and hints carry over,
 * and when the not-found log is written.
 */
#include "lookup/lookup_session.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/store_fixture.h"

namespace darvelo {
namespace {

class LookupSessionTest : public ::testing::Test {
 protected:
  LookupSessionTest() {
    StoreFixture f;
    f.rows = Row(1, u"menulis", u"كَتَبَ ـُـ كِتَابَةً", u"كتب") +
             Row(0, u"buku", u"كِتَابٌ ج كُتُبٌ", u"كتاب كتب") +
             Row(0, u"rumah", u"بَيْتٌ ج بُيُوتٌ", u"بيت بيوت");
    f.dict = u"\u060C\r\n";
    store_ = f.Build();
    engine_ = std::make_unique<LookupEngine>(*store_);
    session_ = std::make_unique<LookupSession>(
        *engine_, [this](std::string_view bytes) -> std::optional<std::string> {
          log_.emplace_back(bytes);
          return fail_log_ ? std::optional<std::string>("disk full") : std::nullopt;
        });
  }

  std::unique_ptr<DictionaryStore> store_;
  std::unique_ptr<LookupEngine> engine_;
  std::unique_ptr<LookupSession> session_;
  std::vector<std::string> log_;
  bool fail_log_ = false;
};

// One row of expectations per origin: whether a fresh lookup is recorded, whether one made while a
// history step is in effect is recorded, and the two window flags.
struct OriginCase {
  const char* name;
  LookupOrigin origin;
  bool recorded;  // with history navigation off
  bool recorded_after_step;
  bool enables_history;
  bool refills_list;
};

void PrintTo(const OriginCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr OriginCase kOrigins[] = {
    {"Typed", LookupOrigin::kTyped, true, true, true, true},
    {"PickedFromList", LookupOrigin::kPickedFromList, false, false, true, false},
    {"PaneDoubleClick", LookupOrigin::kPaneDoubleClick, true, true, true, true},
    {"PaneWordMenu", LookupOrigin::kPaneWordMenu, true, false, true, true},
    {"MergeButton", LookupOrigin::kMergeButton, true, false, true, true},
    {"OptionsApply", LookupOrigin::kOptionsApply, true, false, false, false},
    {"Bookmark", LookupOrigin::kBookmark, true, false, false, false},
    {"Keyboard", LookupOrigin::kKeyboard, true, false, false, false},
    {"Clipboard", LookupOrigin::kClipboard, true, false, true, false},
};

class LookupOriginTest : public LookupSessionTest,
                         public ::testing::WithParamInterface<OriginCase> {};

// Who records and what follows a lookup, fresh and after a history step:
// HistoryNavigating stays set until Enter, a list choice or a double click.
TEST_P(LookupOriginTest, RecordsAndRefreshesAsTheOriginAsks) {
  const OriginCase& c = GetParam();
  // The session has not stepped through history yet, so only the fresh columns apply here.
  const SessionLookup& fresh = session_->Lookup(u"كتاب", c.origin);
  EXPECT_EQ(fresh.recorded, c.recorded);
  EXPECT_EQ(fresh.enable_history_commands, c.enables_history);
  EXPECT_EQ(fresh.refill_search_list, c.refills_list);

  // Two typed lookups and one Back put the session in the history-navigating state described
  // above, and the origin is then checked in that state.
  session_->Lookup(u"بيت", LookupOrigin::kTyped);
  session_->Lookup(u"كتب", LookupOrigin::kTyped);
  ASSERT_NE(session_->Back(), nullptr);
  const std::size_t before = session_->history().entries().size();
  EXPECT_EQ(session_->Lookup(u"بيوت", c.origin).recorded, c.recorded_after_step);
  // History grows by exactly one entry when the lookup is recorded and is otherwise left alone.
  EXPECT_EQ(session_->history().entries().size(), before + (c.recorded_after_step ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Table, LookupOriginTest, ::testing::ValuesIn(kOrigins),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookupSessionTest, HistoryStepsAreNotRecordedAndStopAtTheBounds) {
  // On an empty history, Back returns nullptr rather than a lookup.
  EXPECT_EQ(session_->Back(), nullptr);
  for (const char16_t* q : {u"A", u"B", u"C"}) {
    session_->Lookup(q, LookupOrigin::kTyped);
  }
  EXPECT_EQ(session_->Back()->query, u"B");
  EXPECT_EQ(session_->Back()->query, u"A");
  // Standing on the first entry, Back again returns nullptr.
  EXPECT_EQ(session_->Back(), nullptr);
  session_->Lookup(u"D", LookupOrigin::kTyped);
  // Typed while standing on A, D is inserted right after A instead of dropping B and C, so the
  // later entries are kept and Forward still reaches B.
  EXPECT_EQ(session_->history().entries(), (std::vector<std::u16string>{u"A", u"D", u"B", u"C"}));
  EXPECT_EQ(session_->Forward()->query, u"B");
}

TEST_F(LookupSessionTest, TypedLookupLeavesTheTextWithoutVowelMarks) {
  const SessionLookup& l = session_->Lookup(u"كِتَاب", LookupOrigin::kTyped);
  // A typed lookup puts the query back in the box without its vowel marks, while a bookmark lookup
  // leaves it as given.
  EXPECT_EQ(l.box_text, u"كتاب");
  EXPECT_EQ(session_->Lookup(u"كِتَاب", LookupOrigin::kBookmark).box_text, u"كِتَاب");
}

TEST_F(LookupSessionTest, MergeTogglesViewAndPaneTexts) {
  const SessionLookup& both = session_->Lookup(u"كتب", LookupOrigin::kTyped);
  EXPECT_EQ(both.view, View::kBoth);
  EXPECT_FALSE(both.fiil_text.empty());
  EXPECT_FALSE(both.isim_text.empty());

  // ToggleMerge returns the new state and switches the view to verbs only before any new lookup
  // runs.
  EXPECT_TRUE(session_->ToggleMerge());
  EXPECT_EQ(session_->view(), View::kFiilOnly);
  const SessionLookup& merged = session_->Lookup(u"كتب", LookupOrigin::kMergeButton);
  EXPECT_EQ(merged.view, View::kFiilOnly);
  // Once merged, the non-verb line buku moves into the verb pane and the isim pane stays empty.
  EXPECT_TRUE(merged.isim_text.empty());
  EXPECT_NE(merged.fiil_text.find(u"buku"), std::u16string::npos);
  EXPECT_FALSE(session_->ToggleMerge());
  EXPECT_FALSE(session_->merged_view());
}

// With the hamza-sensitive search, MergedView is set but the check mark is
// not, so the next merge toggle merges (it follows the check mark).
TEST_F(LookupSessionTest, StrictHamzaMergesWithoutTheCheckMark) {
  session_->SetIgnoreHamzaShadda(false);
  session_->Lookup(u"كتب", LookupOrigin::kTyped);
  EXPECT_TRUE(session_->merged_view());
  EXPECT_FALSE(session_->merge_checked());
  session_->SetIgnoreHamzaShadda(true);
  // The merged_view set by the strict search survives switching the strict search off again, and
  // because the check mark is still off, the toggle turns merging on.
  EXPECT_TRUE(session_->Lookup(u"كتب", LookupOrigin::kTyped).merged_view);
  EXPECT_TRUE(session_->ToggleMerge());
}

TEST_F(LookupSessionTest, PaneHintChoosesTheViewOnceThenClears) {
  session_->SetViewHint(ViewHint::kIsim);
  // The hint serves this one lookup and is then reset to kNone, so the typed lookup after it falls
  // back to kBoth.
  EXPECT_EQ(session_->Lookup(u"كتب", LookupOrigin::kPaneDoubleClick).view, View::kIsimOnly);
  EXPECT_EQ(session_->view_hint(), ViewHint::kNone);
  EXPECT_EQ(session_->Lookup(u"كتب", LookupOrigin::kTyped).view, View::kBoth);
  session_->SetViewHint(ViewHint::kFiil);
  // ClearViewHints drops a pending hint before any lookup uses it.
  session_->ClearViewHints();
  EXPECT_EQ(session_->Lookup(u"كتب", LookupOrigin::kTyped).view, View::kBoth);
}

TEST_F(LookupSessionTest, NotFoundWordsGoToTheLogAndItsFailureIsReported) {
  session_->Lookup(u"كتاب", LookupOrigin::kTyped);
  EXPECT_TRUE(log_.empty());
  fail_log_ = true;
  const SessionLookup& l = session_->Lookup(u"rumah", LookupOrigin::kTyped);
  ASSERT_EQ(log_.size(), 1u);
  // The record is the query followed by CR LF, and the sink's error text is handed back in
  // log_error rather than ending the lookup.
  EXPECT_EQ(log_[0], "rumah\r\n");
  EXPECT_EQ(l.log_error, std::optional<std::string>("disk full"));
}

TEST_F(LookupSessionTest, ListenersHearEveryLookupInOrder) {
  std::vector<std::u16string> heard;
  session_->AddListener([&heard](const SessionLookup& l) { heard.push_back(l.query); });
  session_->Lookup(u"كتاب", LookupOrigin::kKeyboard);
  session_->Lookup(u"بيت", LookupOrigin::kClipboard);
  session_->Back();
  // Back reruns the earlier entry, so listeners hear كتاب a second time, and last() marks that
  // lookup as a history step.
  EXPECT_EQ(heard, (std::vector<std::u16string>{u"كتاب", u"بيت", u"كتاب"}));
  EXPECT_EQ(session_->last()->origin, LookupOrigin::kHistoryStep);
}

TEST_F(LookupSessionTest, PrepareQueryRemovesTheStripList) {
  // The store's dict text here holds only the Arabic comma, and that is what PrepareQuery removes.
  EXPECT_EQ(session_->PrepareQuery(u"كتاب\u060C"), u"كتاب");
}

// With analysis on, a form the cascade cannot reach shows the entries of
// its best analysis, said in the status text; the lookup's own result and
// the not-found log stay as they are.
TEST_F(LookupSessionTest, AnalysisShowsWhatTheCascadeMisses) {
  session_->EnableAnalysis(true);
  const char16_t* form = nullptr;
  // The first candidate the engine misses is used, so the test holds whichever of these forms the
  // cascade happens to reach.
  for (const char16_t* candidate : {u"فسيكتبونها", u"أفبكتابهم", u"وبكتابيهما"}) {
    LookupRequest request;
    request.query = candidate;
    if (engine_->Terjemahkan(request).total == 0) {
      form = candidate;
      break;
    }
  }
  ASSERT_NE(form, nullptr);
  const SessionLookup& l = session_->Lookup(form, LookupOrigin::kTyped);
  EXPECT_EQ(l.result.total, 0u);
  ASSERT_TRUE(l.analysis.has_value());
  EXPECT_TRUE(l.analysis->analysed);
  // rfind at position 0 checks that the status text begins with the prefix.
  EXPECT_EQ(l.status_text.rfind(u"Hasil analisis: ", 0), 0u);
  EXPECT_FALSE(l.fiil_text.empty() && l.isim_text.empty());
  EXPECT_EQ(log_.size(), 1u);  // still logged as not found
}

TEST_F(LookupSessionTest, WithoutAnalysisNothingIsAdded) {
  const SessionLookup& l = session_->Lookup(u"فسيكتبونها", LookupOrigin::kTyped);
  EXPECT_FALSE(l.analysis.has_value());
  // Without EnableAnalysis, the session's status text is the engine's, unchanged.
  EXPECT_EQ(l.status_text, l.result.status_text);
}

}  // namespace
}  // namespace darvelo
