/*
 * Checks the key-index grouping. On 5000 random keys GroupKeyIndex must give exactly the output of
 * GroupKeyIndexLiteral for an alphabet that has a repeated letter and an empty slot. BeriIndex and
 * FormatLetterIndex turn a grouped key list into one line per change of first letter, each holding
 * the position of the key where the letter starts.
 */
#include "dictionary/key_index.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace darvelo {
namespace {

TEST(KeyIndexTest, FastGroupingEqualsTheLiteralWalk) {
  // One letter per slot, filled in order from the 28-letter string below.
  std::array<std::u16string, kAlphabetSize> alphabet;
  const std::u16string_view letters = u"ابتثجحخدذرزسشصضطظعغفقكلمنهوي";
  for (std::size_t i = 0; i < kAlphabetSize; ++i) {
    alphabet[i] = std::u16string(1, letters[i]);
  }
  alphabet[5] = alphabet[2];  // a letter twice: its keys are written twice
  alphabet[6].clear();        // an empty slot matches nothing

  // Keys of every letter, some outside the alphabet, some empty.
  const std::u16string_view pool = u"ابتثجحخدذرزسشصضطظعغفقكلمنهويأ(3ـ";
  std::vector<std::u16string> texts;
  // A fixed seed of 7 gives the same 5000 keys on every run. Each key is 0 to 4 characters drawn
  // from the pool.
  std::mt19937 rng(7);
  for (int i = 0; i < 5000; ++i) {
    std::u16string key;
    const int length = static_cast<int>(rng() % 5);
    for (int k = 0; k < length; ++k) {
      key.push_back(pool[rng() % pool.size()]);
    }
    texts.push_back(key);
  }
  std::vector<IndexEntry> table;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // i / 3 gives three consecutive keys the same entry number, so one entry has several keys.
    table.push_back(IndexEntry{texts[i], static_cast<std::int32_t>(i / 3)});
  }
  const std::vector<IndexEntry> fast = GroupKeyIndex(table, alphabet);
  // Only the literal walk gets the table padded with default entries up to kTableCapacity, yet
  // both results must agree element by element.
  table.resize(kTableCapacity);
  const std::vector<IndexEntry> literal = GroupKeyIndexLiteral(table, alphabet);
  ASSERT_EQ(fast.size(), literal.size());
  for (std::size_t i = 0; i < fast.size(); ++i) {
    ASSERT_EQ(fast[i].key, literal[i].key) << i;
    ASSERT_EQ(fast[i].entry_no, literal[i].entry_no) << i;
  }
}

TEST(KeyIndexTest, BeriIndexOneLinePerLetterChange) {
  const std::vector<IndexEntry> keys = {{u"اب", 0},  {u"", 9},      {u"اكل", 1},
                                        {u"بيت", 2}, {u" تين ", 3}, {u"", 0}};
  // Positions are indexes into the input vector, and empty keys make no line: "اب" starts at 0,
  // "بيت" at 3 and " تين " at 4.
  const std::vector<LetterIndexLine> lines = BeriIndex(keys);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].letter, u"ا");
  EXPECT_EQ(lines[0].position, 0);
  EXPECT_EQ(lines[1].letter, u"ب");
  EXPECT_EQ(lines[1].position, 3);
  EXPECT_EQ(lines[2].letter, u"ت");  // the key's spaces are trimmed first
  EXPECT_EQ(lines[2].position, 4);
  // Each line is the encoded letter, a TAB, the position in decimal and CRLF.
  EXPECT_EQ(FormatLetterIndex(lines), "\xC7\t0\r\n\xC8\t3\r\n\xCA\t4\r\n");
}

}  // namespace
}  // namespace darvelo
