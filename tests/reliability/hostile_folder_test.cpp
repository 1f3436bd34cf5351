// A program folder where someone planted links, pipes or directories under
// the names of the files we write, and standard input that never ends its
// line: nothing is written through a link, nothing hangs, every failure is
// said.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dictionary/cp1256.h"
#include "dictionary/file_io.h"
#include "tests/reliability/child_process.h"
#include "tests/support/store_fixture.h"

namespace darvelo {
namespace {

namespace fs = std::filesystem;

constexpr char kNotFoundLog[] = "kosakata belum terdata.txt";
// Not a key: the lookup logs it.
constexpr char kUnknownWord[] = "زززز";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class HostileFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "darvelo-hostile-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    home_ = root_ / "home";
    fs::create_directories(home_);
    WriteAll(home_ / "syad.txt", EncodeCp1256(u"\"قلت\",\"قال\"\r\n"));
    WriteAll(home_ / "Dict.txt", EncodeCp1256(u"\u060C\r\n"));
    WriteAll(home_ / "Abjad.txt", EncodeCp1256(DefaultAbjad()));
    WriteAll(root_ / "dictionary.txt",
             EncodeCp1256(Row(1, u"menulis", u"كَتَبَ", u"كتب") + Row(0, u"buku", u"كِتَابٌ", u"كتاب")));
    WriteAll(root_ / "outside.txt", "keep\n");
  }
  void TearDown() override { fs::remove_all(root_); }

  LookupRun Run(std::vector<std::string> queries) const {
    LookupRun run;
    run.args = {"--home", home_.string(), "--dictionary", (root_ / "dictionary.txt").string(),
                "--json"};
    run.args.insert(run.args.end(), queries.begin(), queries.end());
    run.env = {"XDG_CONFIG_HOME=" + (root_ / "config").string(), "DARVELO_HOME="};
    return run;
  }

  fs::path root_, home_;
};

TEST_F(HostileFolderTest, NotFoundLogIsNeverWrittenThroughALink) {
  struct Plant {
    const char* name;
    void (*make)(const fs::path& log, const fs::path& root);
    const char* message;
  };
  const Plant plants[] = {
      {"LinkToAFile",
       [](const fs::path& log, const fs::path& root) {
         fs::create_symlink(root / "outside.txt", log);
       },
       "is a symbolic link"},
      {"DanglingLink",
       [](const fs::path& log, const fs::path& root) {
         fs::create_symlink(root / "planted.txt", log);
       },
       "is a symbolic link"},
      {"Fifo", [](const fs::path& log, const fs::path&) { ::mkfifo(log.c_str(), 0644); },
       "not a regular file"},
      {"Directory", [](const fs::path& log, const fs::path&) { fs::create_directory(log); },
       "cannot open for appending"},
  };
  for (const Plant& plant : plants) {
    SCOPED_TRACE(plant.name);
    const fs::path log = home_ / kNotFoundLog;
    fs::remove_all(log);
    plant.make(log, root_);
    const ChildEnd end = RunLookup(Run({kUnknownWord}), root_);
    ASSERT_TRUE(end.exited) << end.Describe();
    EXPECT_EQ(end.code, 0) << end.err;
    EXPECT_NE(end.out.find("\"logged\":\"زززز\""), std::string::npos) << end.out;
    EXPECT_EQ(ReadAll(root_ / "outside.txt"), "keep\n");
    EXPECT_FALSE(fs::exists(root_ / "planted.txt"));
    // The record is lost, and said so.
    EXPECT_EQ(AppendToFile(log, "x\r\n").error().Text().substr(0, std::string(kNotFoundLog).size()),
              kNotFoundLog);
    EXPECT_NE(AppendToFile(log, "x\r\n").error().message.find(plant.message), std::string::npos)
        << AppendToFile(log, "x\r\n").error().Text();
  }
  // A regular file still takes the record.
  fs::remove_all(home_ / kNotFoundLog);
  ASSERT_EQ(RunLookup(Run({kUnknownWord}), root_).code, 0);
  EXPECT_EQ(ReadAll(home_ / kNotFoundLog), EncodeCp1256(u"زززز\r\n"));
}

// Whole files go through a temporary file and a rename, which replaces a
// link under the name by a regular file and leaves the link's target alone.
TEST_F(HostileFolderTest, WholeFileWritesReplaceALinkItself) {
  fs::create_symlink(root_ / "outside.txt", home_ / "Index.txt");
  fs::create_symlink(root_ / "outside.txt", home_ / "Inex.txt");
  const ChildEnd end = RunLookup(Run({"كتاب"}), root_);
  ASSERT_TRUE(end.exited) << end.Describe();
  ASSERT_EQ(end.code, 0) << end.err;
  EXPECT_NE(end.out.find("\"found\":true"), std::string::npos) << end.out;
  EXPECT_EQ(ReadAll(root_ / "outside.txt"), "keep\n");
  for (const char* name : {"Index.txt", "Inex.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(home_ / name)));
    EXPECT_NE(ReadAll(home_ / name), "keep\n");
  }
}

// An empty settings lock left by a crash while the settings were written
// does not hold a start (darvelo-lookup leaves the user's settings alone;
// the window's store takes such a lock over at once, see its own test).
TEST_F(HostileFolderTest, LeftOverSettingsLockDoesNotHoldTheStart) {
  fs::create_directories(root_ / "config" / "Darvelo");
  WriteAll(root_ / "config" / "Darvelo" / "frmMain.ini.lock", "");
  const pid_t pid = StartLookup(Run({"كتاب"}), root_ / "out.txt", root_ / "err.txt");
  // Far below the 30 s the lock would cost: a hang guard, not a timing.
  const ChildEnd end = WaitForChild(pid, 10, root_ / "out.txt", root_ / "err.txt");
  ASSERT_TRUE(end.exited) << end.Describe();
  EXPECT_EQ(end.code, 0) << end.err;
  EXPECT_NE(end.out.find("\"found\":true"), std::string::npos) << end.out;
}

// A query line of standard input longer than the limit is answered with an
// error and skipped as it streams by; the lines around it are answered.
TEST_F(HostileFolderTest, OverlongInputLineIsRefusedAndSkipped) {
  const fs::path input = root_ / "input.txt";
  {
    std::ofstream out(input, std::ios::binary);
    out << "كتاب\n";
    const std::string dots(1 << 16, '.');
    for (int i = 0; i < 48; ++i) {  // 3 MiB without a line end
      out << dots;
    }
    out << "\nكتب\n";
  }
  ASSERT_EQ(RunLookup(Run({"كتب"}), root_).code, 0);  // builds the cache
  LookupRun run = Run({});
  run.input = input;
  const ChildEnd end = RunLookup(run, root_);
  ASSERT_TRUE(end.exited) << end.Describe();
  EXPECT_EQ(end.code, 2);
  EXPECT_EQ(end.err,
            "darvelo-lookup: standard input:2: query longer than 1048576 bytes, skipped\n");
  const auto first_end = end.out.find('\n');
  ASSERT_NE(first_end, std::string::npos);
  const std::string second =
      end.out.substr(first_end + 1, end.out.find('\n', first_end + 1) - first_end - 1);
  EXPECT_EQ(second, "{\"error\":\"standard input:2: query longer than 1048576 bytes, skipped\"}");
  EXPECT_NE(end.out.find("\"query\":\"كتب\""), std::string::npos) << end.out.substr(0, 400);
}

}  // namespace
}  // namespace darvelo
