#include "lookup/affix_cascade.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lookup/check_kosakata.h"
#include "tests/support/store_fixture.h"

namespace darvelo {
namespace {

struct CascadeCase {
  const char* name;
  std::vector<std::u16string_view> keys;  // the dictionary's keys, one entry each
  std::u16string_view word;
  std::u16string_view expected_word;
  std::optional<int> attempt;
  ViewHint hint;
};

void PrintTo(const CascadeCase& c, std::ostream* os) {
  *os << c.name;
}

const CascadeCase kCases[] = {
    {"KeyItselfWinsAtOne", {u"كتب", u"تب"}, u"كتب", u"كتب", 1, ViewHint::kNone},
    {"ArticleSetsIsimHint", {u"كتاب"}, u"الكتاب", u"كتاب", 2, ViewHint::kIsim},
    {"WawAndArticleAtSeventeen", {u"كتاب"}, u"والكتاب", u"كتاب", 17, ViewHint::kIsim},
    {"WawAloneWinsWhenArticleFormIsKey",
     {u"كتاب", u"الكتاب"},
     u"والكتاب",
     u"الكتاب",
     6,
     ViewHint::kNone},
    {"YaPrefixSetsFiilHint", {u"كتب"}, u"يكتب", u"كتب", 11, ViewHint::kFiil},
    {"ImperfectPluralAt222", {u"كتب"}, u"يكتبون", u"كتب", 222, ViewHint::kNone},
    {"FeminineFromPluralAt43", {u"مسلمة", u"مسلم"}, u"مسلمات", u"مسلمة", 43, ViewHint::kNone},
    {"MasculineFromPluralAt46", {u"مسلم"}, u"مسلمات", u"مسلم", 46, ViewHint::kNone},
    {"PronounSuffixAt27", {u"كتاب"}, u"كتابه", u"كتاب", 27, ViewHint::kNone},
    {"HamzaRestoredAt148", {u"جزء"}, u"جزؤه", u"جزء", 148, ViewHint::kNone},
    {"FiilHintAt142", {u"علم"}, u"فيعلمونه", u"علم", 142, ViewHint::kFiil},
    {"LastAttempt254", {u"كتب"}, u"كتبتن", u"كتب", 254, ViewHint::kNone},
    {"SevenLettersEndAtFifty", {u"استخدمت"}, u"نستخدمت", u"استخدمت", 50, ViewHint::kNone},
    {"ShortWordGoesOnAfterFifty", {u"استخدم"}, u"نستخدم", u"استخدم", std::nullopt, ViewHint::kNone},
    {"LatinNeverFound", {u"كتب"}, u"rumah", u"rumah", std::nullopt, ViewHint::kNone},
    {"NotFoundKeepsWord", {u"كتب"}, u"فلفل", u"فلفل", std::nullopt, ViewHint::kNone},
};

class AffixCascadeTest : public ::testing::TestWithParam<CascadeCase> {};

TEST_P(AffixCascadeTest, EndsOnExpectedAttempt) {
  const CascadeCase& c = GetParam();
  StoreFixture f;
  for (const std::u16string_view key : c.keys) {
    f.rows += Row(0, u"m", u"e", key);
  }
  const auto store = f.Build();
  ASSERT_TRUE(store);
  const KeySearch search(*store);
  const CascadeOutcome outcome = RunAffixCascade(c.word, *store, search);
  EXPECT_EQ(outcome.word, c.expected_word);
  EXPECT_EQ(outcome.attempt, c.attempt);
  EXPECT_EQ(outcome.found, c.attempt.has_value());
  EXPECT_EQ(outcome.hint, c.hint);
}

INSTANTIATE_TEST_SUITE_P(Table, AffixCascadeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AffixCascadeTableTest, ReadsLikeTheListOfAttempts) {
  const auto& cascade = AffixCascade();
  EXPECT_EQ(cascade[0].s_awal, u"");
  EXPECT_EQ(cascade[0].s_akhir, u"");
  EXPECT_EQ(cascade[1].s_awal, u"ال");
  EXPECT_EQ(cascade[1].s_akhir, kNoAffixMarker);
  EXPECT_EQ(cascade[49].min_length, 7);
  EXPECT_EQ(cascade[102].tambah_awal, u"ا");  // 103: وي ... ون -> ا ... ى
  EXPECT_EQ(cascade[102].tambah_akhir, u"ى");
  EXPECT_EQ(cascade[253].s_akhir, u"تن");
  int isim = 0, fiil = 0;
  for (const AffixAttempt& a : cascade) {
    isim += a.hint == ViewHint::kIsim;
    fiil += a.hint == ViewHint::kFiil;
  }
  EXPECT_EQ(isim, 4);  // 2, 17, 19, 21
  EXPECT_EQ(fiil, 3);  // 3, 11, 142
}

}  // namespace
}  // namespace darvelo
