/*
 * Covers CheckKosakata, which removes a prefix and a suffix from a word and returns the rest when
 * it is a key. Also covers CheckIndex, the range of key positions for a word's first letter, and
 * ExtrakAlifTa. SetUp builds five rows and a KeySearch over them.
 */
#include "lookup/check_kosakata.h"

#include <gtest/gtest.h>

#include "tests/support/store_fixture.h"

namespace darvelo {
namespace {

class CheckKosakataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StoreFixture f;
    f.rows = Row(0, u"buku", u"كِتَابٌ", u"كتاب") + Row(1, u"menulis", u"كَتَبَ", u"كتب") +
             Row(0, u"guru", u"مُدَرِّسٌ", u"مدرس") + Row(1, u"bertakwa", u"اِتَّقَى", u"اتقى") +
             Row(0, u"tangan", u"يَدٌ", u"يد");
    store_ = f.Build();
    ASSERT_TRUE(store_);
    search_ = std::make_unique<KeySearch>(*store_);
  }

  std::optional<std::u16string> Check(std::u16string_view kata, std::u16string_view s_awal,
                                      std::u16string_view s_akhir,
                                      std::u16string_view tambah_awal = u"",
                                      std::u16string_view tambah_akhir = u"") {
    return CheckKosakata(kata, s_awal, s_akhir, tambah_awal, tambah_akhir, *store_, *search_);
  }

  std::unique_ptr<DictionaryStore> store_;
  std::unique_ptr<KeySearch> search_;
};

TEST_F(CheckKosakataTest, EmptyAffixesLookTheWordUpUnchanged) {
  EXPECT_EQ(Check(u"كتب", u"", u""), u"كتب");
  EXPECT_EQ(Check(u"كتبه", u"", u""), std::nullopt);
}

TEST_F(CheckKosakataTest, ReplacesPrefixBeforeTestingSuffix) {
  // kNoAffixMarker leaves that end alone. With two real affixes either match is enough, and both
  // are removed when both match, as واكتبوا gives كتب; when neither matches, nothing is searched.
  EXPECT_EQ(Check(u"كتابه", kNoAffixMarker, u"ه"), u"كتاب");
  EXPECT_EQ(Check(u"الكتاب", u"ال", u"ة"), u"كتاب");  // prefix only
  EXPECT_EQ(Check(u"مدرسة", u"ال", u"ة"), u"مدرس");   // suffix only
  EXPECT_EQ(Check(u"واكتبوا", u"وا", u"وا"), u"كتب");
  EXPECT_EQ(Check(u"كتاب", u"ال", u"ة"), std::nullopt);  // neither affix: no search
}

TEST_F(CheckKosakataTest, AffixLongerThanWordIsNoMatch) {
  // An affix longer than the word never matches, an empty word included.
  EXPECT_EQ(Check(u"ك", kNoAffixMarker, u"ناهم"), std::nullopt);
  EXPECT_EQ(Check(u"", u"وال", kNoAffixMarker), std::nullopt);
}

TEST_F(CheckKosakataTest, DigitFourCountsAsTheMarker) {
  // With the marker on both sides, a trailing 4 is removed before the search; without it the
  // result is nullopt.
  EXPECT_EQ(Check(u"يد4", kNoAffixMarker, kNoAffixMarker), u"يد");
  EXPECT_EQ(Check(u"يد", kNoAffixMarker, kNoAffixMarker), std::nullopt);
}

TEST_F(CheckKosakataTest, CheckIndexRanges) {
  // Keys grouped: ا: اتقى(0); ك: كتاب(1) كتب(2); م: مدرس(3); ي: يد(4); spare(5).
  EXPECT_EQ(CheckIndex(u"أتقى", *store_).first, 0);
  EXPECT_EQ(CheckIndex(u"أتقى", *store_).last, 1);  // includes the next letter's first key
  EXPECT_EQ(CheckIndex(u"يد", *store_).first, 4);
  EXPECT_EQ(CheckIndex(u"يد", *store_).last, 5);  // YEH: to the last position
  // A word that does not start with an Arabic letter gets 0 for both ends.
  EXPECT_EQ(CheckIndex(u"rumah", *store_).first, 0);
  EXPECT_EQ(CheckIndex(u"rumah", *store_).last, 0);
  // With an empty word, the first position of the range passed in is kept.
  EXPECT_EQ(CheckIndex(u"", *store_, KeyRange{3, 3}).first, 3);
}

TEST_F(CheckKosakataTest, ExtrakAlifTa) {
  // A trailing يا or ين becomes ى only when that gives a key; otherwise, and for a word too short,
  // the word comes back unchanged.
  EXPECT_EQ(ExtrakAlifTa(u"اتقيا", *store_, *search_), u"اتقى");
  EXPECT_EQ(ExtrakAlifTa(u"اتقين", *store_, *search_), u"اتقى");
  EXPECT_EQ(ExtrakAlifTa(u"اتجيا", *store_, *search_), u"اتجيا");  // اتجى is no key
  EXPECT_EQ(ExtrakAlifTa(u"اتق", *store_, *search_), u"اتق");
}

}  // namespace
}  // namespace darvelo
