/*
 * Replays sessions on BookmarkList: Add appends the box text, Previous and Next step the position
 * with wraparound, Choose jumps to an index, and Clear empties the list. Each moving step returns
 * the entry to look up, or "" for none. Every step is checked in order and the final entries
 * compared. A second table checks which commands CekBookMark enables for a given box text.
 */
#include "lookup/bookmark_list.h"

#include <gtest/gtest.h>

namespace darvelo {
namespace {

// One step of a bookmark session and what must follow it.
struct Step {
  enum Op { kAdd, kPrevious, kNext, kChoose, kClear } op;
  std::u16string arg;       // kAdd: the box text; kChoose: the index as digits
  std::u16string lookedup;  // kPrevious, kNext, kChoose: the entry looked up ("" none)
};

struct BookmarkCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::u16string> entries;
};

class BookmarkListTest : public testing::TestWithParam<BookmarkCase> {};

TEST_P(BookmarkListTest, FollowsTheSteps) {
  BookmarkList list;
  int n = 0;
  for (const Step& s : GetParam().steps) {
    // Numbers the steps so a failed check names the step it came from.
    SCOPED_TRACE(++n);
    switch (s.op) {
      case Step::kAdd:
        list.Add(s.arg);
        break;
      case Step::kPrevious:
        EXPECT_EQ(list.Previous(), s.lookedup);
        break;
      case Step::kNext:
        EXPECT_EQ(list.Next(), s.lookedup);
        break;
      case Step::kChoose:
        // The index digits are narrowed one char at a time into a std::string for std::stoul;
        // every table argument here is plain digits.
        EXPECT_EQ(list.Choose(std::stoul(std::string(s.arg.begin(), s.arg.end()))), s.lookedup);
        break;
      case Step::kClear:
        list.Clear();
        break;
    }
  }
  EXPECT_EQ(list.entries(), GetParam().entries);
}

// A fresh list holds one empty entry that the first Add replaces, so stepping an unused list
// returns "" and its entries stay {""}. Adds keep duplicates and leave the position on the first
// entry: with A, B, C, Next gives B, then C, then wraps to A, and Previous from A wraps to C.
// Choose outside the list returns "" and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, BookmarkListTest,
    testing::Values(
        BookmarkCase{"AddTwoThenFirstAgain",
                     {{Step::kAdd, u"A", u""}, {Step::kAdd, u"B", u""}, {Step::kAdd, u"A", u""}},
                     {u"A", u"B", u"A"}},
        BookmarkCase{"NextWrapsPreviousWraps",
                     {{Step::kAdd, u"A", u""},
                      {Step::kAdd, u"B", u""},
                      {Step::kAdd, u"C", u""},
                      {Step::kNext, u"", u"B"},
                      {Step::kNext, u"", u"C"},
                      {Step::kNext, u"", u"A"},
                      {Step::kPrevious, u"", u"C"}},
                     {u"A", u"B", u"C"}},
        BookmarkCase{"ChooseThenNext",
                     {{Step::kAdd, u"A", u""},
                      {Step::kAdd, u"B", u""},
                      {Step::kAdd, u"C", u""},
                      {Step::kChoose, u"1", u"B"},
                      {Step::kNext, u"", u"C"}},
                     {u"A", u"B", u"C"}},
        BookmarkCase{"ClearThenOne",
                     {{Step::kAdd, u"A", u""},
                      {Step::kAdd, u"B", u""},
                      {Step::kNext, u"", u"B"},
                      {Step::kClear, u"", u""},
                      {Step::kAdd, u"D", u""},
                      {Step::kPrevious, u"", u"D"},
                      {Step::kNext, u"", u"D"}},
                     {u"D"}},
        BookmarkCase{"EmptyListStepsOntoNothing",
                     {{Step::kNext, u"", u""}, {Step::kPrevious, u"", u""}},
                     {u""}},
        BookmarkCase{"EmptyEntryLooksNothingUp",
                     {{Step::kAdd, u"A", u""}, {Step::kAdd, u"", u""}, {Step::kNext, u"", u""}},
                     {u"A", u""}},
        BookmarkCase{
            "ChooseOutsideTheList", {{Step::kAdd, u"A", u""}, {Step::kChoose, u"5", u""}}, {u"A"}}),
    [](const testing::TestParamInfo<BookmarkCase>& info) { return std::string(info.param.name); });

struct CommandsCase {
  const char* name;
  std::vector<std::u16string> added;
  std::u16string box;
  bool add;
  bool others;
};

class CekBookMarkTest : public testing::TestWithParam<CommandsCase> {};

TEST_P(CekBookMarkTest, EnablesTheCommands) {
  BookmarkList list;
  for (const std::u16string& a : GetParam().added) {
    list.Add(a);
  }
  const BookmarkList::Commands c = list.CekBookMark(GetParam().box);
  EXPECT_EQ(c.add, GetParam().add);
  EXPECT_EQ(c.clear, GetParam().others);
  EXPECT_EQ(c.previous, GetParam().others);
  EXPECT_EQ(c.next, GetParam().others);
  EXPECT_EQ(c.show, GetParam().others);
}

// Add is enabled for a non-empty box that differs from the last text added, even when that text
// appears earlier; the other four commands need a non-empty first entry.
INSTANTIATE_TEST_SUITE_P(
    Table, CekBookMarkTest,
    testing::Values(CommandsCase{"Start", {}, u"\u0623\u0647\u0644\u0627", true, false},
                    CommandsCase{"StartEmptyBox", {}, u"", false, false},
                    CommandsCase{"JustBookmarked", {u"A", u"B"}, u"B", false, true},
                    CommandsCase{"BoxChangedAway", {u"A", u"B"}, u"A", true, true},
                    // An empty text as entry 0 still means "no bookmarks".
                    CommandsCase{"EmptyBookmark", {u""}, u"x", true, false}),
    [](const testing::TestParamInfo<CommandsCase>& info) { return std::string(info.param.name); });

TEST(BookmarkListTest, ClearForgetsTheLastBookmarked) {
  BookmarkList list;
  list.Add(u"A");
  list.Clear();
  // Clear also forgets the last text added, so the same text can be added again.
  EXPECT_TRUE(list.CekBookMark(u"A").add);
  EXPECT_EQ(list.position(), 0u);
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace darvelo
