// Program folders that share one user's settings: darvelo-lookup on one
// folder with another dictionary leaves the other folder's cache in use, and
// leaves the user's settings untouched.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "dictionary/cp1256.h"
#include "tests/reliability/child_process.h"
#include "tests/support/store_fixture.h"

namespace darvelo {
namespace {

namespace fs = std::filesystem;

// Reads the file as raw bytes; a file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Each test gets a fresh temporary root with program folders a and b, their dictionaries a.txt and
// b.txt, and one shared settings folder.
class SharedSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "darvelo-shared-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // Both folders get the same support files, so the runs differ only in folder and dictionary.
    for (const char* folder : {"a", "b"}) {
      fs::create_directories(root_ / folder);
      WriteAll(root_ / folder / "syad.txt", EncodeCp1256(u"\"قلت\",\"قال\"\r\n"));
      WriteAll(root_ / folder / "Dict.txt", EncodeCp1256(u"\u060C\r\n"));
      WriteAll(root_ / folder / "Abjad.txt", EncodeCp1256(DefaultAbjad()));
    }
    WriteAll(root_ / "a.txt", EncodeCp1256(Row(0, u"buku", u"كِتَابٌ", u"كتاب")));
    WriteAll(root_ / "b.txt",
             EncodeCp1256(Row(0, u"pena", u"قَلَمٌ", u"قلم") + Row(1, u"menulis", u"كَتَبَ", u"كتب")));
    fs::create_directories(root_ / "config" / "Darvelo");
    // Known contents, compared byte for byte at the end of the test.
    WriteAll(root_ / "config" / "Darvelo" / "frmMain.ini", "[Size]\nSize=12345\n");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Runs darvelo-lookup with --stats on one folder and dictionary; XDG_CONFIG_HOME sends every run
  // to the same config folder under the root, and DARVELO_HOME is set empty.
  ChildEnd Stats(const char* folder, const char* dictionary) const {
    LookupRun run;
    run.args = {"--home", (root_ / folder).string(), "--dictionary", (root_ / dictionary).string(),
                "--stats"};
    run.env = {"XDG_CONFIG_HOME=" + (root_ / "config").string(), "DARVELO_HOME="};
    return RunLookup(run, root_);
  }

  fs::path root_;
};

// The order matters: the first run on a builds its cache, the run on b with another dictionary
// comes between, and the second run on a must print nothing on standard error and give the same
// statistics as the first.
TEST_F(SharedSettingsTest, LookupOnAnotherFolderKeepsThisFolderCache) {
  const ChildEnd first = Stats("a", "a.txt");
  ASSERT_EQ(first.code, 0) << first.err;
  EXPECT_NE(first.err.find("built the index cache"), std::string::npos) << first.err;
  const ChildEnd other = Stats("b", "b.txt");
  ASSERT_EQ(other.code, 0) << other.err;
  const ChildEnd again = Stats("a", "a.txt");
  ASSERT_EQ(again.code, 0) << again.err;
  EXPECT_EQ(again.err, "");  // the cache of folder a was used as it is
  EXPECT_EQ(again.out, first.out);
  // The user's settings were not touched.
  EXPECT_EQ(ReadAll(root_ / "config" / "Darvelo" / "frmMain.ini"), "[Size]\nSize=12345\n");
}

}  // namespace
}  // namespace darvelo
