// darvelo-lookup: the dictionary's lookup on the command line.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "dictionary/dictionary_loader.h"
#include "dictionary/file_io.h"
#include "dictionary/program_paths.h"
#include "dictionary/utf8.h"
#include "lookup/lookup_engine.h"
#include "lookup/lookup_session.h"
#include "resources/embedded_dictionary.h"
#include "settings/qt_settings_store.h"
#include "settings/user_data_folder.h"
#include "tools/lookup_cli.h"

namespace {

// An explicit home path wins. Otherwise the folder of the running program, read from the
// /proc/self/exe link, goes with the user data folder to FindProgramPaths. The working folder
// takes its place when the link cannot be read.
darvelo::ProgramPaths ProgramPathsOf(const darvelo::CliOptions& options) {
  if (options.home) {
    return std::filesystem::path(*options.home);
  }
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return darvelo::FindProgramPaths(ec ? std::filesystem::current_path() : exe.parent_path(),
                                   darvelo::UserDataFolder());
}

// Every failure in main goes through here: the message goes to standard error and the exit status
// is 2.
int Fail(const std::string& message) {
  std::cerr << "darvelo-lookup: " << message << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace darvelo;
  // Unties the C++ streams from C stdio; all output here goes through the C++ streams.
  std::ios::sync_with_stdio(false);
  const darvelo::Result<CliOptions> parsed =
      ParseCliOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok()) {
    return Fail(parsed.error().message);
  }
  const CliOptions& options = parsed.value();
  if (options.help) {
    std::cout << HelpText();
    return 0;
  }
  const ProgramPaths home = ProgramPathsOf(options);

  // Holds the bytes of the given dictionary file in main's scope, so they last as long as the
  // request and the store loaded from it.
  std::string dictionary_file;
  LoadRequest request;
  request.home = home;
  if (options.dictionary) {
    darvelo::Result<std::string> bytes = ReadFileBytes(*options.dictionary);
    if (!bytes.ok()) {
      return Fail(bytes.error().Text());
    }
    dictionary_file = std::move(bytes).value();
    request.dictionary_text = dictionary_file;
    request.dictionary_name = std::filesystem::path(*options.dictionary).filename().string();
  } else {
    request.dictionary_text = EmbeddedDictionary();
  }

  QtSettingsStore settings;
  // An unusable settings store is only warned about; the lookup goes on.
  if (const std::optional<std::string> problem = settings.CheckUsable({"darvelo", "frmMain"})) {
    std::cerr << "darvelo-lookup: settings will not be saved (" << *problem << ")\n";
  }
  darvelo::Result<LoadOutcome> loaded = LoadDictionary(request, settings);
  if (!loaded.ok()) {
    return Fail(loaded.error().Text());
  }
  const DictionaryStore& store = *loaded.value().store;
  // A cache problem is only a warning: the store is still loaded and used.
  if (loaded.value().cache_error) {
    std::cerr << "darvelo-lookup: the index cache could not be used ("
              << loaded.value().cache_error->Text() << ")\n";
  }
  if (loaded.value().index_built) {
    std::cerr << "darvelo-lookup: built the index cache in " << home.write_dir.string() << " ("
              << store.key_index().size() - 1 << " keys)\n";
  }
  // Statistics are printed and the program exits before any session is made, so no query is read.
  if (options.stats) {
    std::cout << FormatStats(store, options.json);
    return 0;
  }

  const LookupEngine engine(store);
  LookupSession session(engine, NotFoundLogOf(home.write_dir));
  // Hamza and shadda are ignored unless strict_hamza is set.
  session.SetIgnoreHamzaShadda(!options.strict_hamza);
  std::unique_ptr<CliAnalysis> analysis;
  if (!options.no_analysis) {
    analysis = std::make_unique<CliAnalysis>(engine);
  }
  // Queries from the arguments, else one per line of standard input, read
  // as they come (so a terminal gets each answer at once).
  const bool from_stdin = options.queries.empty();
  const bool interactive = from_stdin && ::isatty(STDIN_FILENO);
  std::size_t next = 0;
  std::string query;
  // From standard input, NextQuery fills query until it returns false. Otherwise the arguments are
  // taken in order through next.
  while (from_stdin ? NextQuery(std::cin, query) : next < options.queries.size()) {
    if (!from_stdin) {
      query = options.queries[next++];
    }
    // A lost log record is not worth failing a lookup for.
    const SessionLookup& lookup =
        session.Lookup(session.PrepareQuery(DecodeUtf8(query)), LookupOrigin::kCommandLine);
    std::optional<AnalysisOutcome> analysed;
    if (analysis) {
      // The analysis gets the prepared query and the hamza setting the session used, not the raw
      // input, together with the lookup's result.
      LookupRequest request;
      request.query = lookup.query;
      request.ignore_hamza_shadda = lookup.ignore_hamza_shadda;
      analysed = analysis->Analyse(request, lookup.result);
    }
    // Null when analysis is off, so the formatters get no extra part.
    const AnalysisOutcome* extra = analysed ? &*analysed : nullptr;
    std::cout << (options.json ? FormatJson(lookup.query, lookup.result, extra) + "\n"
                               : FormatText(lookup.result, lookup.ignore_hamza_shadda, extra));
    if (interactive) {
      std::cout.flush();
    }
  }
  std::cout.flush();
  // The last flush brings out any write failure of standard output, which becomes exit status 2.
  return std::cout ? 0 : 2;
}
