/*
 * Table-driven tests of WordAroundPosition. Each case gives a string, a position in UTF-16 units
 * and the word expected there, or an empty string where the position falls on no word. The cases
 * show that digits and an underscore join a word, while a hyphen or é ends one. A space, the
 * equals sign, an Arabic letter or mark, and a position outside the string give nothing.
 */
#include <gtest/gtest.h>

#include "ui/hover_word.h"

namespace darvelo {
namespace {

// p indexes text in UTF-16 units. name must be a unique identifier, since it becomes the test's
// name.
struct WordCase {
  const char* name;
  const char16_t* text;
  int p;
  const char16_t* word;
};

class WordAroundPositionTest : public testing::TestWithParam<WordCase> {};

TEST_P(WordAroundPositionTest, FindsTheLatinWord) {
  const WordCase& c = GetParam();
  EXPECT_EQ(WordAroundPosition(QString::fromUtf16(c.text), c.p), QString::fromUtf16(c.word));
}

// In "buku  =  كتاب", index 4 is the first space, 6 the sign and 10 the letter ت. In "x كَ", index
// 3 is the fatha. Index 7 of "buku-buku" lies in the second word.
INSTANTIATE_TEST_SUITE_P(Cases, WordAroundPositionTest,
                         testing::Values(WordCase{"FirstLetter", u"buku  =  كتاب", 0, u"buku"},
                                         WordCase{"LastLetter", u"buku  =  كتاب", 3, u"buku"},
                                         WordCase{"SpaceAfter", u"buku  =  كتاب", 4, u""},
                                         WordCase{"EqualsSign", u"buku  =  كتاب", 6, u""},
                                         WordCase{"ArabicLetter", u"buku  =  كتاب", 10, u""},
                                         WordCase{"VowelMark", u"x \u0643\u064E", 3, u""},
                                         WordCase{"Underscore", u"lihat kata_2 lagi", 8, u"kata_2"},
                                         WordCase{"HyphenEnds", u"buku-buku", 7, u"buku"},
                                         WordCase{"DiacriticEnds", u"caf\u00E9", 1, u"caf"},
                                         WordCase{"PastTheEnd", u"buku", 4, u""},
                                         WordCase{"Negative", u"buku", -1, u""}),
                         [](const testing::TestParamInfo<WordCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace darvelo
