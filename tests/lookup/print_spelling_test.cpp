/*
 * Checks ToPrintSpelling, which turns Quranic Uthmani text, presentation forms and format signs
 * into ordinary print Arabic. The word tables compare only the letters of the output, taken
 * through Letters, so each expected spelling can be written without marks. Other tests compare
 * whole outputs and walk the sign table and the presentation-form blocks. They also check that
 * print text and already converted text pass through unchanged, and that a very long word converts
 * without losing letters. IsHurufArab and HapusHarakat are called on converted text to show that
 * it then passes those checks.
 */
#include "lookup/print_spelling.h"

#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "lookup/arabic_text.h"
#include "lookup/presentation_forms.h"

namespace darvelo {
namespace {

// The letters of a text: vowel marks, sukun and shadda removed, hamza forms
// kept, so that a case can be written in plain letters.
std::u16string Letters(std::u16string_view text) {
  std::u16string out;
  for (const char16_t c : text) {
    // Drops every code unit in the closed range kFathatan to kSukun and keeps all others, so any
    // sign outside that range is still compared and must have been converted or removed for a case
    // to pass.
    if (c < kFathatan || c > kSukun) {
      out.push_back(c);
    }
  }
  return out;
}

// A source form and the letters its print spelling must have.
struct SpellingCase {
  const char* name;
  std::u16string_view uthmani;
  std::u16string_view print;  // letters only
};

// Makes gtest name a failing case by its name instead of dumping its bytes.
void PrintTo(const SpellingCase& c, std::ostream* os) {
  *os << c.name;
}

// Word forms of the Quran as a common Uthmani edition writes them, with the
// print spelling of each.
constexpr SpellingCase kQuranForms[] = {
    {"AlefWaslaArticle", u"ٱل\u06E1ك\u0650ت\u064E\u0670ب\u064E", u"الكتاب"},
    {"DaggerInsideWord", u"ك\u0650ت\u064E\u0670ب\u064C", u"كتاب"},
    {"AlAlamin", u"ٱل\u06E1ع\u064E\u0670ل\u064Eم\u0650ين\u064E", u"العالمين"},
    {"Malik", u"م\u064E\u0670ل\u0650ك\u0650", u"مالك"},
    {"Sirat", u"ٱلص\u0651\u0650ر\u064E\u0670ط\u064E", u"الصراط"},
    {"Samawat", u"ٱلس\u0651\u064Eم\u064E\u0670و\u064E\u0670ت\u0650", u"السماوات"},
    {"Salam", u"س\u064Eل\u064E\u0670م\u064C", u"سلام"},
    {"IbrahimSmallHighYeh", u"إ\u0650ب\u06E1ر\u064E\u0670ه\u0650\u0640\u06E7م\u064E", u"إبراهيم"},
    {"IbrahimWithYeh", u"إ\u0650ب\u06E1ر\u064E\u0670ه\u0650يم\u064E", u"إبراهيم"},
    {"DawudOneWaw", u"د\u064Eاو\u064F\u06E5د\u064E", u"داود"},
    {"Hadha", u"ه\u064E\u0670ذ\u064Eا", u"هذا"},
    {"WaHadha", u"و\u064Eه\u064E\u0670ذ\u064Eا", u"وهذا"},
    {"Hadhihi", u"ه\u064E\u0670ذ\u0650ه\u0650\u06E6", u"هذه"},
    {"Hadhani", u"ه\u064E\u0670ذ\u064E\u0670ن\u0650", u"هذان"},
    {"Haulai", u"ه\u064E\u0640\u0670\u0653ؤ\u064Fل\u064Eا\u0653ء\u0650", u"هؤلاء"},
    {"Dhalika", u"ذ\u064E\u0670ل\u0650ك\u064E", u"ذلك"},
    {"Kadhalika", u"ك\u064Eذ\u064E\u0670ل\u0650ك\u064E", u"كذلك"},
    {"Dhalikum", u"ذ\u064E\u0670ل\u0650ك\u064Fم\u06E1", u"ذلكم"},
    {"Ulaika", u"أ\u064Fو\u0652ل\u064E\u0640\u0670\u0653ئ\u0650ك\u064E", u"أولئك"},
    {"FaUlaika", u"ف\u064Eأ\u064Fو\u0652ل\u064E\u0640\u0670\u0653ئ\u0650ك\u064E", u"فأولئك"},
    {"Lakin", u"ل\u064E\u0670ك\u0650ن\u0650", u"لكن"},
    {"WaLakinna", u"و\u064Eل\u064E\u0670ك\u0650ن\u0651\u064E", u"ولكن"},
    {"LakinnaTatweel", u"ل\u0651\u064E\u0640\u0670ك\u0650ن\u0651\u064Eا\u06E0", u"لكنا"},
    {"Ilah", u"إ\u0650ل\u064E\u0670ه\u064E", u"إله"},
    {"Ilahukum", u"و\u064Eإ\u0650ل\u064E\u0670ه\u064Fك\u064Fم\u06E1", u"وإلهكم"},
    {"AIlah", u"أ\u064Eء\u0650ل\u064E\u0670ه\u065E", u"أإله"},
    {"Rahman", u"ٱلر\u0651\u064Eح\u06E1م\u064E\u0670ن\u0650", u"الرحمن"},
    {"Allah", u"ٱلل\u0651\u064Eه\u0650", u"الله"},
    {"Ala", u"ع\u064Eل\u064Eى\u0670", u"على"},
    {"AlaMaddah", u"ع\u064Eل\u064Eى\u0670\u0653", u"على"},
    {"Musa", u"م\u064Fوس\u064Eى\u0670", u"موسى"},
    {"Hadani", u"ه\u064Eد\u064Eى\u0670ن\u0650ي", u"هداني"},
    {"Tawrat", u"ٱلت\u0651\u064Eو\u06E1ر\u064Eى\u0670ة\u064E", u"التوراة"},
    {"Atahu", u"ء\u064Eات\u064Eى\u0670ه\u064F", u"آتاه"},
    {"Salat", u"ٱلص\u0651\u064Eل\u064Eو\u0670ة\u064E", u"الصلاة"},
    {"Zakat", u"ٱلز\u0651\u064Eك\u064Eو\u0670ة\u064E", u"الزكاة"},
    {"Hayat", u"ٱل\u06E1ح\u064Eي\u064Eو\u0670ة\u0650", u"الحياة"},
    {"Riba", u"ٱلر\u0651\u0650ب\u064Eو\u0670ا\u0652", u"الربا"},
    {"LahuSmallWaw", u"ل\u064Eه\u064F\u06E5", u"له"},
    {"InnahuSmallWaw", u"إ\u0650ن\u0651\u064Eه\u064F\u06E5", u"إنه"},
    {"BihiSmallYeh", u"ب\u0650ه\u0650\u06E6", u"به"},
    {"AyatihiSmallYeh", u"ء\u064Eاي\u064E\u0670ت\u0650ه\u0650\u06E6", u"آياته"},
    {"YalwunaSmallWaw", u"ي\u064Eل\u06E1و\u064F\u06E5ن\u064E", u"يلوون"},
    {"YuhyiSmallYeh", u"ي\u064Fح\u06E1ي\u0650\u06E6", u"يحيي"},
    {"IlafihimSmallYeh", u"إ\u0650\u06E6ل\u064E\u0670ف\u0650ه\u0650م\u06E1", u"إيلافهم"},
    {"Mawuda", u"ٱل\u06E1م\u064Eو\u06E1ء\u064F\u06E5د\u064Eة\u064F", u"الموءودة"},
    {"Nabiyyin", u"ٱلن\u0651\u064Eب\u0650ي\u0651\u0650\u0640\u06E7ن\u064E", u"النبيين"},
    {"NunjiSmallNoon", u"ن\u064F\u0640\u06E8ج\u0650ي", u"ننجي"},
    {"Shayan", u"ش\u064Eي\u06E1\u0640\u0654\u0657ا", u"شيئا"},
    {"Sayyiat", u"ٱلس\u0651\u064Eي\u0651\u0650\u0640\u0654\u064Eات\u0650", u"السيئات"},
    {"Asalukum", u"أ\u064Eس\u06E1\u0640\u0654\u064Eل\u064Fك\u064Fم\u06E1", u"أسألكم"},
    {"Biayatina", u"ب\u0650\u0640\u0654\u064Eاي\u064E\u0670ت\u0650ن\u064Eا", u"بآياتنا"},
    {"Faaminu", u"ف\u064E\u0640\u0654\u064Eام\u0650ن\u064Fوا\u0652", u"فآمنوا"},
    {"Maab", u"م\u064E\u0640\u0654\u064Eاب\u0656", u"مآب"},
    {"Alan", u"ٱل\u06E1\u0640\u0654\u064E\u0670ن\u064E", u"الآن"},
    {"Muttakiin", u"م\u064Fت\u0651\u064Eك\u0650\u0640\u0654\u0650ين\u064E", u"متكئين"},
    {"Masul", u"م\u064Eس\u06E1\u0640\u0654\u064Fول\u0657ا", u"مسؤولا"},
    {"Khataan", u"خ\u064Eط\u064E\u0640\u0654\u0657ا", u"خطأ"},
    {"Yastadhinuka", u"ي\u064Eس\u06E1ت\u064E\u0640\u0654\u06E1ذ\u0650ن\u064Fك\u064E", u"يستأذنك"},
    {"Afida", u"أ\u064Eف\u06E1\u0640\u0654\u0650د\u064Eة\u0657", u"أفئدة"},
    {"Khatiatikum", u"خ\u064Eط\u0650ي\u0653\u0640\u0654\u064E\u0670ت\u0650ك\u064Fم\u06E1\u06DA",
     u"خطيئاتكم"},
    {"Allai", u"ٱل\u0651\u064E\u0640\u0670\u0653\u0640\u0654\u0650ي", u"اللائي"},
    {"Allati", u"ٱل\u0651\u064E\u0640\u0670ت\u0650ي", u"اللاتي"},
    {"Layl", u"ٱل\u0651\u064Eي\u06E1ل\u0650", u"الليل"},
    {"WalLayl", u"و\u064Eٱل\u0651\u064Eي\u06E1ل\u0650", u"والليل"},
    {"Tilqai", u"ت\u0650ل\u06E1ق\u064Eا\u0653ي\u0655\u0650", u"تلقاء"},
    {"Imriin", u"ٱم\u06E1ر\u0650ي\u0655\u0656", u"امرئ"},
    {"Amanu", u"ء\u064Eام\u064Eن\u064Fوا\u0652", u"آمنوا"},
    {"Quran", u"ٱل\u06E1ق\u064Fر\u06E1ء\u064Eان\u064F", u"القرآن"},
    {"Adam", u"ء\u064Eاد\u064Eم\u064E", u"آدم"},
    {"Akhira", u"ٱل\u06E1أ\u0653خ\u0650ر\u064Eة\u0650", u"الآخرة"},
    {"Ma", u"م\u064Eا\u0653", u"ما"},
    {"Jaa", u"ج\u064Eا\u0653ء\u064E", u"جاء"},
    {"Israil", u"إ\u0650س\u06E1ر\u064E\u0640\u0670\u0653ء\u0650يل\u064E", u"إسرائيل"},
    {"Raa", u"ر\u064Eء\u064Eا", u"رأى"},
    {"Raahu", u"ر\u064Eء\u064Eاه\u064F", u"رآه"},
    {"Ruus", u"ر\u064Fء\u064Fوس\u064Eك\u064Fم\u06E1", u"رؤوسكم"},
    {"Yastahziun", u"ي\u064Eس\u06E1ت\u064Eه\u06E1ز\u0650ء\u064Fون\u064E", u"يستهزئون"},
    {"AwaAbauna", u"أ\u064Eو\u064Eء\u064Eاب\u064Eا\u0653ؤ\u064Fن\u064Eا", u"أوآباؤنا"},
    {"Aantum", u"ء\u064Eأ\u064Eنت\u064Fم\u06E1", u"أأنتم"},
    {"Naa", u"و\u064Eن\u064E\u0640\u0654\u064Eا", u"ونأى"},
    {"Shayin", u"ش\u064Eي\u06E1ء\u0656", u"شيء"},
    {"Khayrun", u"خ\u064Eي\u06E1ر\u065E", u"خير"},
    {"Kathiran", u"ك\u064Eث\u0650ير\u0657ا", u"كثيرا"},
    {"Ana", u"أ\u064Eن\u064Eا\u06E0", u"أنا"},
    {"MinHighMeem", u"م\u0650ن\u06E2", u"من"},
    {"PauseMark", u"ف\u0650يه\u0650\u06DB", u"فيه"},
    {"RubElHizb", u"\u06DEإ\u0650ن\u0651\u064E", u"إن"},
    {"Sajda", u"ي\u064Eس\u06E1ج\u064Fد\u064Fون\u064E\u06E4\u06E9", u"يسجدون"},
    {"Yaayyuha", u"ي\u064E\u0640\u0670\u0653أ\u064Eي\u0651\u064Fه\u064Eا", u"ياأيها"},
};

// Each kQuranForms row runs as its own test, named after the row.
class QuranFormTest : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(QuranFormTest, GivesPrintSpelling) {
  // Only letters are compared, so marks kept, moved or added by the conversion do not affect these
  // cases.
  EXPECT_EQ(Letters(ToPrintSpelling(GetParam().uthmani)), GetParam().print);
}

// The generator uses each row's name as the test name, so names must be valid identifiers and
// unique within the table.
INSTANTIATE_TEST_SUITE_P(Table, QuranFormTest, ::testing::ValuesIn(kQuranForms),
                         [](const auto& info) { return std::string(info.param.name); });

// The dagger alef as other editions and typed text write it, one case per
// word rule: the words whose print spelling has no alef, and some that have.
constexpr SpellingCase kDaggerForms[] = {
    {"Kitab", u"ك\u0650ت\u064E\u0670ب", u"كتاب"},
    {"Alamin", u"\u0671ل\u0652ع\u064E\u0670ل\u064Eم\u0650ين", u"العالمين"},
    {"Hadha", u"ه\u0670ذ\u064Eا", u"هذا"},
    {"Hadhihi", u"ه\u0670ذ\u0650ه\u0650", u"هذه"},
    {"Hadhayni", u"ه\u0670ذ\u064Eي\u0652ن\u0650", u"هذين"},
    {"Haulai", u"ه\u0670ؤ\u064Fل\u064Eاء\u0650", u"هؤلاء"},
    {"Hakadha", u"ه\u0670ك\u064Eذ\u064Eا", u"هكذا"},
    {"Hahuna", u"ه\u0670ه\u064Fن\u064Eا", u"ههنا"},
    {"Dhalika", u"ذ\u0670ل\u0650ك\u064E", u"ذلك"},
    {"Dhalikuma", u"ذ\u0670ل\u0650ك\u064Fم\u064Eا", u"ذلكما"},
    {"Ulaika", u"أ\u064Fول\u0670ئ\u0650ك\u064E", u"أولئك"},
    {"Lakin", u"ل\u0670ك\u0650ن\u0652", u"لكن"},
    {"Allah", u"الل\u0651\u0670ه", u"الله"},
    {"Allahumma", u"الل\u0651\u0670ه\u064Fم\u0651\u064E", u"اللهم"},
    {"Lillah", u"ل\u0650ل\u0651\u0670ه\u0650", u"لله"},
    {"Ilah", u"إ\u0650ل\u0670ه", u"إله"},
    {"Rahman", u"الر\u0651\u064Eح\u0652م\u0670ن", u"الرحمن"},
    {"TaHa", u"ط\u0670ه", u"طه"},
    {"TaharaKeepsAlef", u"ط\u064E\u0670ه\u0650ر", u"طاهر"},
    {"HadiKeepsAlef", u"ه\u064E\u0670د\u0650ي", u"هادي"},
    {"SamawatKeepsAlef", u"الس\u0651\u064Eم\u0670و\u0670ت", u"السماوات"},
    {"MaksuraAtEnd", u"ع\u064Eل\u064Eى\u0670", u"على"},
    {"MaksuraBeforeEnding", u"ه\u064Eد\u064Eى\u0670ه\u064F", u"هداه"},
    {"HamzaBelowOnAlef", u"ا\u0655ل\u0670ه", u"إله"},
    {"HamzaAboveOnYeh", u"ش\u064Eي\u0654", u"شئ"},
};

class DaggerAlefTest : public ::testing::TestWithParam<SpellingCase> {};

// Same letters-only check over kDaggerForms. Here the dagger alef is dropped in the listed words,
// as in طه and هذا, and becomes a letter alef elsewhere, as in طاهر.
TEST_P(DaggerAlefTest, GivesPrintSpelling) {
  EXPECT_EQ(Letters(ToPrintSpelling(GetParam().uthmani)), GetParam().print);
}

INSTANTIATE_TEST_SUITE_P(Table, DaggerAlefTest, ::testing::ValuesIn(kDaggerForms),
                         [](const auto& info) { return std::string(info.param.name); });

// Whole strings are compared here, so every vowel mark and shadda must survive in its place next
// to the converted signs.
TEST(PrintSpellingTest, KeepsVowelMarksAndShadda) {
  // ٱلرَّحۡمَٰنِ: wasla, Quranic sukun, the word rule of الرحمن.
  EXPECT_EQ(ToPrintSpelling(u"\u0671لر\u0651\u064Eح\u06E1م\u064E\u0670ن\u0650"),
            u"الر\u0651\u064Eح\u0652م\u064Eن\u0650");
  // كِتَٰبٌ: the alef follows the fatha.
  EXPECT_EQ(ToPrintSpelling(u"ك\u0650ت\u064E\u0670ب\u064C"), u"ك\u0650ت\u064Eاب\u064C");
  // خَيۡرٞ: open tanween as tanween.
  EXPECT_EQ(ToPrintSpelling(u"خ\u064Eي\u06E1ر\u065E"), u"خ\u064Eي\u0652ر\u064C");
}

// Each sign that is replaced wherever it stands.
struct SignCase {
  // first and last bound an inclusive range of code units, and every unit in it must become to; an
  // empty to means the unit is removed.
  char16_t first;
  char16_t last;
  std::u16string_view to;
};

// Each row's output is a plain space, nothing, one of two common letters, or one of the print
// sukun and tanween marks.
constexpr SignCase kSigns[] = {
    {u'\u00A0', u'\u00A0', u" "},      {u'\u2007', u'\u2007', u" "},
    {u'\u202F', u'\u202F', u" "},      {u'\u061C', u'\u061C', u""},
    {u'\u200B', u'\u200F', u""},       {u'\u202A', u'\u202E', u""},
    {u'\u2060', u'\u2060', u""},       {u'\u2066', u'\u2069', u""},
    {u'\uFEFF', u'\uFEFF', u""},       {u'\u06A9', u'\u06A9', u"ك"},
    {u'\u06CC', u'\u06CC', u"ي"},      {u'\u06E1', u'\u06E1', u"\u0652"},
    {u'\u08F0', u'\u08F0', u"\u064B"}, {u'\u08F1', u'\u08F1', u"\u064C"},
    {u'\u08F2', u'\u08F2', u"\u064D"}, {u'\u0657', u'\u0657', u"\u064B"},
    {u'\u065E', u'\u065E', u"\u064C"}, {u'\u0656', u'\u0656', u"\u064D"},
    {u'\u065C', u'\u065C', u""},       {u'\u06D6', u'\u06E0', u""},
    {u'\u06E2', u'\u06E4', u""},       {u'\u06E9', u'\u06ED', u""},
};

TEST(PrintSpellingTest, ReplacesEverySignOfTheTable) {
  for (const SignCase& s : kSigns) {
    // Every row ends below 0xFFFF, so incrementing c past last cannot wrap and the loop always
    // ends.
    for (char16_t c = s.first; c <= s.last; ++c) {
      SCOPED_TRACE(static_cast<int>(c));
      // After a letter, as marks stand, and between two words.
      EXPECT_EQ(ToPrintSpelling(std::u16string(u"ك") + c + u"ب"),
                u"ك" + std::u16string(s.to) + u"ب");
      EXPECT_EQ(ToPrintSpelling(std::u16string(u"a") + c), u"a" + std::u16string(s.to));
    }
  }
}

TEST(PrintSpellingTest, ByteOrderMarkNoLongerHidesArabic) {
  const std::u16string pasted = u"\uFEFFكتاب";
  // A leading byte order mark makes IsHurufArab reject the text, and once ToPrintSpelling removes
  // the mark the same text is accepted.
  EXPECT_FALSE(IsHurufArab(pasted));
  EXPECT_EQ(ToPrintSpelling(pasted), u"كتاب");
  EXPECT_TRUE(IsHurufArab(ToPrintSpelling(pasted)));
  // Direction marks and embeddings on both sides are removed too.
  EXPECT_EQ(ToPrintSpelling(u"\u200F\u202Bكتاب\u202C\u200E"), u"كتاب");
}

TEST(PrintSpellingTest, AlefWaslaBecomesArabicForTheClipboardTest) {
  const std::u16string copied = u"\u0671ل\u06E1ك\u0650ت\u064E\u0670ب\u064E";
  // The wasla form makes copied Quranic text fail IsHurufArab until its letters are converted.
  EXPECT_FALSE(IsHurufArab(copied));
  EXPECT_TRUE(IsHurufArab(ToPrintSpelling(copied)));
}

TEST(PrintSpellingTest, NoBreakSpacesAreTrimmedLikeSpaces) {
  // The no-break spaces become plain spaces, which HapusHarakat then trims like any other space.
  EXPECT_EQ(HapusHarakat(ToPrintSpelling(u"\u00A0كتب\u202F"), true), u"كتب");
}

// Each presentation form becomes the letters it stands for, and ligatures become two or more
// letters.
TEST(PrintSpellingTest, PresentationFormsBecomeLetters) {
  EXPECT_EQ(ToPrintSpelling(u"\uFEDB\uFE98\uFE8E\uFE8F"), u"كتاب");         // كتاب in forms
  EXPECT_EQ(ToPrintSpelling(u"\uFEFB"), u"لا");                             // lam alef
  EXPECT_EQ(ToPrintSpelling(u"\uFEF7"), u"لأ");                             // lam alef hamza
  EXPECT_EQ(ToPrintSpelling(u"\uFDF2"), u"الله");                           // ligature allah
  EXPECT_EQ(ToPrintSpelling(u"\uFBFE\uFBFF"), u"يي");                       // Persian yeh
  EXPECT_EQ(ToPrintSpelling(u"\uFB90"), u"ك");                              // keheh
  EXPECT_EQ(ToPrintSpelling(u"\uFE8B\uFE70"), u"ئ\u064B");                  // yeh hamza, fathatan
  EXPECT_EQ(ToPrintSpelling(u"\uFB50\uFEDF\uFEE4\uFEE0\uFEDA"), u"الملك");  // wasla
}

TEST(PrintSpellingTest, LeavesNoDecomposablePresentationForm) {
  // Walks every code unit of the presentation-form blocks that PresentationFormLetters decomposes,
  // skipping the ones it leaves alone.
  for (char32_t c = 0xFB50; c <= 0xFEFF; ++c) {
    const char16_t form = static_cast<char16_t>(c);
    if (PresentationFormLetters(form).empty()) {
      continue;
    }
    SCOPED_TRACE(static_cast<int>(c));
    const std::u16string out = ToPrintSpelling(std::u16string(1, form));
    // The output must be non-empty and hold only units below 0xFB50, the start of the walked
    // blocks, so nothing decomposable is left behind.
    EXPECT_FALSE(out.empty());
    for (const char16_t o : out) {
      EXPECT_TRUE(o < 0xFB50) << static_cast<int>(o);
    }
  }
}

// Ordinary print text, on which everything after this step depends.
constexpr std::u16string_view kPrintTexts[] = {
    u"ك\u064Eت\u064Eب\u064E",
    u"م\u064Fد\u064Eر\u0651\u0650س\u064C",
    u"أ\u064Eك\u064Eل\u064E",
    u"إ\u0650س\u0652ل\u064Eام",
    u"آم\u064Eن\u064E",
    u"ك\u0640تب",
    u"\u0640",
    u"س\u064Eأ\u064Eل\u064E",
    u"ي\u064Eت\u064Eس\u064Eاء\u064Eل\u064Fون\u064E",
    u"ج\u064Fز\u0652ء\u064Bا",
    u"ش\u064Eي\u0652ئ\u064Bا",
    u"ش\u064Eي\u0652ء\u064C",
    u"م\u064Eس\u0652ؤ\u064Fول",
    u"ج\u064Eاء\u064E",
    u"ج\u064Eاء\u064Fوا",
    u"س\u064Eم\u064Eاء\u064C",
    u"ق\u0650ر\u064Eاء\u064Eة",
    u"م\u064Fر\u064Fوء\u064Eة",
    u"س\u064Eو\u0652ء\u064Eات",
    u"ال\u0652م\u064Eر\u0652أ\u064Eة\u064F",
    u"ل\u064Fؤ\u0652ل\u064Fؤ",
    u"ه\u064Eي\u0652ئ\u064Eة",
    u"ع\u064Eل\u064Eى",
    u"م\u064Fس\u0652ت\u064Eش\u0652ف\u064Eى",
    u"م\u064Eآر\u0650ب",
    u"الله",
    u"هذا ذلك أولئك لكن إله الرحمن",
    u"يا أيها الذين آمنوا",
    u"  كتب  ",
    u"كتب\t",
    u"كتب\r\n",
    u"rumah",
    u"*rumah*",
    u"[a-c]*",
    u"[!a]?#",
    u"rumah بيت",
    u"e-mail: a@b.c 2026",
    u"١٢٣ ۴۵۶",
    u"؟ ، ؛ «كتب»",
    u"\u00E9t\u00E9 \u00D7 \u00F7",
    u"",
};

// The texts cover voweled words, hamza on every seat, tatweel inside a word and alone, word-rule
// words already in print spelling, padding, tabs and CR LF. They also cover Indonesian text with
// pattern characters, digits, punctuation, accented Latin letters and the empty string. Every one
// must come out unchanged, since later steps expect ordinary text untouched.
TEST(PrintSpellingTest, LeavesPrintTextUnchanged) {
  for (const std::u16string_view text : kPrintTexts) {
    EXPECT_EQ(ToPrintSpelling(text), text);
  }
}

// A text already in print spelling stays as it is, so the step may run
// again where the search box's text is looked up.
TEST(PrintSpellingTest, AppliedTwiceChangesNothing) {
  // Feeds each table's output through the conversion again, and the second pass must return it
  // unchanged.
  const auto check = [](const auto& table) {
    for (const SpellingCase& c : table) {
      SCOPED_TRACE(c.name);
      const std::u16string once = ToPrintSpelling(c.uthmani);
      EXPECT_EQ(ToPrintSpelling(once), once);
    }
  };
  check(kQuranForms);
  check(kDaggerForms);
}

TEST(PrintSpellingTest, OneLongWordOfEverySign) {
  // A single word far longer than any query: the step stays linear (a
  // quadratic one would not finish) and keeps every letter.
  const std::u16string_view unit =
      u"\u0671ل\u064E\u0670\u0640\u0654\u064Eا\u06E5\u06E6ء\u064E\u0653";
  std::u16string word;
  for (int i = 0; i < 20000; ++i) {
    word += unit;
  }
  const std::u16string out = ToPrintSpelling(word);
  // More than four units of each repeat must survive, so letters are not dropped along with the
  // signs around them.
  EXPECT_GT(out.size(), 20000u * 4);
}

}  // namespace
}  // namespace darvelo
