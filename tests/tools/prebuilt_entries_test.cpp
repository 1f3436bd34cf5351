// The entries of the embedded dictionary text, decoded at build time, give
// the answers that decoding the same text at start gives: darvelo-lookup on
// the embedded text (with a trusted cache, the prebuilt entries) against
// darvelo-lookup reading the very same bytes from a file.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace darvelo {
namespace {

namespace fs = std::filesystem;

// `json` without its "root" fields: the root table goes with the embedded
// text only, so a text read from a file has none.
std::string WithoutRoots(std::string json) {
  const std::string field = ",\"root\":[";
  for (std::size_t at = json.find(field); at != std::string::npos; at = json.find(field, at)) {
    json.erase(at, json.find(']', at) + 1 - at);
  }
  return json;
}

class PrebuiltEntriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "darvelo-prebuilt-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    const fs::path side = fs::path(DARVELO_LOOKUP_EXE).parent_path();
    for (const char* folder : {"embedded", "file"}) {
      fs::create_directories(root_ / folder);
      for (const char* name : {"syad.txt", "Dict.txt", "Abjad.txt"}) {
        fs::copy(side / name, root_ / folder / name);
      }
    }
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Run(const std::string& folder, const std::string& extra) const {
    const fs::path queries = root_ / "queries.txt";
    std::ofstream out(queries, std::ios::binary);
    for (char c = 'a'; c <= 'z'; ++c) {
      out << c << "*\n";  // Indonesian patterns: up to 500 entries each
    }
    out << "كتاب\nوالكتاب\nيكتبون\nمدرسة\nعلم\nقال\n";
    out.close();
    const std::string command = "XDG_CONFIG_HOME='" + (root_ / "config").string() + "' '" +
                                DARVELO_LOOKUP_EXE + "' --json --home '" +
                                (root_ / folder).string() + "' " + extra + " < '" +
                                queries.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string result;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
      result.append(buffer, n);
    }
    ::pclose(pipe);
    return result;
  }

  fs::path root_;
};

TEST_F(PrebuiltEntriesTest, AnswersEqualThoseOfTheDecodedText) {
  const std::string file = "--dictionary '" + std::string(DARVELO_DICTIONARY_BIN) + "'";
  Run("embedded", "");  // builds the cache; the next run trusts it
  Run("file", file);
  const std::string embedded = Run("embedded", "");
  const std::string decoded = Run("file", file);
  EXPECT_GT(embedded.size(), 100000u);
  EXPECT_EQ(WithoutRoots(embedded), WithoutRoots(decoded));
  EXPECT_NE(embedded.find("\"root\":[\"ك ت ب\""), std::string::npos);
  EXPECT_EQ(decoded.find("\"root\":[\""), std::string::npos);
  EXPECT_EQ(Run("embedded", "--stats --json"), Run("file", file + " --stats --json"));
  // The LetterIndex that came with the prebuilt keys is the one computed.
  const auto read = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string letter_index = read(root_ / "embedded" / "Index.txt");
  EXPECT_GT(letter_index.size(), 28u * 4);
  EXPECT_EQ(letter_index, read(root_ / "file" / "Index.txt"));
}

// A trusted cache whose bytes are those built with the program is served
// from the program's own keys. One changed behind the program's back (same
// length, one key letter different, its record left as it was) must not
// be: it is found out, rebuilt whole, and the answers stay those of the
// true index.
TEST_F(PrebuiltEntriesTest, ACacheChangedBehindItsRecordIsRebuilt) {
  Run("embedded", "");  // builds the cache
  const std::string answers = Run("embedded", "");
  const fs::path cache = root_ / "embedded" / "Inex.txt";
  std::string bytes;
  {
    std::ifstream in(cache, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The first letter of a key in the middle of the file: the record of كتاب
  // would now hold another word.
  const std::size_t at = bytes.find('"', bytes.size() / 2);
  ASSERT_NE(at, std::string::npos);
  std::string changed = bytes;
  changed[at + 1] = static_cast<char>(changed[at + 1] == '\xC8' ? '\xCA' : '\xC8');
  std::ofstream(cache, std::ios::binary | std::ios::trunc) << changed;

  EXPECT_EQ(Run("embedded", ""), answers);
  std::ifstream in(cache, std::ios::binary);
  const std::string rebuilt((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(rebuilt == bytes) << "the cache was not rebuilt";
}

}  // namespace
}  // namespace darvelo
