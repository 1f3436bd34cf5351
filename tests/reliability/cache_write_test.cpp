// Files written whole go through a temporary file and a rename; appends
// are one write per record; a cache build killed at any moment, or two
// darvelo-lookup processes on one folder at once, leave a folder whose next
// start loads correctly.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dictionary/cp1256.h"
#include "dictionary/dictionary_loader.h"
#include "dictionary/file_io.h"
#include "dictionary/memory_settings_store.h"
#include "dictionary/utf8.h"
#include "tests/reliability/child_process.h"
#include "tests/support/store_fixture.h"

namespace darvelo {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

ino_t Inode(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The key of row n: a distinct word of three to five letters.
std::u16string KeyOf(int n) {
  static constexpr std::u16string_view kLetters = u"ابتثجحخدذرزسشصضطظعغفقكلمنهوي";
  std::u16string key(1, kLetters[static_cast<std::size_t>(n % 28)]);
  for (int rest = n / 28 + 28 * 28; rest > 0; rest /= 28) {
    key.push_back(kLetters[static_cast<std::size_t>(rest % 28)]);
  }
  return key;
}

constexpr int kLargeRows = 100000;

// A dictionary large enough that building its index takes a while.
std::string LargeDictionary() {
  std::u16string rows;
  for (int n = 0; n < kLargeRows; ++n) {
    const std::string meaning = "kata " + std::to_string(n);
    rows += Row(n % 2, std::u16string(meaning.begin(), meaning.end()), KeyOf(n), KeyOf(n));
  }
  return EncodeCp1256(rows);
}

class ProgramFolderWritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "darvelo-writes-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    home_ = root_ / "home";
    fs::create_directories(home_);
    WriteAll(home_ / "syad.txt", EncodeCp1256(u"\"قلت\",\"قال\"\r\n"));
    WriteAll(home_ / "Dict.txt", EncodeCp1256(u"\u060C\r\n"));
    WriteAll(home_ / "Abjad.txt", EncodeCp1256(DefaultAbjad()));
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

  // The JSON line darvelo-lookup gives for the key of row n of the large
  // dictionary.
  static std::string FoundLine(int n) {
    const std::string key = EncodeUtf8(KeyOf(n));
    const std::string line = "kata " + std::to_string(n) + "  =  " + key;
    const std::string lines = "[\"" + line + "\"]";
    return "\"word\":\"" + key +
           "\",\"found\":true,\"attempt\":1,\"verbs\":" + (n % 2 ? lines : "[]") +
           ",\"nonverbs\":" + (n % 2 ? "[]" : lines);
  }

  // Runs darvelo-lookup on three keys and expects each to be found.
  void ExpectCorrectLookups(const ChildEnd& end) const {
    ASSERT_TRUE(end.exited) << end.Describe();
    ASSERT_EQ(end.code, 0) << end.err;
    for (const int n : {0, 54321, kLargeRows - 1}) {
      EXPECT_NE(end.out.find(FoundLine(n)), std::string::npos) << n << ": " << end.out;
    }
  }

  std::vector<std::string> Queries() const {
    return {EncodeUtf8(KeyOf(0)), EncodeUtf8(KeyOf(54321)), EncodeUtf8(KeyOf(kLargeRows - 1))};
  }

  fs::path root_, home_;
};

TEST_F(ProgramFolderWritesTest, WholeFilesAreReplacedByRename) {
  const std::string dictionary = EncodeCp1256(Row(0, u"buku", u"كِتَابٌ", u"كتاب"));
  LoadRequest request;
  request.home = home_;
  request.dictionary_text = dictionary;
  MemorySettingsStore settings;
  ASSERT_TRUE(LoadDictionary(request, settings).ok());
  const std::string cache = ReadAll(home_ / "Inex.txt");
  const std::string letters = ReadAll(home_ / "Index.txt");

  // Damage both in place and keep them open, as a reader would.
  WriteAll(home_ / "Inex.txt", "\"damaged\",0\r\n");
  WriteAll(home_ / "Index.txt", "old letters");
  std::ifstream old_cache(home_ / "Inex.txt", std::ios::binary);
  std::ifstream old_letters(home_ / "Index.txt", std::ios::binary);
  const ino_t cache_inode = Inode(home_ / "Inex.txt");
  const ino_t letters_inode = Inode(home_ / "Index.txt");

  Result<LoadOutcome> again = LoadDictionary(request, settings);
  ASSERT_TRUE(again.ok());
  EXPECT_TRUE(again.value().index_built);
  // New files took the names; the old ones were not rewritten in place.
  EXPECT_NE(Inode(home_ / "Inex.txt"), cache_inode);
  EXPECT_NE(Inode(home_ / "Index.txt"), letters_inode);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old_cache), {}), "\"damaged\",0\r\n");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old_letters), {}), "old letters");
  EXPECT_EQ(ReadAll(home_ / "Inex.txt"), cache);
  EXPECT_EQ(ReadAll(home_ / "Index.txt"), letters);
  for (const auto& entry : fs::directory_iterator(home_)) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
  }
}

TEST_F(ProgramFolderWritesTest, FailedWholeWriteLeavesTheFileAlone) {
  WriteAll(home_ / "Index.txt", "old");
  fs::create_directory(home_ / "Index.txt.d");
  // The folder of the target is missing: nothing may be created or lost.
  EXPECT_FALSE(WriteFileAtomically(home_ / "missing" / "Index.txt", "new").ok());
  EXPECT_EQ(ReadAll(home_ / "Index.txt"), "old");
  // The target is a directory: the rename fails and the temporary goes.
  EXPECT_FALSE(WriteFileAtomically(home_ / "Index.txt.d", "new").ok());
  EXPECT_TRUE(fs::is_directory(home_ / "Index.txt.d"));
  for (const auto& entry : fs::directory_iterator(home_)) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
  }
}

// Eight processes append 300 records each to one log at once: every record
// arrives whole, none is torn by another.
TEST_F(ProgramFolderWritesTest, AppendsAreOneWritePerRecord) {
  const fs::path log = home_ / "kosakata belum terdata.txt";
  constexpr int kWriters = 8;
  constexpr int kRecords = 300;
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      const std::string record = std::string(500, static_cast<char>('a' + w)) + "\r\n";
      for (int r = 0; r < kRecords; ++r) {
        if (!AppendToFile(log, record).ok()) {
          ::_exit(1);
        }
      }
      ::_exit(0);
    }
    writers.push_back(pid);
  }
  for (const pid_t pid : writers) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string text = ReadAll(log);
  ASSERT_EQ(text.size(), static_cast<std::size_t>(kWriters * kRecords * 502));
  for (std::size_t at = 0; at < text.size(); at += 502) {
    const std::string record = text.substr(at, 502);
    ASSERT_EQ(record, std::string(500, record[0]) + "\r\n") << "record at byte " << at;
  }
}

// darvelo-lookup killed at different moments of its first start, which
// builds the cache of a large dictionary: the next start loads correctly,
// and an Inex.txt that is there is always the whole cache.
TEST_F(ProgramFolderWritesTest, KilledCacheBuildNeverLeavesAPartialCache) {
  WriteAll(root_ / "dictionary.txt", LargeDictionary());
  const ChildEnd healthy = RunLookup(Run(Queries()), root_);
  ExpectCorrectLookups(healthy);
  const std::string whole_cache = ReadAll(home_ / "Inex.txt");
  ASSERT_GT(whole_cache.size(), 1000000u);

  for (const int delay_ms : {0, 2, 5, 10, 20, 40, 60, 80, 120, 160, 240, 320}) {
    SCOPED_TRACE("killed after " + std::to_string(delay_ms) + " ms");
    fs::remove(home_ / "Inex.txt");
    const pid_t pid = StartLookup(Run(Queries()), root_ / "out.txt", root_ / "err.txt");
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    ::kill(pid, SIGKILL);
    WaitForChild(pid, 60);
    if (fs::exists(home_ / "Inex.txt")) {
      EXPECT_EQ(ReadAll(home_ / "Inex.txt"), whole_cache);
    }
    ExpectCorrectLookups(RunLookup(Run(Queries()), root_));
    EXPECT_EQ(ReadAll(home_ / "Inex.txt"), whole_cache);
  }
}

// Two processes start on one folder at once, one or both of them building
// the cache; both answer correctly and the cache they leave is whole.
TEST_F(ProgramFolderWritesTest, TwoProcessesAtOnceBothAnswerCorrectly) {
  WriteAll(root_ / "dictionary.txt", LargeDictionary());
  ExpectCorrectLookups(RunLookup(Run(Queries()), root_));
  const std::string whole_cache = ReadAll(home_ / "Inex.txt");

  for (const int stagger_ms : {0, 0, 10, 30, 60}) {
    SCOPED_TRACE("second started " + std::to_string(stagger_ms) + " ms after the first");
    fs::remove(home_ / "Inex.txt");
    const pid_t first = StartLookup(Run(Queries()), root_ / "out1.txt", root_ / "err1.txt");
    std::this_thread::sleep_for(std::chrono::milliseconds(stagger_ms));
    const pid_t second = StartLookup(Run(Queries()), root_ / "out2.txt", root_ / "err2.txt");
    ExpectCorrectLookups(WaitForChild(first, 60, root_ / "out1.txt", root_ / "err1.txt"));
    ExpectCorrectLookups(WaitForChild(second, 60, root_ / "out2.txt", root_ / "err2.txt"));
    EXPECT_EQ(ReadAll(home_ / "Inex.txt"), whole_cache);
    const ChildEnd next = RunLookup(Run(Queries()), root_);
    ExpectCorrectLookups(next);
    EXPECT_EQ(next.err, "");  // the cache is used as it stands
  }
}

// A file-size limit below the size of the cache: the cache is not written
// (said, naming it), no temporary file stays, and the lookups are answered
// from the index in memory. Each later start does the same.
TEST_F(ProgramFolderWritesTest, FileSizeLimitLeavesTheCacheUnwritten) {
  WriteAll(root_ / "dictionary.txt", LargeDictionary());
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start + 1));
    LookupRun run = Run(Queries());
    run.file_size_limit = 100 * 1024;
    const ChildEnd end = RunLookup(run, root_);
    ExpectCorrectLookups(end);
    EXPECT_NE(end.err.find("the index cache could not be written (Inex.txt: cannot write: File "
                           "too large); looking up from memory"),
              std::string::npos)
        << end.err;
    EXPECT_FALSE(fs::exists(home_ / "Inex.txt"));
    for (const auto& entry : fs::directory_iterator(home_)) {
      EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
  }
}

}  // namespace
}  // namespace darvelo
