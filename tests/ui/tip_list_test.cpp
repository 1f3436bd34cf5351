/*
 * Tests ParseTips, which decodes Windows-1256 bytes into one tip per line, and TipList, which
 * holds the tips with a current position that steps and wraps. TipList loads TIPOFDAY.TXT from a
 * folder, matching the name without regard to case. The last test checks the tips file the build
 * writes.
 */
#include "ui/tip_list.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/cp1256.h"

namespace darvelo {
namespace {

struct ParseCase {
  const char* name;
  const char* bytes;
  std::vector<std::u16string> tips;
};

// CR, LF and CR LF each end a line, and a final line end adds no empty tip. Empty lines in between
// are tips. Control characters other than tab become spaces.
const ParseCase kParseCases[] = {
    {"Empty", "", {}},
    {"OneLineWithoutEnd", "satu", {u"satu"}},
    {"CrLfEnds", "satu\r\ndua\r\n", {u"satu", u"dua"}},
    {"CrAloneEnds", "satu\rdua", {u"satu", u"dua"}},
    {"LfAloneEnds", "satu\ndua\n", {u"satu", u"dua"}},
    {"EmptyLineIsATip", "satu\r\n\r\ndua", {u"satu", u"", u"dua"}},
    {"OnlyALineEnd", "\r\n", {u""}},
    {"ControlCharactersBecomeSpaces",
     "a\x01"
     "b\tc",
     {u"a b\tc"}},
};

TEST(ParseTipsTest, CaseTable) {
  for (const ParseCase& c : kParseCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseTips(c.bytes), c.tips);
  }
}

TEST(ParseTipsTest, DecodesWindows1256) {
  const std::string bytes = EncodeCp1256(u"Ketik بيت lalu Enter\r\n");
  EXPECT_EQ(ParseTips(bytes), std::vector<std::u16string>{u"Ketik بيت lalu Enter"});
}

TEST(ParseTipsTest, CutsAHugeTip) {
  // A tip longer than kMaxTipLength is cut to that length and "..." is appended. The next line is
  // still read.
  const std::string huge(200000, 'x');
  const std::vector<std::u16string> tips = ParseTips(huge + "\r\nkecil");
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_EQ(tips[0].size(), kMaxTipLength + 3);
  EXPECT_EQ(tips[0].substr(kMaxTipLength), u"...");
  EXPECT_EQ(tips[1], u"kecil");
}

TEST(TipListTest, StepsInFileOrderAndWraps) {
  TipList list;
  // Before SetTips the position is 0 and there is no current tip. With three tips, five steps read
  // 1, 2, 3, 1, 2.
  EXPECT_EQ(list.current_tip(), 0);
  EXPECT_EQ(list.Current(), nullptr);
  list.SetTips({u"1", u"2", u"3"});
  std::u16string seen;
  for (int i = 0; i < 5; ++i) {
    seen += *list.Current();
    list.NextTip();
  }
  EXPECT_EQ(seen, u"12312");
}

TEST(TipListTest, EmptyListHasNoCurrentTip) {
  TipList list;
  // An empty list sets the position to 1. NextTip leaves it at 1, and there is still no current
  // tip.
  list.SetTips({});
  EXPECT_EQ(list.current_tip(), 1);
  EXPECT_EQ(list.Current(), nullptr);
  list.NextTip();
  EXPECT_EQ(list.current_tip(), 1);
}

class TipFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name uses the run's seed and the test's name, so runs do not collide. Anything
    // left over is removed first.
    folder_ = std::filesystem::temp_directory_path() /
              ("darvelo-tips-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(TipFileTest, MissingFileIsNotLoaded) {
  TipList list;
  std::string error;
  // A missing file fails without an error text, and so does an empty folder path.
  EXPECT_FALSE(list.LoadTips(folder_, &error));
  EXPECT_TRUE(error.empty());
  EXPECT_FALSE(list.LoadTips({}, &error));
}

TEST_F(TipFileTest, NameMatchesWithoutRegardToCase) {
  std::ofstream(folder_ / "TipOfDay.txt", std::ios::binary) << "pertama\r\nkedua\r\n";
  TipList list;
  ASSERT_TRUE(list.LoadTips(folder_));
  EXPECT_EQ(list.tips().size(), 2u);
  EXPECT_EQ(*list.Current(), u"pertama");
}

TEST_F(TipFileTest, UnreadableFileNamesTheReason) {
  // A folder with the file's name makes reading fail, and the error text names the file.
  std::filesystem::create_directories(folder_ / "TIPOFDAY.TXT");  // a folder, not a file
  TipList list;
  std::string error;
  EXPECT_FALSE(list.LoadTips(folder_, &error));
  EXPECT_NE(error.find("TIPOFDAY.TXT"), std::string::npos) << error;
}

// The file the build writes beside the program: Windows-1256 with CR LF,
// one useful tip a line.
TEST(BuiltTipsFileTest, HoldsManyTipsWithCrLf) {
  // DARVELO_BIN_DIR is the build's output folder, where the tips file is written.
  const std::filesystem::path file = std::filesystem::path(DARVELO_BIN_DIR) / "TIPOFDAY.TXT";
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t lf = 0;
  std::size_t crlf = 0;
  // Counts every LF and those with a CR just before them. Equal counts mean every line ends in CR
  // LF.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ++lf;
      crlf += i > 0 && bytes[i - 1] == '\r' ? 1 : 0;
    }
  }
  EXPECT_EQ(lf, crlf);
  const std::vector<std::u16string> tips = ParseTips(bytes);
  EXPECT_GE(tips.size(), 60u);
  // Each tip must be longer than 20 characters and shorter than kMaxTipLength, so none is cut.
  for (const std::u16string& tip : tips) {
    EXPECT_GT(tip.size(), 20u);
    EXPECT_LT(tip.size(), kMaxTipLength);
  }
}

}  // namespace
}  // namespace darvelo
