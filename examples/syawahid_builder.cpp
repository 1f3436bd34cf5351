// darvelo-syawahid-builder SOURCE.tsv OUT.db: builds the example database
// from its readable source at build time.

#include <iostream>

#include <QCoreApplication>

#include "dictionary/file_io.h"
#include "examples/sqlite_example_store.h"

// Runs three stages in order: read the source bytes, parse them into examples, then write the
// database. The first failure prints its error text and exits with 1, a wrong argument count exits
// with 2, and success exits with 0.
int main(int argc, char** argv) {
  using namespace darvelo;
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::cerr << "usage: darvelo-syawahid-builder SOURCE.tsv OUT.db\n";
    return 2;
  }
  Result<std::string> bytes = ReadFileBytes(argv[1]);
  if (!bytes.ok()) {
    std::cerr << bytes.error().Text() << "\n";
    return 1;
  }
  // The parser gets only the source's file name, so "data/src.tsv" is passed as "src.tsv".
  Result<std::vector<Example>> examples =
      ParseExampleSource(bytes.value(), std::filesystem::path(argv[1]).filename().string());
  if (!examples.ok()) {
    std::cerr << examples.error().Text() << "\n";
    return 1;
  }
  // The database at argv[2] is written only after the whole source has parsed.
  Result<Done> built = BuildExampleDatabase(examples.value(), argv[2]);
  if (!built.ok()) {
    std::cerr << built.error().Text() << "\n";
    return 1;
  }
  return 0;
}
