// The forms a student meets in a text (vowelled or not, with particles and
// pronoun endings) looked up in the built dictionary: each must show the
// entry named for it. The cases are tables in tests/data/lexicon_forms/*.tsv,
// one case a line, "#" comments allowed:
//
//   form TAB headword TAB note
//
// where headword is the first word of the entry text (vowelled, exactly as
// the lexicon writes it) of an entry the lookup must show, in either pane.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/file_io.h"
#include "dictionary/store_builder.h"
#include "dictionary/utf8.h"
#include "lookup/lookup_engine.h"
#include "tests/support/built_dictionary.h"

namespace darvelo {
namespace {

namespace fs = std::filesystem;

// A result line is "meaning  =  entry text".
constexpr std::u16string_view kSeparator = u"  =  ";

std::vector<std::u16string> SplitTabs(std::u16string_view text) {
  std::vector<std::u16string> fields(1);
  for (const char16_t c : text) {
    if (c == u'\t') {
      fields.emplace_back();
    } else {
      fields.back().push_back(c);
    }
  }
  return fields;
}

// Whether a result line shows the entry whose entry text begins with the
// word `headword`.
bool ShowsHeadword(std::u16string_view line, std::u16string_view headword) {
  const std::size_t at = line.find(kSeparator);
  if (at == std::u16string_view::npos) {
    return false;
  }
  const std::u16string_view text = line.substr(at + kSeparator.size());
  return text.substr(0, headword.size()) == headword &&
         (text.size() == headword.size() || text[headword.size()] == u' ');
}

std::string Lines(const LookupResult& result) {
  std::string text;
  for (const auto* pane : {&result.verb_lines, &result.nonverb_lines}) {
    for (const std::u16string& line : *pane) {
      text += "    " + EncodeUtf8(line) + "\n";
    }
  }
  return text.empty() ? "    (nothing found)\n" : text;
}

std::vector<fs::path> CaseFiles() {
  std::vector<fs::path> files;
  const fs::path folder = fs::path(DARVELO_TESTDATA_DIR) / "lexicon_forms";
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".tsv") {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The dictionary built from the embedded text and the side files, once.
class LexiconFormsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    files_ = std::make_unique<BuiltDictionaryFiles>(DARVELO_DICTIONARY_BIN, DARVELO_SIDE_DIR);
    ASSERT_NE(files_->store, nullptr);
    engine_ = std::make_unique<LookupEngine>(*files_->store, KeySearch::Mode::kIndexed);
  }
  static void TearDownTestSuite() {
    engine_.reset();
    files_.reset();
  }

  // Calls `row(where, fields)` for each line of a UTF-8 table that is
  // neither empty nor a "#" comment.
  template <typename Row>
  static void ForEachRow(const fs::path& file, Row row) {
    const std::u16string text = DecodeUtf8(ReadOrFail(file.string()));
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find(u'\n', start);
      if (end == std::u16string::npos) {
        end = text.size();
      }
      std::u16string line = text.substr(start, end - start);
      start = end + 1;
      ++number;
      if (!line.empty() && line.back() == u'\r') {
        line.pop_back();
      }
      if (line.empty() || line.front() == u'#') {
        continue;
      }
      row(file.string() + ":" + std::to_string(number), SplitTabs(line));
    }
  }

  // Looks `form` up; false, with the lines it shows reported, when no line
  // shows `headword`.
  static bool Shows(const std::string& where, const std::u16string& form,
                    const std::u16string& headword) {
    LookupRequest request;
    request.query = form;
    const LookupResult result = engine_->Terjemahkan(request);
    const auto shows = [&](const std::vector<std::u16string>& pane) {
      return std::any_of(pane.begin(), pane.end(),
                         [&](const std::u16string& l) { return ShowsHeadword(l, headword); });
    };
    if (shows(result.verb_lines) || shows(result.nonverb_lines)) {
      return true;
    }
    ADD_FAILURE() << where << ": " << EncodeUtf8(form) << " does not show " << EncodeUtf8(headword)
                  << "; it shows:\n"
                  << Lines(result);
    return false;
  }

  static std::unique_ptr<BuiltDictionaryFiles> files_;
  static std::unique_ptr<LookupEngine> engine_;
};

std::unique_ptr<BuiltDictionaryFiles> LexiconFormsTest::files_;
std::unique_ptr<LookupEngine> LexiconFormsTest::engine_;

TEST_F(LexiconFormsTest, EachFormShowsItsEntry) {
  const std::vector<fs::path> files = CaseFiles();
  ASSERT_FALSE(files.empty()) << "no case file in " << DARVELO_TESTDATA_DIR << "/lexicon_forms";
  int cases = 0;
  int failed = 0;
  for (const fs::path& file : files) {
    ForEachRow(file, [&](const std::string& where, const std::vector<std::u16string>& fields) {
      if (fields.size() < 2 || fields.size() > 3 || fields[0].empty() || fields[1].empty()) {
        ADD_FAILURE() << where << ": expected form TAB headword TAB note";
        ++failed;
        return;
      }
      ++cases;
      failed += Shows(where, fields[0], fields[1]) ? 0 : 1;
    });
  }
  EXPECT_GT(cases, 0);
  std::printf("lexicon forms: %d cases, %d failed\n", cases, failed);
}

// The review lists of the most frequent forms of the Quran and of modern
// text: every form reviewed as showing its sense (verdict ok or fixed) still
// shows the entry named in its expected sense ("headword = meaning"), so a
// new row that hides a frequent word is caught here.
TEST_F(LexiconFormsTest, EachReviewedFormStillShowsItsSense) {
  int reviewed = 0;
  int failed = 0;
  for (const char* list : {"quran_forms.tsv", "modern_forms.tsv"}) {
    const fs::path file = fs::path(DARVELO_LEXICON_DIR) / "review" / list;
    ForEachRow(file, [&](const std::string& where, const std::vector<std::u16string>& fields) {
      if (fields.size() != 5 || (fields[4] != u"ok" && fields[4] != u"fixed")) {
        return;  // the header line, and rows left or not reviewed yet
      }
      const std::u16string& sense = fields[3];
      const std::u16string headword = sense.substr(0, std::min(sense.find(u' '), sense.size()));
      ++reviewed;
      failed += Shows(where, fields[1], headword) ? 0 : 1;
    });
  }
  EXPECT_GT(reviewed, 7000);
  std::printf("reviewed forms: %d, %d failed\n", reviewed, failed);
}

}  // namespace
}  // namespace darvelo
