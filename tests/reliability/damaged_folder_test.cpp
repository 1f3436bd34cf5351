// The loading and darvelo-lookup on a program folder whose side files are
// damaged one at a time. Every case ends in a correct load or in a clear
// message naming the file (and line), and no case touches a user file.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dictionary/cp1256.h"
#include "dictionary/dictionary_loader.h"
#include "dictionary/file_io.h"
#include "dictionary/memory_settings_store.h"
#include "dictionary/store_builder.h"
#include "dictionary/utf8.h"
#include "tests/reliability/child_process.h"
#include "tests/support/store_fixture.h"
#include "tools/lookup_cli.h"

namespace darvelo {
namespace {

namespace fs = std::filesystem;

// DamagedFolderTest::Damage applies each kind of damage to one side file, after a healthy start
// has already built the cache.
enum class Damage {
  kMissing,
  kEmpty,
  kTruncated,  // the last 3 bytes cut off: the middle of the last record
  kUtf8,       // the same text saved in UTF-8
  // Every CR LF becomes a lone CR; kLfOnly below makes it a lone LF.
  kCrOnly,
  kLfOnly,
  kNul,         // a NUL byte inserted after the first byte
  kHuge,        // padded to 100 MB
  kUnreadable,  // no read permission
  kDirectory,
  kFifo,  // a named pipe: opening it for reading would wait for a writer
};

// What the tables hold after a correct load, as a healthy folder would give.
enum class Tables {
  kBaseline,
  // ExpectedStats leaves sources.tambahan unset.
  kWithoutTambahan,
  // syad.txt loaded as empty.
  kWithoutIrregularForms,
  // Dict.txt loaded as empty.
  kWithoutStripList,
  // Dict.txt keeps its first line. With one byte per character in Windows-1256, the healthy
  // Dict.txt is six bytes, and cutting three leaves the first strip string with its CR LF.
  kFirstStripOnly,
};

// kNotWritten: rebuilt with a message, but the new cache cannot be written,
// so the lookups run from memory and every start rebuilds it.
enum class Cache { kUsed, kRebuilt, kRebuiltWithMessage, kNotWritten };

struct DamageCase {
  const char* name;
  // A name inside the program folder; inex.txt is looked up there without regard to case.
  const char* file;
  Damage damage;
  // Whether LoadDictionary succeeds; tables and cache are checked only when it does.
  bool loads;
  // loads: the start of the message about the cache (kRebuiltWithMessage);
  // otherwise the start of the error.
  const char* message;
  Tables tables;
  Cache cache;
};

// Lets googletest print a parameter by its name instead of its bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

// Shorthand used both where the load fails, so the tables are never compared, and where the tables
// come out as healthy.
constexpr Tables kBase = Tables::kBaseline;

// The expected outcome of every case.
constexpr DamageCase kCases[] = {
    {"SyadMissing", "syad.txt", Damage::kMissing, false,
     "syad.txt: cannot open: No such file or directory", kBase, Cache::kUsed},
    {"SyadEmpty", "syad.txt", Damage::kEmpty, true, "", Tables::kWithoutIrregularForms,
     Cache::kUsed},
    {"SyadTruncated", "syad.txt", Damage::kTruncated, false,
     "syad.txt:2: unclosed quote in field 2", kBase, Cache::kUsed},
    {"SyadUtf8", "syad.txt", Damage::kUtf8, false, "syad.txt: is in UTF-8", kBase, Cache::kUsed},
    {"SyadCrOnly", "syad.txt", Damage::kCrOnly, true, "", kBase, Cache::kUsed},
    {"SyadLfOnly", "syad.txt", Damage::kLfOnly, true, "", kBase, Cache::kUsed},
    {"SyadNul", "syad.txt", Damage::kNul, false, "syad.txt:1: NUL character in field 1", kBase,
     Cache::kUsed},
    {"SyadHuge", "syad.txt", Damage::kHuge, false, "syad.txt: cannot read: file too large", kBase,
     Cache::kUsed},
    {"SyadUnreadable", "syad.txt", Damage::kUnreadable, false,
     "syad.txt: cannot open: Permission denied", kBase, Cache::kUsed},
    {"SyadDirectory", "syad.txt", Damage::kDirectory, false,
     "syad.txt: cannot read: not a regular file", kBase, Cache::kUsed},
    {"SyadFifo", "syad.txt", Damage::kFifo, false, "syad.txt: cannot read: not a regular file",
     kBase, Cache::kUsed},

    {"DictMissing", "Dict.txt", Damage::kMissing, false,
     "Dict.txt: cannot open: No such file or directory", kBase, Cache::kUsed},
    {"DictEmpty", "Dict.txt", Damage::kEmpty, true, "", Tables::kWithoutStripList, Cache::kUsed},
    {"DictTruncated", "Dict.txt", Damage::kTruncated, true, "", Tables::kFirstStripOnly,
     Cache::kUsed},
    {"DictUtf8", "Dict.txt", Damage::kUtf8, false, "Dict.txt: is in UTF-8", kBase, Cache::kUsed},
    {"DictCrOnly", "Dict.txt", Damage::kCrOnly, true, "", kBase, Cache::kUsed},
    {"DictLfOnly", "Dict.txt", Damage::kLfOnly, true, "", kBase, Cache::kUsed},
    // Deliberate: a line of Dict.txt is a string to strip, NUL and all.
    {"DictNul", "Dict.txt", Damage::kNul, true, "", kBase, Cache::kUsed},
    {"DictHuge", "Dict.txt", Damage::kHuge, false, "Dict.txt: cannot read: file too large", kBase,
     Cache::kUsed},
    {"DictUnreadable", "Dict.txt", Damage::kUnreadable, false,
     "Dict.txt: cannot open: Permission denied", kBase, Cache::kUsed},
    {"DictDirectory", "Dict.txt", Damage::kDirectory, false,
     "Dict.txt: cannot read: not a regular file", kBase, Cache::kUsed},
    {"DictFifo", "Dict.txt", Damage::kFifo, false, "Dict.txt: cannot read: not a regular file",
     kBase, Cache::kUsed},

    {"AbjadMissing", "Abjad.txt", Damage::kMissing, false,
     "Abjad.txt: cannot open: No such file or directory", kBase, Cache::kUsed},
    {"AbjadEmpty", "Abjad.txt", Damage::kEmpty, false,
     "Abjad.txt: the last letter must be YEH (U+064A)", kBase, Cache::kUsed},
    {"AbjadTruncated", "Abjad.txt", Damage::kTruncated, false,
     "Abjad.txt: the last letter must be YEH (U+064A)", kBase, Cache::kUsed},
    {"AbjadUtf8", "Abjad.txt", Damage::kUtf8, false,
     "Abjad.txt:1: expected one letter, found 2 characters", kBase, Cache::kUsed},
    {"AbjadCrOnly", "Abjad.txt", Damage::kCrOnly, true, "", kBase, Cache::kUsed},
    {"AbjadLfOnly", "Abjad.txt", Damage::kLfOnly, true, "", kBase, Cache::kUsed},
    {"AbjadNul", "Abjad.txt", Damage::kNul, false,
     "Abjad.txt:1: expected one letter, found 2 characters", kBase, Cache::kUsed},
    {"AbjadHuge", "Abjad.txt", Damage::kHuge, false, "Abjad.txt: cannot read: file too large",
     kBase, Cache::kUsed},
    {"AbjadUnreadable", "Abjad.txt", Damage::kUnreadable, false,
     "Abjad.txt: cannot open: Permission denied", kBase, Cache::kUsed},
    {"AbjadDirectory", "Abjad.txt", Damage::kDirectory, false,
     "Abjad.txt: cannot read: not a regular file", kBase, Cache::kUsed},
    {"AbjadFifo", "Abjad.txt", Damage::kFifo, false, "Abjad.txt: cannot read: not a regular file",
     kBase, Cache::kUsed},

    // tambahan.txt is optional; any change of it rebuilds the cache.
    {"TambahanMissing", "tambahan.txt", Damage::kMissing, true, "", Tables::kWithoutTambahan,
     Cache::kRebuilt},
    {"TambahanEmpty", "tambahan.txt", Damage::kEmpty, true, "", Tables::kWithoutTambahan,
     Cache::kRebuilt},
    {"TambahanTruncated", "tambahan.txt", Damage::kTruncated, false,
     "tambahan.txt:2: unclosed quote in field 4", kBase, Cache::kUsed},
    {"TambahanUtf8", "tambahan.txt", Damage::kUtf8, false, "tambahan.txt: is in UTF-8", kBase,
     Cache::kUsed},
    {"TambahanCrOnly", "tambahan.txt", Damage::kCrOnly, true, "", kBase, Cache::kRebuilt},
    {"TambahanLfOnly", "tambahan.txt", Damage::kLfOnly, true, "", kBase, Cache::kRebuilt},
    {"TambahanNul", "tambahan.txt", Damage::kNul, false, "tambahan.txt:1: NUL character in field 1",
     kBase, Cache::kUsed},
    {"TambahanHuge", "tambahan.txt", Damage::kHuge, false,
     "tambahan.txt: cannot read: file too large", kBase, Cache::kUsed},
    {"TambahanUnreadable", "tambahan.txt", Damage::kUnreadable, false,
     "tambahan.txt: cannot open: Permission denied", kBase, Cache::kUsed},
    {"TambahanDirectory", "tambahan.txt", Damage::kDirectory, false,
     "tambahan.txt: cannot read: not a regular file", kBase, Cache::kUsed},
    {"TambahanFifo", "tambahan.txt", Damage::kFifo, false,
     "tambahan.txt: cannot read: not a regular file", kBase, Cache::kUsed},

    // The cache: whatever is wrong with it, it is rebuilt (and said why).
    {"InexMissing", "inex.txt", Damage::kMissing, true, "", kBase, Cache::kRebuilt},
    {"InexEmpty", "inex.txt", Damage::kEmpty, true,
     "Inex.txt: does not fit the dictionary (0 records where the entries have 6 keys)", kBase,
     Cache::kRebuiltWithMessage},
    {"InexTruncated", "inex.txt", Damage::kTruncated, true,
     "Inex.txt:6: does not fit the dictionary", kBase, Cache::kRebuiltWithMessage},
    {"InexUtf8", "inex.txt", Damage::kUtf8, true, "Inex.txt:1: does not fit the dictionary", kBase,
     Cache::kRebuiltWithMessage},
    {"InexCrOnly", "inex.txt", Damage::kCrOnly, true, "", kBase, Cache::kUsed},
    {"InexLfOnly", "inex.txt", Damage::kLfOnly, true, "", kBase, Cache::kUsed},
    {"InexNul", "inex.txt", Damage::kNul, true, "Inex.txt:1: NUL character in field 1", kBase,
     Cache::kRebuiltWithMessage},
    {"InexHuge", "inex.txt", Damage::kHuge, true, "Inex.txt: cannot read: file too large", kBase,
     Cache::kRebuiltWithMessage},
    {"InexUnreadable", "inex.txt", Damage::kUnreadable, true,
     "Inex.txt: cannot open: Permission denied", kBase, Cache::kRebuiltWithMessage},
    // A directory cannot be replaced by the new cache: it is not written.
    {"InexDirectory", "inex.txt", Damage::kDirectory, true,
     "inex.txt: cannot read: not a regular file", kBase, Cache::kNotWritten},
    {"InexFifo", "inex.txt", Damage::kFifo, true, "inex.txt: cannot read: not a regular file",
     kBase, Cache::kRebuiltWithMessage},
};

// The healthy folder, Windows-1256 with CR LF.
std::string DictionaryBytes() {
  // Three entries, written to dictionary.txt beside the program folder and also handed to the
  // loader as text.
  return EncodeCp1256(Row(1, u"menulis", u"كَتَبَ", u"كتب") + Row(0, u"buku", u"كِتَابٌ", u"كتاب كتب") +
                      Row(0, u"rumah", u"بَيْتٌ", u"بيت"));
}
std::string TambahanBytes() {
  return EncodeCp1256(Row(0, u"tambah", u"زِيَادَةٌ", u"زيادة") + Row(1, u"pergi", u"ذَهَبَ", u"ذهب"));
}
std::string SyadBytes() {
  // Two quoted pairs. Cutting the last three bytes removes the closing quote and the CR LF, which
  // leaves the second line's second field unclosed, as SyadTruncated expects.
  return EncodeCp1256(u"\"بيوت\",\"بيت\"\r\n\"قلت\",\"قال\"\r\n");
}
std::string DictBytes() {
  return EncodeCp1256(u"\u060C\r\n\u061F\r\n");
}
std::string AbjadBytes() {
  return EncodeCp1256(DefaultAbjad());
}

// The stats of a healthy folder that holds what the damaged one should.
std::string ExpectedStats(Tables tables) {
  // Builds the expected numbers from in-memory sources with the same store builder, instead of
  // fixing them in the table; no cache source is given.
  const std::string dictionary = DictionaryBytes();
  const std::string tambahan = TambahanBytes();
  const std::string syad = tables == Tables::kWithoutIrregularForms ? "" : SyadBytes();
  const std::string dict = tables == Tables::kWithoutStripList ? ""
                           : tables == Tables::kFirstStripOnly ? EncodeCp1256(u"\u060C\r\n")
                                                               : DictBytes();
  const std::string abjad = AbjadBytes();
  StoreSources sources;
  sources.dictionary_text = dictionary;
  if (tables != Tables::kWithoutTambahan) {
    sources.tambahan = tambahan;
  }
  sources.syad = syad;
  sources.dict = dict;
  sources.abjad = abjad;
  Result<BuiltStore> built = BuildDictionaryStore(sources);
  // A failed build returns its error text, which then shows up in the mismatch.
  return built.ok() ? FormatStats(*built.value().store, true) : built.error().Text();
}

// A missing or unreadable file reads as an empty string.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Overwrites the whole file; the temporary stream is flushed and closed at the end of the
// statement.
void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  // Searching resumes after the inserted text, so a replacement is never rescanned. For example,
  // each CR LF becomes LF and the search continues just past that LF.
  for (std::size_t pos = 0; (pos = s.find(from, pos)) != std::string::npos; pos += to.size()) {
    s.replace(pos, from.size(), to);
  }
  return s;
}

// User files: both tests check that their bytes never change, whatever the damage.
constexpr char kHafalan[] = "Hafalan.txt";
constexpr char kNotFoundLog[] = "kosakata belum terdata.txt";

// A program folder with its user files, in a fresh temporary directory:
// <root>/home is the program folder, <root>/config the XDG configuration.
class DamagedFolderTest : public ::testing::TestWithParam<DamageCase> {
 protected:
  // mkdtemp fills in the X's in place, so pattern becomes the new directory's name. dictionary.txt
  // goes in root_, outside the program folder, and its bytes are kept for the in-process loader.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "darvelo-damage-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    home_ = root_ / "home";
    config_ = root_ / "config";
    fs::create_directories(home_);
    fs::create_directories(config_ / "Darvelo");
    dictionary_ = DictionaryBytes();
    WriteAll(root_ / "dictionary.txt", dictionary_);
    WriteAll(home_ / "syad.txt", SyadBytes());
    WriteAll(home_ / "Dict.txt", DictBytes());
    WriteAll(home_ / "Abjad.txt", AbjadBytes());
    WriteAll(home_ / "tambahan.txt", TambahanBytes());
    WriteAll(home_ / kHafalan, EncodeCp1256(u"كتاب\r\n"));
    WriteAll(home_ / kNotFoundLog, EncodeCp1256(u"زز\r\n"));
    WriteAll(config_ / "Darvelo" / "frmOptions.ini", "[Font]\nSize=14\n");
    WriteAll(config_ / "Darvelo" / "frmMain.ini", "[Options]\nMerged=1\n");
  }

  // Gives the owner all permissions again on every entry, undoing kUnreadable, before removing the
  // tree; the error_code overloads keep teardown from throwing.
  void TearDown() override {
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(root_, ec)) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(root_, ec);
  }

  LookupRun StatsRun(bool respect_permissions) const {
    LookupRun run;
    run.args = {"--home",  home_.string(), "--dictionary", (root_ / "dictionary.txt").string(),
                "--stats", "--json"};
    // DARVELO_HOME is set to empty, overriding any value inherited from the test's own
    // environment, and XDG_CONFIG_HOME points at config_.
    run.env = {"XDG_CONFIG_HOME=" + config_.string(), "DARVELO_HOME="};
    run.respect_permissions = respect_permissions;
    return run;
  }

  // Applies the damage; false when it cannot be made (the reason in `why`).
  bool Damage(const DamageCase& c, std::string& why) {
    // The cache is looked up without regard to case, and .value() requires it to exist, which the
    // healthy start in each test ensures.
    const bool cache = std::string(c.file) == "inex.txt";
    const fs::path path = cache ? FindFileNoCase(home_, c.file).value() : home_ / c.file;
    const std::string bytes = ReadAll(path);
    switch (c.damage) {
      case Damage::kMissing:
        fs::remove(path);
        break;
      case Damage::kEmpty:
        WriteAll(path, "");
        break;
      case Damage::kTruncated:
        WriteAll(path, bytes.substr(0, bytes.size() - 3));
        break;
      case Damage::kUtf8:
        // Each Windows-1256 letter becomes two UTF-8 bytes, so Abjad.txt's first line reads back
        // as two characters, as AbjadUtf8 expects.
        WriteAll(path, EncodeUtf8(DecodeCp1256(bytes)));
        break;
      case Damage::kCrOnly:
        WriteAll(path, ReplaceAll(bytes, "\r\n", "\r"));
        break;
      case Damage::kLfOnly:
        WriteAll(path, ReplaceAll(bytes, "\r\n", "\n"));
        break;
      case Damage::kNul:
        // The NUL lands after the first byte. In syad.txt, whose line starts with a quote, that is
        // inside field 1; on Abjad.txt's first line it sits beside the single letter and makes two
        // characters.
        WriteAll(path, bytes.substr(0, 1) + std::string(1, '\0') + bytes.substr(1));
        break;
      case Damage::kHuge:
        // Extends the file with zero bytes to 100 << 20 = 104,857,600 bytes.
        fs::resize_file(path, 100u << 20);
        break;
      case Damage::kUnreadable:
        fs::permissions(path, fs::perms::none);
        // If this process can still open the file, as root keeping its capabilities can, the case
        // is skipped rather than expected to fail with Permission denied.
        if (ReadableWithoutOverride(path)) {
          why = "this process reads files without read permission and cannot give that up";
          return false;
        }
        break;
      case Damage::kDirectory:
        fs::remove(path);
        // The directory, like the FIFO below, is made under c.file's spelling. That is why those
        // two rows name inex.txt in lower case while the others name the cache as found.
        fs::create_directory(home_ / c.file);
        break;
      // No writer ever opens the FIFO, so a loader that opened it for reading would wait; the runs
      // happen in child processes with deadlines, which bounds such a hang.
      case Damage::kFifo:
        fs::remove(path);
        ::mkfifo((home_ / c.file).c_str(), 0644);
        break;
    }
    return true;
  }

  // The user files as they stand.
  std::string UserFiles() const {
    // The files are joined with separators so one comparison covers all three. frmMain.ini is left
    // out because the command-line test only checks that its option line survives.
    return ReadAll(home_ / kHafalan) + "|" + ReadAll(home_ / kNotFoundLog) + "|" +
           ReadAll(config_ / "Darvelo" / "frmOptions.ini");
  }

  void ExpectNoTemporaryFiles() const {
    for (const auto& entry : fs::directory_iterator(home_)) {
      // Any entry whose name starts with a dot counts as a temporary file left behind.
      EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
  }

  fs::path root_, home_, config_;
  std::string dictionary_;
};

TEST_P(DamagedFolderTest, LoaderEndsCleanly) {
  const DamageCase& c = GetParam();
  LoadRequest request;
  request.home = home_;
  request.dictionary_text = dictionary_;
  request.dictionary_name = "dictionary.txt";
  MemorySettingsStore settings;
  {
    // The healthy start in this process builds the cache that the inex.txt rows then damage; the
    // forked child inherits the settings as this start left them.
    Result<LoadOutcome> healthy = LoadDictionary(request, settings);  // builds the cache
    ASSERT_TRUE(healthy.ok()) << healthy.error().Text();
  }
  const std::string user_files = UserFiles();
  std::string why;
  if (!Damage(c, why)) {
    GTEST_SKIP() << why;
  }

  // Renders an outcome as text: either ERROR and the error, or USED or REBUILT followed by a
  // space, any cache error, any write error after NOT WRITTEN, a newline and the stats. A clean
  // reuse is USED and a space, then a newline.
  const auto load = [&] {
    Result<LoadOutcome> r = LoadDictionary(request, settings);
    if (!r.ok()) {
      return "ERROR " + r.error().Text();
    }
    const LoadOutcome& o = r.value();
    return std::string(o.index_built ? "REBUILT " : "USED ") +
           (o.cache_error ? o.cache_error->Text() : "") +
           (o.cache_write_error ? " NOT WRITTEN " + o.cache_write_error->Text() : "") + "\n" +
           FormatStats(*o.store, true);
  };
  // The damaged start, then the next start in the same process (the
  // settings it stored live in this process only).
  constexpr char kNextStart[] = "\n-- next start --\n";
  // Both starts run in a forked child so a crash or hang ends only it. The capabilities are
  // dropped only for kUnreadable, whose expected message relies on them being gone.
  const ChildEnd end = RunInChild(
      [&] {
        std::string both = load();
        return both + kNextStart + load();
      },
      c.damage == Damage::kUnreadable);
  ASSERT_TRUE(end.exited) << end.Describe();
  const std::string first = end.out.substr(0, end.out.find(kNextStart));
  const std::string next = end.out.substr(first.size() + std::string(kNextStart).size());
  if (!c.loads) {
    // Only the start is compared, so the error may carry more text after the expected message.
    EXPECT_EQ(first.substr(0, 6 + std::string(c.message).size()),
              "ERROR " + std::string(c.message));
  } else {
    const std::string head = first.substr(0, first.find('\n'));
    const std::string stats = first.substr(first.find('\n') + 1);
    EXPECT_EQ(stats, ExpectedStats(c.tables));
    // kRebuiltWithMessage and kNotWritten also expect REBUILT here.
    EXPECT_EQ(head.substr(0, head.find(' ')), c.cache == Cache::kUsed ? "USED" : "REBUILT");
    // An empty expected message matches any head, so for kUsed and kRebuilt the next check
    // requires the head to end just after the first space.
    EXPECT_EQ(head.substr(head.find(' ') + 1, std::string(c.message).size()), c.message);
    if (c.cache == Cache::kUsed || c.cache == Cache::kRebuilt) {
      EXPECT_EQ(head.find(' ') + 1, head.size()) << head;
    }
    if (c.cache == Cache::kNotWritten) {
      // Only the directory row uses kNotWritten, and the write error names the lower-case name the
      // directory was made under.
      EXPECT_NE(head.find(" NOT WRITTEN " + std::string(c.file) + ": cannot write: "),
                std::string::npos)
          << head;
      // Nothing was written, so the next start rebuilds again and must print exactly the same.
      EXPECT_EQ(next, first);
    } else {
      // The next start uses the cache this one left.
      EXPECT_EQ(next, "USED \n" + stats);
    }
  }
  // Neither the damage nor the loading may touch the user files.
  EXPECT_EQ(UserFiles(), user_files);
  ExpectNoTemporaryFiles();
}

TEST_P(DamagedFolderTest, CommandLineToolEndsCleanly) {
  const DamageCase& c = GetParam();
  // The healthy run writes the cache and ties the tool's output to ExpectedStats before anything
  // is damaged.
  const ChildEnd healthy = RunLookup(StatsRun(false), root_);
  ASSERT_EQ(healthy.code, 0) << healthy.err;
  ASSERT_EQ(healthy.out, ExpectedStats(Tables::kBaseline));
  const std::string user_files = UserFiles();
  std::string why;
  if (!Damage(c, why)) {
    GTEST_SKIP() << why;
  }

  const ChildEnd end = RunLookup(StatsRun(c.damage == Damage::kUnreadable), root_);
  ASSERT_TRUE(end.exited) << end.Describe();
  if (!c.loads) {
    // A failed load exits with 2 and prints nothing on standard output. Standard error starts with
    // the 16-character prefix "darvelo-lookup: " followed by the expected message.
    EXPECT_EQ(end.code, 2);
    EXPECT_EQ(end.out, "");
    EXPECT_EQ(end.err.substr(0, 16 + std::string(c.message).size()),
              "darvelo-lookup: " + std::string(c.message))
        << end.err;
  } else {
    EXPECT_EQ(end.code, 0) << end.err;
    EXPECT_EQ(end.out, ExpectedStats(c.tables));
    // Standard error mentions building exactly when the cache was rebuilt, with or without a
    // message.
    EXPECT_EQ(end.err.find("built the index cache") != std::string::npos,
              c.cache == Cache::kRebuilt || c.cache == Cache::kRebuiltWithMessage)
        << end.err;
    // For kRebuilt the message is empty, so this bare prefix must not appear at all.
    const std::string could_not = "the index cache could not be used (" + std::string(c.message);
    EXPECT_EQ(end.err.find(could_not) != std::string::npos,
              c.cache == Cache::kRebuiltWithMessage || c.cache == Cache::kNotWritten)
        << end.err;
    const std::string not_written =
        "the index cache could not be written (" + std::string(c.file) + ": cannot write: ";
    EXPECT_EQ(end.err.find(not_written) != std::string::npos, c.cache == Cache::kNotWritten)
        << end.err;
    // A second run with full permissions must print the same stats. It stays quiet unless the
    // cache still cannot be written, in which case standard error repeats.
    const ChildEnd next = RunLookup(StatsRun(false), root_);
    EXPECT_EQ(next.code, 0);
    EXPECT_EQ(next.out, end.out);
    EXPECT_EQ(next.err, c.cache == Cache::kNotWritten ? end.err : "");
  }
  EXPECT_EQ(UserFiles(), user_files);
  // Only the presence of the option line is checked, so frmMain.ini may gain other content.
  EXPECT_NE(ReadAll(config_ / "Darvelo" / "frmMain.ini").find("Merged=1"), std::string::npos);
  ExpectNoTemporaryFiles();
}

// Each row's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(Table, DamagedFolderTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace darvelo
