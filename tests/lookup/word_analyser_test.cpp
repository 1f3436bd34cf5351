// The analyser on real forms, Quranic and modern, against a dictionary
// that holds their stems and a few words that mislead the fixed cascade.

#include "lookup/word_analyser.h"

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "lookup/arabic_text.h"
#include "tests/support/store_fixture.h"

namespace darvelo {
namespace {

// One table row: the name shown for the test instance, the word as typed with its vowel marks, and
// the split the analyser must rank first.
struct AnalysisCase {
  const char* name;
  std::u16string_view typed;
  std::u16string_view parts;  // "+" between the parts, the stem as its key
};

// GoogleTest finds this overload by argument lookup when it prints a failing parameter, so only
// the ASCII name is printed and the UTF-16 fields never reach the stream.
void PrintTo(const AnalysisCase& c, std::ostream* os) {
  *os << c.name;
}

// Store() builds its dictionary from these rows, so each expected stem is a key. Where parts tie
// in length, the first one is the stem: in "مع+كم" it is مع, and in "رب+كم" it is رب. Stems that
// repeat, such as قال in Q012, Q013, Q026, Q027 and Q057, become several rows under one key.
constexpr AnalysisCase kCases[] = {
    {"Q001", u"ب\u0650آي\u064Eات\u0650ن\u064Eا", u"ب+ايات+نا"},
    {"Q002", u"و\u064Eج\u064Eع\u064Eل\u0652ن\u064Eا", u"و+جعل+نا"},
    {"Q003", u"ف\u064Eات\u064E\u0651ق\u064Fوا", u"ف+اتقى+وا"},
    {"Q004", u"اع\u0652ب\u064Fد\u064Fوا", u"ا+عبد+وا"},
    {"Q005", u"أ\u064Eو\u064Eل\u064Eم\u0652", u"ا+و+لم"},
    {"Q006", u"ف\u064Eس\u064Eي\u064Eع\u0652ل\u064Eم\u064Fون\u064E", u"ف+س+ي+علم+ون"},
    {"Q007", u"و\u064Eب\u0650ال\u0652و\u064Eال\u0650د\u064Eي\u0652ن\u0650", u"و+ب+ال+والد+ين"},
    {"Q008", u"ب\u0650ال\u0652ع\u064Eر\u064Eب\u0650ي\u064E\u0651ة\u0650", u"ب+ال+عربية"},
    {"Q009", u"أ\u064Eص\u0652د\u0650ق\u064Eائ\u0650ي", u"اصدقاء+ي"},
    {"Q010", u"س\u064Eن\u064Fق\u064Eاب\u0650ل\u064F", u"س+ن+قابل"},
    {"Q011", u"أ\u064Fص\u0650يب\u064E", u"اصاب"},
    {"Q012", u"قالوا", u"قال+وا"},
    {"Q013", u"قلنا", u"قال+نا"},
    {"Q014", u"رموا", u"رمى+وا"},
    {"Q015", u"مددت", u"مد+ت"},
    {"Q016", u"اتقوا", u"اتقى+وا"},
    {"Q017", u"استغفروا", u"استغفر+وا"},
    {"Q018", u"عليه", u"على+ه"},
    {"Q019", u"أبناؤهم", u"ابناء+هم"},
    {"Q020", u"مدرستها", u"مدرسة+ها"},
    {"Q021", u"والكتاب", u"و+ال+كتاب"},
    {"Q022", u"للمسلمين", u"لل+مسلم+ين"},
    {"Q023", u"كتبوا", u"كتب+وا"},
    {"Q024", u"يكتبون", u"ي+كتب+ون"},
    {"Q025", u"فكتبناه", u"ف+كتب+نا+ه"},
    {"Q026", u"يقولون", u"ي+قال+ون"},
    {"Q027", u"يقول", u"ي+قال"},
    {"Q028", u"يدعون", u"ي+دعا+ون"},
    {"Q029", u"يرمي", u"ي+رمى"},
    {"Q030", u"هداهم", u"هدى+هم"},
    {"Q031", u"يستغفرون", u"ي+استغفر+ون"},
    {"Q032", u"يتعلمون", u"ي+تعلم+ون"},
    {"Q033", u"المؤمنون", u"ال+مؤمن+ون"},
    {"Q034", u"صالحات", u"صالحة+ات"},
    {"Q035", u"كتابهم", u"كتاب+هم"},
    {"Q036", u"رسولنا", u"رسول+نا"},
    {"Q037", u"ربكم", u"رب+كم"},
    {"Q038", u"أنفسهم", u"انفس+هم"},
    {"Q039", u"قلوبهم", u"قلوب+هم"},
    {"Q040", u"أعمالهم", u"اعمال+هم"},
    {"Q041", u"يؤمنون", u"ي+امن+ون"},
    {"Q042", u"آمنوا", u"امن+وا"},
    {"Q043", u"فأنزلنا", u"ف+انزل+نا"},
    {"Q044", u"ينفقون", u"ي+انفق+ون"},
    {"Q045", u"يقيمون", u"ي+اقام+ون"},
    {"Q046", u"الصلاة", u"ال+صلاة"},
    {"Q047", u"بالغيب", u"ب+ال+غيب"},
    {"Q048", u"ويقيمون", u"و+ي+اقام+ون"},
    {"Q049", u"رزقناهم", u"رزق+نا+هم"},
    {"Q050", u"أنذرتهم", u"انذر+ت+هم"},
    {"Q051", u"أبصارهم", u"ابصار+هم"},
    {"Q052", u"يخادعون", u"ي+خادع+ون"},
    {"Q053", u"يشعرون", u"ي+شعر+ون"},
    {"Q054", u"مرضا", u"مرض+ا"},
    {"Q055", u"فزادهم", u"ف+زاد+هم"},
    {"Q056", u"يكذبون", u"ي+كذب+ون"},
    {"Q057", u"قيل", u"قال"},
    {"Q058", u"تفسدوا", u"ت+افسد+وا"},
    {"Q059", u"مصلحون", u"مصلح+ون"},
    {"Q060", u"السفهاء", u"ال+سفهاء"},
    {"Q061", u"لقوا", u"لقي+وا"},
    {"Q062", u"خلوا", u"خلا+وا"},
    {"Q063", u"شياطينهم", u"شياطين+هم"},
    {"Q064", u"معكم", u"مع+كم"},
    {"Q065", u"يستهزئ", u"ي+استهزا"},
    {"Q066", u"اشتروا", u"اشترى+وا"},
    {"Q067", u"بالهدى", u"ب+ال+هدى"},
    {"Q068", u"تجارتهم", u"تجارة+هم"},
    {"Q069", u"كانوا", u"كان+وا"},
    {"Q070", u"أصابعهم", u"اصابع+هم"},
    {"Q071", u"آذانهم", u"اذان+هم"},
    {"Q072", u"الصواعق", u"ال+صواعق"},
    {"Q073", u"بالكافرين", u"ب+ال+كافر+ين"},
    {"Q074", u"مشوا", u"مشى+وا"},
    {"Q075", u"بسمعهم", u"ب+سمع+هم"},
    {"Q076", u"وأبصارهم", u"و+ابصار+هم"},
    {"Q077", u"خلقكم", u"خلق+كم"},
    {"Q078", u"تتقون", u"ت+اتقى+ون"},
    {"Q079", u"فراشا", u"فراش+ا"},
    {"Q080", u"والسماء", u"و+ال+سماء"},
    {"Q081", u"وأنزل", u"و+انزل"},
    {"Q082", u"الثمرات", u"ال+ثمرة+ات"},
    {"Q083", u"تجعلوا", u"ت+جعل+وا"},
    {"Q084", u"أندادا", u"انداد+ا"},
    {"Q085", u"وأنتم", u"و+انتم"},
    {"Q086", u"كنتم", u"كان+تم"},
    {"Q087", u"فأتوا", u"ف+اتى+وا"},
    {"Q088", u"بسورة", u"ب+سورة"},
    {"Q089", u"مثله", u"مثل+ه"},
    {"Q090", u"وادعوا", u"و+ا+دعا+وا"},
    {"Q091", u"شهداءكم", u"شهداء+كم"},
    {"Q092", u"صادقين", u"صادق+ين"},
    {"Q093", u"تفعلوا", u"ت+فعل+وا"},
    {"Q094", u"ولن", u"و+لن"},
    {"Q095", u"وقودها", u"وقود+ها"},
    {"Q096", u"والحجارة", u"و+ال+حجارة"},
    {"Q097", u"للكافرين", u"لل+كافر+ين"},
    {"Q098", u"وبشر", u"و+بشر"},
    {"Q099", u"الصالحات", u"ال+صالحة+ات"},
    {"Q100", u"جنات", u"جنة+ات"},
    {"Q101", u"تجري", u"ت+جرى"},
    {"Q102", u"الأنهار", u"ال+انهار"},
    {"Q103", u"متشابها", u"متشابه+ا"},
    {"Q104", u"خالدون", u"خالد+ون"},
    {"M001", u"سأذهب", u"س+ا+ذهب"},
    {"M002", u"مدرستنا", u"مدرسة+نا"},
    {"M003", u"المدرسون", u"ال+مدرس+ون"},
    {"M004", u"معلمينا", u"معلم+ي+نا"},
    {"M005", u"بالقلم", u"ب+ال+قلم"},
    {"M006", u"كتبت", u"كتب+ت"},
    {"M007", u"نكتب", u"ن+كتب"},
    {"M008", u"يدرسون", u"ي+درس+ون"},
    {"M009", u"اجتمعوا", u"اجتمع+وا"},
    {"M010", u"يجتمعون", u"ي+اجتمع+ون"},
    {"M011", u"تستخدم", u"ت+استخدم"},
    {"M012", u"مستشفاه", u"مستشفى+ه"},
    {"M013", u"سيارتي", u"سيارة+ي"},
    {"M014", u"بيوتهم", u"بيوت+هم"},
    {"M015", u"اشتريت", u"اشترى+ت"},
    {"M016", u"نسينا", u"نسي+نا"},
    {"M017", u"يصل", u"ي+وصل"},
    {"M018", u"وجدنا", u"وجد+نا"},
    {"M019", u"يجدون", u"ي+وجد+ون"},
    {"M020", u"زرتهم", u"زار+ت+هم"},
    {"M021", u"فمساجدهم", u"ف+مساجد+هم"},
    {"M022", u"علماؤنا", u"علماء+نا"},
    {"M023", u"لنذهب", u"ل+ن+ذهب"},
    {"M024", u"فليكتب", u"ف+ل+ي+كتب"},
    {"M025", u"أفلا", u"ا+ف+لا"},
    {"M026", u"أصدقاؤك", u"اصدقاء+ك"},
    {"M027", u"المستشفيات", u"ال+مستشفى+ات"},
    {"M028", u"مطارات", u"مطار+ات"},
    {"M029", u"بسياراتهم", u"ب+سيارة+ات+هم"},
    {"M030", u"كلمتان", u"كلمة+ان"},
};

// Each '+' ends a part. When no '+' is left, find returns npos and substr clamps the huge count to
// the rest of the text, so the tail becomes the last part. For example, "و+لن" gives "و", then
// "لن". An empty input gives one empty part, and "++" gives empty parts.
std::vector<std::u16string> SplitParts(std::u16string_view joined) {
  std::vector<std::u16string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t plus = joined.find(u'+', start);
    parts.emplace_back(joined.substr(start, plus - start));
    if (plus == std::u16string_view::npos) {
      return parts;
    }
    start = plus + 1;
  }
}

// The stem of a case: its first longest part.
std::u16string StemOf(std::u16string_view joined) {
  // Strict > keeps the first of equally long parts. An empty input returns an empty stem, because
  // its single empty part is never longer than the empty start.
  std::u16string stem;
  for (std::u16string& p : SplitParts(joined)) {
    if (p.size() > stem.size()) {
      stem = std::move(p);
    }
  }
  return stem;
}

// Every stem of the table, and words that read as other words.
const DictionaryStore& Store() {
  // A function-local static is built once, on first use, and every test that calls Analyser()
  // shares it. Each case adds one row whose key and written form are both its stem, with a
  // distinct meaning "arti 1", "arti 2" and so on.
  static const std::unique_ptr<DictionaryStore> store = [] {
    StoreFixture f;
    int n = 0;
    for (const AnalysisCase& c : kCases) {
      const std::u16string stem = StemOf(c.parts);
      // The meaning is widened to UTF-16 one char at a time, which is correct only because it is
      // plain ASCII.
      const std::string meaning = "arti " + std::to_string(++n);
      f.rows += Row(0, std::u16string(meaning.begin(), meaning.end()), stem, stem);
    }
    // These keys let one word be read whole or split: لكم or ل+كم, وهم or و+هم, and تعلمون as
    // تعلم+ون or ت+علم+ون. The tests further down depend on each of these rows.
    f.rows += Row(1, u"meninju", u"ل\u064Eك\u064Eم\u064E", u"لكم") +
              Row(0, u"ilusi", u"و\u064Eه\u0652م\u064C", u"وهم") +
              Row(0, u"mereka", u"ه\u064Fم\u0652", u"هم") + Row(0, u"untuk", u"ل\u0650", u"ل") +
              Row(0, u"berapa", u"ك\u064Eم\u0652", u"كم") + Row(0, u"dan", u"و\u064E", u"و") +
              Row(1, u"belajar", u"ت\u064Eع\u064Eل\u064E\u0651م\u064E", u"تعلم") +
              Row(1, u"mengetahui", u"ع\u064Eل\u0650م\u064E", u"علم");
    return f.Build();
  }();
  return *store;
}

// Store() runs inside this initializer, so the store is fully built before the analyser. Statics
// are destroyed in reverse order, so the store outlives the analyser that reads it.
const WordAnalyser& Analyser() {
  static const WordAnalyser analyser(Store());
  return analyser;
}

// This is the inverse of SplitParts: a '+' goes before every part except the first. An analysis
// with no parts gives an empty string.
std::u16string Joined(const WordAnalysis& a) {
  std::u16string out;
  for (std::size_t i = 0; i < a.parts.size(); ++i) {
    out += (i ? u"+" : u"") + a.parts[i];
  }
  return out;
}

class WordAnalyserTableTest : public ::testing::TestWithParam<AnalysisCase> {};

// The marks are stripped before analysis, and up to six analyses are asked for. The key must equal
// the expected stem, and the part at stem_part must be that key. The part therefore holds the
// dictionary form, not the typed letters: in Q057, قيل yields the part قال.
TEST_P(WordAnalyserTableTest, BestAnalysisHasTheseParts) {
  const AnalysisCase& c = GetParam();
  const std::vector<WordAnalysis> found = Analyser().Analyse(HapusHarakat(c.typed, true), 6);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(Joined(found.front()), c.parts);
  EXPECT_EQ(found.front().key, StemOf(c.parts));
  EXPECT_EQ(found.front().parts[found.front().stem_part], found.front().key);
}

// The name generator makes each instance read
// Table/WordAnalyserTableTest.BestAnalysisHasTheseParts/Q001, and so on.
INSTANTIATE_TEST_SUITE_P(Table, WordAnalyserTableTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A store holding only مدرسة isolates this word. The expected spans are [0,1) و, [1,2) ب, [2,7)
// مدرست and [7,9) هم. Each span must start where the last one ended, and the last must end at the
// word's length of 9.
TEST(WordAnalyserTest, SpansTileTheWord) {
  const std::u16string word = u"وبمدرستهم";
  StoreFixture f;
  f.rows = Row(0, u"sekolah", u"م\u064Eد\u0652ر\u064Eس\u064Eة\u064C", u"مدرسة");
  const auto store = f.Build();
  const WordAnalyser analyser(*store);
  const std::vector<WordAnalysis> found = analyser.Analyse(word, 3);
  ASSERT_EQ(found.size(), 1u);
  const WordAnalysis& a = found.front();
  EXPECT_EQ(Joined(a), u"و+ب+مدرسة+هم");
  std::size_t at = 0;
  for (const auto& [begin, end] : a.spans) {
    EXPECT_EQ(begin, at);
    at = end;
  }
  EXPECT_EQ(at, word.size());
  EXPECT_EQ(a.spans[a.stem_part], std::make_pair(std::size_t{2}, std::size_t{7}));
  // و ب هم outside the stem, the ة written ت changed in it.
  EXPECT_EQ(a.removed, 5);
}

// Each reading must be somewhere among up to six analyses, not necessarily the first.
TEST(WordAnalyserTest, OtherReadingsOfMisleadingWords) {
  struct Reading {
    std::u16string_view word;
    std::u16string_view reading;
  };
  constexpr Reading kReadings[] = {{u"لكم", u"ل+كم"}, {u"وهم", u"و+هم"}, {u"تعلمون", u"ت+علم+ون"}};
  for (const Reading& r : kReadings) {
    const std::vector<WordAnalysis> found = Analyser().Analyse(r.word, 6);
    bool seen = false;
    for (const WordAnalysis& a : found) {
      seen = seen || Joined(a) == r.reading;
    }
    EXPECT_TRUE(seen) << std::string(r.reading.begin(), r.reading.end()).size();
  }
}

// لكم is itself a key, so the unsplit reading removes no letters and must rank above its split.
TEST(WordAnalyserTest, WordThatIsAKeyComesFirstUnsplit) {
  const std::vector<WordAnalysis> found = Analyser().Analyse(u"لكم", 6);
  ASSERT_GE(found.size(), 2u);
  EXPECT_EQ(Joined(found[0]), u"لكم");
  EXPECT_EQ(found[0].removed, 0);
  EXPECT_EQ(Joined(found[1]), u"ل+كم");  // a pronoun is likelier than a preposition
}

// A lower rank sorts earlier, so the first analysis must carry the smaller rank.
TEST(WordAnalyserTest, FewerLettersRemovedWins) {
  // ت+علم+ون removes three letters, تعلم+ون two.
  const std::vector<WordAnalysis> found = Analyser().Analyse(u"تعلمون", 6);
  ASSERT_GE(found.size(), 2u);
  EXPECT_EQ(found[0].key, u"تعلم");
  EXPECT_EQ(found[1].key, u"علم");
  EXPECT_LT(found[0].rank, found[1].rank);
}

// Three things are checked: a limit of 1 gives exactly one analysis, a limit of 10 never repeats a
// key, and a limit of 0 gives nothing at all.
TEST(WordAnalyserTest, OneAnalysisPerKeyAndLimitKept) {
  const std::vector<WordAnalysis> found = Analyser().Analyse(u"وهم", 1);
  EXPECT_EQ(found.size(), 1u);
  const std::vector<WordAnalysis> all = Analyser().Analyse(u"وهم", 10);
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      EXPECT_NE(all[i].key, all[j].key);
    }
  }
  EXPECT_TRUE(Analyser().Analyse(u"وهم", 0).empty());
}

// An empty word, Latin letters, and Arabic letters that match no key in the store all return an
// empty list.
TEST(WordAnalyserTest, NothingForUnknownOrEmptyWords) {
  EXPECT_TRUE(Analyser().Analyse(u"", 5).empty());
  EXPECT_TRUE(Analyser().Analyse(u"rumah", 5).empty());
  EXPECT_TRUE(Analyser().Analyse(u"ظظظظ", 5).empty());
}

TEST(WordAnalyserTest, HostileWordsEndInBoundedTime) {
  // A word of 100,000 letters is past the bound and gets nothing at once.
  EXPECT_TRUE(Analyser().Analyse(std::u16string(100000, u'ك'), 5).empty());
  // Affix letters only, repeated letters, every letter an affix letter.
  for (const std::u16string_view w :
       {u"وفبكلس", u"ووووووووووووووووووووووووووووووووووووووو", u"والوالوالوالوالوالوال",
        u"ييييييييييييييييي", u"اااااا", u"تتتتتتتتتتتتتتتتتتتتتتتتتتتتتتتتتتتتتتتت", u"و", u"ا"}) {
    // For words made only of affix letters, the limit must still hold. Every returned key must
    // also be a real key of the store.
    const std::vector<WordAnalysis> found = Analyser().Analyse(w, 5);
    EXPECT_LE(found.size(), 5u);
    for (const WordAnalysis& a : found) {
      EXPECT_TRUE(Analyser().IsKey(a.key));
    }
  }
}

// Two rows share the key باب, and FirstEntry gives 0, the first of them in the store's order. A
// key with no rows gives -1.
TEST(WordAnalyserTest, FirstEntryFollowsKeyIndexOrder) {
  StoreFixture f;
  f.rows = Row(0, u"satu", u"ا", u"باب") + Row(0, u"dua", u"ب", u"باب");
  const auto store = f.Build();
  const WordAnalyser analyser(*store);
  EXPECT_EQ(analyser.FirstEntry(u"باب"), 0);
  EXPECT_EQ(analyser.FirstEntry(u"بيت"), -1);
}

}  // namespace
}  // namespace darvelo
