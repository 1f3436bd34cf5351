#include "platform/qt/qt_platform.h"

#include <QDesktopServices>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QString>
#include <QUrl>

#include <unistd.h>

namespace darvelo {
namespace {

constexpr int kConnectTimeoutMs = 500;
constexpr char kActivateMessage[] = "activate\n";

QString SocketName() {
  // One name per user: another user's instance never answers.
  return QStringLiteral("darvelo-%1").arg(::getuid());
}

class LocalSocketInstance : public SingleInstance {
 public:
  bool ActivateRunning() override {
    QLocalSocket socket;
    socket.connectToServer(SocketName());
    if (!socket.waitForConnected(kConnectTimeoutMs)) {
      return false;
    }
    socket.write(kActivateMessage);
    socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    return true;
  }

  void Listen(std::function<void()> activate) override {
    activate_ = std::move(activate);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(SocketName())) {
      // A socket left by a crashed instance: nobody answered, so take it over.
      QLocalServer::removeServer(SocketName());
      server_.listen(SocketName());
    }
    QObject::connect(&server_, &QLocalServer::newConnection, [this] {
      while (QLocalSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, [this, socket] {
          if (socket->readAll().startsWith("activate") && activate_) {
            activate_();
          }
        });
      }
    });
  }

 private:
  QLocalServer server_;
  std::function<void()> activate_;
};

class DesktopShellLauncher : public ShellLauncher {
 public:
  bool OpenUrl(const std::string& url) override {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
  }
};

}  // namespace

std::unique_ptr<SingleInstance> MakeLocalSocketInstance() {
  return std::make_unique<LocalSocketInstance>();
}

std::unique_ptr<ShellLauncher> MakeDesktopShellLauncher() {
  return std::make_unique<DesktopShellLauncher>();
}

}  // namespace darvelo
