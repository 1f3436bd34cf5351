/*
 * Tests the root table. FormatRootTable writes a "darvelo-roots 1 N" header, then one line per
 * entry with the radicals separated by single spaces and an empty line for an entry with no root.
 * ParseRootTable reads that text back and checks it against the dictionary's entry count. A store
 * built by StoreFixture must either give each entry its root or keep a reason why it has none.
 */
#include "dictionary/root_table.h"

#include <string>

#include <gtest/gtest.h>

#include "dictionary/utf8.h"
#include "tests/support/store_fixture.h"

namespace darvelo {
namespace {

std::string Utf8(std::u16string_view text) {
  return EncodeUtf8(text);
}

TEST(RootTableTest, FormatsAndParsesBackEveryRoot) {
  const std::vector<std::u16string> roots = {u"كتب", u"", u"ءمن", u"ترجم"};
  // Four roots give a header count of 4, and the empty second root gives an empty line.
  const std::string text = FormatRootTable(roots);
  EXPECT_EQ(text, "darvelo-roots 1 4\n" + Utf8(u"ك ت ب") + "\n\n" + Utf8(u"ء م ن") + "\n" +
                      Utf8(u"ت ر ج م") + "\n");
  // The last argument is the dictionary's entry count, and it must equal the count in the header.
  const Result<std::vector<std::u16string>> parsed = ParseRootTable(text, "roots.txt", 4);
  ASSERT_TRUE(parsed.ok()) << parsed.error().Text();
  EXPECT_EQ(parsed.value(), roots);
}

TEST(RootTableTest, AcceptsCrLfLineEnds) {
  // CRLF line ends are accepted, and the final empty line is read as the second entry's empty
  // root.
  const std::string text = "darvelo-roots 1 2\r\n" + Utf8(u"ك ت ب") + "\r\n\r\n";
  const Result<std::vector<std::u16string>> parsed = ParseRootTable(text, "roots.txt", 2);
  ASSERT_TRUE(parsed.ok()) << parsed.error().Text();
  EXPECT_EQ(parsed.value()[0], u"كتب");
}

struct BadTable {
  const char* name;
  std::string text;
  std::size_t entries;
  std::string error;
};

TEST(RootTableTest, RefusesWhatDoesNotFitWithFileAndLine) {
  const std::string ktb = Utf8(u"ك ت ب");
  const BadTable cases[] = {
      {"empty", "", 1, "roots.txt:1: not a root table"},
      {"no header", ktb + "\n", 1, "roots.txt:1: not a root table"},
      {"count not a number", "darvelo-roots 1 x\n", 0, "roots.txt:1: the number of roots is not"},
      {"truncated", "darvelo-roots 1 3\n" + ktb + "\n" + ktb + "\n", 3,
       "roots.txt: declares 3 roots but holds 2"},
      {"another text", "darvelo-roots 1 1\n" + ktb + "\n", 2,
       "roots.txt: holds 1 roots but the dictionary text has 2 entries"},
      {"two letters together", "darvelo-roots 1 2\n\n" + Utf8(u"كت ب") + "\n", 2,
       "roots.txt:3: radicals must be separated by single spaces"},
      {"latin", "darvelo-roots 1 1\nk t b\n", 1, "roots.txt:2: a radical must be one Arabic"},
      {"trailing space", "darvelo-roots 1 1\n" + ktb + " \n", 1,
       "roots.txt:2: a root must not end with a space"},
      {"not UTF-8", "darvelo-roots 1 1\n\xe3\xca\xc8\n", 1, "roots.txt:2: a radical must be"},
  };
  for (const BadTable& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<std::vector<std::u16string>> parsed =
        ParseRootTable(c.text, "roots.txt", c.entries);
    ASSERT_FALSE(parsed.ok());
    // rfind at position 0 tests only the start, so each expected text is a prefix of the message.
    EXPECT_EQ(parsed.error().Text().rfind(c.error, 0), 0u) << parsed.error().Text();
  }
}

// The first and third entries share a root, and the second has none.
TEST(RootTableTest, StoreGivesEachEntryItsRoot) {
  StoreFixture f;
  f.rows = Row(1, u"menulis", u"كَتَبَ", u"كتب") + Row(0, u"dan", u"وَ", u"و") +
           Row(0, u"buku", u"كِتَابٌ", u"كتاب");
  f.roots = FormatRootTable({u"كتب", u"", u"كتب"});
  const auto store = f.Build();
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->has_roots());
  EXPECT_EQ(store->root(0), u"كتب");
  EXPECT_EQ(store->root(1), u"");
  EXPECT_EQ(store->root(2), u"كتب");
  EXPECT_EQ(store->root(3), u"");  // past the last entry
}

// A table with the wrong count is not an error for the store. The store loads without roots and
// keeps the reason, with the parse message wrapped.
TEST(RootTableTest, StoreRefusesATableOfAnotherText) {
  StoreFixture f;
  f.rows = Row(1, u"menulis", u"كَتَبَ", u"كتب") + Row(0, u"buku", u"كِتَابٌ", u"كتاب");
  f.roots = FormatRootTable({u"كتب"});
  const auto store = f.Build();
  ASSERT_TRUE(store);  // the dictionary itself still loads
  EXPECT_FALSE(store->has_roots());
  EXPECT_EQ(store->root(0), u"");
  EXPECT_EQ(store->roots_error(),
            "root table: holds 1 roots but the dictionary text has 2 entries: the table belongs "
            "to another text");
}

TEST(RootTableTest, StoreWithoutTableSaysSo) {
  StoreFixture f;
  f.rows = Row(1, u"menulis", u"كَتَبَ", u"كتب");
  const auto store = f.Build();
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->has_roots());
  EXPECT_EQ(store->roots_error(), "this dictionary text has no root table");
}

}  // namespace
}  // namespace darvelo
