#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <QString>

#include "dictionary/example_store.h"

namespace darvelo {

// The example sentences in an SQLite database (table "syawahid" with the
// fields "idsyahid", "syahid", "arti"), opened read-only for the whole run.
class SqliteExampleStore : public ExampleStore {
 public:
  // Opens and checks the database: a missing file, a file that is not an
  // SQLite database, one without the table and its fields, or one that is
  // locked is a LoadError naming the file.
  static Result<std::unique_ptr<SqliteExampleStore>> Open(const std::filesystem::path& path);
  ~SqliteExampleStore() override;

  // The number is bound as a parameter, never written into the query.
  Result<std::optional<Example>> Find(std::int64_t number) const override;

 private:
  SqliteExampleStore(QString connection, std::string file_name)
      : connection_(std::move(connection)), file_name_(std::move(file_name)) {}

  QString connection_;
  std::string file_name_;
};

// Writes `examples` as a new database at `path` whole or not at all (a
// temporary file in the same folder, renamed over `path`).
Result<Done> BuildExampleDatabase(const std::vector<Example>& examples,
                                  const std::filesystem::path& path);

}  // namespace darvelo
