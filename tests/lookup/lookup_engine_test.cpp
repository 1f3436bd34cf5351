/*
 * Checks LookupEngine::Terjemahkan against a small store built by StoreFixture. The tests cover
 * which rows a query collects, how those rows become verb lines, non-verb lines and a status text,
 * and which view the hints select. They also cover which not-found queries produce a log record,
 * and how Indonesian queries are matched as patterns with a cap of 500. Each test builds a
 * LookupRequest, either by hand or through the fixture's Lookup helper, and reads fields of the
 * returned LookupResult.
 */
#include "lookup/lookup_engine.h"

#include <string>

#include <gtest/gtest.h>

#include "lookup/lookup_session.h"
#include "tests/support/store_fixture.h"

namespace darvelo {
namespace {

class LookupEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StoreFixture f;
    // Each Row takes a flag (1 puts the row among verb_lines, 0 among nonverb_lines), the
    // Indonesian text, the Arabic text shown in a line, and the space-separated keys that an
    // Arabic lookup matches. There are eleven rows in all, and HostileInput's star query counts on
    // that number.
    f.rows =
        Row(1, u"menulis", u"كَتَبَ ـُـ كِتَابَةً", u"كتب") + Row(1, u"mendiktekan", u"أَكْتَبَ", u"اكتب كتب") +
        Row(1, u"surat-menyurat", u"كَاتَبَ", u"كاتب كتب") +
        Row(0, u"buku", u"كِتَابٌ ج كُتُبٌ", u"كتاب كتب") + Row(0, u"penulis", u"كَاتِبٌ ج كُتَّابٌ", u"كاتب") +
        Row(1, u"makan", u"أَكَلَ ـُـ أَكْلًا", u"اكل") + Row(0, u"makanan", u"أُكُلٌ", u"اكل") +
        Row(0, u"ayam", u"دَجَاجٌ", u"دجاج") + Row(0, u"rumah", u"بَيْتٌ ج بُيُوتٌ", u"بيت بيوت") +
        Row(0, u"rumah sakit", u"مُسْتَشْفًى", u"مستشفى") + Row(0, u"tanpa arab", u" ", u"زز");
    // Each CRLF-ended pair maps a form to the word that replaces it: قلت becomes قال and قالت
    // becomes كتب, as IrregularFormReplacesTheWord checks.
    f.syad = u"\"قلت\",\"قال\"\r\n\"قالت\",\"كتب\"\r\n";
    f.dict = u"\u060C\r\n";
    store_ = f.Build();
    ASSERT_TRUE(store_);
    engine_ = std::make_unique<LookupEngine>(*store_);
  }

  // ignore_hamza_shadda defaults to true, so only HamzaSensitiveFilter exercises the strict
  // search.
  LookupResult Lookup(std::u16string_view query, bool ignore_hamza = true) {
    LookupRequest request;
    request.query = std::u16string(query);
    request.ignore_hamza_shadda = ignore_hamza;
    return engine_->Terjemahkan(request);
  }

  std::unique_ptr<DictionaryStore> store_;
  std::unique_ptr<LookupEngine> engine_;
};

TEST_F(LookupEngineTest, CollectsEveryEntryOfTheKeyInOrder) {
  // The conjunction, the article and the vowel marks are gone by the time a key matches, so word
  // is the bare كتب and the cascade finds it at attempt 17. The three verb rows whose keys hold
  // كتب come out in row order, and buku is the only non-verb.
  const LookupResult r = Lookup(u"وَالْكُتُب");
  EXPECT_EQ(r.word, u"كتب");
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.attempt, 17);
  ASSERT_EQ(r.verb_lines.size(), 3u);
  EXPECT_EQ(r.verb_lines[0], u"menulis  =  كَتَبَ ـُـ كِتَابَةً");
  EXPECT_EQ(r.verb_lines[1], u"mendiktekan  =  أَكْتَبَ");
  ASSERT_EQ(r.nonverb_lines.size(), 1u);
  EXPECT_EQ(r.nonverb_lines[0], u"buku  =  كِتَابٌ ج كُتُبٌ");
  EXPECT_EQ(r.status_text, u"4 mufrodat: 3 Fiil, 1 Ghair Fiil (Isim atau Haraf).");
  EXPECT_EQ(r.view, View::kIsimOnly);  // IsimViewHint from attempt 17
  EXPECT_EQ(PaneText(r.nonverb_lines), u"buku  =  كِتَابٌ ج كُتُبٌ\r\n");
}

// Without hints, the view follows which sides have lines: كاتب hits surat-menyurat and penulis, so
// both are shown, while دجاج hits only the non-verb ayam. A hint holds only when its side has
// lines; otherwise the other side is shown. merged_view beats the isim hint even for a word with
// no verb.
TEST_F(LookupEngineTest, ViewChoice) {
  const struct {
    const char* name;
    std::u16string_view query;
    bool isim_hint, fiil_hint, merged;
    View view;
  } cases[] = {
      {"BothShown", u"كاتب", false, false, false, View::kBoth},
      {"OnlyVerbs", u"اكتب", false, false, false, View::kFiilOnly},
      {"OnlyNonVerbs", u"دجاج", false, false, false, View::kIsimOnly},
      {"NothingFound", u"فلفل", false, false, false, View::kBoth},
      {"IsimHintWithNonVerbs", u"كاتب", true, false, false, View::kIsimOnly},
      {"IsimHintWithoutNonVerbs", u"اكتب", true, false, false, View::kFiilOnly},
      {"FiilHintWithVerbs", u"كاتب", false, true, false, View::kFiilOnly},
      {"FiilHintWithoutVerbs", u"دجاج", false, true, false, View::kIsimOnly},
      {"MergedWins", u"دجاج", true, false, true, View::kFiilOnly},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LookupRequest request;
    request.query = std::u16string(c.query);
    request.isim_view_hint = c.isim_hint;
    request.fiil_view_hint = c.fiil_hint;
    request.merged_view = c.merged;
    EXPECT_EQ(engine_->Terjemahkan(request).view, c.view);
  }
}

// Arabic not-found queries are logged only under ten characters. The emoji case is ten UTF-16
// units but five characters, so it is still logged. An Indonesian query counts as not found and is
// logged even when a row matches, as rumah does, while a form replaced through the pairs above
// counts as found.
TEST_F(LookupEngineTest, NotFoundLogRules) {
  const struct {
    const char* name;
    std::u16string_view query;
    bool not_found;
    std::optional<std::u16string> record;
  } cases[] = {
      {"ShortArabicLogged", u"فلفل", true, u"فلفل"},
      {"TenCharactersNotLogged", u"فلفلفلفلفل", true, std::nullopt},
      {"NineCharactersLogged", u"فلفلفلفلف", true, u"فلفلفلفلف"},
      {"IndonesianAlwaysShortLogged", u"rumah", true, u"rumah"},
      {"FoundNotLogged", u"كتب", false, std::nullopt},
      {"IrregularFormNeverLogged", u"قلت", false, std::nullopt},
      {"EmptyQueryLogsEmptyRecord", u"", true, u""},
      {"AstralCountsOnce", u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600", true,
       u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LookupResult r = Lookup(c.query);
    EXPECT_EQ(r.not_found, c.not_found);
    EXPECT_EQ(r.log_record, c.record);
  }
  // The record is one byte per letter of this three-letter word, followed by CR LF.
  EXPECT_EQ(LogRecordBytes(u"كتب"), "\xDF\xCA\xC8\r\n");
}

TEST_F(LookupEngineTest, IrregularFormReplacesTheWord) {
  const LookupResult r = Lookup(u"قُلْتُ");
  EXPECT_EQ(r.word, u"قال");
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.attempt, 0);  // replaced, and no attempt found قال
  // The replacement word is looked up in place of the query: قالت becomes كتب, which the cascade
  // finds at attempt 1.
  const LookupResult then_found = Lookup(u"قالت");
  EXPECT_EQ(then_found.word, u"كتب");
  EXPECT_EQ(then_found.attempt, 1);
}

// An Indonesian pattern must cover the whole Indonesian text, so plain rumah skips rumah sakit.
// *rumah* takes both rows, makan* takes makan and makanan, and the unclosed [abc matches nothing.
TEST_F(LookupEngineTest, IndonesianPatternSearch) {
  const LookupResult exact = Lookup(u"rumah");
  EXPECT_EQ(exact.mode, QueryMode::kIndonesian);
  ASSERT_EQ(exact.nonverb_lines.size(), 1u);
  EXPECT_EQ(exact.nonverb_lines[0], u"rumah  =  بَيْتٌ ج بُيُوتٌ");
  EXPECT_EQ(Lookup(u"*rumah*").total, 2u);
  EXPECT_EQ(Lookup(u"makan*").total, 2u);
  EXPECT_EQ(Lookup(u"[abc").total, 0u);
  // A non-verb whose Arabic text is one space keeps its TAB.
  const LookupResult no_arabic = Lookup(u"tanpa*");
  ASSERT_EQ(no_arabic.nonverb_lines.size(), 1u);
  EXPECT_EQ(no_arabic.nonverb_lines[0], u"tanpa arab\t ");
  // Hamza (code 193) makes a query Indonesian.
  EXPECT_EQ(Lookup(u"ءكل").mode, QueryMode::kIndonesian);
}

TEST_F(LookupEngineTest, IndonesianSearchStopsAt500) {
  StoreFixture f;
  for (int i = 0; i < 501; ++i) {
    f.rows += Row(i % 2, u"kata " + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)),
                  u"كَلِمَةٌ", u"كلمة");
  }
  const auto store = f.Build();
  ASSERT_TRUE(store);
  const LookupEngine engine(*store);
  LookupRequest request;
  request.query = u"kata*";
  LookupResult r = engine.Terjemahkan(request);
  EXPECT_EQ(r.total, 500u);
  EXPECT_TRUE(r.limited);
  EXPECT_EQ(LimitNoticeFor(true).title, u"Pembatasan Pencarian");
  EXPECT_EQ(LimitNoticeFor(false).title, u"Maaf belum sempurna");
  // [ab] picks the rows whose i % 26 is 0 or 1, which is 20 rows each and 40 in all, below the
  // cap.
  request.query = u"kata [ab]";
  EXPECT_FALSE(engine.Terjemahkan(request).limited);
  // Arabic mode keeps every match.
  request.query = u"كلمة";
  EXPECT_EQ(engine.Terjemahkan(request).total, 501u);
}

// With the strict search, rows found by key are kept as lines only when their Arabic text without
// marks holds the query, and merged_view is set, which puts every line in the verb pane.
TEST_F(LookupEngineTest, HamzaSensitiveFilter) {
  const LookupResult r = Lookup(u"أكل", false);
  EXPECT_EQ(r.total, 2u);
  EXPECT_TRUE(r.merged_view);
  EXPECT_EQ(r.view, View::kFiilOnly);
  // Both lines hold أكل once their marks are gone.
  EXPECT_EQ(r.verb_lines.size() + r.nonverb_lines.size(), 2u);
  const LookupResult bare = Lookup(u"اكل", false);
  EXPECT_EQ(bare.total, 2u);
  EXPECT_EQ(bare.verb_lines.size() + bare.nonverb_lines.size(), 0u);
  // total and the status text still count both key matches though no line passed the filter, and
  // under merge both count as Fiil.
  EXPECT_EQ(bare.status_text, u"2 mufrodat: 2 Fiil, 0 Ghair Fiil (Isim atau Haraf).");
  // Nothing collected still merges.
  EXPECT_TRUE(Lookup(u"فلفل", false).merged_view);
  // Pattern characters in Arabic text are taken as a pattern: no crash.
  EXPECT_EQ(Lookup(u"أكل[", false).verb_lines.size(), 0u);
  EXPECT_EQ(Lookup(u"*أكل*", false).total, 0u);
}

// Oversized, mark-only, lone-surrogate and emoji-prefixed queries must all return normally. 100000
// stars form an Indonesian pattern that matches all 11 rows.
TEST_F(LookupEngineTest, HostileInput) {
  EXPECT_EQ(Lookup(std::u16string(1 << 20, u'ك')).total, 0u);
  EXPECT_EQ(Lookup(u"\u064E\u064F\u0651").word, u"");
  EXPECT_EQ(Lookup(std::u16string(1, static_cast<char16_t>(0xD800))).mode, QueryMode::kIndonesian);
  EXPECT_EQ(Lookup(u"\U0001F600كتب").total, 0u);
  EXPECT_EQ(Lookup(std::u16string(100000, u'*')).total, 11u);
}

// Each entry is removed wherever it occurs, and the pass repeats until the text stops changing;
// the empty entry must not keep that loop from ending.
TEST(ApplyQueryStripListTest, RepeatsUntilStable) {
  const std::vector<std::u16string> strips = {u"ab", u"", u"\u060C"};
  EXPECT_EQ(ApplyQueryStripList(u"كتب\u060C", strips), u"كتب");
  EXPECT_EQ(ApplyQueryStripList(u"aabb", strips), u"");  // "aabb" -> "ab" -> ""
  EXPECT_EQ(ApplyQueryStripList(u"rumah", strips), u"rumah");
}

}  // namespace
}  // namespace darvelo
