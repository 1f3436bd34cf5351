// ApplyQueryStripList against the search box's rule done literally: round
// after round, each string's occurrences erased one by one, until a round
// changes nothing. The literal version is slow (quadratic) but plainly
// right; the fast one must give the same text for every input.

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lookup/lookup_engine.h"

namespace darvelo {
namespace {

std::u16string LiteralStrip(std::u16string_view text, const std::vector<std::u16string>& strips) {
  std::u16string current(text);
  for (;;) {
    std::u16string next = current;
    for (const std::u16string& strip : strips) {
      if (strip.empty()) {
        continue;
      }
      std::size_t pos = 0;
      while ((pos = next.find(strip, pos)) != std::u16string::npos) {
        next.erase(pos, strip.size());
      }
    }
    if (next == current) {
      return current;
    }
    current = std::move(next);
  }
}

struct StripCase {
  const char* name;
  std::u16string_view text;
  std::vector<std::u16string> strips;
};

TEST(ApplyQueryStripListTest, HandPickedCasesAgreeWithTheLiteralRule) {
  const StripCase cases[] = {
      {"Nothing", u"rumah", {u"."}},
      {"EmptyText", u"", {u"ab"}},
      {"EmptyStripString", u"a.b", {u"", u"."}},
      {"JoinMakesANewOccurrence", u"aabb", {u"ab"}},
      {"NestedJoins", u"aaaabbbb", {u"ab"}},
      {"OverlapTakesTheLeftmost", u"ababa", {u"aba"}},
      {"SelfOverlap", u"aaaaa", {u"aa"}},
      {"OrderDecides", u"abc", {u"ab", u"bc"}},
      {"OrderDecidesTheOtherWay", u"abc", {u"bc", u"ab"}},
      {"LaterStringJoinsForEarlier", u"aXbb", {u"ab", u"X"}},
      {"ChainAcrossStrings", u"xxyyzz", {u"xy", u"yz", u"xz"}},
      {"SurrogateHalves", u"\U0001F600\U0001F600", {u"\xDE00\xD83D"}},
      {"ArabicComma", u"كتب\u060C", {u"\u060C", u"\u061F"}},
  };
  for (const StripCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ApplyQueryStripList(c.text, c.strips), LiteralStrip(c.text, c.strips));
  }
  EXPECT_EQ(ApplyQueryStripList(u"aaaabbbb", {u"ab"}), u"");
  EXPECT_EQ(ApplyQueryStripList(u"ababa", {u"aba"}), u"ba");
}

// Random texts and lists over tiny alphabets, where occurrences overlap,
// nest and join as much as they can.
TEST(ApplyQueryStripListTest, RandomInputsAgreeWithTheLiteralRule) {
  std::mt19937 random(20261213);
  const auto text_of = [&](std::size_t length, int letters) {
    std::u16string s;
    std::uniform_int_distribution<int> letter(0, letters - 1);
    for (std::size_t i = 0; i < length; ++i) {
      s.push_back(static_cast<char16_t>(u'a' + letter(random)));
    }
    return s;
  };
  for (int trial = 0; trial < 20000; ++trial) {
    const int letters = 2 + trial % 3;
    std::vector<std::u16string> strips(1 + trial % 4);
    for (std::u16string& strip : strips) {
      strip = text_of(std::uniform_int_distribution<std::size_t>(0, 4)(random), letters);
    }
    const std::u16string text =
        text_of(std::uniform_int_distribution<std::size_t>(0, 40)(random), letters);
    const std::u16string expected = LiteralStrip(text, strips);
    const std::u16string got = ApplyQueryStripList(text, strips);
    if (got != expected) {
      std::string list;
      for (const std::u16string& strip : strips) {
        list += std::string(strip.begin(), strip.end()) + "|";
      }
      FAIL() << "text " << std::string(text.begin(), text.end()) << " strips " << list << " got "
             << std::string(got.begin(), got.end()) << " expected "
             << std::string(expected.begin(), expected.end());
    }
  }
}

// Texts grown by pushing strip strings into each other at random places:
// every removal opens a join, the joins nest and cross between strings.
TEST(ApplyQueryStripListTest, NestedInsertionsAgreeWithTheLiteralRule) {
  std::mt19937 random(7);
  const std::vector<std::vector<std::u16string>> lists = {
      {u"ab"}, {u"aab", u"b"}, {u"abc", u"ca"}, {u"ab", u"ba", u"aa"}, {u"xyz", u"y", u"xz"}};
  for (int trial = 0; trial < 5000; ++trial) {
    const std::vector<std::u16string>& strips =
        lists[static_cast<std::size_t>(trial) % lists.size()];
    std::u16string text;
    for (int k = 0; k < 12; ++k) {
      const std::u16string& piece = strips[random() % strips.size()];
      text.insert(random() % (text.size() + 1), random() % 4 == 0 ? piece.substr(1) : piece);
    }
    ASSERT_EQ(ApplyQueryStripList(text, strips), LiteralStrip(text, strips))
        << std::string(text.begin(), text.end());
  }
}

// Shapes that make the literal rule slow: many rounds, each undoing one
// join at the middle, and long runs of one removed character.
TEST(ApplyQueryStripListTest, AdversarialShapesAgreeWithTheLiteralRule) {
  const auto repeat = [](std::u16string_view unit, std::size_t n) {
    std::u16string s;
    for (std::size_t i = 0; i < n; ++i) {
      s += unit;
    }
    return s;
  };
  const StripCase cases[] = {
      {"Nested", u"", {u"ab"}},
      {"Dots", u"", {u"."}},
      {"TwoStringsNested", u"", {u"ab", u"cd"}},
      {"LongStringNested", u"", {u"abc"}},
  };
  const std::u16string texts[] = {
      repeat(u"a", 500) + repeat(u"b", 500),
      repeat(u".", 3000),
      repeat(u"ac", 200) + repeat(u"db", 200),
      repeat(u"a", 300) + repeat(u"bc", 300),
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(ApplyQueryStripList(texts[i], cases[i].strips),
              LiteralStrip(texts[i], cases[i].strips));
  }
}

}  // namespace
}  // namespace darvelo
