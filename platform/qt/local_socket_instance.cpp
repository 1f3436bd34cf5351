#include "platform/qt/local_socket_instance.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace darvelo {
namespace {

constexpr char kLockName[] = "darvelo.lock";
constexpr char kSocketName[] = "darvelo.socket";
constexpr char kActivateMessage[] = "activate\n";
constexpr int kWriteTimeoutMs = 500;

// A directory that only `uid` can enter (not a link).
bool IsPrivateFolder(const std::filesystem::path& path, uid_t uid) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid &&
         (st.st_mode & 077) == 0;
}

// Whether the process at the other end of `socket` runs as `uid`.
bool PeerIs(const QLocalSocket& socket, uid_t uid) {
  ucred cred{};
  socklen_t size = sizeof cred;
  const int fd = static_cast<int>(socket.socketDescriptor());
  return fd >= 0 && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 && cred.uid == uid;
}

class LocalSocketInstance : public SingleInstance {
 public:
  explicit LocalSocketInstance(LocalSocketOptions options) : options_(std::move(options)) {}

  ~LocalSocketInstance() override {
    server_.close();  // removes the socket, before the lock goes
    if (lock_fd_ >= 0) {
      ::close(lock_fd_);
    }
  }

  bool ActivateRunning() override {
    attempted_ = true;
    const std::optional<std::filesystem::path> folder =
        options_.folder.empty() ? PrivateRuntimeFolder() : std::optional(options_.folder);
    if (!folder) {
      return false;  // no safe place: start as if alone
    }
    socket_path_ = QFile::decodeName((*folder / kSocketName).c_str());
    const int fd = ::open((*folder / kLockName).c_str(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
      return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // Deliberate: the lock and the listening are one step, so that a
      // start a moment later finds this one (it waits for the socket).
      lock_fd_ = fd;
      StartServer();
      return false;
    }
    ::close(fd);
    return HandOver();
  }

  void Listen(std::function<void()> activate) override {
    if (!attempted_) {
      // Listening without asking first: take the lock now, if it is free.
      if (ActivateRunning()) {
        return;  // Deliberate: another instance was there and was asked forward
      }
    }
    activate_ = std::move(activate);
    if (pending_) {
      pending_ = false;
      QMetaObject::invokeMethod(
          &server_, [this] { activate_(); }, Qt::QueuedConnection);
    }
  }

 private:
  void StartServer() {
    // A socket left by an instance that died: its lock is gone with it.
    QLocalServer::removeServer(socket_path_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(socket_path_);
    QObject::connect(&server_, &QLocalServer::newConnection, [this] {
      while (QLocalSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIs(*socket, ::getuid())) {
          socket->abort();
          socket->deleteLater();
          continue;
        }
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
          while (socket->canReadLine()) {
            if (socket->readLine().startsWith("activate")) {
              Activate();
            }
          }
        });
      }
    });
  }

  void Activate() {
    if (activate_) {
      activate_();
    } else {
      pending_ = true;  // asked before the window was there
    }
  }

  // Asks the instance that holds the lock to come forward. It may be a
  // moment away from listening; a peer of another user is never trusted.
  bool HandOver() {
    const uid_t expected = options_.peer_uid.value_or(::getuid());
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.handover_ms);
    do {
      QLocalSocket socket;
      socket.connectToServer(socket_path_);
      if (socket.waitForConnected(kWriteTimeoutMs)) {
        if (!PeerIs(socket, expected)) {
          return false;
        }
        socket.write(kActivateMessage);
        socket.waitForBytesWritten(kWriteTimeoutMs);
        const bool sent = socket.bytesToWrite() == 0;
        socket.disconnectFromServer();
        return sent;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  LocalSocketOptions options_;
  QString socket_path_;
  int lock_fd_ = -1;
  QLocalServer server_;
  std::function<void()> activate_;
  bool pending_ = false;
  bool attempted_ = false;
};

}  // namespace

std::optional<std::filesystem::path> PrivateRuntimeFolder() {
  const uid_t uid = ::getuid();
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg != nullptr && xdg[0] == '/') {
    if (IsPrivateFolder(xdg, uid)) {
      return std::filesystem::path(xdg);
    }
  }
  std::error_code ec;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (ec) {
    return std::nullopt;
  }
  const std::filesystem::path own = temp / ("darvelo-runtime-" + std::to_string(uid));
  ::mkdir(own.c_str(), 0700);  // an existing one is judged like a new one
  if (IsPrivateFolder(own, uid)) {
    return own;
  }
  return std::nullopt;
}

std::unique_ptr<SingleInstance> MakeLocalSocketInstance(LocalSocketOptions options) {
  return std::make_unique<LocalSocketInstance>(std::move(options));
}

}  // namespace darvelo
