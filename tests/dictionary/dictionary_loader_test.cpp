#include "dictionary/dictionary_loader.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "dictionary/cp1256.h"
#include "dictionary/file_io.h"
#include "dictionary/index_cache.h"
#include "dictionary/memory_settings_store.h"
#include "tests/support/store_fixture.h"

namespace darvelo {
namespace {

namespace fs = std::filesystem;

// A program folder in a fresh temporary directory with valid side files.
class ProgramFolderTest : public ::testing::Test {
 public:  // the case tables change the folder through these
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "darvelo-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
    Write("syad.txt", EncodeCp1256(u"\"قلت\",\"قال\"\r\n"));
    Write("Dict.txt", EncodeCp1256(u"\u060C\r\n"));
    Write("Abjad.txt", EncodeCp1256(DefaultAbjad()));
    dictionary_ =
        EncodeCp1256(Row(1, u"kembali", u"آبَ", u"اب") + Row(0, u"buku", u"كِتَابٌ", u"كتاب")) +
        std::string(3, '\0');
  }
  void TearDown() override { fs::remove_all(home_); }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(home_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) {
    Result<std::string> r = ReadFileBytes(home_ / name);
    return r.ok() ? r.value() : "<" + r.error().message + ">";
  }

  Result<LoadOutcome> Load() {
    LoadRequest request;
    request.home = home_;
    request.dictionary_text = dictionary_;
    return LoadDictionary(request, settings_);
  }

  fs::path home_;
  std::string dictionary_;
  MemorySettingsStore settings_;
};

TEST_F(ProgramFolderTest, FirstStartBuildsCacheSecondLoadsIt) {
  Result<LoadOutcome> first = Load();
  ASSERT_TRUE(first.ok()) << first.error().Text();
  EXPECT_TRUE(first.value().index_built);
  EXPECT_TRUE(fs::exists(home_ / "Inex.txt"));
  EXPECT_EQ(Read("Inex.txt"), EncodeCp1256(u"\"اب\",0\r\n\"كتاب\",1\r\n"));
  EXPECT_EQ(Read("Index.txt"), EncodeCp1256(u"ا\t0\r\nك\t1\r\n"));
  const std::string size = std::to_string(dictionary_.size());
  EXPECT_EQ(settings_.Get("frmMain", "Size", "Size", u"?"),
            std::u16string(size.begin(), size.end()));
  const std::optional<CacheFingerprints> recorded = ReadCacheFingerprints(home_);
  ASSERT_TRUE(recorded.has_value());
  EXPECT_EQ(recorded->dictionary, ContentFingerprint(dictionary_));
  EXPECT_EQ(recorded->tambahan, "absent");
  EXPECT_EQ(recorded->cache, ContentFingerprint(Read("Inex.txt")));

  Result<LoadOutcome> second = Load();
  ASSERT_TRUE(second.ok());
  EXPECT_FALSE(second.value().index_built);
  EXPECT_EQ(second.value().store->key_index().size(), 3u);
}

TEST_F(ProgramFolderTest, CacheLifeCycle) {
  const struct {
    const char* name;
    void (*change)(ProgramFolderTest&);
    bool rebuilt;
  } cases[] = {
      {"Unchanged", [](ProgramFolderTest&) {}, false},
      {"CacheDeletedByHand", [](ProgramFolderTest& t) { fs::remove(t.home_ / "Inex.txt"); }, true},
      {"LengthChanged",
       [](ProgramFolderTest& t) {
         t.dictionary_.insert(0, EncodeCp1256(Row(0, u"x", u"y", u"اب")));
       },
       true},
      {"SameLengthNewContent", [](ProgramFolderTest& t) { t.dictionary_[3] = 'K'; }, true},
      {"CacheDamaged", [](ProgramFolderTest& t) { t.Write("Inex.txt", "\"x\",99\r\n"); }, true},
      {"TambahanAdded",
       [](ProgramFolderTest& t) {
         t.Write("tambahan.txt", EncodeCp1256(Row(0, u"tambah", u"زِيَادَةٌ", u"زيادة")));
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Load().ok());  // a valid cache first
    c.change(*this);
    Result<LoadOutcome> r = Load();
    ASSERT_TRUE(r.ok()) << r.error().Text();
    EXPECT_EQ(r.value().index_built, c.rebuilt);
    // Whatever happened, the next start loads a cache that fits.
    Result<LoadOutcome> next = Load();
    ASSERT_TRUE(next.ok());
    EXPECT_FALSE(next.value().index_built);
    EXPECT_EQ(next.value().store->key_index().size(), r.value().store->key_index().size());
  }
}

TEST_F(ProgramFolderTest, TambahanRemovedRebuilds) {
  Write("tambahan.txt", EncodeCp1256(Row(0, u"tambah", u"زِيَادَةٌ", u"زيادة")));
  ASSERT_TRUE(Load().ok());
  fs::remove(home_ / "tambahan.txt");
  Result<LoadOutcome> r = Load();
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r.value().index_built);
  EXPECT_EQ(r.value().store->entry_count(), 2u);
}

TEST_F(ProgramFolderTest, FileNamesMatchWithoutCase) {
  fs::rename(home_ / "syad.txt", home_ / "SYAD.TXT");
  fs::rename(home_ / "Abjad.txt", home_ / "abjad.txt");
  ASSERT_TRUE(Load().ok());
  fs::rename(home_ / "Inex.txt", home_ / "INEX.TXT");
  Result<LoadOutcome> r = Load();
  ASSERT_TRUE(r.ok());
  EXPECT_FALSE(r.value().index_built);
}

TEST_F(ProgramFolderTest, DamagedSideFilesGiveClearErrors) {
  const struct {
    const char* name;
    const char* file;
    int damage;  // 0 missing, 1 directory, 2 truncated row, 3 huge
    std::string expected;
  } cases[] = {
      {"SyadMissing", "syad.txt", 0, "syad.txt: cannot open: No such file or directory"},
      {"DictMissing", "Dict.txt", 0, "Dict.txt: cannot open: No such file or directory"},
      {"AbjadMissing", "Abjad.txt", 0, "Abjad.txt: cannot open: No such file or directory"},
      {"SyadIsDirectory", "syad.txt", 1, "syad.txt: cannot read: not a regular file"},
      {"SyadTruncated", "syad.txt", 2, "syad.txt:2: unclosed quote in field 1"},
      {"TambahanTruncated", "tambahan.txt", 2, "tambahan.txt:2: unclosed quote in field 2"},
      {"DictHuge", "Dict.txt", 3, "Dict.txt: cannot read: file too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const fs::path path = home_ / c.file;
    const std::string before_log = "log";
    Write("kosakata belum terdata.txt", before_log);
    if (c.damage == 0) {
      fs::remove(path);
    } else if (c.damage == 1) {
      fs::remove(path);
      fs::create_directory(path);
    } else if (c.damage == 2) {
      Write(c.file, EncodeCp1256(u"\"قلت\",\"قال\"\r\n\"قل"));
      if (std::string(c.file) == "tambahan.txt") {
        Write(c.file, EncodeCp1256(Row(0, u"a", u"b", u"اب") + u"0,\"a"));
      }
    } else {
      std::ofstream out(path, std::ios::binary);
      out.seekp(static_cast<std::streamoff>(kMaxReadableFileSize) + 10);
      out.put('x');
    }
    Result<LoadOutcome> r = Load();
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().Text().substr(0, c.expected.size()), c.expected);
    EXPECT_EQ(Read("kosakata belum terdata.txt"), before_log);
    TearDown();
  }
  SetUp();
}

TEST_F(ProgramFolderTest, WritesAreWholeOrNothing) {
  ASSERT_TRUE(Load().ok());
  // No temporary file is left beside the cache.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(home_)) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 6);  // the side files, Inex.txt, Inex.sig and Index.txt
}

TEST_F(ProgramFolderTest, StaleTemporaryFilesOfKilledWritesGo) {
  // Left by a write killed before its rename, long ago and just now.
  Write(".Inex.txt.Ab12Cd", "half a cache");
  Write(".Inex.txt.Xy34Zw", "a write in progress");
  fs::last_write_time(home_ / ".Inex.txt.Ab12Cd",
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  ASSERT_TRUE(Load().ok());
  EXPECT_FALSE(fs::exists(home_ / ".Inex.txt.Ab12Cd"));
  EXPECT_TRUE(fs::exists(home_ / ".Inex.txt.Xy34Zw"));
  EXPECT_TRUE(fs::exists(home_ / "Inex.txt"));
}

TEST(AppendToFileTest, AppendsRecords) {
  const fs::path path =
      fs::temp_directory_path() / ("darvelo-append-" + std::to_string(::getpid()));
  fs::remove(path);
  ASSERT_TRUE(AppendToFile(path, "a\r\n").ok());
  ASSERT_TRUE(AppendToFile(path, "").ok());
  ASSERT_TRUE(AppendToFile(path, "b\r\n").ok());
  EXPECT_EQ(ReadFileBytes(path).value(), "a\r\nb\r\n");
  fs::remove(path);
}

}  // namespace
}  // namespace darvelo
