// The analysis on the real dictionary: words the affix cascade cannot reach
// get the entries of their stem, and found words that mislead get their
// other readings.

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/file_io.h"
#include "dictionary/store_builder.h"
#include "lookup/analysis_lookup.h"
#include "tests/support/built_dictionary.h"

namespace darvelo {
namespace {

// Built without a roots file. If the store fails to load, the three pointers stay null, and each
// test asserts on the engine before using it.
struct Whole {
  BuiltDictionaryFiles files{DARVELO_DICTIONARY_BIN, DARVELO_SIDE_DIR};
  std::unique_ptr<LookupEngine> engine;
  std::unique_ptr<WordAnalyser> analyser;
  std::unique_ptr<KeySuggester> suggester;

  Whole() {
    if (!files.store) {
      return;
    }
    engine = std::make_unique<LookupEngine>(*files.store);
    analyser = std::make_unique<WordAnalyser>(*files.store);
    suggester = std::make_unique<KeySuggester>(*files.store);
  }
};

// Built on first use and never freed. Every parameterised case and the readings test share it, so
// the dictionary is loaded only once.
const Whole& Dictionary() {
  static const Whole* whole = new Whole();
  return *whole;
}

struct ReachCase {
  const char* name;
  std::u16string_view typed;
  // The keys that are right, separated by spaces: the stem, or a key of the
  // stem's own entry (an imperative or a suffix form kept as a key).
  std::u16string_view stems;
};

// Prints only the case name, so gtest output and test names never show the Arabic bytes.
void PrintTo(const ReachCase& c, std::ostream* os) {
  *os << c.name;
}

// Each row pairs a typed, vowelled word with the keys counted as right for it. Those keys are
// separated by spaces.
constexpr ReachCase kReach[] = {
    {"BiAyatina", u"ب\u0650آي\u064Eات\u0650ن\u064Eا", u"ايات اية"},
    {"WaJaalna", u"و\u064Eج\u064Eع\u064Eل\u0652ن\u064Eا", u"جعل"},
    {"Fattaquu", u"ف\u064Eات\u0651\u064Eق\u064Fوا", u"اتقى اتق"},
    {"Ubuduu", u"اع\u0652ب\u064Fد\u064Fوا", u"عبد اعبد"},
    {"AwaLam", u"أ\u064Eو\u064Eل\u064Eم\u0652", u"لم اولم"},
    {"FasayalamUna", u"ف\u064Eس\u064Eي\u064Eع\u0652ل\u064Eم\u064Fون\u064E", u"علم"},
    {"WabilWalidayni", u"و\u064Eب\u0650ال\u0652و\u064Eال\u0650د\u064Eي\u0652ن\u0650",
     u"والد والدين"},
    {"BilArabiyyati", u"ب\u0650ال\u0652ع\u064Eر\u064Eب\u0650ي\u0651\u064Eة\u0650", u"عربي عربية"},
    {"Asdiqai", u"أ\u064Eص\u0652د\u0650ق\u064Eائ\u0650ي", u"اصدقاء صديق اصدقائ"},
    {"Sanuqabilu", u"س\u064Eن\u064Fق\u064Eاب\u0650ل\u064F", u"قابل"},
    {"Usiba", u"أ\u064Fص\u0650يب\u064E", u"اصاب اصيب"},
};

class WholeDictionaryReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(WholeDictionaryReachTest, LookupOrAnalysisEndsOnTheStem) {
  const Whole& d = Dictionary();
  ASSERT_NE(d.engine, nullptr);
  LookupRequest request;
  request.query = std::u16string(GetParam().typed);
  const LookupResult result = d.engine->Terjemahkan(request);
  const AnalysisOutcome out =
      AnalyseLookup(*d.engine, *d.analyser, d.suggester.get(), request, result, true);
  // If the direct lookup found entries, its word is the key. Otherwise the key comes from the
  // analysis.
  const std::u16string key = result.total > 0 ? result.word : out.key;
  ASSERT_FALSE(key.empty());
  // Padding both sides with spaces makes find match whole keys only. For example "عرب" does not
  // match inside " عربي عربية ".
  const std::u16string stems = u" " + std::u16string(GetParam().stems) + u" ";
  EXPECT_NE(stems.find(u" " + key + u" "), std::u16string::npos);
}

INSTANTIATE_TEST_SUITE_P(Table, WholeDictionaryReachTest, ::testing::ValuesIn(kReach),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WholeDictionaryReadingsTest, MisleadingWordsGetTheirOtherReading) {
  const Whole& d = Dictionary();
  ASSERT_NE(d.engine, nullptr);
  struct Misleading {
    std::u16string_view typed;
    std::u16string_view reading_key;
  };
  // Each typed word must produce, among its analysis readings, one whose key is the listed reading
  // key.
  constexpr Misleading kWords[] = {{u"ل\u064Eك\u064Fم\u0652", u"كم"},
                                   {u"و\u064Eه\u064Fم\u0652", u"هم"},
                                   {u"ت\u064Eع\u0652ل\u064Eم\u064Fون\u064E", u"علم"}};
  for (const Misleading& w : kWords) {
    LookupRequest request;
    request.query = std::u16string(w.typed);
    const LookupResult result = d.engine->Terjemahkan(request);
    const AnalysisOutcome out =
        AnalyseLookup(*d.engine, *d.analyser, d.suggester.get(), request, result, true);
    bool seen = false;
    for (const ReadingLine& r : out.readings) {
      seen = seen || r.key == w.reading_key;
    }
    // The message shows one '?' per character of the missing key rather than the key itself.
    EXPECT_TRUE(seen) << std::string(w.reading_key.size(), '?');
  }
}

}  // namespace
}  // namespace darvelo
