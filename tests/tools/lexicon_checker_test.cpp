/*
 * Tests the lexicon checker, which reads TAB-separated source rows (kind, meaning, vowelled entry
 * text, bare keys, root letters) and reports each broken rule as "file:line: message". It also
 * tests the helpers around the checker: spelling variants, option parsing, masdar extraction and
 * bare forms. A checker is built from an alphabet and fed sources in order through AddSource. The
 * later checks (examples, irregular forms, masdars) then run against the rows and keys it has
 * gathered. Process tests run the built check and resource-compiler programs through a shell and
 * compare their exit status and output.
 */
#include "tools/lexicon_checker.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "resources/lexicon_source.h"
#include "tools/lexicon_check_cli.h"
#include "tools/lexicon_spelling.h"

namespace darvelo {
namespace {

namespace fs = std::filesystem;

// Given to every checker as its alphabet; a key whose first character is not among these letters
// (the hamza ء, for one) is reported as not beginning with a letter of Abjad.txt.
constexpr std::u16string_view kAlphabet = u"ابتثجحخدذرزسشصضطظعغفقكلمنهوي";

// Path of a file in the lexicon folder under the directory named by the DARVELO_TESTDATA_DIR
// macro.
std::string Fixture(const std::string& name) {
  return (fs::path(DARVELO_TESTDATA_DIR) / "lexicon" / name).string();
}

std::string ReadFixture(const std::string& name) {
  // Binary mode, so CR LF pairs reach the checker exactly as the fixture holds them.
  std::ifstream in(Fixture(name), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// All messages, one per line, for matching.
std::string Messages(const std::vector<LoadError>& errors) {
  // A newline follows each message, so an empty list gives "" and a test can compare a whole
  // report or search it for one line.
  std::string text;
  for (const LoadError& e : errors) {
    text += e.Text() + "\n";
  }
  return text;
}

struct RowCase {
  const char* name;     // ASCII: GoogleTest makes the test name from it
  const char* row;      // one UTF-8 source line
  const char* message;  // expected part of "t.tsv:1: message"; "" = no problem
};

// GoogleTest calls this to show a failing parameter; printing only the ASCII name keeps the Arabic
// row text out of the failure line.
void PrintTo(const RowCase& c, std::ostream* os) {
  *os << c.name;
}

// The test puts a comment line before each row, so every expected message is searched for after
// "t.tsv:2: ". The good cases show both bare forms of a headword satisfying the headword rule:
// الكاتب passes with key كاتب, and الله passes with key الله.
constexpr RowCase kRowCases[] = {
    {"GoodVerb",
     "1\tmenulis\tك\u064Eت\u064Eب\u064E \u0640\u064F\u0640 ك\u0650ت\u064Eاب\u064Eة\u064B\tكتب\tك ت "
     "ب",
     ""},
    {"ArticleKeptWhenKey", "0\tAllah\tالله\u064F\tالله\t", ""},
    {"ArticleDropped", "0\tpenulis\tالك\u064Eات\u0650ب\u064F\tكاتب\tك ت ب", ""},
    {"HamzaAlefFolded",
     "1\tmakan\tأ\u064Eك\u064Eل\u064E \u0640\u064F\u0640 أ\u064Eك\u0652ل\u064Bا\tاكل\tء ك ل", ""},
    {"FourFields", "1\tmenulis\tك\u064Eت\u064Eب\u064E\tكتب",
     "expected 5 TAB-separated fields, found 4"},
    {"SixFields", "1\tmenulis\tك\u064Eت\u064Eب\u064E\tكتب\tك ت ب\tx",
     "expected 5 TAB-separated fields, found 6"},
    {"KindSeven", "7\tsalah\tخ\u064Eط\u064Eأ\u064C\tخطا\tخ ط ء", "kind must be 0 or 1"},
    {"EmptyMeaning", "0\t\tب\u064Eي\u0652ت\u064C\tبيت\tب ي ت", "empty meaning"},
    {"EmptyEntryText", "0\trumah\t\tبيت\tب ي ت", "empty entry text"},
    {"QuoteInMeaning", "0\tkata \"kutip\"\tق\u064Eو\u0652ل\u064C\tقول\tق و ل",
     "meaning holds a double quote"},
    {"QuoteInEntry", "0\tkata\tق\u064Eو\u0652ل\u064C \"\tقول\tق و ل",
     "entry text holds a double quote"},
    {"DaggerAlef", "0\tini\tه\u064E\u0670ذ\u064Eا\tهذا\t",
     "entry text holds U+0670, which Windows-1256 lacks"},
    {"AlefWasla", "0\tbuku itu\t\u0671ل\u0652ك\u0650ت\u064Eاب\u064F\tكتاب\tك ت ب",
     "entry text holds U+0671"},
    {"NoKeys", "0\trumah\tب\u064Eي\u0652ت\u064C\t\tب ي ت", "no keys"},
    {"DoubleSpace", "0\tbuku\tك\u0650ت\u064Eاب\u064C\tكتاب  كتب\tك ت ب", "empty key"},
    {"TrailingSpace", "0\tbuku\tك\u0650ت\u064Eاب\u064C\tكتاب \tك ت ب", "empty key"},
    {"KeyBeginsWithHamza", "0\tbunga\tو\u064Eر\u0652د\u064C\tورد ءورد\tو ر د",
     "key ءورد does not begin with a letter of Abjad.txt"},
    {"KeyWithShadda", "0\tguru\tم\u064Fد\u064Eر\u0650\u0651س\u064C\tمدرس مدر\u0651س\tد ر س",
     "key مدر\u0651س is not bare"},
    {"KeyWithVowel", "0\tguru\tم\u064Fد\u064Eر\u0650\u0651س\u064C\tمدرس م\u064Fدرس\tد ر س",
     "key م\u064Fدرس is not bare"},
    {"KeyWithHamzaAlef", "1\tmakan\tأ\u064Eك\u064Eل\u064E\tاكل أكل\tء ك ل", "key أكل is not bare"},
    {"KeyWithTatweel", "0\tbuku\tك\u0650ت\u064Eاب\u064C\tكتاب ك\u0640تاب\tك ت ب",
     "key ك\u0640تاب holds a character that is not a letter"},
    {"HeadwordMissing",
     "0\tsekolah\tم\u064Eد\u0652ر\u064Eس\u064Eة\u064C ج م\u064Eد\u064Eار\u0650س\u064F\tمدارس\tد ر "
     "س",
     "the headword's bare form مدرسة is not a key"},
    {"RootNotLetters", "0\tbuku\tك\u0650ت\u064Eاب\u064C\tكتاب\tكتب", "root must be single letters"},
};

class LexiconRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(LexiconRowTest, ReportsTheBrokenRule) {
  const RowCase& c = GetParam();
  // A fresh checker per case, so no key or row from one case can turn another into a duplicate.
  LexiconChecker checker{std::u16string(kAlphabet)};
  checker.AddSource(std::string("# comment\n") + c.row + "\n", "t.tsv");
  const std::string messages = Messages(checker.errors());
  // An empty expected message means the whole report must be empty, not merely lack some line.
  if (std::string_view(c.message).empty()) {
    EXPECT_EQ(messages, "");
  } else {
    // A substring search, because a row can draw several messages and the expected text may be
    // only the start of one; the double-space message, for instance, goes on with an explanation
    // in parentheses.
    EXPECT_NE(messages.find(std::string("t.tsv:2: ") + c.message), std::string::npos) << messages;
  }
}

// Each case's ASCII name becomes its test name, as in
// Table/LexiconRowTest.ReportsTheBrokenRule/GoodVerb.
INSTANTIATE_TEST_SUITE_P(Table, LexiconRowTest, ::testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LexiconCheckerTest, GoodFixturePasses) {
  LexiconChecker checker{std::u16string(kAlphabet)};
  checker.AddSource(ReadFixture("checker_good.tsv"), "checker_good.tsv");
  EXPECT_EQ(Messages(checker.errors()), "");
  // rows() holds every accepted row, and key_counts() counts how many rows list each key: two rows
  // of the fixture list كتب, and none lists كتبت.
  EXPECT_EQ(checker.rows().size(), 8u);
  EXPECT_TRUE(checker.HasKey(u"كتب"));
  EXPECT_TRUE(checker.HasKey(u"الله"));
  EXPECT_FALSE(checker.HasKey(u"كتبت"));
  EXPECT_EQ(checker.key_counts().at(u"كتب"), 2);
}

TEST(LexiconCheckerTest, DuplicateIsReportedAtItsLaterPlace) {
  LexiconChecker checker{std::u16string(kAlphabet)};
  checker.AddSource(ReadFixture("checker_good.tsv"), "checker_good.tsv");
  checker.AddSource(ReadFixture("checker_dupe_and_head.tsv"), "checker_dupe_and_head.tsv");
  EXPECT_EQ(
      Messages(checker.errors()),
      "checker_dupe_and_head.tsv:2: expected 5 TAB-separated fields, found 4\n"
      "checker_dupe_and_head.tsv:3: empty key (two spaces, or a space at either end of "
      "the keys)\n"
      "checker_dupe_and_head.tsv:4: key ءورد does not begin with a letter of Abjad.txt\n"
      "checker_dupe_and_head.tsv:5: key مدر\u0651س is not bare (the lookup reads it as مدرس)\n"
      "checker_dupe_and_head.tsv:5: the headword's bare form مدرس is not a key\n"
      "checker_dupe_and_head.tsv:7: duplicate of the row at checker_good.tsv:2\n"
      "checker_dupe_and_head.tsv:8: the headword's bare form مدرسة is not a key\n");
}

// Four rows share the key عين and three share بيت. CrowdedKeys(n) returns the keys listed by more
// than n rows, most rows first, so n = 2 gives both, and n = 4 gives none because 4 is not more
// than 4.
TEST(LexiconCheckerTest, ReportsCrowdedKeysMostCrowdedFirst) {
  LexiconChecker checker{std::u16string(kAlphabet)};
  std::string source;
  for (int i = 0; i < 4; ++i) {
    source += "0\tarti " + std::to_string(i) + "\tع\u064Eي\u0652ن\u064C\tعين\tع ي ن\n";
  }
  for (int i = 0; i < 3; ++i) {
    source += "0\tarti " + std::to_string(i) + "\tب\u064Eي\u0652ت\u064C\tبيت\tب ي ت\n";
  }
  checker.AddSource(source, "t.tsv");
  EXPECT_EQ(checker.CrowdedKeys(2),
            (std::vector<std::pair<std::u16string, int>>{{u"عين", 4}, {u"بيت", 3}}));
  EXPECT_TRUE(checker.CrowdedKeys(4).empty());
}

TEST(LexiconCheckerTest, ChecksExampleReferencesBothWays) {
  LexiconChecker checker{std::u16string(kAlphabet)};
  // Meanings refer to example sentences by "q. N"; a meaning may carry several, separated by a
  // semicolon.
  checker.AddSource(
      "1\tmenulis q. 5001\tك\u064Eت\u064Eب\u064E\tكتب\tك ت ب\n"
      "0\tbuku q. 5002; kitab q. 5009\tك\u0650ت\u064Eاب\u064C\tكتاب\tك ت ب\n",
      "t.tsv");
  // An examples source has # comment lines, then one line per sentence: number TAB Arabic sentence
  // TAB translation.
  const std::string examples =
      "# sentences\n"
      "5001\tك\u064Eت\u064Eب\u064E\tia menulis\n"
      "5002\tك\u0650ت\u064Eاب\u064C\tsebuah buku\n"
      "5003\tب\u064Eي\u0652ت\u064C\tsebuah rumah\n";
  // Both directions are checked. 5009 has no sentence, so it is reported at the referring row's
  // line in t.tsv. No meaning refers to 5003, so it is reported against the examples file with no
  // line. 5001 and 5002 match both ways and draw nothing.
  EXPECT_EQ(Messages(checker.CheckExampleReferences(examples, "syawahid.tsv")),
            "t.tsv:2: q. 5009 has no example sentence in syawahid.tsv\n"
            "syawahid.tsv: example 5003 is referred to by no meaning\n");
  // A broken source is reported at its line.
  EXPECT_EQ(Messages(checker.CheckExampleReferences("5001\tx\ty\n", "syawahid.tsv")),
            "syawahid.tsv:1: the sentence holds no Arabic letter\n");
}

TEST(LexiconCheckerTest, ChecksIrregularFormsAgainstKeys) {
  LexiconChecker checker{std::u16string(kAlphabet)};
  checker.AddSource(ReadFixture("checker_good.tsv"), "checker_good.tsv");
  EXPECT_EQ(Messages(checker.CheckIrregularForms(ReadFixture("checker_syad.tsv"), "syad.tsv")),
            "syad.tsv:3: كتبت -> مكتوب: the replacement is not a key\n"
            "syad.tsv:5: كتاب -> قال: the form is a key of the entry at checker_good.tsv:3, "
            "which the replacement would hide\n"
            "syad.tsv:6: form قلت already replaced at line 1 (the first one wins)\n"
            "syad.tsv:7: form أكلت is not a bare word\n"
            "syad.tsv:7: أكلت -> اكل: the replacement is not a key\n");
}

TEST(LexiconCheckerTest, StripStringsLeaveWhatQueriesNeed) {
  // Each CR LF line of Dict.txt is a string stripped from queries. The Arabic comma, the full stop
  // and the dash pass. An empty line is reported, and so is any string holding a character queries
  // use: a pattern sign like * or ', a vowel mark, a letter or a digit.
  EXPECT_EQ(Messages(CheckStripStrings(u"\u060C\r\n.\r\n\u2013\r\n", "Dict.txt")), "");
  EXPECT_EQ(
      Messages(CheckStripStrings(u"\u060C\r\n*\r\n\r\n'\r\n\u064E\r\nب\r\n5\r\n", "Dict.txt")),
      "Dict.txt:2: * holds a character that queries need\n"
      "Dict.txt:3: empty string\n"
      "Dict.txt:4: ' holds a character that queries need\n"
      "Dict.txt:5: \u064E holds a character that queries need\n"
      "Dict.txt:6: ب holds a character that queries need\n"
      "Dict.txt:7: 5 holds a character that queries need\n");
}

TEST(LexiconCheckerTest, ReadsTheAlphabetOfAbjadSource) {
  // One letter per line: # comments and blank lines are skipped, a CR and surrounding spaces are
  // trimmed, and the letters are joined in file order.
  EXPECT_EQ(ParseAlphabet("# letters\nا\n\nب\r\n ت \n"), u"ابت");
}

struct VariantCase {
  const char* name;
  std::u16string_view key;
  std::size_t count;
  std::u16string_view one_variant;
};

// Each alef that varies has four spellings, the bare one included, and the key itself always comes
// first. One alef, at the start or inside, gives 4 variants, and two give 4 × 4 = 16. With four
// alefs the count is 4 × 4 × 4 = 64, so only three of them vary.
constexpr VariantCase kVariantCases[] = {
    {"NoAlef", u"كتب", 1, u"كتب"},
    {"OneAlef", u"اكل", 4, u"أكل"},
    {"AlefInside", u"سال", 4, u"سأل"},
    {"TwoAlefs", u"انشاء", 16, u"إنشاء"},
    {"FourAlefsVaryThree", u"اااا", 64, u"آآآا"},
};

TEST(LexiconSpellingTest, VariesBareAlefs) {
  for (const VariantCase& c : kVariantCases) {
    // Names the case in any failure inside this iteration, since all the cases share one test.
    SCOPED_TRACE(c.name);
    const std::vector<std::u16string> variants = SpellingVariants(c.key);
    EXPECT_EQ(variants.size(), c.count);
    EXPECT_EQ(variants.front(), c.key);
    EXPECT_NE(std::find(variants.begin(), variants.end(), c.one_variant), variants.end());
  }
}

TEST(LexiconSpellingTest, SortsKeysByVerdict) {
  // Hunspell rejected اكل but not أكل; it rejected every spelling of the others.
  const std::set<std::u16string> rejected = {u"اكل", u"ءءء", u"ححح", u"ب"};
  // Arguments are the keys (كتب given twice), the words the spell checker rejected, and the allow
  // list. ب is a single letter and is skipped, and كتب counts once, leaving 4 words. كتب is known
  // outright, and اكل through its variant أكل. ءءء is rejected but allowed, and ححح is unknown.
  // خخخ is allowed yet matches no key, so it is stale.
  const SpellingReport report =
      CheckSpelling({u"كتب", u"اكل", u"ءءء", u"ححح", u"ب", u"كتب"}, rejected, {u"ءءء", u"خخخ"});
  EXPECT_EQ(report.words, 4);  // ب is a letter, كتب counts once
  EXPECT_EQ(report.known, 2);
  EXPECT_EQ(report.allowed, 1);
  EXPECT_EQ(report.unknown, std::vector<std::u16string>{u"ححح"});
  EXPECT_EQ(report.stale, std::vector<std::u16string>{u"خخخ"});
}

TEST(LexiconCheckOptionsTest, ParsesOptionsAndSources) {
  // Options may come before, between or after the source paths; --hunspell-dict defaults to "ar",
  // and --spelling stays unset when not given.
  Result<LexiconCheckOptions> r =
      ParseLexiconCheckOptions({"--abjad", "a.txt", "x.tsv", "--syad", "s.tsv", "y.tsv"});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value().abjad, "a.txt");
  EXPECT_EQ(r.value().syad, "s.tsv");
  EXPECT_FALSE(r.value().spelling_allow.has_value());
  EXPECT_EQ(r.value().hunspell_dict, "ar");
  EXPECT_EQ(r.value().sources, (std::vector<std::string>{"x.tsv", "y.tsv"}));
  r = ParseLexiconCheckOptions({"--spelling", "allow.txt", "--hunspell-dict", "ar_SA", "x.tsv"});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value().spelling_allow, "allow.txt");
  EXPECT_EQ(r.value().hunspell_dict, "ar_SA");
  EXPECT_FALSE(ParseLexiconCheckOptions({"--abjad", "a.txt"}).ok());  // no source
  EXPECT_FALSE(ParseLexiconCheckOptions({"x.tsv"}).ok());             // no rules
  EXPECT_FALSE(ParseLexiconCheckOptions({"--abjad", "a.txt", "--bogus", "x"}).ok());
  // An option at the end with no value after it is refused as well.
  EXPECT_FALSE(ParseLexiconCheckOptions({"x.tsv", "--syad"}).ok());
}

// The built program on the fixtures: exit status and "file:line: message".
std::string RunCommand(const std::string& command, int* status) {
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string output;
  char buffer[512];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    output.append(buffer, n);
  }
  // pclose gives the wait status: a normal exit yields its exit code, and anything else, such as a
  // signal, yields -1.
  const int raw = ::pclose(pipe);
  *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return output;
}

std::string RunCheck(const std::string& args, int* status) {
  // The program path, from the DARVELO_LEXICON_CHECK_EXE macro, is single-quoted for the shell,
  // and stderr is joined to stdout, so messages and exit status come back together.
  return RunCommand(std::string("'") + DARVELO_LEXICON_CHECK_EXE + "' " + args + " 2>&1", status);
}

// The exit status is 0 when every check passes, 1 when any row or irregular form breaks a rule,
// and 2 for a bad command line. DARVELO_ABJAD_SOURCE names the alphabet file the check reads.
TEST(LexiconCheckProcessTest, ExitsOneWithFileAndLine) {
  const std::string abjad = "--abjad '" + std::string(DARVELO_ABJAD_SOURCE) + "' ";
  int status = 0;
  std::string out = RunCheck(abjad + "'" + Fixture("checker_good.tsv") + "'", &status);
  EXPECT_EQ(status, 0) << out;
  out =
      RunCheck(abjad + "--syad '" + Fixture("checker_syad.tsv") + "' '" +
                   Fixture("checker_good.tsv") + "' '" + Fixture("checker_dupe_and_head.tsv") + "'",
               &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("checker_dupe_and_head.tsv:7: duplicate of the row at "), std::string::npos)
      << out;
  EXPECT_NE(out.find("checker_syad.tsv:3: كتبت -> مكتوب: the replacement is not a key"),
            std::string::npos)
      << out;
  RunCheck("--bogus", &status);
  EXPECT_EQ(status, 2);
}

struct MasdarCase {
  const char* name;
  std::u16string_view entry_text;
  std::vector<std::u16string> masdars;
};

TEST(LexiconSourceTest, FindsTheMasdarsOfAVerbRow) {
  // VerbMasdars returns the words that follow a verb's past tense and its present-vowel mark (ـُـ
  // and the like), split at و. A derived form may have no mark, with the masdar right after it. A
  // preposition such as عليه is skipped. A bracketed phrase and a second past tense with its own
  // mark give no masdar.
  const MasdarCase cases[] = {
      {"FormOneTwoMasdars",
       u"ر\u064Eح\u064Fب\u064E \u0640\u064F\u0640 ر\u064Fح\u0652ب\u064Bا و "
       u"ر\u064Eح\u064Eاب\u064Eة\u064B",
       {u"ر\u064Fح\u0652ب\u064Bا", u"ر\u064Eح\u064Eاب\u064Eة\u064B"}},
      {"DerivedForm",
       u"ا\u0650ن\u0652ت\u064Eع\u064Eل\u064E ا\u0650ن\u0652ت\u0650ع\u064Eال\u064Bا",
       {u"ا\u0650ن\u0652ت\u0650ع\u064Eال\u064Bا"}},
      {"NoMasdar", u"أ\u064Eخ\u064Eذ\u064E \u0640\u064F\u0640", {}},
      {"Preposition",
       u"غ\u064Fش\u0650ي\u064E ع\u064Eل\u064Eي\u0652ه\u0650 غ\u064Eش\u0652ي\u064Bا",
       {u"غ\u064Eش\u0652ي\u064Bا"}},
      {"VariantPastTense",
       u"ع\u064Eث\u064Eا \u0640\u064F\u0640 ع\u064Fث\u064Fو\u064B\u0651ا و ع\u064Eث\u0650ي\u064E "
       u"\u0640\u064E\u0640",
       {u"ع\u064Fث\u064Fو\u064B\u0651ا"}},
      {"Bracketed", u"ز\u064Eال\u064E \u0640\u064E\u0640 (م\u064Eا ز\u064Eال\u064E)", {}},
      {"HamzaAndMaksura",
       u"ف\u064Eد\u064Eى \u0640\u0650\u0640 ف\u0650د\u064Eاء\u064B و ف\u0650د\u064Bى",
       {u"ف\u0650د\u064Eاء\u064B", u"ف\u0650د\u064Bى"}},
  };
  for (const MasdarCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VerbMasdars(c.entry_text), c.masdars);
  }
}

struct BareCase {
  const char* name;
  std::u16string_view vowelled;
  std::u16string_view bare;
};

// BareWord drops vowel marks, shadda and hamza on alef, and a letter doubled by shadda stays
// single (مدًّا gives مد). It keeps teh marbuta, alef maksura, the standalone hamza and a stem's
// own alef, as in دعا. The alef after fathatan is dropped from رحبًا and عثوًّا but kept in رضًا.
constexpr BareCase kBareCases[] = {
    {"TanweenAlefDropped", u"ر\u064Fح\u0652ب\u064Bا", u"رحب"},
    {"TanweenAlefUnderShadda", u"ع\u064Fث\u064Fو\u064B\u0651ا", u"عثو"},
    {"TehMarbutaKept", u"ر\u064Eح\u064Eاب\u064Eة\u064B", u"رحابة"},
    {"HamzaKeptHamzaAlefBare", u"إ\u0650ب\u064Eاء\u064B", u"اباء"},
    {"AlefMaksuraKept", u"ش\u064Eك\u0652و\u064Bى", u"شكوى"},
    {"DoubledLetterCounts", u"م\u064Eد\u064B\u0651ا", u"مد"},
    {"DefectiveStemKeepsAlef", u"ر\u0650ض\u064Bا", u"رضا"},
    {"AlefOfTheStemKept", u"د\u064Eع\u064Eا", u"دعا"},
    {"WaslaAlefBare", u"ا\u0650ن\u0652ت\u0650ع\u064Eال\u064Bا", u"انتعال"},
};

TEST(LexiconSourceTest, BareWordAsTheLookupKeysIt) {
  for (const BareCase& c : kBareCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BareWord(c.vowelled), c.bare);
  }
}

TEST(LexiconCheckerTest, ReportsEveryMasdarThatIsNoKey) {
  LexiconChecker checker{std::u16string(kAlphabet)};
  checker.AddSource(
      "1\tmenulis\tك\u064Eت\u064Eب\u064E \u0640\u064F\u0640 ك\u0650ت\u064Eاب\u064Eة\u064B و "
      "ك\u0650ت\u064Eاب\u064Bا\tكتب\tك ت ب\n"
      "0\tpenulisan\tك\u0650ت\u064Eاب\u064Eة\u064C\tكتابة\tك ت ب\n"
      "1\tmengambil\tأ\u064Eخ\u064Eذ\u064E \u0640\u064F\u0640\tاخذ\tء خ ذ\n"
      "1\tmenyandikan\tش\u064Eف\u064E\u0651ر\u064E ت\u064Eش\u0652ف\u0650ير\u064Bا\tشفر\tش ف ر\n"
      "0\tgerbang\tب\u064Eاب\u064C ج أ\u064Eب\u0652و\u064Eاب\u064C\tباب ابواب\tب و ب\n",
      "t.tsv");
  // The rows must load cleanly, so that every message below comes from the masdar check alone.
  ASSERT_EQ(Messages(checker.errors()), "");
  const LexiconChecker::MasdarReport report = checker.CheckMasdars();
  EXPECT_EQ(report.checked, 3);
  EXPECT_EQ(Messages(report.missing),
            "t.tsv:1: masdar ك\u0650ت\u064Eاب\u064Bا (كتاب) is not a key\n"
            "t.tsv:4: masdar ت\u064Eش\u0652ف\u0650ير\u064Bا (تشفير) is not a key\n");
}

TEST(LexiconCheckerTest, IrregularFormMayHideTheMasdarOfAVerb) {
  LexiconChecker checker{std::u16string(kAlphabet)};
  checker.AddSource(
      "1\tmembangun\tب\u064Eن\u064Eى \u0640\u0650\u0640 ب\u0650ن\u064Eاء\u064B\tبنى\tب ن ي\n"
      "0\tbangunan\tب\u0650ن\u064Eاء\u064C\tبناء\tب ن ي\n"
      "1\tmengadopsi\tت\u064Eب\u064Eن\u064E\u0651ى ت\u064Eب\u064Eن\u0650\u0651ي\u064Bا\tتبنى\tب ن "
      "ي\n"
      "0\tadopsi\tت\u064Eب\u064Eن\u0650\u0651ي\tتبني\tب ن ي\n"
      "0\tjerami\tت\u0650ب\u0652ن\u064C\tتبن\tت ب ن\n",
      "t.tsv");
  ASSERT_EQ(Messages(checker.errors()), "");
  // Notes, collected through the optional third argument, are kept apart from the errors that the
  // call returns.
  std::vector<LoadError> notes;
  EXPECT_EQ(Messages(checker.CheckIrregularForms("تبني\tبنى\nتبن\tبنى\n", "syad.tsv", &notes)),
            "syad.tsv:2: تبن -> بنى: the form is a key of the entry at t.tsv:5, which the "
            "replacement would hide\n");
  EXPECT_EQ(Messages(notes),
            "syad.tsv:1: تبني -> بنى: the bare form hides the masdar at t.tsv:4, which is found "
            "with the article or a particle\n");
}

// The build refuses a source that breaks the row rules, in the words of the
// check, with status 1 and no dictionary written.
TEST(ResourceCompilerTest, RejectsBadRowWithStatusOne) {
  const fs::path out = fs::path(::testing::TempDir()) / "darvelo_bad_rows";
  fs::remove_all(out);
  fs::create_directories(out);
  // The compiler gets the mode "dictionary", the two output paths, then the source. Bad rows must
  // make it exit 1, print each broken row as file:line: message, and write neither output.
  const std::string command = std::string("'") + DARVELO_RESOURCE_COMPILER_EXE + "' dictionary '" +
                              (out / "bad.bin").string() + "' '" + (out / "bad.cpp").string() +
                              "' '" + Fixture("bad_rows.tsv") + "' 2>&1";
  int status = 0;
  const std::string output = RunCommand(command, &status);
  EXPECT_EQ(status, 1) << output;
  const std::string file = Fixture("bad_rows.tsv");
  EXPECT_EQ(output, file + ":3: meaning holds a double quote\n" + file +
                        ":4: entry text holds U+2318, which Windows-1256 lacks\n" + file +
                        ":5: kind must be 0 or 1, found \"7\"\n");
  EXPECT_FALSE(fs::exists(out / "bad.bin"));
  EXPECT_FALSE(fs::exists(out / "bad.cpp"));
  // The check reports the same rows in the same words.
  const std::string check = RunCheck(
      "--abjad '" + std::string(DARVELO_ABJAD_SOURCE) + "' '" + Fixture("bad_rows.tsv") + "'",
      &status);
  EXPECT_EQ(status, 1);
  // The check may add messages from its other rules after these, so only the beginning of its
  // output is compared with the compiler's.
  EXPECT_EQ(check.substr(0, output.size()), output);
  fs::remove_all(out);
}

}  // namespace
}  // namespace darvelo
