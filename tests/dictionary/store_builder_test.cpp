/*
 * Tests BuildDictionaryStore, which turns the Windows-1256 dictionary text and its side files into
 * a DictionaryStore. The side files are syad, Dict and Abjad, plus an optional Inex cache. The
 * store holds entry and meaning tables, a key index grouped by alphabet letter, a letter index,
 * irregular forms and a strip list. The tests check a five-row sample, the written cache and
 * letter-index file, reuse of a good cache, and damaged inputs. Damaged inputs fail with file and
 * line, while a damaged cache is rebuilt instead.
 */
#include "dictionary/store_builder.h"

#include <string>

#include <gtest/gtest.h>

#include "dictionary/cp1256.h"
#include "dictionary/utf8.h"
#include "tests/support/store_fixture.h"

namespace darvelo {
namespace {

// Five rows: keys of several letters, a key shared by two entries, an empty
// key (two spaces), a key outside the Alphabet, and an empty meaning.
std::u16string FiveRows() {
  // The third row is written by hand so its meaning field is empty and unquoted.
  return Row(1, u"kembali", u"آبَ ـُـ أوبًا", u"اب") +
         Row(0, u"bapak, ayah", u"الأبُ ج آباء", u"اب اباء") + u"0,,\"الثَمَر ـ\",\"ثمر\"\r\n" +
         Row(1, u"menulis", u"كَتَبَ ـُـ كِتَابَةً", u"كتب  (كتب)") +
         Row(0, u"buku", u"كِتَابٌ ج كُتُبٌ", u"كتاب كتب");
}

TEST(StoreBuilderTest, FillsEntryAndMeaningTables) {
  StoreFixture f;
  f.rows = FiveRows();
  const auto store = f.Build();
  ASSERT_TRUE(store);
  // The entry table has one slot more than there are entries, and the last slot is empty. A row
  // there is kind, TAB, meaning, TAB, entry text. The meaning table always has kTableCapacity
  // slots, with the unused ones empty.
  ASSERT_EQ(store->entry_count(), 5u);
  ASSERT_EQ(store->entry_table().size(), 6u);
  EXPECT_EQ(store->entry_table()[0], u"1\tkembali\tآبَ ـُـ أوبًا");
  EXPECT_EQ(store->entry_table()[2], u"0\t\tالثَمَر ـ");
  EXPECT_EQ(store->entry_table()[5], u"");
  ASSERT_EQ(store->meaning_table().size(), kTableCapacity);
  EXPECT_EQ(store->meaning_table()[1], u"bapak, ayah");
  EXPECT_EQ(store->meaning_table()[5], u"");
}

TEST(StoreBuilderTest, GroupsKeysByAlphabetInEntryOrder) {
  StoreFixture f;
  f.rows = FiveRows();
  const auto store = f.Build();
  ASSERT_TRUE(store);
  const KeyTable& k = store->key_index();
  // Keys are split on spaces and grouped by first letter in alphabet order (ا, then ث, then ك).
  // Within a letter they keep entry order and their order inside the entry. The key starting with
  // '(' and the empty key between two spaces make no record. The list closes with an empty key
  // numbered 0.
  const std::vector<std::pair<std::u16string, int>> expected = {
      {u"اب", 0},  {u"اب", 1},   {u"اباء", 1}, {u"ثمر", 2},
      {u"كتب", 3}, {u"كتاب", 4}, {u"كتب", 4},  {u"", 0}};
  ASSERT_EQ(k.size(), expected.size());
  for (std::size_t i = 0; i < k.size(); ++i) {
    EXPECT_EQ(std::u16string(k[i].key), expected[i].first) << i;
    EXPECT_EQ(k[i].entry_no, expected[i].second) << i;
  }
  // The positions point into the key index above: ا at 0, ث at 3, ك at 4.
  ASSERT_EQ(store->letter_index().size(), 3u);
  EXPECT_EQ(store->letter_index()[0].letter, u"ا");
  EXPECT_EQ(store->letter_index()[0].position, 0);
  EXPECT_EQ(store->letter_index()[1].letter, u"ث");
  EXPECT_EQ(store->letter_index()[1].position, 3);
  EXPECT_EQ(store->letter_index()[2].position, 4);
}

TEST(StoreBuilderTest, WritesTheCacheAndLetterIndexFiles) {
  const std::string rows = EncodeCp1256(FiveRows()) + std::string(3, '\0');
  const std::string abjad = EncodeCp1256(DefaultAbjad());
  StoreSources sources;
  sources.dictionary_text = rows;
  sources.abjad = abjad;
  // No cache is given, so the index is built.
  Result<BuiltStore> built = BuildDictionaryStore(sources);
  ASSERT_TRUE(built.ok()) << built.error().Text();
  EXPECT_TRUE(built.value().index_built);
  // The cache holds the same quoted-key, number, CRLF records that the record writer produces, in
  // Windows-1256.
  const std::string first_records = EncodeCp1256(u"\"اب\",0\r\n\"اب\",1\r\n");
  EXPECT_EQ(built.value().index_cache.substr(0, first_records.size()), first_records);
  // One encoded letter byte, a TAB, '0', CR and LF make the first 5 bytes.
  EXPECT_EQ(built.value().letter_index_file.substr(0, 5), EncodeCp1256(u"ا\t0\r\n"));

  // Loading the cache it wrote gives the same KeyIndex.
  StoreSources again = sources;
  // Feeding the written cache back skips the build and must give an identical key index.
  again.inex = built.value().index_cache;
  Result<BuiltStore> loaded = BuildDictionaryStore(again);
  ASSERT_TRUE(loaded.ok());
  EXPECT_FALSE(loaded.value().index_built);
  const auto& a = built.value().store->key_index();
  const auto& b = loaded.value().store->key_index();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].key, b[i].key);
    EXPECT_EQ(a[i].entry_no, b[i].entry_no);
  }
}

TEST(StoreBuilderTest, ReadsSideFiles) {
  StoreFixture f;
  f.rows = FiveRows();
  f.syad = u"\"قلت\",\"قال\"\r\n\"\",\"x\"\r\n";
  // The empty middle line of Dict is kept as an empty strip entry. Index 27 is the last of the 28
  // alphabet letters.
  f.dict = u"\u060C\r\n\r\n.\r\n";
  const auto store = f.Build();
  ASSERT_TRUE(store);
  ASSERT_EQ(store->irregular_forms().size(), 3u);
  EXPECT_EQ(store->irregular_forms()[0].form, u"قلت");
  EXPECT_EQ(store->irregular_forms()[0].replacement, u"قال");
  EXPECT_TRUE(store->irregular_forms()[2].form.empty());
  const std::vector<std::u16string> strips = {u"\u060C", u"", u"."};
  EXPECT_EQ(store->query_strip_list(), strips);
  EXPECT_EQ(store->alphabet()[27], u"ي");
}

struct DamagedCase {
  const char* name;
  std::u16string rows;
  std::u16string syad;
  std::u16string abjad;
  std::string expected;
};

TEST(StoreBuilderTest, DamagedFilesNameFileAndLine) {
  // One more line makes 29 letters. Erasing 3 characters removes the first letter line, and
  // appending ب keeps 28 letters with one that is not ي last.
  std::u16string too_long_abjad = DefaultAbjad() + u"ي\r\n";
  std::u16string not_yeh_last = DefaultAbjad() + u"ب\r\n";
  not_yeh_last.erase(0, 3);
  // Each case damages one input. The UTF-8 case gives a line that reads as two Windows-1256
  // characters, and the message hints at the encoding.
  const DamagedCase cases[] = {
      {"KindNotANumber", Row(1, u"a", u"b", u"اب") + u"x,\"a\",\"b\",\"اب\"\r\n", u"",
       DefaultAbjad(), "dictionary text:2: kind is not a number"},
      {"KindNotZeroOrOne", u"2,\"a\",\"b\",\"اب\"\r\n", u"", DefaultAbjad(),
       "dictionary text:1: kind must be 0 or 1, found 2"},
      {"RowCutShort", Row(1, u"a", u"b", u"اب") + u"1,\"a\"", u"", DefaultAbjad(),
       "dictionary text:2: expected 4 fields, found 2"},
      {"SyadRowShort", Row(1, u"a", u"b", u"اب"), u"\"a\"\r\n", DefaultAbjad(),
       "syad.txt:1: expected 2 fields, found 1"},
      {"AbjadTooLong", Row(1, u"a", u"b", u"اب"), u"", too_long_abjad,
       "Abjad.txt:29: more than 28 letters"},
      {"AbjadInUtf8", Row(1, u"a", u"b", u"اب"), u"", DecodeCp1256("\xD8\xA7\r\n"),
       "Abjad.txt:1: expected one letter, found 2 characters (is the file in Windows-1256?)"},
      {"AbjadNotEndingInYeh", Row(1, u"a", u"b", u"اب"), u"", not_yeh_last,
       "Abjad.txt: the last letter must be YEH (U+064A)"},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string rows = EncodeCp1256(c.rows);
    const std::string syad = EncodeCp1256(c.syad);
    const std::string abjad = EncodeCp1256(c.abjad);
    StoreSources sources;
    sources.dictionary_text = rows;
    sources.syad = syad;
    sources.abjad = abjad;
    Result<BuiltStore> built = BuildDictionaryStore(sources);
    ASSERT_FALSE(built.ok());
    EXPECT_EQ(built.error().Text(), c.expected);
  }
}

TEST(StoreBuilderTest, TooManyKeysIsAnError) {
  std::u16string keys = u"اب";
  for (int i = 0; i < 40; ++i) {
    keys += u" اب";
  }
  std::u16string rows;
  // Each row has 41 keys. After 2682 rows there are 109962 keys; row 2683 brings the total to
  // 110003, past 110001, so that line is reported.
  for (int i = 0; i < 2700; ++i) {  // 2,700 rows x 41 keys > 110,001 keys
    rows += Row(0, u"m", u"e", keys);
  }
  StoreSources sources;
  const std::string bytes = EncodeCp1256(rows);
  const std::string abjad = EncodeCp1256(DefaultAbjad());
  sources.dictionary_text = bytes;
  sources.abjad = abjad;
  Result<BuiltStore> built = BuildDictionaryStore(sources);
  ASSERT_FALSE(built.ok());
  EXPECT_EQ(built.error().Text(), "dictionary text:2683: more than 110001 keys");
}

// Every bad cache still gives a working store. Each one is rebuilt with the reason kept in
// cache_error, and the key index holds all 8 records. Caches that parse fine but do not match
// these entries are rebuilt too: an empty one, one missing the last record, one with a wrong entry
// and one in UTF-8.
TEST(StoreBuilderTest, DamagedCacheIsRebuilt) {
  const std::string rows = EncodeCp1256(FiveRows());
  const std::string abjad = EncodeCp1256(DefaultAbjad());
  const struct {
    const char* name;
    std::string inex;
  } cases[] = {
      {"EntryPastTheEnd", EncodeCp1256(u"\"اب\",5\r\n")},
      {"NegativeEntry", EncodeCp1256(u"\"اب\",-1\r\n")},
      {"NotANumber", EncodeCp1256(u"\"اب\",x\r\n")},
      {"CutShort", EncodeCp1256(u"\"اب\",0\r\n\"اب")},
      // Caches that read well but are not the index of these entries.
      {"Empty", ""},
      {"LastRecordGone", EncodeCp1256(u"\"اب\",0\r\n\"اب\",1\r\n\"اباء\",1\r\n\"ثمر\",2\r\n"
                                      u"\"كتب\",3\r\n\"كتاب\",4\r\n")},
      {"OtherEntry", EncodeCp1256(u"\"اب\",1\r\n\"اب\",1\r\n\"اباء\",1\r\n\"ثمر\",2\r\n"
                                  u"\"كتب\",3\r\n\"كتاب\",4\r\n\"كتب\",4\r\n")},
      {"InUtf8", EncodeUtf8(u"\"اب\",0\r\n\"اب\",1\r\n\"اباء\",1\r\n\"ثمر\",2\r\n"
                            u"\"كتب\",3\r\n\"كتاب\",4\r\n\"كتب\",4\r\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreSources sources;
    sources.dictionary_text = rows;
    sources.abjad = abjad;
    sources.inex = c.inex;
    Result<BuiltStore> built = BuildDictionaryStore(sources);
    ASSERT_TRUE(built.ok());
    EXPECT_TRUE(built.value().index_built);
    EXPECT_TRUE(built.value().cache_error.has_value());
    EXPECT_EQ(built.value().store->key_index().size(), 8u);
  }
}

}  // namespace
}  // namespace darvelo
