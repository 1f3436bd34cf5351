#pragma once

#include <filesystem>
#include <utility>

namespace darvelo {

// The program's two folders. `data_dir` holds the side files that the
// program only reads (syad.txt, Dict.txt, Abjad.txt, the help pages);
// `write_dir` takes what it writes (the index cache, Index.txt, the
// not-found log, the user's lists) and holds the user's own tambahan.txt.
// A build folder, a portable copy and $DARVELO_HOME are one folder for
// both; an installed program reads share/darvelo and writes the per-user
// data folder.
struct ProgramPaths {
  ProgramPaths() = default;
  // Deliberate: implicit, one folder for both is the usual case.
  ProgramPaths(std::filesystem::path folder)  // NOLINT(google-explicit-constructor)
      : data_dir(folder), write_dir(std::move(folder)) {}
  ProgramPaths(std::filesystem::path data, std::filesystem::path write)
      : data_dir(std::move(data)), write_dir(std::move(write)) {}

  std::filesystem::path data_dir;   // read-only side files
  std::filesystem::path write_dir;  // index cache, letter index, logs, user lists
};

// Where an installed executable in `executable_folder` finds its side
// files (share/darvelo beside the bin folder, as the build installs them).
std::filesystem::path InstalledDataFolder(const std::filesystem::path& executable_folder);

// The folders of a program started from `executable_folder`:
// - $DARVELO_HOME when set and not empty, for both;
// - else the executable's folder, for both, when it holds syad.txt (a build
//   folder or a portable copy);
// - else, when InstalledDataFolder holds syad.txt, that folder to read and
//   `user_data_folder` ($XDG_DATA_HOME/Darvelo) to write;
// - else the executable's folder for both, whose missing side files the
//   loading then names.
ProgramPaths FindProgramPaths(const std::filesystem::path& executable_folder,
                              const std::filesystem::path& user_data_folder);

}  // namespace darvelo
