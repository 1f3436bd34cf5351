/*
 * Table cases for HapusHarakat, where ignore_hamza true also drops shadda and folds alef with
 * hamza or madda to bare alef, and false keeps both. With ignore_hamza true, other hamza carriers,
 * tatweel and a tab still stay; outer spaces are trimmed, but a space followed by a mark survives
 * once the mark is gone. IsHurufArab and AdaHurufArab are checked separately.
 */
#include "lookup/arabic_text.h"

#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace darvelo {
namespace {

struct HapusHarakatCase {
  const char* name;
  std::u16string_view input;
  bool ignore_hamza;
  std::u16string_view expected;
};

// Makes gtest print just the case name when a case fails.
void PrintTo(const HapusHarakatCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr HapusHarakatCase kCases[] = {
    {"VowelMarksGo", u"ك\u064Eت\u064Eب\u064E", true, u"كتب"},
    {"ShaddaGoesForLookup", u"م\u064Fد\u064Eر\u0651\u0650س\u064C", true, u"مدرس"},
    {"ShaddaStaysForSearchBox", u"م\u064Fد\u064Eر\u0651\u0650س\u064C", false, u"مدر\u0651س"},
    {"HamzaAlefFolds", u"أ\u064Eك\u064Eل\u064E", true, u"اكل"},
    {"HamzaBelowFolds", u"إ\u0650س\u0652لام", true, u"اسلام"},
    {"MaddaFolds", u"آم\u064Eن\u064E", true, u"امن"},
    {"HamzaAlefStays", u"أ\u064Eك\u064Eل\u064E", false, u"أكل"},
    {"OtherHamzasStay", u"سُئِلَ مسؤول شيء", true, u"سئل مسؤول شيء"},
    {"TatweelStays", u"ك\u0640تب", true, u"ك\u0640تب"},
    {"SpacesTrimmed", u"  كتب ", true, u"كتب"},
    {"TabStays", u"كتب\t", true, u"كتب\t"},
    {"LateSpaceStays", u"كتب \u064E", true, u"كتب "},
    {"OnlyMarks", u"\u064E\u064F\u0650", true, u""},
};

class HapusHarakatTest : public ::testing::TestWithParam<HapusHarakatCase> {};

TEST_P(HapusHarakatTest, GivesExpectedText) {
  const HapusHarakatCase& c = GetParam();
  EXPECT_EQ(HapusHarakat(c.input, c.ignore_hamza), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, HapusHarakatTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the first character matters; an empty string and a character outside the basic plane give
// false, and é passes while some Arabic-script letters fail.
TEST(IsHurufArabTest, FirstCharacterCodeDecides) {
  EXPECT_TRUE(IsHurufArab(u"ا"));       // 199
  EXPECT_TRUE(IsHurufArab(u"ء"));       // 193
  EXPECT_TRUE(IsHurufArab(u"\u064E"));  // a lone fatha, 243
  EXPECT_TRUE(IsHurufArab(u"é"));       // 233
  EXPECT_FALSE(IsHurufArab(u"a"));
  EXPECT_FALSE(IsHurufArab(u"5"));
  EXPECT_FALSE(IsHurufArab(u"پ"));  // 129
  EXPECT_FALSE(IsHurufArab(u"ے"));  // 255
  EXPECT_FALSE(IsHurufArab(u""));
  EXPECT_FALSE(IsHurufArab(u"\U0001F600"));
}

// True as soon as any one character qualifies; an empty string gives false.
TEST(AdaHurufArabTest, AnyCharacterDecides) {
  EXPECT_FALSE(AdaHurufArab(u"rumah"));
  EXPECT_TRUE(AdaHurufArab(u"rumah بيت"));
  EXPECT_FALSE(AdaHurufArab(u""));
}

}  // namespace
}  // namespace darvelo
