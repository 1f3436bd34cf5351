#pragma once

#include <filesystem>

namespace darvelo {

// The per-user folder that an installed program writes to (the index
// cache, the not-found log, the user's lists): $XDG_DATA_HOME/Darvelo, by
// default ~/.local/share/Darvelo, the companion of the settings folder
// $XDG_CONFIG_HOME/Darvelo. Empty when the system names no data folder.
// Nothing is created here.
std::filesystem::path UserDataFolder();

}  // namespace darvelo
