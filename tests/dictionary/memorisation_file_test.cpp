/*
 * Tests the memorisation list. MemorisationItem builds the text to add from the verb-pane and
 * non-verb-pane selections. AppendMemorisation and ReadMemorisation append to the list file and
 * read it back in Windows-1256. The file tests run in a temporary folder for each test and leave
 * nothing behind.
 */
#include "dictionary/memorisation_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <unistd.h>

#include "dictionary/cp1256.h"

namespace darvelo {
namespace {

// item is nullopt when there is nothing to add, otherwise the exact text that gets appended.
struct ItemCase {
  const char* name;
  std::u16string fiil;
  std::u16string isim;
  std::optional<std::u16string> item;
};

class MemorisationItemTest : public testing::TestWithParam<ItemCase> {};

TEST_P(MemorisationItemTest, BuildsTheItem) {
  EXPECT_EQ(MemorisationItem(GetParam().fiil, GetParam().isim), GetParam().item);
}

// A single CRLF is added when the text lacks one. A text already ending in CRLF comes back
// unchanged, even when it ends in two.
INSTANTIATE_TEST_SUITE_P(
    Table, MemorisationItemTest,
    testing::Values(ItemCase{"NothingSelected", u"", u"", std::nullopt},
                    ItemCase{"OneWord", u"kitab", u"", u"kitab\r\n"},
                    // Two whole lines with their break: the break is not doubled.
                    ItemCase{"TwoWholeLines", u"a  =  \u0643\r\nb  =  \u0628\r\n", u"",
                             u"a  =  \u0643\r\nb  =  \u0628\r\n"},
                    ItemCase{"OnlyOneBreakRemoved", u"a\r\n\r\n", u"", u"a\r\n\r\n"},
                    // Verb pane first, joined without a separator.
                    ItemCase{"BothPanes", u"fiil", u"isim", u"fiilisim\r\n"},
                    ItemCase{"OnlyNonVerbPane", u"", u"isim\r\n", u"isim\r\n"}),
    [](const testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.name); });

class MemorisationFileTest : public testing::Test {
 protected:
  // The folder name holds the process id and the test name, so parallel runs and different tests
  // never share a folder. Leftovers from an earlier run are removed first.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("darvelo-hafalan-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Binary mode returns the raw bytes, so CRLF and Windows-1256 bytes are compared unaltered.
  std::string Bytes() const {
    std::ifstream in(file(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::path file() const { return dir_ / kMemorisationFile; }

  std::filesystem::path dir_;
};

// A file that does not exist reads as an empty list, not as an error.
TEST_F(MemorisationFileTest, MissingFileIsAnEmptyList) {
  const Result<std::u16string> r = ReadMemorisation(file());
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value(), u"");
}

// The earlier ASCII line stays in place. Appended Arabic is stored as Windows-1256 bytes and
// decodes back to the same UTF-16 text.
TEST_F(MemorisationFileTest, AppendsInWindows1256KeepingWhatIsThere) {
  {
    std::ofstream out(file(), std::ios::binary);
    out << "lama\r\n";
  }
  ASSERT_TRUE(AppendMemorisation(file(), u"\u0643\u062a\u0628\r\n").ok());
  ASSERT_TRUE(AppendMemorisation(file(), u"buku\r\n").ok());
  EXPECT_EQ(Bytes(), "lama\r\n" + EncodeCp1256(u"\u0643\u062a\u0628") + "\r\nbuku\r\n");
  const Result<std::u16string> r = ReadMemorisation(file());
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value(), u"lama\r\n\u0643\u062a\u0628\r\nbuku\r\n");
}

// A lone LF, a lone CR and an unterminated last line each come back ending in CRLF.
TEST_F(MemorisationFileTest, ShowsEveryLineEndedByCrLf) {
  {
    std::ofstream out(file(), std::ios::binary);
    out << "a\nb\rc";  // written by another program
  }
  const Result<std::u16string> r = ReadMemorisation(file());
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value(), u"a\r\nb\r\nc\r\n");
}

// A directory standing at the file's path makes both the append and the read fail, and the read
// error must contain the file name "Hafalan.txt".
TEST_F(MemorisationFileTest, AFolderInItsPlaceIsAnError) {
  std::filesystem::create_directories(file());
  EXPECT_FALSE(AppendMemorisation(file(), u"x\r\n").ok());
  const Result<std::u16string> r = ReadMemorisation(file());
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().Text().find("Hafalan.txt"), std::string::npos);
}

}  // namespace
}  // namespace darvelo
