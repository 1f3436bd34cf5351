#include "dictionary/file_io.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace darvelo {
namespace {

std::string FileName(const std::filesystem::path& path) {
  return path.filename().string();
}

LoadError ErrnoError(const std::filesystem::path& path, const char* what, int err) {
  return LoadError{FileName(path), 0, std::string(what) + ": " + std::strerror(err)};
}

char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) {
      return false;
    }
  }
  return true;
}

// Writes all of `bytes` to `fd`, retrying short writes.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view name) {
  std::error_code ec;
  const std::filesystem::path exact = folder / std::string(name);
  if (std::filesystem::exists(std::filesystem::symlink_status(exact, ec))) {
    return exact;
  }
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) {
    return std::nullopt;
  }
  for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) {
      return std::nullopt;
    }
    const std::string entry = it->path().filename().string();
    if (EqualsNoCase(entry, name)) {
      return it->path();
    }
  }
  return std::nullopt;
}

namespace {

// A regular file opened for reading, with its size at the open.
struct OpenedFile {
  int fd = -1;
  std::size_t size = 0;
};

Result<OpenedFile> OpenRegularFile(const std::filesystem::path& path) {
  // Deliberate: O_NONBLOCK, so that a FIFO in place of a file is refused
  // below instead of blocking the open until some writer comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    return ErrnoError(path, "cannot open", errno);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    return ErrnoError(path, "cannot read", err);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return LoadError{FileName(path), 0, "cannot read: not a regular file"};
  }
  if (static_cast<unsigned long long>(st.st_size) > kMaxReadableFileSize) {
    ::close(fd);
    return LoadError{FileName(path), 0,
                     "cannot read: file too large (" + std::to_string(st.st_size) +
                         " bytes, at most " + std::to_string(kMaxReadableFileSize) + ")"};
  }
  return OpenedFile{fd, static_cast<std::size_t>(st.st_size)};
}

// Reads `fd` to its end and closes it. `room(used)` gives where the next
// read goes as {pointer, size}, `got(data, n)` takes each piece read; gives
// the number of bytes read.
template <typename Room, typename Got>
Result<std::size_t> ReadToEnd(const std::filesystem::path& path, int fd, Room room, Got got) {
  std::size_t used = 0;
  for (;;) {
    const std::pair<char*, std::size_t> into = room(used);
    const ssize_t n = ::read(fd, into.first, into.second);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      const int err = errno;
      ::close(fd);
      return ErrnoError(path, "cannot read", err);
    }
    if (n == 0) {
      break;
    }
    used += static_cast<std::size_t>(n);
    if (used > kMaxReadableFileSize) {
      ::close(fd);
      return LoadError{FileName(path), 0, "cannot read: file too large"};
    }
    got(into.first, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return used;
}

}  // namespace

Result<std::size_t> ReadFileInPieces(const std::filesystem::path& path,
                                     const std::function<void(std::string_view)>& piece) {
  Result<OpenedFile> opened = OpenRegularFile(path);
  if (!opened.ok()) {
    return opened.error();
  }
  // A small buffer used again and again: no fresh memory to fault in.
  char buffer[1 << 16];
  return ReadToEnd(
      path, opened.value().fd,
      [&buffer](std::size_t) { return std::pair<char*, std::size_t>(buffer, sizeof buffer); },
      [&piece](const char* data, std::size_t n) { piece(std::string_view(data, n)); });
}

Result<std::string> ReadFileBytes(const std::filesystem::path& path) {
  Result<OpenedFile> opened = OpenRegularFile(path);
  if (!opened.ok()) {
    return opened.error();
  }
  // Read straight into the result, sized from the file; a file that grows
  // meanwhile is read on in steps.
  std::string bytes(opened.value().size + 1, '\0');
  Result<std::size_t> used = ReadToEnd(
      path, opened.value().fd,
      [&bytes](std::size_t used) {
        if (used == bytes.size()) {
          bytes.resize(bytes.size() + (1 << 16));
        }
        return std::pair<char*, std::size_t>(bytes.data() + used, bytes.size() - used);
      },
      [](const char*, std::size_t) {});
  if (!used.ok()) {
    return used.error();
  }
  bytes.resize(used.value());
  return bytes;
}

namespace {

// Temporary files of earlier writes of `path` that were killed before their
// rename: "." + name + "." + six characters, untouched for ten minutes (a
// write in progress elsewhere is seconds old).
void RemoveStaleTemporaries(const std::filesystem::path& path) {
  const std::string prefix = "." + FileName(path) + ".";
  const auto now = std::filesystem::file_time_type::clock::now();
  std::error_code ec;
  std::filesystem::directory_iterator it(path.parent_path(), ec);
  for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0) {
      continue;
    }
    std::error_code time_ec;
    const auto modified = std::filesystem::last_write_time(it->path(), time_ec);
    if (!time_ec && now - modified > std::chrono::minutes(10) && it->is_regular_file(time_ec)) {
      std::filesystem::remove(it->path(), time_ec);
    }
  }
}

}  // namespace

Result<Done> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                 Durability durability) {
  RemoveStaleTemporaries(path);
  // mkstemp makes a file no other user can have planted, in the target's
  // folder so that the rename cannot cross file systems.
  std::string pattern = (path.parent_path() / ("." + FileName(path) + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    return ErrnoError(path, "cannot write", errno);
  }
  ::fchmod(fd, 0644);
  const bool written =
      WriteAll(fd, bytes) && (durability == Durability::kDerived || ::fsync(fd) == 0);
  const int err = errno;
  if (::close(fd) != 0 || !written) {
    ::unlink(name.data());
    return ErrnoError(path, "cannot write", written ? errno : err);
  }
  if (::rename(name.data(), path.c_str()) != 0) {
    const int rename_err = errno;
    ::unlink(name.data());
    return ErrnoError(path, "cannot write", rename_err);
  }
  return Done{};
}

Result<bool> ReplaceFileIfDifferent(const std::filesystem::path& path, std::string_view bytes,
                                    Durability durability) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size == bytes.size()) {
    Result<std::string> present = ReadFileBytes(path);
    if (present.ok() && present.value() == bytes) {
      return false;
    }
  }
  if (Result<Done> r = WriteFileAtomically(path, bytes, durability); !r.ok()) {
    return r.error();
  }
  return true;
}

Result<Done> AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
  // Deliberate: O_NOFOLLOW, so that a link planted under the name cannot
  // make us write elsewhere (or create a dangling link's target), and
  // O_NONBLOCK, so that a FIFO under the name cannot hold the open.
  const int fd = ::open(path.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    const int err = errno;
    if (err == ELOOP) {
      return LoadError{FileName(path), 0, "cannot open for appending: is a symbolic link"};
    }
    if (err == ENXIO) {
      return LoadError{FileName(path), 0, "cannot open for appending: not a regular file"};
    }
    return ErrnoError(path, "cannot open for appending", err);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return LoadError{FileName(path), 0, "cannot open for appending: not a regular file"};
  }
  // O_APPEND makes one write() atomic with respect to other appenders.
  bool ok = true;
  if (!bytes.empty()) {
    ssize_t n;
    do {
      n = ::write(fd, bytes.data(), bytes.size());
    } while (n < 0 && errno == EINTR);
    ok = n == static_cast<ssize_t>(bytes.size());
    if (n >= 0 && !ok) {
      ::close(fd);
      return LoadError{FileName(path), 0, "cannot append: short write (disk full or size limit)"};
    }
  }
  const int err = errno;
  ::close(fd);
  if (!ok) {
    return ErrnoError(path, "cannot append", err);
  }
  return Done{};
}

}  // namespace darvelo
