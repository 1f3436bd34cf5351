/*
 * Tests the darvelo-lookup command line: option parsing, splitting standard input into queries,
 * and JSON string escaping. It also runs the built program on a copy of the fixture folder. Each
 * process test gets its own temporary home holding the dictionary and side files. It passes
 * queries on standard input or as arguments and checks the JSON or text answers, the exit status,
 * the index cache the program writes and the not-found log.
 */
#include "tools/lookup_cli.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace darvelo {
namespace {

namespace fs = std::filesystem;

TEST(CliOptionsTest, ParsesOptionsAndQueries) {
  // Options and queries may mix. --dictionary=VALUE works like the separate form, and everything
  // after -- is a query even when it looks like an option.
  Result<CliOptions> r = ParseCliOptions(
      {"--home", "/x", "--json", "--strict-hamza", "كتب", "--dictionary=d.txt", "--", "--json"});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value().home, "/x");
  EXPECT_EQ(r.value().dictionary, "d.txt");
  EXPECT_TRUE(r.value().json);
  EXPECT_TRUE(r.value().strict_hamza);
  EXPECT_EQ(r.value().queries, (std::vector<std::string>{"كتب", "--json"}));
  EXPECT_FALSE(r.value().no_analysis);
  EXPECT_TRUE(ParseCliOptions({"--no-analysis"}).value().no_analysis);
  EXPECT_FALSE(ParseCliOptions({"--bogus"}).ok());
  // --home with no value after it fails like an unknown option.
  EXPECT_FALSE(ParseCliOptions({"--home"}).ok());
}

std::vector<std::string> Queries(const std::string& input) {
  std::istringstream in(input);
  std::vector<std::string> queries;
  std::string query;
  // Collects each query NextQuery yields until it returns false.
  while (NextQuery(in, query)) {
    queries.push_back(query);
  }
  return queries;
}

TEST(CliOptionsTest, SplitsStandardInputAtLf) {
  // Splitting is at LF only. A CR just before the LF is dropped, a lone CR stays in the query, and
  // an empty line is an empty query. A final line without LF still counts, a trailing LF adds no
  // empty query, and empty input gives no queries.
  EXPECT_EQ(Queries("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(Queries("a\n"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(Queries("a\rb\n"), (std::vector<std::string>{"a\rb"}));
  EXPECT_EQ(Queries(""), (std::vector<std::string>{}));
}

TEST(CliOptionsTest, JsonEscapes) {
  EXPECT_EQ(JsonString(u"a\"b\\c\n\x01كتب"), "\"a\\\"b\\\\c\\n\\u0001كتب\"");
}

// Runs the built darvelo-lookup on a fixture program folder.
class LookupProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "darvelo-cli-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so pattern holds the new directory's name after the
    // call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
    const fs::path data = fs::path(DARVELO_TESTDATA_DIR) / "folder";
    // The fixture folder is copied, so the program can write its cache and log without touching
    // the test data.
    for (const auto& entry : fs::directory_iterator(data)) {
      fs::copy(entry.path(), home_ / entry.path().filename());
    }
    config_ = home_ / "config";
  }
  void TearDown() override { fs::remove_all(home_); }

  // Standard output, standard error appended after a marker line.
  std::string Run(const std::string& args, const std::string& input, int* status) {
    const fs::path in = home_ / "stdin.txt";
    // Input goes through a file and stderr to another file, so only stdout comes through the pipe;
    // the marker keeps the two apart in the result.
    std::ofstream(in, std::ios::binary) << input;
    // XDG_CONFIG_HOME points into the temporary home, so any configuration the program looks up
    // under it comes from there.
    const std::string command =
        "XDG_CONFIG_HOME='" + config_.string() + "' '" + DARVELO_LOOKUP_EXE + "' --home '" +
        home_.string() + "' --dictionary '" + (home_ / "dictionary.txt").string() + "' " + args +
        " < '" + in.string() + "' 2>'" + (home_ / "stderr.txt").string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
      out.append(buffer.data(), n);
    }
    *status = WEXITSTATUS(::pclose(pipe));
    std::ifstream err(home_ / "stderr.txt");
    return out + "--stderr--\n" + std::string(std::istreambuf_iterator<char>(err), {});
  }

  fs::path home_;
  fs::path config_;
};

TEST_F(LookupProcessTest, PrintsJsonPerQueryAndBuildsTheCache) {
  int status = -1;
  // With --no-analysis the objects carry no analysis, readings or suggestions fields.
  const std::string out = Run("--json --no-analysis", "وَالْكِتَاب\nrumah\n", &status);
  EXPECT_EQ(status, 0);
  const std::string expected =
      "{\"query\":\"وَالْكِتَاب\",\"mode\":\"arabic\",\"word\":\"كتاب\",\"found\":true,"
      "\"attempt\":17,\"verbs\":[],\"nonverbs\":[\"buku  =  كِتَابٌ ج كُتُبٌ\"],"
      "\"status\":\"1 mufrodat: 0 Fiil, 1 Ghair Fiil (Isim atau Haraf).\",\"view\":2,"
      "\"limited\":false,\"logged\":null}\n"
      "{\"query\":\"rumah\",\"mode\":\"indonesian\",\"word\":\"rumah\",\"found\":false,"
      "\"attempt\":null,\"verbs\":[],\"nonverbs\":[\"rumah  =  بَيْتٌ\"],"
      "\"status\":\"1 mufrodat: 0 Fiil, 1 Ghair Fiil (Isim atau Haraf).\",\"view\":2,"
      "\"limited\":false,\"logged\":\"rumah\"}\n"
      "--stderr--\n";
  // Only the beginning is compared, since the marker is followed by whatever the run wrote on
  // stderr.
  EXPECT_EQ(out.substr(0, expected.size()), expected);
  // The first run finds no cache, builds Inex.txt and says so on stderr.
  EXPECT_NE(out.find("built the index cache"), std::string::npos);
  EXPECT_TRUE(fs::exists(home_ / "Inex.txt"));
  std::ifstream log(home_ / "kosakata belum terdata.txt", std::ios::binary);
  // A query marked not found is appended to the log with CR LF.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(log), {}), "rumah\r\n");

  // The second run loads the cache silently.
  const std::string again = Run("--json كتاب", "", &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(again.find("built the index cache"), std::string::npos);
}

TEST_F(LookupProcessTest, JsonGainsAnalysisReadingsAndSuggestions) {
  int status = -1;
  // Without --no-analysis each object gains the analysis, readings and suggestions fields.
  const std::string out = Run("--json", "فسيكتبون\nبيط\nكتب\nrumah\n", &status);
  EXPECT_EQ(status, 0);
  // The lookup's own keys stay as they are; the analysis follows them.
  const std::string expected =
      "{\"query\":\"فسيكتبون\",\"mode\":\"arabic\",\"word\":\"فسيكتبون\",\"found\":false,"
      "\"attempt\":null,\"verbs\":[],\"nonverbs\":[],"
      "\"status\":\"0 mufrodat: 0 Fiil, 0 Ghair Fiil (Isim atau Haraf).\",\"view\":0,"
      "\"limited\":false,\"logged\":\"فسيكتبون\","
      "\"analysis\":{\"key\":\"كتب\",\"parts\":[\"ف\",\"س\",\"ي\",\"كتب\",\"ون\"],"
      "\"attempt\":null},\"readings\":[],\"suggestions\":[]}\n"
      "{\"query\":\"بيط\",\"mode\":\"arabic\",\"word\":\"بيط\",\"found\":false,"
      "\"attempt\":null,\"verbs\":[],\"nonverbs\":[],"
      "\"status\":\"0 mufrodat: 0 Fiil, 0 Ghair Fiil (Isim atau Haraf).\",\"view\":0,"
      "\"limited\":false,\"logged\":\"بيط\",\"analysis\":null,\"readings\":[],"
      "\"suggestions\":[\"بيت\"]}\n";
  EXPECT_EQ(out.substr(0, expected.size()), expected);
  // A found query logs nothing, and its analysis is null with empty readings and suggestions.
  EXPECT_NE(out.find("\"logged\":null,\"analysis\":null,\"readings\":[],\"suggestions\":[]}"),
            std::string::npos);
  // The not-found log keeps its records.
  std::ifstream log(home_ / "kosakata belum terdata.txt", std::ios::binary);
  const std::string records(std::istreambuf_iterator<char>(log), {});
  // rumah with its CR LF is 7 bytes, so the newest record is the last 7 bytes.
  EXPECT_EQ(records.substr(records.size() - 7), "rumah\r\n");
}

TEST_F(LookupProcessTest, TextShowsTheAnalysisAndSuggestions) {
  int status = -1;
  // In text mode both queries come as arguments: the analysis line lists the parts and counts the
  // entries, and the suggestion shows each word with its meaning.
  const std::string out = Run("فسيكتبون بيط", "", &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("Hasil analisis: ف + س + ي + كتب + ون \u2014 2 mufrodat: 1 Fiil, 1 Ghair "
                     "Fiil (Isim atau Haraf).\n  menulis  =  "),
            std::string::npos);
  EXPECT_NE(out.find("Mungkin maksud Anda:\n  بيت: rumah\n"), std::string::npos);
  const std::string plain = Run("--no-analysis بيط", "", &status);
  // --no-analysis also turns off the suggestions.
  EXPECT_EQ(plain.find("Mungkin"), std::string::npos);
}

TEST_F(LookupProcessTest, MissingSideFileExitsTwo) {
  // A side file missing from the home stops the program at start with status 2.
  fs::remove(home_ / "syad.txt");
  int status = -1;
  const std::string out = Run("كتاب", "", &status);
  EXPECT_EQ(status, 2);
  EXPECT_NE(out.find("syad.txt: cannot open"), std::string::npos);
}

TEST_F(LookupProcessTest, BadOptionExitsTwo) {
  int status = -1;
  const std::string out = Run("--frobnicate", "", &status);
  EXPECT_EQ(status, 2);
  EXPECT_NE(out.find("unknown option --frobnicate"), std::string::npos);
}

TEST_F(LookupProcessTest, InvalidUtf8IsReplaced) {
  int status = -1;
  // Each invalid byte becomes U+FFFD (EF BF BD in UTF-8), so two bad bytes give two replacement
  // characters, and the run still exits 0.
  const std::string out = Run("--json", "\xFF\xFE\n", &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("\"query\":\"\xEF\xBF\xBD\xEF\xBF\xBD\""), std::string::npos);
}

}  // namespace
}  // namespace darvelo
