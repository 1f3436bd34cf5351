#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <sys/types.h>

#include "platform/single_instance.h"

namespace darvelo {

// Where and how the running instance is found. The defaults are the
// program's; tests name a folder of their own and a peer user id that is
// not theirs.
struct LocalSocketOptions {
  // The folder of the lock file and the socket; empty: PrivateRuntimeFolder().
  std::filesystem::path folder;
  // The user the running instance must belong to; empty: ours.
  std::optional<uid_t> peer_uid;
  // How long a later start tries to reach the running one before it starts
  // on its own.
  int handover_ms = 2000;
};

// A folder only this user can enter: $XDG_RUNTIME_DIR when it is a
// directory owned by us with no access for others, else "darvelo-runtime-<uid>"
// under the temporary folder, created with mode 0700 (an existing one must
// be a directory, not a link, owned by us, mode 0700). Nullopt when neither
// is fit: then there is no single instance, and the program starts as if
// alone.
std::optional<std::filesystem::path> PrivateRuntimeFolder();

// One running program per user. The first start takes a lock file (flock)
// in the private folder and, in the same step, listens on a socket beside
// it; a later start finds the lock taken, connects, checks that the peer
// runs as the expected user (SO_PEERCRED) and asks it to come forward.
// When that fails the later start goes on as if alone. The lock lives as
// long as the object; a crash releases it.
std::unique_ptr<SingleInstance> MakeLocalSocketInstance(LocalSocketOptions options = {});

}  // namespace darvelo
