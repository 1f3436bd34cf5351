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
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/file_io.h"
#include "dictionary/store_builder.h"
#include "dictionary/utf8.h"
#include "lookup/lookup_engine.h"

namespace darvelo {
namespace {

namespace fs = std::filesystem;

// A result line is "meaning  =  entry text".
constexpr std::u16string_view kSeparator = u"  =  ";

std::string ReadOrFail(const std::string& path) {
  Result<std::string> bytes = ReadFileBytes(path);
  if (!bytes.ok()) {
    ADD_FAILURE() << bytes.error().Text();
    return {};
  }
  return bytes.value();
}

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

TEST(LexiconFormsTest, EachFormShowsItsEntry) {
  StoreSources sources;
  const std::string side = DARVELO_SIDE_DIR;
  const std::string dictionary = ReadOrFail(DARVELO_DICTIONARY_BIN);
  const std::string syad = ReadOrFail(side + "/syad.txt");
  const std::string dict = ReadOrFail(side + "/Dict.txt");
  const std::string abjad = ReadOrFail(side + "/Abjad.txt");
  sources.dictionary_text = dictionary;
  sources.syad = syad;
  sources.dict = dict;
  sources.abjad = abjad;
  Result<BuiltStore> built = BuildDictionaryStore(sources);
  ASSERT_TRUE(built.ok()) << built.error().Text();
  const LookupEngine engine(*built.value().store, KeySearch::Mode::kIndexed);

  const std::vector<fs::path> files = CaseFiles();
  ASSERT_FALSE(files.empty()) << "no case file in " << DARVELO_TESTDATA_DIR << "/lexicon_forms";
  int cases = 0;
  int failed = 0;
  for (const fs::path& file : files) {
    const std::string bytes = ReadOrFail(file.string());
    const std::u16string text = DecodeUtf8(bytes);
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
      const std::string where = file.string() + ":" + std::to_string(number);
      const std::vector<std::u16string> fields = SplitTabs(line);
      if (fields.size() < 2 || fields.size() > 3 || fields[0].empty() || fields[1].empty()) {
        ADD_FAILURE() << where << ": expected form TAB headword TAB note";
        ++failed;
        continue;
      }
      ++cases;
      LookupRequest request;
      request.query = fields[0];
      const LookupResult result = engine.Terjemahkan(request);
      const auto shows = [&](const std::vector<std::u16string>& pane) {
        return std::any_of(pane.begin(), pane.end(),
                           [&](const std::u16string& l) { return ShowsHeadword(l, fields[1]); });
      };
      if (!shows(result.verb_lines) && !shows(result.nonverb_lines)) {
        ADD_FAILURE() << where << ": " << EncodeUtf8(fields[0]) << " does not show "
                      << EncodeUtf8(fields[1]) << "; it shows:\n"
                      << Lines(result);
        ++failed;
      }
    }
  }
  EXPECT_GT(cases, 0);
  std::printf("lexicon forms: %d cases, %d failed\n", cases, failed);
}

}  // namespace
}  // namespace darvelo
