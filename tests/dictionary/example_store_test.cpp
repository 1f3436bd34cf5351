/*
 * Checks three helpers for example sentences. ClassifyClickedText reads the leading ASCII digits
 * of a clicked text and decides between an example, a picture and a plain lookup.
 * ParseExampleSource checks each line of a TAB-separated source and fails on the first bad one
 * with "file:line: message". ExampleReferencesIn collects the numbers written after "q." in a
 * meaning. The table tests are parameterised, and each case's name field becomes its gtest name,
 * so a failure names the case.
 */
#include "dictionary/example_store.h"

#include <gtest/gtest.h>

#include "dictionary/utf8.h"

namespace darvelo {
namespace {

// One table row: the clicked text with the target and number the classifier must return.
struct ClickCase {
  const char* name;
  std::u16string text;
  NumberTarget target;
  std::int64_t number;
};

class ClassifyClickedTextTest : public testing::TestWithParam<ClickCase> {};

// Both fields are checked for every case. A lookup still carries the digits it read (4999 stays
// 4999), and text with no leading digits gives 0.
TEST_P(ClassifyClickedTextTest, Classifies) {
  const ClickedNumber c = ClassifyClickedText(GetParam().text);
  EXPECT_EQ(c.target, GetParam().target);
  EXPECT_EQ(c.number, GetParam().number);
}

// Only leading ASCII digits are read. "5005x" and the injection text stop at the first non-digit,
// leading zeros fall away (005001 gives 5001), and Arabic-Indic digits count as no number. The
// table puts 5000 at the picture and 4999 at a lookup. Twenty-six nines keep only ten digits,
// 9999999999.
INSTANTIATE_TEST_SUITE_P(
    Table, ClassifyClickedTextTest,
    testing::Values(
        ClickCase{"Example", u"5005", NumberTarget::kExample, 5005},
        ClickCase{"Picture", u"5000", NumberTarget::kPicture, 5000},
        ClickCase{"BelowPicture", u"4999", NumberTarget::kLookup, 4999},
        ClickCase{"Word", u"menelan", NumberTarget::kLookup, 0},
        ClickCase{"Empty", u"", NumberTarget::kLookup, 0},
        ClickCase{"LeadingDigitsOnly", u"5005x", NumberTarget::kExample, 5005},
        ClickCase{"Injection", u"5001 OR 1=1; DROP TABLE syawahid", NumberTarget::kExample, 5001},
        ClickCase{"LeadingZeros", u"005001", NumberTarget::kExample, 5001},
        ClickCase{"ArabicIndicDigits", u"\u0665\u0660\u0660\u0665", NumberTarget::kLookup, 0},
        // Stops before the value can overflow.
        ClickCase{"Huge", u"99999999999999999999999999", NumberTarget::kExample, 9999999999}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

// The whole error text must match, including the file name passed in and the line number counted
// from 1.
struct SourceCase {
  const char* name;
  std::string bytes;
  std::string error;  // empty: parses
};

class ParseExampleSourceTest : public testing::TestWithParam<SourceCase> {};

// On success the error text is streamed out only to explain a failure.
TEST_P(ParseExampleSourceTest, ChecksEachLine) {
  const Result<std::vector<Example>> r = ParseExampleSource(GetParam().bytes, "syawahid.tsv");
  if (GetParam().error.empty()) {
    EXPECT_TRUE(r.ok()) << r.error().Text();
  } else {
    // ASSERT, so error() is never read from a result that succeeded.
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().Text(), GetParam().error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseExampleSourceTest,
    testing::Values(
        SourceCase{"Good",
                   "# c\n\n5001\t\xd9\x83\xd9\x8e\xd8\xaa\xd9\x8e\xd8\xa8\xd9\x8e\tdia menulis\r\n",
                   ""},
        SourceCase{"NoTranslation", "5001\t\xd9\x83\xd8\xaa\xd8\xa8\t\n",
                   "syawahid.tsv:1: the translation is empty"},
        SourceCase{"TwoFields", "5001\t\xd9\x83\xd8\xaa\xd8\xa8\n",
                   "syawahid.tsv:1: expected number TAB sentence TAB translation"},
        SourceCase{"FourFields", "5001\t\xd9\x83\t x\ty\n",
                   "syawahid.tsv:1: expected number TAB sentence TAB translation"},
        SourceCase{"NumberTooSmall", "5000\t\xd9\x83\tx\n",
                   "syawahid.tsv:1: the number must be above 5000"},
        SourceCase{"NumberNotDigits", "50a1\t\xd9\x83\tx\n",
                   "syawahid.tsv:1: the number holds a character that is not a digit"},
        SourceCase{"NumberTwice", "5001\t\xd9\x83\tx\n5001\t\xd9\x83\ty\n",
                   "syawahid.tsv:2: number 5001 given twice"},
        SourceCase{"NoArabic", "5001\tkataba\tx\n",
                   "syawahid.tsv:1: the sentence holds no Arabic letter"},
        SourceCase{"NotUtf8", "5001\t\xdf\xca\xc8\tx\n", "syawahid.tsv:1: not valid UTF-8"},
        SourceCase{"NumberTooLong", "12345678901\t\xd9\x83\tx\n",
                   "syawahid.tsv:1: the number is missing or too long"}),
    [](const testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

// The sentence is kept as written, braces included, and a translation that is present comes back
// as a set optional.
TEST(ParseExampleSourceTest, KeepsFields) {
  const Result<std::vector<Example>> r =
      ParseExampleSource(EncodeUtf8(u"5002\t\u0643\u062a\u0628 {x}\tia menulis\n"), "syawahid.tsv");
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(r.value().size(), 1u);
  EXPECT_EQ(r.value()[0].id, 5002);
  EXPECT_EQ(r.value()[0].sentence, u"\u0643\u062a\u0628 {x}");
  EXPECT_EQ(r.value()[0].translation, std::optional<std::u16string>(u"ia menulis"));
}

// References come back in order of appearance. "q." must be followed by digits to count.
TEST(ExampleReferencesInTest, FindsEveryReference) {
  EXPECT_EQ(ExampleReferencesIn(u"menelan q. 5005"), (std::vector<std::int64_t>{5005}));
  EXPECT_EQ(ExampleReferencesIn(u"a q. 5005; b q. 5010"), (std::vector<std::int64_t>{5005, 5010}));
  EXPECT_EQ(ExampleReferencesIn(u"q. 5007"), (std::vector<std::int64_t>{5007}));
  EXPECT_TRUE(ExampleReferencesIn(u"menelan").empty());
  EXPECT_TRUE(ExampleReferencesIn(u"q. x").empty());
  // "q." inside a word is no reference.
  EXPECT_TRUE(ExampleReferencesIn(u"batiq. 5005").empty());
}

}  // namespace
}  // namespace darvelo
