// The entries of the embedded dictionary text, decoded at build time, give
// the answers that decoding the same text at start gives: darvelo-lookup on
// the embedded text (with a trusted cache, the prebuilt entries) against
// darvelo-lookup reading the very same bytes from a file.

#include <cstdio>
#include <filesystem>
#include <fstream>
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
}

}  // namespace
}  // namespace darvelo
