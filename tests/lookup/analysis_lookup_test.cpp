/*
 * Checks AnalyseLookup, which follows a lookup to split the query into particles, stem and
 * endings, to list other readings and to suggest near keys. SetUp builds one small store and a
 * lookup engine, analyser and suggester over it. Run always performs the lookup first and hands
 * the request and its result to AnalyseLookup, so each case can check both the lookup result and
 * the analysis.
 */
#include "lookup/analysis_lookup.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/store_fixture.h"

namespace darvelo {
namespace {

class AnalysisLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StoreFixture f;
    // Each row gives a flag, a meaning, the vowelled entry text and the bare key, and the cases
    // count flag 1 rows as Fiil. Two rows share the key ايات and two share كم, so one analysis
    // gathers two mufrodat and one word gets two readings.
    f.rows = Row(0, u"ayat", u"آي\u064Eة\u064C ج آي\u064Eات\u064C", u"ايات اية") +
             Row(0, u"tanda-tanda", u"آي\u064Eات\u064C", u"ايات") +
             Row(1, u"meninju", u"ل\u064Eك\u064Eم\u064E", u"لكم") +
             Row(0, u"untuk", u"ل\u0650", u"ل") + Row(0, u"berapa", u"ك\u064Eم\u0652", u"كم") +
             Row(0, u"kalian", u"ك\u064Fم\u0652", u"كم") +
             Row(1, u"menjadikan", u"ج\u064Eع\u064Eل\u064E", u"جعل") +
             Row(0, u"sekolah", u"م\u064Eد\u0652ر\u064Eس\u064Eة\u064C", u"مدرسة") +
             Row(0, u"dan", u"و\u064E", u"و");
    store_ = f.Build();
    // All three hold the store by reference; store_ is declared before them, so it is destroyed
    // after them.
    engine_ = std::make_unique<LookupEngine>(*store_);
    analyser_ = std::make_unique<WordAnalyser>(*store_);
    suggester_ = std::make_unique<KeySuggester>(*store_);
  }

  AnalysisOutcome Run(std::u16string_view query, bool readings = true) {
    LookupRequest request;
    request.query = std::u16string(query);
    result_ = engine_->Terjemahkan(request);
    return AnalyseLookup(*engine_, *analyser_, suggester_.get(), request, result_, readings);
  }

  std::unique_ptr<DictionaryStore> store_;
  std::unique_ptr<LookupEngine> engine_;
  std::unique_ptr<WordAnalyser> analyser_;
  std::unique_ptr<KeySuggester> suggester_;
  LookupResult result_;
};

TEST_F(AnalysisLookupTest, NothingCollectedShowsTheBestAnalysis) {
  const AnalysisOutcome out = Run(u"و\u064Eب\u0650آي\u064Eات\u0650ن\u064Eا");
  EXPECT_EQ(result_.total, 0u);  // the lookup's own result stays empty
  EXPECT_TRUE(result_.log_record.has_value());
  ASSERT_TRUE(out.analysed);
  EXPECT_EQ(out.key, u"ايات");
  // parts holds bare keys, while parts_text keeps the vowels as typed, joined by " + ".
  EXPECT_EQ(out.parts, (std::vector<std::u16string>{u"و", u"ب", u"ايات", u"نا"}));
  EXPECT_EQ(out.parts_text, u"و\u064E + ب\u0650 + آي\u064Eات\u0650 + ن\u064Eا");
  // Both rows keyed ايات have flag 0, which gives 0 Fiil and 2 Ghair Fiil; with no verb lines the
  // view is kIsimOnly.
  EXPECT_EQ(out.status_text,
            u"Hasil analisis: و\u064E + ب\u0650 + آي\u064Eات\u0650 + ن\u064Eا"
            u" \u2014 2 mufrodat: 0 Fiil, 2 Ghair Fiil (Isim atau Haraf).");
  EXPECT_EQ(out.nonverb_lines,
            (std::vector<std::u16string>{u"ayat  =  آي\u064Eة\u064C ج آي\u064Eات\u064C",
                                         u"tanda-tanda  =  آي\u064Eات\u064C"}));
  EXPECT_TRUE(out.verb_lines.empty());
  EXPECT_EQ(out.view, View::kIsimOnly);
  EXPECT_TRUE(out.suggestions.empty());
}

TEST_F(AnalysisLookupTest, UnvowelledPartsStayBare) {
  const AnalysisOutcome out = Run(u"وجعلنا");
  ASSERT_TRUE(out.analysed);
  EXPECT_EQ(out.parts_text, u"و + جعل + نا");
  EXPECT_EQ(
      out.status_text,
      u"Hasil analisis: و + جعل + نا \u2014 1 mufrodat: 1 Fiil, 0 Ghair Fiil (Isim atau Haraf).");
  EXPECT_EQ(out.view, View::kFiilOnly);
}

TEST_F(AnalysisLookupTest, ChangedStemShowsItsKey) {
  // The stem is typed with a plain teh before the ending, yet parts_text shows it as the key
  // مدرسة, while the particles and the ending keep their typed vowels.
  const AnalysisOutcome out =
      Run(u"ف\u064Eب\u0650م\u064Eد\u0652ر\u064Eس\u064Eت\u0650ه\u0650م\u0652");
  ASSERT_TRUE(out.analysed);
  EXPECT_EQ(out.parts_text, u"ف\u064E + ب\u0650 + مدرسة + ه\u0650م\u0652");
}

TEST_F(AnalysisLookupTest, FoundWordGetsOtherReadingsOnly) {
  // لكم is itself a key, so no analysis runs and only other readings are offered.
  const AnalysisOutcome out = Run(u"لكم");
  EXPECT_EQ(result_.word, u"لكم");
  EXPECT_FALSE(out.analysed);
  // ل + كم (the question word) removes one letter, ل + كم (the pronoun) two.
  ASSERT_EQ(out.readings.size(), 2u);
  EXPECT_EQ(out.readings[0].key, u"كم");
  EXPECT_EQ(out.readings[0].text, u"ل + كم: berapa");
  EXPECT_EQ(out.readings[1].key, u"ل");
  EXPECT_EQ(out.readings[1].text, u"ل + كم: untuk");
  EXPECT_EQ(out.readings[1].parts, (std::vector<std::u16string>{u"ل", u"كم"}));
  for (const ReadingLine& r : out.readings) {
    EXPECT_NE(r.key, u"لكم");
  }
  EXPECT_TRUE(Run(u"لكم", false).readings.empty());
}

TEST_F(AnalysisLookupTest, ReadingsLeaveOutTheAnalysisShown) {
  const AnalysisOutcome out = Run(u"بآياتنا");
  ASSERT_TRUE(out.analysed);
  EXPECT_LE(out.readings.size(), kMaxReadings);
  for (const ReadingLine& r : out.readings) {
    EXPECT_NE(r.key, out.key);
  }
}

TEST_F(AnalysisLookupTest, SuggestionsWhenNothingFits) {
  // مدرسه ends in heh and fits no key and no analysis, so suggestions are given, each as "key:
  // meaning".
  const AnalysisOutcome out = Run(u"مدرسه");
  EXPECT_FALSE(out.analysed);
  ASSERT_FALSE(out.suggestions.empty());
  EXPECT_EQ(out.suggestions[0].key, u"مدرسة");
  EXPECT_EQ(out.suggestions[0].text, u"مدرسة: sekolah");
  EXPECT_LE(out.suggestions.size(), kMaxSuggestions);
}

TEST_F(AnalysisLookupTest, IndonesianQueryGetsNothing) {
  // A Latin query gets nothing back, even though sekolah is a meaning in the store.
  const AnalysisOutcome out = Run(u"sekolah");
  EXPECT_FALSE(out.analysed);
  EXPECT_TRUE(out.readings.empty());
  EXPECT_TRUE(out.suggestions.empty());
}

TEST_F(AnalysisLookupTest, HostileQueries) {
  for (const std::u16string& q :
       {std::u16string(100000, u'ب'), std::u16string(u"وفبكلس"), std::u16string(u"\u064E\u064E"),
        std::u16string(u"   "), std::u16string()}) {
    const AnalysisOutcome out = Run(q);
    EXPECT_LE(out.readings.size(), kMaxReadings);
    EXPECT_LE(out.suggestions.size(), kMaxSuggestions);
  }
}

}  // namespace
}  // namespace darvelo
