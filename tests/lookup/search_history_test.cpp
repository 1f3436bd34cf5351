/*
 * SearchHistory keeps a list of queries with a cursor position. Record inserts a query just after
 * the cursor and keeps the entries beyond it rather than dropping them. Back and Forward move the
 * cursor and return the entry there. Empty and repeated queries are stored as given. The list
 * stops growing at kMaxEntries, with the cursor on the last entry.
 */
#include "lookup/search_history.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace darvelo {
namespace {

using Entries = std::vector<std::u16string>;

TEST(SearchHistoryTest, NewQueryGoesAfterThePositionAndKeepsTheRest) {
  SearchHistory h;
  EXPECT_FALSE(h.CanGoBack());
  EXPECT_FALSE(h.CanGoForward());
  h.Record(u"A");
  EXPECT_EQ(h.entries(), Entries({u"A"}));
  EXPECT_EQ(h.position(), 0u);
  EXPECT_FALSE(h.CanGoBack());
  h.Record(u"B");
  h.Record(u"C");
  EXPECT_EQ(h.position(), 2u);
  EXPECT_TRUE(h.CanGoBack());
  EXPECT_FALSE(h.CanGoForward());
  EXPECT_EQ(h.Back(), u"B");
  EXPECT_TRUE(h.CanGoForward());
  EXPECT_EQ(h.Back(), u"A");
  EXPECT_FALSE(h.CanGoBack());
  // The cursor is at 0, so D goes in at index 1. B and C shift to 2 and 3, and the position
  // becomes 1.
  h.Record(u"D");
  EXPECT_EQ(h.entries(), Entries({u"A", u"D", u"B", u"C"}));
  EXPECT_EQ(h.position(), 1u);
  EXPECT_EQ(h.Forward(), u"B");
}

TEST(SearchHistoryTest, EmptyQueriesAndRepeats) {
  SearchHistory h;
  h.Record(u"");
  EXPECT_EQ(h.entries(), Entries({u""}));  // still nothing recorded
  h.Record(u"A");
  h.Record(u"A");
  h.Record(u"");
  EXPECT_EQ(h.entries(), Entries({u"A", u"A", u""}));
}

TEST(SearchHistoryTest, StopsGrowingAtItsLimit) {
  SearchHistory h;
  for (std::size_t i = 0; i < SearchHistory::kMaxEntries + 5; ++i) {
    h.Record(u"x");
  }
  EXPECT_EQ(h.entries().size(), SearchHistory::kMaxEntries);
  EXPECT_EQ(h.position(), SearchHistory::kMaxEntries - 1);
}

}  // namespace
}  // namespace darvelo
