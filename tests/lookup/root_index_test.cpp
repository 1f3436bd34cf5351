/*
 * Tests the root features at three levels. ParseRootQuery and VerbForm are checked on their own
 * against tables of typed text. RootIndex is checked against the built dictionary, using lexicon
 * rows read straight from the TSV sources as the reference. LookupSession is checked end to end
 * for status text, line lists and history. A suite-level fixture builds the dictionary once, with
 * its roots file, and shares the store among the TEST_F cases. The last test builds a tiny store
 * from in-memory sources with no root table and checks the status that follows.
 */
#include "lookup/root_index.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/file_io.h"
#include "dictionary/root_table.h"
#include "dictionary/store_builder.h"
#include "dictionary/utf8.h"
#include "lookup/lookup_session.h"
#include "tests/support/built_dictionary.h"

namespace darvelo {
namespace {

// A radicals value of nullopt means the text must not be read as a root query at all.
struct RootQueryCase {
  std::u16string text;
  std::optional<std::u16string> radicals;
};

// These cases show what a root query accepts: spaces and hyphens between letters are ignored, and
// vowel marks are dropped. Alef with or without hamza, and hamza on yeh, become a bare hamza, and
// alef maksura becomes yeh. Three or four separated letters are accepted, while two or six are
// not. Letters written together, Latin letters and input with no letters are all rejected.
TEST(RootQueryTest, TellsARootFromAWord) {
  const RootQueryCase cases[] = {
      {u"ك ت ب", u"كتب"},
      {u"ك-ت-ب", u"كتب"},
      {u" ك  ت - ب ", u"كتب"},
      {u"\u0643\u064E \u062A\u064E \u0628\u064E", u"كتب"},  // with fathas
      {u"أ ك ل", u"ءكل"},                                   // hamza on alef
      {u"ا م ن", u"ءمن"},                                   // bare alef
      {u"س ئ ل", u"سءل"},
      {u"ر م ى", u"رمي"},  // alef maksura
      {u"ت ر ج م", u"ترجم"},
      {u"كتب", std::nullopt},  // a word
      {u"ك ت", std::nullopt},  // too short
      {u"ك ت ب ك ت ب", std::nullopt},
      {u"كت ب", std::nullopt},
      {u"k t b", std::nullopt},
      {u"", std::nullopt},
      {u"- - -", std::nullopt},
  };
  for (const RootQueryCase& c : cases) {
    SCOPED_TRACE(EncodeUtf8(c.text));
    EXPECT_EQ(ParseRootQuery(c.text), c.radicals);
  }
  // SpacedRoot goes the other way, putting one space between each pair of radicals.
  EXPECT_EQ(SpacedRoot(u"كتب"), u"ك ت ب");
}

// A form of 0 means the past tense fits no pattern for the given radicals.
struct FormCase {
  std::u16string entry_text;
  std::u16string radicals;
  int form;
};

// The entry text carries the past tense first, followed by the imperfect vowel mark and masdar.
// The quadriliteral rows expect 1, 2 and 4, so the form number depends on how many radicals the
// root has.
TEST(VerbFormTest, DerivesTheFormFromThePastTense) {
  const FormCase cases[] = {
      // sound
      {u"كَتَبَ ـُـ كِتَابَةً", u"كتب", 1},
      {u"عَلَّمَ تَعْلِيمًا", u"علم", 2},
      {u"كَاتَبَ مُكَاتَبَةً", u"كتب", 3},
      {u"أَعْلَمَ إِعْلَامًا", u"علم", 4},
      {u"تَعَلَّمَ تَعَلُّمًا", u"علم", 5},
      {u"تَكَاتَبَ تَكَاتُبًا", u"كتب", 6},
      {u"انْكَسَرَ انْكِسَارًا", u"كسر", 7},
      {u"اكْتَتَبَ اكْتِتَابًا", u"كتب", 8},
      {u"احْمَرَّ احْمِرَارًا", u"حمر", 9},
      {u"اسْتَكْتَبَ اسْتِكْتَابًا", u"كتب", 10},
      // hollow
      {u"قَالَ ـُـ قَوْلًا", u"قول", 1},
      {u"قَوَّمَ تَقْوِيمًا", u"قوم", 2},
      {u"قَاوَمَ مُقَاوَمَةً", u"قوم", 3},
      {u"أَقَامَ إِقَامَةً", u"قوم", 4},
      {u"اخْتَارَ اخْتِيَارًا", u"خير", 8},
      {u"اسْتَقَامَ اسْتِقَامَةً", u"قوم", 10},
      // defective
      {u"دَعَا ـُـ دُعَاءً", u"دعو", 1},
      {u"رَمَى ـِـ رَمْيًا", u"رمي", 1},
      {u"تَلَقَّى تَلَقِّيًا", u"لقي", 5},
      {u"ادَّعَى ادِّعَاءً", u"دعو", 8},
      {u"اسْتَدْعَى اسْتِدْعَاءً", u"دعو", 10},
      // doubled
      {u"مَدَّ ـُـ مَدًّا", u"مدد", 1},
      {u"أَمَدَّ إِمْدَادًا", u"مدد", 4},
      {u"امْتَدَّ امْتِدَادًا", u"مدد", 8},
      {u"اسْتَمَدَّ اسْتِمْدَادًا", u"مدد", 10},
      // hamzated
      {u"أَكَلَ ـُـ أَكْلًا", u"ءكل", 1},
      {u"سَأَلَ ـَـ سُؤَالًا", u"سءل", 1},
      {u"آكَلَ مُؤَاكَلَةً", u"ءكل", 3},
      {u"آمَنَ إِيمَانًا", u"ءمن", 4},
      {u"تَآكَلَ تَآكُلًا", u"ءكل", 6},
      {u"ائْتَمَنَ ائْتِمَانًا", u"ءمن", 8},
      {u"اتَّخَذَ اتِّخَاذًا", u"ءخذ", 8},
      {u"اسْتَأْذَنَ اسْتِئْذَانًا", u"ءذن", 10},
      // assimilated and ifta'ala spelling
      {u"اتَّصَلَ اتِّصَالًا", u"وصل", 8},
      {u"اصْطَبَرَ اصْطِبَارًا", u"صبر", 8},
      {u"ازْدَحَمَ ازْدِحَامًا", u"زحم", 8},
      {u"ادَّخَرَ ادِّخَارًا", u"ذخر", 8},
      // quadriliteral
      {u"تَرْجَمَ تَرْجَمَةً", u"ترجم", 1},
      {u"تَزَلْزَلَ تَزَلْزُلًا", u"زلزل", 2},
      {u"اطْمَأَنَّ اطْمِئْنَانًا", u"طمءن", 4},
      // fits no form
      {u"لَيْسَ", u"كتب", 0},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(EncodeUtf8(c.entry_text));
    // The test only fails when a form is wrong: SCOPED_TRACE labels the failure with the entry in
    // UTF-8.
    EXPECT_EQ(VerbForm(c.entry_text, c.radicals), c.form);
  }
}

// The rows of the lexicon sources as the build reads them: files in name
// order, comments and blank lines skipped.
struct SourceRow {
  // True when the first column is exactly "1".
  bool verb = false;
  std::u16string meaning;
  // From the fifth column with every space removed. For example "ك ت ب" becomes "كتب". It is empty
  // when a row has fewer than five columns.
  std::u16string root;  // radicals without spaces
};

// Files are sorted by path so that row order matches the build. The test below uses a row's index
// as its entry number, and it first asserts that the two counts agree.
std::vector<SourceRow> ReadLexicon() {
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(DARVELO_LEXICON_DIR)) {
    if (e.path().extension() == ".tsv") {
      files.push_back(e.path().string());
    }
  }
  std::sort(files.begin(), files.end());
  std::vector<SourceRow> rows;
  for (const std::string& file : files) {
    const std::u16string text = DecodeUtf8(ReadOrFail(file));
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find(u'\n', start);
      end = end == std::u16string::npos ? text.size() : end;
      const std::u16string line = text.substr(start, end - start);
      start = end + 1;
      if (line.empty() || line[0] == u'#') {
        continue;
      }
      // Splits on tabs. Starting with one empty field means text before the first tab is field 0.
      std::vector<std::u16string> fields(1);
      for (const char16_t c : line) {
        if (c == u'\t') {
          fields.emplace_back();
        } else {
          fields.back().push_back(c);
        }
      }
      SourceRow row;
      row.verb = fields[0] == u"1";
      row.meaning = fields[1];
      for (const char16_t c : fields.size() > 4 ? fields[4] : u"") {
        if (c != u' ') {
          row.root.push_back(c);
        }
      }
      rows.push_back(row);
    }
  }
  return rows;
}

// An entry line is flag, tab, meaning, tab, entry text. This returns the part between the first
// two tabs, so "1\tmenulis\tX" gives "menulis".
std::u16string MeaningOf(std::u16string_view entry_line) {
  const std::size_t first = entry_line.find(u'\t');
  return std::u16string(
      entry_line.substr(first + 1, entry_line.find(u'\t', first + 1) - first - 1));
}

// Returns everything after the second tab, which is the Arabic text that VerbForm and the display
// line work on.
std::u16string EntryTextOf(std::u16string_view entry_line) {
  return std::u16string(entry_line.substr(entry_line.find(u'\t', entry_line.find(u'\t') + 1) + 1));
}

// Builds the dictionary once per suite, not once per test. The static pointers are shared by every
// TEST_F below and are released in TearDownTestSuite.
class BuiltDictionary : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The third argument supplies the roots text, so this store has a root table.
    files_ = new BuiltDictionaryFiles(DARVELO_DICTIONARY_BIN, DARVELO_SIDE_DIR, DARVELO_ROOTS_TXT);
    ASSERT_NE(files_->store, nullptr);
    store_ = files_->store.get();
  }
  static void TearDownTestSuite() {
    delete files_;
    files_ = nullptr;
    store_ = nullptr;
  }

  static BuiltDictionaryFiles* files_;
  static DictionaryStore* store_;
};

BuiltDictionaryFiles* BuiltDictionary::files_ = nullptr;
DictionaryStore* BuiltDictionary::store_ = nullptr;

// Every entry of the root listed, none of another, verbs first by form,
// then the rest in the order of the lexicon source.
TEST_F(BuiltDictionary, ListsEveryWordOfARootInOrder) {
  // If the root table failed to load, roots_error explains why.
  ASSERT_TRUE(store_->has_roots()) << store_->roots_error();
  const std::vector<SourceRow> source = ReadLexicon();
  // Equal counts are what let source row i stand for dictionary entry i below.
  ASSERT_EQ(source.size(), store_->dictionary_entry_count());
  const RootIndex index(*store_);
  const std::u16string roots[] = {
      u"كتب",   // sound
      u"قول",   // hollow
      u"دعو",   // defective
      u"رمي",   // defective
      u"مدد",   // doubled
      u"ءمن",   // hamzated
      u"سءل",   // hamzated
      u"ترجم",  // quadriliteral
      u"طمءن",  // quadriliteral, hamzated
  };
  for (const std::u16string& root : roots) {
    SCOPED_TRACE(EncodeUtf8(root));
    std::vector<std::int32_t> expected;
    for (std::size_t i = 0; i < source.size(); ++i) {
      if (source[i].root == root) {
        expected.push_back(static_cast<std::int32_t>(i));
      }
    }
    // Each chosen root has at least five rows, so the ordering checks see several verbs and nouns.
    ASSERT_GE(expected.size(), 5u);
    std::vector<std::int32_t> listed = index.Entries(root);
    ASSERT_EQ(listed.size(), expected.size());
    // These track the required order. Verbs must come before any noun, with forms that never
    // decrease. Nouns must follow with rising entry numbers, which is source order.
    int last_form = 0;
    bool in_nouns = false;
    std::int32_t last_noun = -1;
    for (const std::int32_t entry_no : listed) {
      const SourceRow& row = source[static_cast<std::size_t>(entry_no)];
      const std::u16string_view line = store_->entry_table()[static_cast<std::size_t>(entry_no)];
      EXPECT_EQ(row.root, root);
      EXPECT_EQ(MeaningOf(line), row.meaning);
      if (row.verb) {
        EXPECT_FALSE(in_nouns) << "a verb after the nouns";
        const int form = VerbForm(EntryTextOf(line), root);
        EXPECT_GE(form, 1) << EncodeUtf8(EntryTextOf(line));
        EXPECT_GE(form, last_form);
        last_form = form;
      } else {
        in_nouns = true;
        EXPECT_GT(entry_no, last_noun);
        last_noun = entry_no;
      }
    }
    // After the order checks, sorting and comparing with the expected rows shows that no entry is
    // missing, extra or repeated.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected);
  }
}

// Passes while at most one verb in a hundred has no form. The check is unknown*100 <= verbs, so 12
// unknown of 1200 verbs passes and 13 fails.
TEST_F(BuiltDictionary, EveryVerbOfTheLexiconHasItsForm) {
  const RootIndex index(*store_);
  std::size_t verbs = 0;
  std::vector<std::string> unknown;
  for (std::size_t i = 0; i < store_->dictionary_entry_count(); ++i) {
    const std::u16string_view line = store_->entry_table()[i];
    // Skips nouns, whose lines start with '0', and verbs that carry no root.
    if (line.front() == u'0' || store_->root(i).empty()) {
      continue;
    }
    ++verbs;
    if (VerbForm(EntryTextOf(line), store_->root(i)) == 0) {
      unknown.push_back(EncodeUtf8(EntryTextOf(line)));
    }
  }
  std::string list;
  for (const std::string& u : unknown) {
    list += u + "\n";
  }
  // A few phrases and irregular spellings may fit no pattern; they come last.
  EXPECT_LE(unknown.size() * 100, verbs) << unknown.size() << " of " << verbs << "\n" << list;
}

// The root's total and noun count are recounted from the store. Only the verb count of 6 is fixed,
// and it must agree with the six verb lines checked below.
TEST_F(BuiltDictionary, SessionListsARootTypedWithSpacesOrHyphens) {
  const LookupEngine engine(*store_);
  LookupSession session(engine, nullptr);
  const SessionLookup& spaced = session.Lookup(u"ك ت ب", LookupOrigin::kTyped);
  EXPECT_TRUE(spaced.recorded);
  // The counts follow the lexicon, which grows: count the root's rows here.
  std::size_t verbs = 0;
  std::size_t nouns = 0;
  for (std::size_t i = 0; i < store_->dictionary_entry_count(); ++i) {
    if (store_->root(i) == u"كتب") {
      // The flag character decides which counter the increment goes to.
      ++(store_->entry_table()[i].front() == u'1' ? verbs : nouns);
    }
  }
  EXPECT_EQ(verbs, 6u);
  // The status text names the root, adds a left-to-right mark (U+200E) after it, then gives the
  // total, the verb count and the non-verb count.
  EXPECT_EQ(spaced.result.status_text,
            u"Akar ك ت ب\u200E: " + DecodeUtf8(std::to_string(verbs + nouns)) + u" mufrodat: " +
                DecodeUtf8(std::to_string(verbs)) + u" Fiil, " + DecodeUtf8(std::to_string(nouns)) +
                u" Ghair Fiil (Isim atau Haraf).");
  ASSERT_EQ(spaced.result.verb_lines.size(), 6u);
  EXPECT_EQ(spaced.result.verb_lines[0], u"menulis q. 5001  =  كَتَبَ ـُـ كِتَابَةً و كِتَابًا");
  EXPECT_EQ(spaced.result.verb_lines[5], u"meminta menulis, mendiktekan  =  اسْتَكْتَبَ اسْتِكْتَابًا");
  EXPECT_EQ(spaced.result.nonverb_lines[0], u"buku, kitab q. 5030  =  كِتَابٌ ج كُتُبٌ");
  // A root query fills both the verb and the non-verb lists, so both are shown.
  EXPECT_EQ(spaced.view, View::kBoth);
  EXPECT_FALSE(spaced.result.not_found);
  EXPECT_EQ(spaced.fiil_text.substr(0, 7), u"menulis");

  // The hyphenated spelling must give the same status as the spaced one.
  const std::u16string hyphened = session.Lookup(u"ك-ت-ب", LookupOrigin::kTyped).result.status_text;
  EXPECT_EQ(hyphened, spaced.result.status_text);
  // A third query is recorded so that Back lands on the hyphen query. The next check shows the
  // history keeps the text as it was typed.
  session.Lookup(u"كتاب", LookupOrigin::kTyped);
  // The history holds the root queries like any other, and back runs them again.
  const SessionLookup* back = session.Back();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->query, u"ك-ت-ب");
  EXPECT_EQ(back->result.status_text, spaced.result.status_text);
}

// Each line of a normal word lookup must be the DisplayLine of the entry number stored beside it,
// in the same position.
TEST_F(BuiltDictionary, EveryLineNamesItsEntry) {
  const LookupEngine engine(*store_);
  LookupRequest request;
  request.query = u"كتاب";
  const LookupResult r = engine.Terjemahkan(request);
  ASSERT_EQ(r.verb_entries.size(), r.verb_lines.size());
  ASSERT_EQ(r.nonverb_entries.size(), r.nonverb_lines.size());
  ASSERT_FALSE(r.nonverb_entries.empty());
  for (std::size_t i = 0; i < r.nonverb_entries.size(); ++i) {
    // Starts as true so that the check after the call shows DisplayLine itself set it to false.
    bool is_verb = true;
    EXPECT_EQ(
        DisplayLine(store_->entry_table()[static_cast<std::size_t>(r.nonverb_entries[i])], is_verb),
        r.nonverb_lines[i]);
    EXPECT_FALSE(is_verb);
  }
}

// The store is built from in-memory sources with no roots text. A root query is still recorded but
// finds nothing.
TEST(RootIndexTest, WithoutRootTableTheStatusSaysSo) {
  StoreSources sources;
  // A single comma-separated row with quoted fields, ending in CRLF. The abjad gives one letter
  // per line.
  const std::string text = "1,\"menulis\",\"\xdf\xf3\xca\xf3\xc8\xf3\",\"\xdf\xca\xc8\"\r\n";
  const std::string abjad = "\xdf\r\n\xed\r\n";  // KAF, YEH
  sources.dictionary_text = text;
  sources.abjad = abjad;
  Result<BuiltStore> built = BuildDictionaryStore(sources);
  ASSERT_TRUE(built.ok()) << built.error().Text();
  const LookupEngine engine(*built.value().store);
  LookupSession session(engine, nullptr);
  const SessionLookup& lookup = session.Lookup(u"ك ت ب", LookupOrigin::kTyped);
  EXPECT_EQ(lookup.result.status_text, u"Akar ك ت ب\u200E: kamus ini tidak memuat tabel akar.");
  EXPECT_EQ(lookup.result.total, 0u);
  EXPECT_TRUE(lookup.recorded);
}

}  // namespace
}  // namespace darvelo
