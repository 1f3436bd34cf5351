/*
 * Tests how FindProgramPaths picks the folder it reads from (data_dir) and the folder it writes to
 * (write_dir). The inputs are the executable folder, the installed share/darvelo folder, the
 * per-user folder and DARVELO_HOME. Further tests run LoadDictionary on those paths and check
 * which folders end up with files. Every test works in a fresh mkdtemp tree. Because setenv
 * changes the environment of the whole process, the fixture saves DARVELO_HOME, clears it and
 * restores it afterwards.
 */
#include "dictionary/program_paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "dictionary/cp1256.h"
#include "dictionary/dictionary_loader.h"
#include "dictionary/file_io.h"
#include "dictionary/memory_settings_store.h"
#include "tests/support/store_fixture.h"

namespace darvelo {
namespace {

namespace fs = std::filesystem;

// A scratch tree: bin/ (the executables), share/darvelo/ (the installed
// side files), user/ (the per-user data folder) and portable/.
class ProgramPathsTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the XXXXXX in the buffer in place and returns null on failure, so the
  // string's own buffer must be passed.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "darvelo-paths-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(root_ / "bin");
    // Kept so TearDown can restore the value, then cleared so each test starts without it.
    if (const char* env = std::getenv("DARVELO_HOME")) {
      saved_home_ = env;
    }
    ::unsetenv("DARVELO_HOME");
  }
  void TearDown() override {
    if (saved_home_) {
      ::setenv("DARVELO_HOME", saved_home_->c_str(), 1);
    } else {
      ::unsetenv("DARVELO_HOME");
    }
    fs::remove_all(root_);
  }

  // Writes the three side files in Windows-1256. The layout cases create them in a folder to mark
  // that folder as holding side files.
  void WriteSideFiles(const fs::path& folder) {
    fs::create_directories(folder);
    Write(folder / "syad.txt", EncodeCp1256(u"\"قلت\",\"قال\"\r\n"));
    Write(folder / "Dict.txt", EncodeCp1256(u"\u060C\r\n"));
    Write(folder / "Abjad.txt", EncodeCp1256(DefaultAbjad()));
  }
  static void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Lists only the top-level names, so tests can compare a folder's exact contents.
  static std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  fs::path root_;
  std::optional<std::string> saved_home_;
};

TEST_F(ProgramPathsTest, InstalledDataFolderIsShareDarveloBesideBin) {
  // The data folder is share/darvelo under the parent of the bin folder.
  EXPECT_EQ(InstalledDataFolder("/usr/bin"), fs::path("/usr/share/darvelo"));
  EXPECT_EQ(InstalledDataFolder("/opt/x/bin"), fs::path("/opt/x/share/darvelo"));
}

TEST_F(ProgramPathsTest, FoldersByLayout) {
  const fs::path bin = root_ / "bin";
  const fs::path share = root_ / "share" / "darvelo";
  const fs::path user = root_ / "user";
  // Each row gives the layout to create and the two folders expected. Side files in bin win over
  // installed ones, and both folders are then bin. Installed side files alone are read from share
  // and written to the user folder, unless there is no user folder, which gives bin for both. A
  // non-empty DARVELO_HOME sets both folders, while an empty one acts as unset.
  const struct {
    const char* name;
    const char* darvelo_home;  // nullptr: unset
    bool side_files_in_bin;
    bool side_files_installed;
    fs::path user_folder;
    fs::path data_dir;
    fs::path write_dir;
  } cases[] = {
      {"BuildFolder", nullptr, true, false, user, bin, bin},
      {"BuildFolderWinsOverInstalled", nullptr, true, true, user, bin, bin},
      {"Installed", nullptr, false, true, user, share, user},
      {"InstalledWithoutUserFolder", nullptr, false, true, fs::path(), bin, bin},
      {"NothingAnywhere", nullptr, false, false, user, bin, bin},
      {"DarveloHome", "/elsewhere", false, true, user, "/elsewhere", "/elsewhere"},
      {"EmptyDarveloHomeIsUnset", "", false, true, user, share, user},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The tree is rebuilt for each case so side files from an earlier case cannot affect the next.
    fs::remove_all(root_);
    fs::create_directories(bin);
    if (c.side_files_in_bin) {
      WriteSideFiles(bin);
    }
    if (c.side_files_installed) {
      WriteSideFiles(share);
    }
    if (c.darvelo_home) {
      ::setenv("DARVELO_HOME", c.darvelo_home, 1);
    } else {
      ::unsetenv("DARVELO_HOME");
    }
    const ProgramPaths paths = FindProgramPaths(bin, c.user_folder);
    EXPECT_EQ(paths.data_dir, c.data_dir);
    EXPECT_EQ(paths.write_dir, c.write_dir);
  }
}

// The installed layout: the side files are only read, everything the
// program writes goes to the user's folder, which the first start makes.
TEST_F(ProgramPathsTest, InstalledStartWritesOnlyToTheUserFolder) {
  const fs::path share = root_ / "share" / "darvelo";
  WriteSideFiles(share);
  const std::set<std::string> installed = Names(share);
  const fs::path user = root_ / "home" / ".local" / "share" / "Darvelo";
  const ProgramPaths paths = FindProgramPaths(root_ / "bin", user);
  ASSERT_EQ(paths.write_dir, user);

  // Two rows in Windows-1256 followed by three NUL bytes.
  const std::string dictionary =
      EncodeCp1256(Row(1, u"kembali", u"آبَ", u"اب") + Row(0, u"buku", u"كِتَابٌ", u"كتاب")) +
      std::string(3, '\0');
  MemorySettingsStore settings;
  LoadRequest request;
  request.home = paths;
  request.dictionary_text = dictionary;
  Result<LoadOutcome> first = LoadDictionary(request, settings);
  ASSERT_TRUE(first.ok()) << first.error().Text();
  // The first load builds the index. The second finds the cache the first one wrote and does not
  // rebuild.
  EXPECT_TRUE(first.value().index_built);
  Result<LoadOutcome> second = LoadDictionary(request, settings);
  ASSERT_TRUE(second.ok()) << second.error().Text();
  EXPECT_FALSE(second.value().index_built);
  // The not-found log is also written to write_dir.
  ASSERT_TRUE(AppendNotFoundLog(paths.write_dir, "x\r\n").ok());

  // The installed folder must be unchanged, and the user folder must hold exactly the cache, the
  // letter index and the log.
  EXPECT_EQ(Names(share), installed);
  EXPECT_EQ(Names(user),
            (std::set<std::string>{"Inex.txt", "Index.txt", "kosakata belum terdata.txt"}));
}

// The user's file is named in upper case and must still be found. With both files present the
// store has two entries, the dictionary row and one added row, and that row is the user's.
TEST_F(ProgramPathsTest, UsersTambahanComesBeforeTheInstalledOne) {
  const fs::path share = root_ / "share" / "darvelo";
  const fs::path user = root_ / "user";
  WriteSideFiles(share);
  fs::create_directories(user);
  Write(share / "tambahan.txt", EncodeCp1256(Row(0, u"terpasang", u"أ", u"ا")));
  Write(user / "TAMBAHAN.TXT", EncodeCp1256(Row(0, u"milik pengguna", u"ب", u"ب")));
  const std::string dictionary =
      EncodeCp1256(Row(0, u"buku", u"كِتَابٌ", u"كتاب")) + std::string(3, '\0');
  MemorySettingsStore settings;
  LoadRequest request;
  // share is passed as the first argument and the user folder as the second.
  request.home = ProgramPaths(share, user);
  request.dictionary_text = dictionary;
  Result<LoadOutcome> loaded = LoadDictionary(request, settings);
  ASSERT_TRUE(loaded.ok()) << loaded.error().Text();
  const DictionaryStore& store = *loaded.value().store;
  ASSERT_EQ(store.entry_count(), 2u);
  EXPECT_EQ(store.meaning_table()[1], u"milik pengguna");
}

// A regular file sits where the write folder's parent should be, so the folder cannot be created.
// The error must name that folder, and the installed folder must keep only its three side files.
TEST_F(ProgramPathsTest, AWriteFolderThatCannotBeMadeIsNamed) {
  const fs::path share = root_ / "share" / "darvelo";
  WriteSideFiles(share);
  // A file stands where the folder would go.
  const fs::path blocked = root_ / "blocked";
  Write(blocked, "not a folder");
  MemorySettingsStore settings;
  LoadRequest request;
  request.home = ProgramPaths(share, blocked / "Darvelo");
  const std::string dictionary =
      EncodeCp1256(Row(0, u"buku", u"كِتَابٌ", u"كتاب")) + std::string(3, '\0');
  request.dictionary_text = dictionary;
  Result<LoadOutcome> loaded = LoadDictionary(request, settings);
  ASSERT_FALSE(loaded.ok());
  EXPECT_EQ(loaded.error().file, (blocked / "Darvelo").string());
  EXPECT_NE(loaded.error().message.find("cannot create the folder"), std::string::npos);
  EXPECT_EQ(Names(share), (std::set<std::string>{"Abjad.txt", "Dict.txt", "syad.txt"}));
}

}  // namespace
}  // namespace darvelo
