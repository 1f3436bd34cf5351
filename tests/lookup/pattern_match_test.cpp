/*
 * Checks MatchesPattern and Pattern against a case table, against a plain recursive matcher, and
 * against a literal item-by-item reading of bracket lists. The syntax tested is * for any run, ?
 * for one character (an astral pair counts as one), # for a digit other than an Arabic-Indic one,
 * and [..] lists with ranges, a leading ! for negation and a trailing dash taken literally. The
 * random tests use fixed seeds so a failure repeats, and they print the pattern and text on a
 * mismatch.
 */
#include "lookup/pattern_match.h"

#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace darvelo {
namespace {

// Matching covers the whole text: a pattern without * must equal the text, and letters compare
// case-sensitively. An empty list [] consumes no character, so a[]b matches ab, while [!] matches
// any one character; an unclosed bracket or a descending range matches nothing.
TEST(PatternTest, Table) {
  const struct {
    const char* name;
    std::u16string_view text;
    std::u16string_view pattern;
    bool matches;
  } cases[] = {
      {"ExactOnly", u"rumah", u"rumah", true},
      {"ExactNotPrefix", u"rumah sakit", u"rumah", false},
      {"CaseSensitive", u"Rumah", u"rumah", false},
      {"StarPrefix", u"rumah sakit", u"rumah*", true},
      {"StarSuffix", u"di rumah", u"*rumah", true},
      {"StarBoth", u"ke rumah sakit", u"*rumah*", true},
      {"StarMatchesEmpty", u"rumah", u"*rumah*", true},
      {"Question", u"raja", u"r?ja", true},
      {"QuestionNeedsOne", u"rja", u"r?ja", false},
      {"DigitHash", u"ayat 2", u"ayat #", true},
      {"DigitHashNotLetter", u"ayat x", u"ayat #", false},
      {"ArabicIndicIsNoDigit", u"\u0662", u"#", false},
      {"List", u"bapak", u"[bk]apak", true},
      {"Range", u"kapak", u"[a-z]apak", true},
      {"NegatedList", u"bapak", u"[!b]apak", false},
      {"NegatedListOther", u"kapak", u"[!b]apak", true},
      {"EmptyListIsNothing", u"ab", u"a[]b", true},
      {"NegatedEmptyIsAnyOne", u"axb", u"a[!]b", true},
      {"DashAtEndIsLiteral", u"-", u"[a-]", true},
      {"UnclosedBracket", u"[abc", u"[abc", false},
      {"DescendingRange", u"m", u"[z-a]", false},
      {"AstralIsOneCharacter", u"a\U0001F600b", u"a?b", true},
      {"EmptyMatchesEmpty", u"", u"", true},
      {"StarMatchesEmptyText", u"", u"*", true},
      {"Backtracking", u"abcabd", u"*abd", true},
      {"ClosingBracketLiteral", u"a]", u"a]", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MatchesPattern(c.text, c.pattern), c.matches);
  }
}

// The plain recursive definition, for comparison on short inputs.
bool Reference(std::u16string_view t, std::u16string_view p) {
  // An empty pattern matches only empty text.
  if (p.empty()) {
    return t.empty();
  }
  if (p[0] == u'*') {
    // A star tries every split point, k from 0 to the whole text. The cost grows exponentially
    // with the number of stars, so only short inputs are fed to this function.
    for (std::size_t k = 0; k <= t.size(); ++k) {
      if (Reference(t.substr(k), p.substr(1))) {
        return true;
      }
    }
    return false;
  }
  if (t.empty()) {
    return false;
  }
  if (p[0] == u'[') {  // only "[ab]" is generated
    // substr(4) skips the four units of [ab], the only list the generator produces.
    return (t[0] == u'a' || t[0] == u'b') && Reference(t.substr(1), p.substr(4));
  }
  return (p[0] == u'?' || p[0] == t[0]) && Reference(t.substr(1), p.substr(1));
}

TEST(PatternTest, AgreesWithTheRecursiveDefinition) {
  // Patterns of up to six pieces over a, b, c, *, ? and [ab], and texts of up to seven letters
  // from abc, keep the reference's backtracking cheap.
  std::mt19937 rng(11);
  const std::u16string_view pieces[] = {u"a", u"b", u"c", u"*", u"?", u"[ab]"};
  for (int i = 0; i < 20000; ++i) {
    std::u16string pattern, text;
    for (int k = static_cast<int>(rng() % 7); k > 0; --k) {
      pattern += pieces[rng() % 6];
    }
    for (int k = static_cast<int>(rng() % 8); k > 0; --k) {
      text.push_back(u"abc"[rng() % 3]);
    }
    ASSERT_EQ(MatchesPattern(text, pattern), Reference(text, pattern))
        << std::string(pattern.begin(), pattern.end()) << " / "
        << std::string(text.begin(), text.end());
  }
}

// One character against a bracket list, the list read as written and
// scanned item by item; nullopt for a malformed list.
std::optional<bool> ScanList(char16_t c, std::u16string_view list) {
  bool negated = false;
  if (!list.empty() && list[0] == u'!') {
    negated = true;
    list.remove_prefix(1);
  }
  bool in = false;
  for (std::size_t j = 0; j < list.size(); ++j) {
    char16_t low = list[j];
    char16_t high = low;
    // A dash starts a range only when a character follows it, so the dash in a list such as a- is
    // a literal item.
    if (j + 2 < list.size() && list[j + 1] == u'-') {
      high = list[j + 2];
      j += 2;
      if (high < low) {
        // A descending range makes the whole list malformed, and the callers read that as no match
        // through value_or(false).
        return std::nullopt;
      }
    }
    in = in || (c >= low && c <= high);
  }
  // Negation flips the membership result.
  return in != negated;
}

// However a list is written (overlapping ranges, repeats, touching ranges,
// negation), it holds the same characters as before it became a set.
TEST(PatternTest, ListsAgreeWithAScanOfTheWrittenList) {
  std::mt19937 rng(29);
  const std::u16string_view items = u"abcdefgh-";
  for (int i = 0; i < 20000; ++i) {
    // One list in three is negated, and a list holds up to eight items drawn from a to h and the
    // dash, so ranges, repeats, overlaps and stray dashes all occur.
    std::u16string list = rng() % 3 == 0 ? u"!" : u"";
    for (int k = static_cast<int>(rng() % 9); k > 0; --k) {
      list.push_back(items[rng() % items.size()]);
    }
    // Neither i nor ! is ever a list item, so they test characters outside every list.
    for (const char16_t c : std::u16string_view(u"abcdefghi-!")) {
      const std::u16string pattern = u"[" + list + u"]";
      const std::optional<bool> expected = ScanList(c, list);
      const std::u16string text(1, c);
      // "[]" and "[...]" with nothing in it stand for no character at all.
      const bool empty_list = list.empty();
      // The empty list is checked against empty text, the only text [] can match.
      ASSERT_EQ(MatchesPattern(empty_list ? u"" : text, pattern),
                empty_list ? true : expected.value_or(false))
          << std::string(list.begin(), list.end()) << " / " << static_cast<char>(c);
    }
  }
}

// Long lists (a pasted page of letters) are kept as a bitmap: the same
// characters as the list read item by item, astral ones included.
TEST(PatternTest, LongListsAgreeWithAScanOfTheWrittenList) {
  std::mt19937 rng(31);
  for (int trial = 0; trial < 30; ++trial) {
    std::u16string list = trial % 2 ? u"!" : u"";
    for (int k = 0; k < 600 + trial * 20; ++k) {
      // Items are drawn from 0x21 upward, and a ] or - drawn as the low end is replaced by x so
      // that it cannot close the list or start a range.
      const char16_t low = static_cast<char16_t>(0x21 + rng() % 0x3000);
      list.push_back(low == u']' || low == u'-' ? u'x' : low);
      if (rng() % 4 == 0) {
        // About one item in four becomes a range reaching up to 39 above its low end, with a ] at
        // the top replaced by ^.
        const char16_t high = static_cast<char16_t>(list.back() + rng() % 40);
        list += u"-";
        list.push_back(high == u']' ? u'^' : high);
      }
    }
    list += u"😀";
    const Pattern pattern(u"[" + list + u"]");
    for (int k = 0; k < 3000; ++k) {
      const char16_t c = static_cast<char16_t>(0x20 + rng() % 0x3100);
      // Surrogates are skipped because ScanList reads the appended emoji as two separate code
      // units, while Pattern treats it as one character.
      if (c >= 0xD800 && c <= 0xDFFF) {
        continue;
      }
      const std::optional<bool> expected = ScanList(c, list);
      ASSERT_EQ(pattern.Matches(std::u16string(1, c)), expected.value_or(false))
          << trial << " " << static_cast<int>(c);
    }
    // The emoji is one astral item, so it matches exactly when the list is not negated.
    EXPECT_EQ(pattern.Matches(u"😀"), trial % 2 == 0);
  }
}

TEST(PatternTest, ManyStarsDoNotBacktrackExponentially) {
  // Correctness of the pathological case; its speed is measured in bench/.
  const std::u16string text(139, u'a');
  // The text is 139 a's without a final b, so a matcher that backtracks through every split of the
  // eight stars would not finish.
  EXPECT_FALSE(MatchesPattern(text, u"*a*a*a*a*a*a*a*a*b"));
  EXPECT_TRUE(MatchesPattern(text + u"b", u"*a*a*a*a*a*a*a*a*b"));
}

}  // namespace
}  // namespace darvelo
