/*
 * Checks KeySuggester's two distances and its Suggest. EditCount counts an insertion, deletion,
 * substitution or swap of neighbours as one edit each. WeightedCost prices an ordinary edit at 2
 * and a substitution between confusable letters at 1. Suggest returns up to a limit of distinct
 * keys, other than the word itself, within two edits, ranked by weighted cost with ties in key
 * index order. A reference case compares Suggest with a plain scan of every key.
 */
#include "lookup/key_suggester.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/support/store_fixture.h"

namespace darvelo {
namespace {

struct DistanceCase {
  const char* name;
  std::u16string_view a;
  std::u16string_view b;
  int edits;
  // In units of half an edit: three plain edits cost 6, while two confusions cost 2.
  int weighted;  // half edits
};

void PrintTo(const DistanceCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr DistanceCase kDistances[] = {
    {"Same", u"كتاب", u"كتاب", 0, 0},
    {"Insertion", u"كتب", u"كتاب", 1, 2},
    {"Deletion", u"كتاب", u"كتب", 1, 2},
    {"Substitution", u"كتاب", u"كباب", 1, 2},
    {"SwapOfNeighbours", u"كتاب", u"تكاب", 1, 2},
    {"TehMarbutaHeh", u"مدرسه", u"مدرسة", 1, 1},
    {"AlefMaksuraYeh", u"علي", u"على", 1, 1},
    {"DadZah", u"ضلام", u"ظلام", 1, 1},
    {"ThalZain", u"ذهرة", u"زهرة", 1, 1},
    {"SeenSad", u"سبر", u"صبر", 1, 1},
    {"TehTah", u"تالب", u"طالب", 1, 1},
    {"HahHeh", u"حدى", u"هدى", 1, 1},
    {"QafKaf", u"قلب", u"كلب", 1, 1},
    {"HamzaAlef", u"سماا", u"سماء", 1, 1},
    {"TwoConfusions", u"سبره", u"صبرة", 2, 2},
    {"ThreeEdits", u"كتاب", u"مكتبة", 3, 6},
    {"Empty", u"", u"كتب", 3, 6},
};

class KeySuggesterDistanceTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(KeySuggesterDistanceTest, CountsEditsAndWeighsConfusions) {
  const DistanceCase& c = GetParam();
  EXPECT_EQ(KeySuggester::EditCount(c.a, c.b), c.edits);
  EXPECT_EQ(KeySuggester::WeightedCost(c.a, c.b), c.weighted);
  // Only EditCount is checked in both directions.
  EXPECT_EQ(KeySuggester::EditCount(c.b, c.a), c.edits);
}

INSTANTIATE_TEST_SUITE_P(Table, KeySuggesterDistanceTest, ::testing::ValuesIn(kDistances),
                         [](const auto& info) { return std::string(info.param.name); });

class KeySuggesterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StoreFixture f;
    // Only the keys matter here; buku and surat share كتاب, which Suggest must still return once.
    f.rows = Row(0, u"sekolah", u"م", u"مدرسة") + Row(0, u"guru", u"م", u"مدرس") +
             Row(0, u"pelajaran", u"د", u"درس") + Row(0, u"buku", u"ك", u"كتاب") +
             Row(0, u"kebab", u"ك", u"كباب") + Row(0, u"surat", u"ك", u"كتاب") +
             Row(0, u"hati", u"ق", u"قلب") + Row(0, u"anjing", u"ك", u"كلب") +
             Row(0, u"jauh", u"ب", u"بعيد") + Row(0, u"panjang", u"ط", u"طويل");
    store_ = f.Build();
    suggester_ = std::make_unique<KeySuggester>(*store_);
  }
  std::unique_ptr<DictionaryStore> store_;
  std::unique_ptr<KeySuggester> suggester_;
};

TEST_F(KeySuggesterTest, ConfusionRanksFirst) {
  // مدرسه: مدرسة by a cheap ة/ه, مدرس by a deletion, درس by two.
  const std::vector<std::u16string> s = suggester_->Suggest(u"مدرسه", 5);
  EXPECT_EQ(s, (std::vector<std::u16string>{u"مدرسة", u"مدرس", u"درس"}));
}

TEST_F(KeySuggesterTest, DistinctKeysWithinTwoEdits) {
  // كتب: كتاب and كلب one edit, قلب two of which one a confusion, كباب two.
  const std::vector<std::u16string> s = suggester_->Suggest(u"كتب", 5);
  // Costs are كتاب 2 and كلب 2, a tie kept in key order, then قلب 2 + 1 = 3 and كباب 4.
  EXPECT_EQ(s, (std::vector<std::u16string>{u"كتاب", u"كلب", u"قلب", u"كباب"}));
}

TEST_F(KeySuggesterTest, LimitAndTheWordItself) {
  // The limit caps the count, a limit of zero gives nothing, and the word is left out although it
  // is a key.
  EXPECT_EQ(suggester_->Suggest(u"كتب", 1).size(), 1u);
  EXPECT_TRUE(suggester_->Suggest(u"كتب", 0).empty());
  for (const std::u16string& s : suggester_->Suggest(u"كتاب", 5)) {
    EXPECT_NE(s, u"كتاب");
  }
}

TEST_F(KeySuggesterTest, SwapFound) {
  EXPECT_EQ(suggester_->Suggest(u"بيعد", 5), (std::vector<std::u16string>{u"بعيد"}));
}

TEST_F(KeySuggesterTest, HostileWords) {
  // Every key here has at least three letters, so the empty word is more than two edits from all
  // of them.
  EXPECT_TRUE(suggester_->Suggest(u"", 5).empty());
  EXPECT_TRUE(suggester_->Suggest(std::u16string(100000, u'ك'), 5).empty());
  EXPECT_TRUE(suggester_->Suggest(u"وفبكلس", 5).empty());
  EXPECT_LE(suggester_->Suggest(std::u16string(26, u'ب'), 5).size(), 5u);
}

// The staged search against a scan of every key, on a dictionary dense in
// short keys (where the first stage is most often enough) and confusable
// letters.
TEST(KeySuggesterReferenceTest, EqualsAScanOfEveryKey) {
  constexpr std::u16string_view kLetters = u"ةهىيضظسصتطحقكاب";
  std::uint32_t seed = 12345;
  // A linear congruential generator with a fixed seed, so every run draws the same words; each
  // draw keeps 15 bits.
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };
  auto random_word = [&] {
    std::u16string w;
    const std::size_t length = 1 + next() % 5;
    for (std::size_t i = 0; i < length; ++i) {
      w.push_back(kLetters[next() % kLetters.size()]);
    }
    return w;
  };
  StoreFixture f;
  std::vector<std::u16string> keys;
  for (int i = 0; i < 400; ++i) {
    keys.push_back(random_word());
    // Each random key gets its own row, so repeated keys occur.
    f.rows += Row(0, u"m", u"e", keys.back());
  }
  const auto store = f.Build();
  const KeySuggester suggester(*store);
  // The distinct keys in KeyIndex order.
  std::vector<std::u16string> ordered;
  // The reference order skips empty and repeated keys, so its indices break ties the way Suggest
  // is expected to.
  for (const IndexEntry& e : store->key_index()) {
    if (!e.key.empty() &&
        std::find(ordered.begin(), ordered.end(), std::u16string(e.key)) == ordered.end()) {
      ordered.emplace_back(e.key);
    }
  }
  for (int i = 0; i < 300; ++i) {
    const std::u16string word = random_word();
    std::vector<std::pair<int, std::size_t>> ranked;
    for (std::size_t k = 0; k < ordered.size(); ++k) {
      // Any key other than the word within two edits is ranked by the pair (cost, index); sorting
      // the pairs breaks cost ties by index, and the first five are expected.
      if (ordered[k] != word && KeySuggester::EditCount(word, ordered[k]) <= 2) {
        ranked.emplace_back(KeySuggester::WeightedCost(word, ordered[k]), k);
      }
    }
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::u16string> expected;
    for (std::size_t r = 0; r < ranked.size() && r < 5; ++r) {
      expected.push_back(ordered[ranked[r].second]);
    }
    // The round number is printed with a failure.
    EXPECT_EQ(suggester.Suggest(word, 5), expected) << i;
  }
}

}  // namespace
}  // namespace darvelo
