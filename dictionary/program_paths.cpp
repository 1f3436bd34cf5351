/*
 * Chooses the read and write folders at start-up. It checks, in order, the DARVELO_HOME variable,
 * the executable's folder and the installed share folder, where a folder qualifies when it holds
 * syad.txt.
 */
#include "dictionary/program_paths.h"

#include <cstdlib>

#include "dictionary/dictionary_loader.h"
#include "dictionary/file_io.h"

#ifndef DARVELO_DATA_FROM_BIN
#define DARVELO_DATA_FROM_BIN "../share/darvelo"
#endif

namespace darvelo {

std::filesystem::path InstalledDataFolder(const std::filesystem::path& executable_folder) {
  // lexically_normal folds the "../" without touching the disk, e.g. "/usr/bin" gives
  // "/usr/share/darvelo".
  return (executable_folder / DARVELO_DATA_FROM_BIN).lexically_normal();
}

ProgramPaths FindProgramPaths(const std::filesystem::path& executable_folder,
                              const std::filesystem::path& user_data_folder) {
  if (const char* env = std::getenv("DARVELO_HOME"); env != nullptr && *env != '\0') {
    return ProgramPaths(env);
  }
  if (FindFileNoCase(executable_folder, kSyadFile)) {
    return ProgramPaths(executable_folder);
  }
  const std::filesystem::path installed = InstalledDataFolder(executable_folder);
  if (!user_data_folder.empty() && FindFileNoCase(installed, kSyadFile)) {
    return ProgramPaths(installed, user_data_folder);
  }
  return ProgramPaths(executable_folder);
}

}  // namespace darvelo
