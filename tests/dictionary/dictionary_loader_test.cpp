/*
 * Tests LoadDictionary and the index cache files it keeps in a program folder. The fixture makes a
 * temporary folder with valid side files and a small dictionary text. Most tests load, change the
 * folder, the dictionary or the settings, then load again and check whether index_built shows a
 * rebuild or a reuse. The settings live in a MemorySettingsStore, so every fixture starts with no
 * recorded length. Further tests cover content fingerprints, the fingerprint record format,
 * whole-file writes and AppendToFile.
 */
#include "dictionary/dictionary_loader.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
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
    // mkdtemp replaces the XXXXXX in place, so pattern then names the new directory.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
    Write("syad.txt", EncodeCp1256(u"\"قلت\",\"قال\"\r\n"));
    Write("Dict.txt", EncodeCp1256(u"\u060C\r\n"));
    Write("Abjad.txt", EncodeCp1256(DefaultAbjad()));
    // Two dictionary rows followed by three NUL bytes; later cases edit this text in place to
    // change its length or its content.
    dictionary_ =
        EncodeCp1256(Row(1, u"kembali", u"آبَ", u"اب") + Row(0, u"buku", u"كِتَابٌ", u"كتاب")) +
        std::string(3, '\0');
  }
  void TearDown() override { fs::remove_all(home_); }

  void Write(const std::string& name, const std::string& bytes) {
    // The temporary stream truncates an existing file; binary mode keeps the \r\n bytes unchanged.
    std::ofstream(home_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) {
    Result<std::string> r = ReadFileBytes(home_ / name);
    // A failed read gives its message in angle brackets, so it shows up in an EXPECT_EQ difference
    // instead of stopping the test.
    return r.ok() ? r.value() : "<" + r.error().message + ">";
  }

  Result<LoadOutcome> Load() {
    LoadRequest request;
    request.home = home_;
    request.dictionary_text = dictionary_;
    // Every Load shares settings_, so the next load sees the length recorded by the one before.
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
  // Both cache files hold one line per dictionary key, in the dictionary's order.
  EXPECT_EQ(Read("Inex.txt"), EncodeCp1256(u"\"اب\",0\r\n\"كتاب\",1\r\n"));
  EXPECT_EQ(Read("Index.txt"), EncodeCp1256(u"ا\t0\r\nك\t1\r\n"));
  const std::string size = std::to_string(dictionary_.size());
  // The "?" default makes an absent Size fail the comparison, not pass as empty text.
  EXPECT_EQ(settings_.Get("frmMain", "Size", "Size", u"?"),
            std::u16string(size.begin(), size.end()));
  const std::optional<CacheFingerprints> recorded = ReadCacheFingerprints(home_);
  ASSERT_TRUE(recorded.has_value());
  EXPECT_EQ(recorded->dictionary, ContentFingerprint(dictionary_));
  // No tambahan.txt exists in the fixture, so it is recorded as "absent".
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
         // Adding a row in front changes the dictionary's length, so the recorded Size no longer
         // matches.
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
    // The changes of the earlier cases stay in the folder and the dictionary text, so each case
    // starts from the cache that the previous case left.
    ASSERT_TRUE(Load().ok());  // a valid cache first
    c.change(*this);
    Result<LoadOutcome> r = Load();
    ASSERT_TRUE(r.ok()) << r.error().Text();
    EXPECT_EQ(r.value().index_built, c.rebuilt);
    // Whatever happened, the next start loads a cache that fits.
    Result<LoadOutcome> next = Load();
    ASSERT_TRUE(next.ok());
    EXPECT_FALSE(next.value().index_built);
    // A reused cache must give the same key index as the load that just built or checked it.
    EXPECT_EQ(next.value().store->key_index().size(), r.value().store->key_index().size());
  }
}

TEST_F(ProgramFolderTest, TambahanRemovedRebuilds) {
  Write("tambahan.txt", EncodeCp1256(Row(0, u"tambah", u"زِيَادَةٌ", u"زيادة")));
  ASSERT_TRUE(Load().ok());
  // The tambahan file is part of what the cache was built from, so removing it forces a rebuild;
  // entry_count then counts only the two dictionary rows.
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
  // The cache is also found under another case, so it is reused, not rebuilt.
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
    // Each case gets a fresh folder and removes it at the end; the SetUp after the loop leaves a
    // folder for the fixture's own TearDown.
    SetUp();
    const fs::path path = home_ / c.file;
    const std::string before_log = "log";
    // The not-found log is written first and compared afterwards: a failing load must leave it
    // untouched.
    Write("kosakata belum terdata.txt", before_log);
    if (c.damage == 0) {
      fs::remove(path);
    } else if (c.damage == 1) {
      fs::remove(path);
      fs::create_directory(path);
    } else if (c.damage == 2) {
      // The second row opens a quote that is never closed, which gives the ":2:" error.
      Write(c.file, EncodeCp1256(u"\"قلت\",\"قال\"\r\n\"قل"));
      if (std::string(c.file) == "tambahan.txt") {
        // A valid row and then a row whose second field opens a quote without closing it.
        Write(c.file, EncodeCp1256(Row(0, u"a", u"b", u"اب") + u"0,\"a"));
      }
    } else {
      std::ofstream out(path, std::ios::binary);
      // Seeking past kMaxReadableFileSize and writing one byte makes a file over the limit without
      // writing the bytes in between.
      out.seekp(static_cast<std::streamoff>(kMaxReadableFileSize) + 10);
      out.put('x');
    }
    Result<LoadOutcome> r = Load();
    ASSERT_FALSE(r.ok());
    // Only the start of the message is compared, so any detail after it may differ.
    EXPECT_EQ(r.error().Text().substr(0, c.expected.size()), c.expected);
    EXPECT_EQ(Read("kosakata belum terdata.txt"), before_log);
    TearDown();
  }
  SetUp();
}

// Counts the writes that reach the store.
class CountingSettingsStore : public MemorySettingsStore {
 public:
  void Save(std::string_view application, std::string_view section, std::string_view key,
            std::u16string_view value) override {
    // Every call is counted, including one that stores the text already there.
    ++saves;
    MemorySettingsStore::Save(application, section, key, value);
  }
  int saves = 0;
};

TEST_F(ProgramFolderTest, FreshSettingsKeepAFittingCache) {
  ASSERT_TRUE(Load().ok());  // builds the cache
  const struct {
    const char* name;
    bool keep_record;  // the folder's record of what the cache was built from
  } cases[] = {{"WithItsRecord", true}, {"WithoutRecord", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.keep_record) {
      // Inex.sig holds the record of what the cache was built from; removing it leaves only the
      // cache and the dictionary to compare.
      fs::remove(home_ / "Inex.sig");
    }
    // The second case runs after the first, so its cache is the one the first case kept.
    settings_ = MemorySettingsStore();  // a fresh settings folder
    Result<LoadOutcome> r = Load();
    ASSERT_TRUE(r.ok()) << r.error().Text();
    EXPECT_FALSE(r.value().index_built);
    EXPECT_FALSE(r.value().cache_error.has_value());
    // The absent length is stored, and the record is there for next time.
    const std::string size = std::to_string(dictionary_.size());
    EXPECT_EQ(settings_.Get("frmMain", "Size", "Size", u"?"),
              std::u16string(size.begin(), size.end()));
    EXPECT_TRUE(ReadCacheFingerprints(home_).has_value());
  }
}

TEST_F(ProgramFolderTest, FoldersSharingSettingsDoNotDisturbEachOther) {
  // Folder B's load records its own length in the same settings; folder A's cache must still be
  // reused afterwards.
  ASSERT_TRUE(Load().ok());  // folder A builds its cache
  // Another program folder with another dictionary, under the same settings.
  const fs::path folder_a = home_;
  const std::string dictionary_a = dictionary_;
  std::string pattern = (fs::temp_directory_path() / "darvelo-test-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  home_ = pattern;
  for (const char* name : {"syad.txt", "Dict.txt", "Abjad.txt"}) {
    fs::copy(folder_a / name, home_ / name);
  }
  dictionary_ = EncodeCp1256(Row(0, u"pena", u"قَلَمٌ", u"قلم")) + std::string(3, '\0');
  Result<LoadOutcome> other = Load();
  ASSERT_TRUE(other.ok());
  EXPECT_TRUE(other.value().index_built);
  fs::remove_all(home_);

  home_ = folder_a;
  dictionary_ = dictionary_a;
  Result<LoadOutcome> again = Load();
  ASSERT_TRUE(again.ok());
  EXPECT_FALSE(again.value().index_built);
  EXPECT_EQ(again.value().store->key_index().size(), 3u);
}

TEST_F(ProgramFolderTest, StartWhereNothingChangedWritesNothing) {
  CountingSettingsStore counting;
  LoadRequest request;
  request.home = home_;
  request.dictionary_text = dictionary_;
  ASSERT_TRUE(LoadDictionary(request, counting).ok());  // builds the cache
  // The third load is the one measured, so anything the second load still records is excluded.
  ASSERT_TRUE(LoadDictionary(request, counting).ok());  // records nothing new
  const auto stamp = [this](const char* name) {
    struct stat st {};
    ::stat((home_ / name).c_str(), &st);
    // Inode plus modification time to the nanosecond: a rewrite through a temporary file and a
    // rename changes the inode, and a write in place changes the time.
    return std::to_string(st.st_ino) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
  };
  const std::string before = stamp("Index.txt") + stamp("Inex.txt") + stamp("Inex.sig");
  counting.saves = 0;
  Result<LoadOutcome> r = LoadDictionary(request, counting);
  ASSERT_TRUE(r.ok());
  EXPECT_FALSE(r.value().index_built);
  EXPECT_EQ(stamp("Index.txt") + stamp("Inex.txt") + stamp("Inex.sig"), before);
  // Nothing reaches the settings store either, not even a write of unchanged text.
  EXPECT_EQ(counting.saves, 0);
  EXPECT_EQ(Read("Index.txt"), EncodeCp1256(u"ا\t0\r\nك\t1\r\n"));
}

TEST_F(ProgramFolderTest, RecordOfAnotherCacheIsNotTrusted) {
  ASSERT_TRUE(Load().ok());
  // A cache that reads well but lost a key, under the record of the whole one.
  Write("Inex.txt", EncodeCp1256(u"\"اب\",0\r\n"));
  Result<LoadOutcome> r = Load();
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r.value().index_built);
  ASSERT_TRUE(r.value().cache_error.has_value());
  EXPECT_NE(r.value().cache_error->message.find("does not fit"), std::string::npos);
  EXPECT_EQ(Read("Inex.txt"), EncodeCp1256(u"\"اب\",0\r\n\"كتاب\",1\r\n"));
}

// Bytes that differ at every position of a block, so a lost or repeated
// piece changes the fingerprint.
std::string Pattern(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) {
    // E.g. byte 0 is 7, byte 1 is 138 and byte 2 is 269 mod 251 = 18; the period of 251 divides
    // neither 32 nor 65536, so a shifted block changes the bytes.
    s[i] = static_cast<char>((i * 131 + 7) % 251);
  }
  return s;
}

// A file's fingerprint, read in pieces of 64 KiB, equals that of its bytes
// at any length around the block and piece sizes, and equals the values
// the index cache records already on disk carry.
TEST_F(ProgramFolderTest, FileFingerprintReadInPiecesEqualsThatOfItsBytes) {
  const struct {
    std::size_t size;
    const char* recorded;
  } cases[] = {
      {0, "371f28e0e23333c3"},     {1, "a554ff9503caf566"},      {31, "189b071af6f04782"},
      {32, "61b803d333bc8518"},    {33, "7f9738cdc44d5b73"},     {65536, "7b9ec89b455efce7"},
      {65537, "60473cb1857a536b"}, {200003, "a14f208e05e6197d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    Write("file.bin", Pattern(c.size));
    const Result<std::string> in_pieces = FileContentFingerprint(home_ / "file.bin");
    ASSERT_TRUE(in_pieces.ok()) << in_pieces.error().Text();
    EXPECT_EQ(in_pieces.value(), c.recorded);
    EXPECT_EQ(ContentFingerprint(Pattern(c.size)), c.recorded);
  }
  // A folder path must fail just as a missing file does.
  for (const char* bad : {"missing.bin", ""}) {  // "" names the folder itself
    SCOPED_TRACE(bad);
    EXPECT_FALSE(FileContentFingerprint(home_ / bad).ok());
  }
}

TEST(CacheFingerprintsTest, RoundTripAndRefusals) {
  const CacheFingerprints f{ContentFingerprint("a"), "absent", ContentFingerprint("b"),
                            ContentFingerprint("")};
  EXPECT_EQ(ParseCacheFingerprints(FormatCacheFingerprints(f)), f);
  EXPECT_NE(ContentFingerprint("a"), ContentFingerprint("b"));
  EXPECT_NE(ContentFingerprint(std::string(40, 'x')), ContentFingerprint(std::string(41, 'x')));
  // The same bytes in a different count must give different fingerprints.
  EXPECT_NE(ContentFingerprint(std::string(33, '\0')), ContentFingerprint(std::string(32, '\0')));
  const std::string good = FormatCacheFingerprints(f);
  for (const std::string& bad :
       {std::string(), good.substr(0, good.size() - 2), good + "x", "cache" + good.substr(10)}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseCacheFingerprints(bad).has_value());
  }
}

TEST_F(ProgramFolderTest, WritesAreWholeOrNothing) {
  ASSERT_TRUE(Load().ok());
  // No temporary file is left beside the cache.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(home_)) {
    // Temporary files start with '.', so a name starting with '.' marks one that was left behind.
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    ++files;
  }
  // Three side files and three cache files.
  EXPECT_EQ(files, 6);  // the side files, Inex.txt, Inex.sig and Index.txt
}

TEST_F(ProgramFolderTest, StaleTemporaryFilesOfKilledWritesGo) {
  // Left by a write killed before its rename, long ago and just now.
  Write(".Inex.txt.Ab12Cd", "half a cache");
  Write(".Inex.txt.Xy34Zw", "a write in progress");
  // The hour-old file is removed as stale; the fresh one is kept because it may belong to a write
  // still in progress.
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
  // An empty append leaves the file as it was, and appends land in call order.
  ASSERT_TRUE(AppendToFile(path, "").ok());
  ASSERT_TRUE(AppendToFile(path, "b\r\n").ok());
  EXPECT_EQ(ReadFileBytes(path).value(), "a\r\nb\r\n");
  fs::remove(path);
}

}  // namespace
}  // namespace darvelo
