// Inputs the fuzzers (fuzz/) once failed on, and a few that guard the
// corners they explore, replayed through the same checks.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "dictionary/cp1256.h"
#include "dictionary/store_builder.h"
#include "fuzz/fuzz_targets.h"
#include "tests/support/store_fixture.h"

namespace darvelo {
namespace {

using namespace std::string_view_literals;

struct FuzzRegressionCase {
  const char* name;
  bool (*target)(std::string_view);
  std::string_view input;
};

void PrintTo(const FuzzRegressionCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr FuzzRegressionCase kCases[] = {
    // Found by the record-format fuzzer: an unquoted keys field whose key
    // "كتب"" holds a double quote. The cache keeps the key only up to the
    // quote, so the start that built the index and the next one, which
    // reads it back, had different KeyIndexes.
    {"KeyWithInnerQuoteAsFound", FuzzRecordFormat,
     "\0001,\042menulis\042,\042\337\363\312\363\310\363 \334\365\334 \337\366\312\363\307\310\363"
     "\311\360\042,\042\337\312\310\042\015\0120,\042buku\042,\042\337\366\312\363\307\310\361 "
     "\314 \337\365\312\365\310\361\042,b\337\312\307\310 \337\312\310\042\015\0120,\042rumah\042,"
     "\042\310\363\355\372\312\361\042,\042\310\355\312\042\015\012"sv},
    {"KeyWithInnerQuoteReduced", FuzzRecordFormat, "\0000,m,e,\337\312\310\"x\r\n"sv},
    // A key that begins with a quote is cut to nothing.
    {"KeyStartingWithQuote", FuzzRecordFormat, "\0000,m,e,\"\337\r\n"sv},
    // A cache record cut after its comma reads as entry 0: it no longer
    // fits the entries and is rebuilt.
    {"CacheCutAfterComma", FuzzRecordFormat, "\003\"\337\312\310\",\r\n"sv},
    {"CacheEmpty", FuzzRecordFormat, "\003"sv},
    {"CacheInUtf8", FuzzRecordFormat, "\003\"\331\203\330\252\330\250\",0\r\n"sv},
    {"SyadInUtf8", FuzzRecordFormat, "\002\"\331\202\331\204\330\252\",\"\331\202\"\r\n"sv},
    {"ReaderNulAtEnd", FuzzRecordFormat, "\006a\r\n\0\0\0"sv},
    {"ReaderCrOnlyLines", FuzzRecordFormat, "\033 \"a\" x, b ,,\r\"c\",\"\",,\r"sv},
    {"Cp1256AllBytes", FuzzCp1256, "\000\177\200\201\237\240\377?"sv},
    {"Cp1256LoneSurrogates", FuzzCp1256, "\000\330\000\334\075\330\000\336"sv},
    {"PatternEmptyList", FuzzPatternMatch, "\000[]a\000a"sv},
    {"PatternNegatedEmptyList", FuzzPatternMatch, "\000[!]\000x"sv},
    {"PatternBracketInList", FuzzPatternMatch, "\000[]]\000]"sv},
    {"PatternDescendingRange", FuzzPatternMatch, "\000[z-a]\000b"sv},
    {"PatternStarsAndPieces", FuzzPatternMatch, "\000*a?*#b*\000xxaq1bb"sv},
    {"PatternSurrogatePair", FuzzPatternMatch, "\001?\000\000\000\075\330\000\336"sv},
    {"PatternLoneSurrogateText", FuzzPatternMatch, "\001*\000?\000\000\000\000\330A\000"sv},
    {"LookupEmptyQuery", FuzzLookup, "\000"sv},
    {"LookupOnlyStripStrings", FuzzLookup, "\000\330\214\330\214."sv},
    {"LookupStrictHamzaPatternQuery", FuzzLookup, "\001[\331\203"sv},
    {"LookupLoneSurrogate", FuzzLookup, "\020\000\330"sv},
    {"AnalysisEmptyQuery", FuzzAnalysis, "\000"sv},
    {"AnalysisAffixLettersOnly", FuzzAnalysis, "\000وفبكلس"sv},
    {"AnalysisPrefixedKey", FuzzAnalysis, "\000وبالكتابين"sv},
    {"AnalysisVowelledNotFound", FuzzAnalysis, "\000فَسَيَكْتُبُونَ"sv},
    {"AnalysisMisspelt", FuzzAnalysis, "\000مدرسه"sv},
    {"AnalysisReadingsOff", FuzzAnalysis, "\004لكتب"sv},
    {"AnalysisMarksOnly", FuzzAnalysis, "\000\331\216\331\217"sv},
    {"AnalysisLoneSurrogate", FuzzAnalysis, "\010\000\330\000\330"sv},
    {"PrintSpellingEmpty", FuzzPrintSpelling, "\000"sv},
    // A dagger alef and maddah with no letter before them: a word of marks only.
    {"PrintSpellingMarksWithoutLetter", FuzzPrintSpelling, "\000\331\260\331\223 \331\260"sv},
    // Tatweels carrying hamza, dagger alef and small yeh, one after another.
    {"PrintSpellingCarriersOnly", FuzzPrintSpelling,
     "\000\331\200\331\224\331\200\331\260\331\200\333\247"sv},
    // The longest presentation form, a lone surrogate, a byte-order mark.
    {"PrintSpellingUtf16Corners", FuzzPrintSpelling, "\001\372\375\000\330\377\376"sv},
    // Word rules whose patterns overlap: ٱلَّيۡل and ٱلَّـٰتِي, داوۥد twice.
    {"PrintSpellingOverlappingWordRules", FuzzPrintSpelling,
     "\000\331\261\331\204\331\260\331\212\331\204 "
     "\330\257\330\247\331\210\333\245\330\257\330\247\331\210\333\245\330\257"sv},
    {"SettingsEmptyValues", FuzzSettingsValues, "\000\000\000\000\000\000\000\000"sv},
    {"SettingsHexColourAndPaddedFont", FuzzSettingsValues,
     "\006&HFF\000  Arial  \000\000\000\000\000\000\000\000\000\000-1e9\0000x10"sv},
    {"SettingsOutOfRange", FuzzSettingsValues,
     "\004200\000-5\000\001\002\000nan\000inf\000"
     "1e39\000-0\000"
     "2147483648"sv},
    {"SettingsUtf16LoneSurrogate", FuzzSettingsValues, "\011\000\330 \000"sv},
    {"RtfBracesAndBackslash", FuzzRtfWriter, "{\000}\000\\\000"sv},
    {"RtfControlCharacters", FuzzRtfWriter, "\r\000\n\000\t\000\000\000\177\000"sv},
    {"RtfLoneSurrogate", FuzzRtfWriter, "\000\330A\000"sv},
    {"RtfOddByte", FuzzRtfWriter, "A\000B"sv},
    {"ExampleNumberHuge", FuzzExampleNumber, "99999999999999999999999"sv},
    {"ExampleNumberInjection", FuzzExampleNumber, "5001 OR 1=1"sv},
    {"ExampleSourceDuplicate", FuzzExampleNumber, "5001\t\331\203\tx\n5001\t\331\203\ty\n"sv},
    {"ExampleReferenceLong", FuzzExampleNumber, "q. 99999999999999999999"sv},
};

class FuzzRegressionTest : public ::testing::TestWithParam<FuzzRegressionCase> {};

TEST_P(FuzzRegressionTest, KeepsItsPromises) {
  EXPECT_TRUE(GetParam().target(GetParam().input));
}

INSTANTIATE_TEST_SUITE_P(Table, FuzzRegressionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The committed seeds of every fuzzer, replayed.
TEST(FuzzCorpusTest, SeedsKeepThePromises) {
  const struct {
    const char* folder;
    bool (*target)(std::string_view);
  } targets[] = {{"rtf_writer", FuzzRtfWriter}, {"example_number", FuzzExampleNumber}};
  for (const auto& t : targets) {
    const std::filesystem::path folder = std::filesystem::path(DARVELO_FUZZ_CORPUS) / t.folder;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      SCOPED_TRACE(entry.path().string());
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), {});
      EXPECT_TRUE(t.target(bytes));
      ++seeds;
    }
    EXPECT_GT(seeds, 0) << folder;
  }
}

// Found by reading the capacity checks side by side: building allows
// kTableCapacity keys, but the cache reader stopped one short, so a full
// index was rebuilt at every start.
TEST(CacheRoundTripTest, FullKeyIndexLoadsFromItsCache) {
  std::u16string forty_one = u"اب";
  for (int i = 0; i < 40; ++i) {
    forty_one += u" اب";
  }
  std::u16string rows;
  for (int i = 0; i < 2682; ++i) {  // 2,682 x 41 + 39 = 110,001 keys
    rows += Row(0, u"m", u"e", forty_one);
  }
  rows += Row(0, u"m", u"e", forty_one.substr(0, 39 * 3 - 1));
  const std::string bytes = EncodeCp1256(rows);
  const std::string abjad = EncodeCp1256(DefaultAbjad());
  StoreSources sources;
  sources.dictionary_text = bytes;
  sources.abjad = abjad;
  Result<BuiltStore> built = BuildDictionaryStore(sources);
  ASSERT_TRUE(built.ok()) << built.error().Text();
  ASSERT_EQ(built.value().store->key_index().size(), kTableCapacity + 1);

  sources.inex = built.value().index_cache;
  Result<BuiltStore> next = BuildDictionaryStore(sources);
  ASSERT_TRUE(next.ok()) << next.error().Text();
  EXPECT_FALSE(next.value().index_built);
  EXPECT_FALSE(next.value().cache_error.has_value());
  EXPECT_EQ(next.value().store->key_index().size(), kTableCapacity + 1);
}

}  // namespace
}  // namespace darvelo
