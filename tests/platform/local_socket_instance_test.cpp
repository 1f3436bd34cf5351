// The single instance across real processes: this test program runs copies
// of itself ("--instance FOLDER MS [PEER_UID]") that each start as the
// program does and say what happened.

#include "platform/qt/local_socket_instance.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace darvelo {
namespace {

// One start: "handed over", or "alone" and then "activated" for each later
// start that asked it to come forward, until `ms` have passed.
int RunInstance(const char* folder, int ms, const char* peer_uid) {
  LocalSocketOptions options;
  options.folder = folder;
  if (peer_uid != nullptr) {
    options.peer_uid = static_cast<uid_t>(std::atoi(peer_uid));
  }
  const std::unique_ptr<SingleInstance> instance = MakeLocalSocketInstance(options);
  if (instance->ActivateRunning()) {
    std::printf("handed over\n");
    return 0;
  }
  std::printf("alone\n");
  std::fflush(stdout);
  instance->Listen([] {
    std::printf("activated\n");
    std::fflush(stdout);
  });
  QTimer::singleShot(ms, qApp, &QCoreApplication::quit);
  return QCoreApplication::exec();
}

}  // namespace

class LocalSocketInstanceTest : public QObject {
  Q_OBJECT

 private:
  QProcess* Start(int ms, const QString& peer_uid = {}) {
    auto* p = new QProcess(this);
    QStringList args{QStringLiteral("--instance"), dir_.path(), QString::number(ms)};
    if (!peer_uid.isEmpty()) {
      args << peer_uid;
    }
    p->start(QCoreApplication::applicationFilePath(), args);
    return p;
  }

  static QString Finish(QProcess* p) {
    p->waitForFinished(20000);
    return QString::fromUtf8(p->readAllStandardOutput());
  }

  QTemporaryDir dir_;

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // Two starts at the same moment: exactly one goes on, and the other hands
  // over to it. Repeated, since a race shows only now and then.
  void TwoStartsAtOnceMakeOneInstance() {
    for (int round = 0; round < 5; ++round) {
      QProcess* a = Start(1500);
      QProcess* b = Start(1500);
      const QString out_a = Finish(a);
      const QString out_b = Finish(b);
      const QString both = out_a + QStringLiteral("|") + out_b;
      QCOMPARE(both.count(QStringLiteral("alone")), 1);
      QCOMPARE(both.count(QStringLiteral("handed over")), 1);
      QVERIFY2(both.contains(QStringLiteral("alone\nactivated\n")), qPrintable(both));
    }
  }

  // A running instance of another user (faked by expecting another uid):
  // the later start does not hand over to it, it starts on its own.
  void PeerOfAnotherUserIsNotTrusted() {
    QProcess* running = Start(1500);
    QVERIFY(running->waitForReadyRead(10000));  // "alone": it listens
    const QString other = QString::number(::getuid() + 1);
    const QString later = Finish(Start(100, other));
    QCOMPARE(later, QStringLiteral("alone\n"));
    const QString first = Finish(running);
    QCOMPARE(first, QStringLiteral("alone\n"));
  }

  // A socket left by an instance that died (no lock held): the next start
  // takes over at once.
  void LeftOverSocketIsTakenOver() {
    QFile left(dir_.path() + QStringLiteral("/darvelo.socket"));
    QVERIFY(left.open(QIODevice::WriteOnly));
    left.close();
    QCOMPARE(Finish(Start(100)), QStringLiteral("alone\n"));
  }

  // The private folder: $XDG_RUNTIME_DIR only when it is ours and closed to
  // others; else our own folder under the temporary folder, refused when
  // someone else made it or opened it.
  void PrivateFolderIsOursAlone() {
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QByteArray old_xdg = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray old_tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toUtf8());
    const std::filesystem::path own = std::filesystem::path(tmp.path().toStdString()) /
                                      ("darvelo-runtime-" + std::to_string(::getuid()));

    qputenv("XDG_RUNTIME_DIR", dir_.path().toUtf8());
    QCOMPARE(PrivateRuntimeFolder().value_or("none").string(), dir_.path().toStdString());

    ::chmod(dir_.path().toLocal8Bit().constData(), 0755);
    QCOMPARE(PrivateRuntimeFolder().value_or("none"), own);
    struct stat st {};
    QCOMPARE(::lstat(own.c_str(), &st), 0);
    QCOMPARE(static_cast<int>(st.st_mode & 0777), 0700);
    ::chmod(dir_.path().toLocal8Bit().constData(), 0700);

    qunsetenv("XDG_RUNTIME_DIR");
    QCOMPARE(PrivateRuntimeFolder().value_or("none"), own);
    ::chmod(own.c_str(), 0777);
    QVERIFY(!PrivateRuntimeFolder());
    std::filesystem::remove(own);
    std::filesystem::create_directory_symlink(dir_.path().toStdString(), own);
    QVERIFY(!PrivateRuntimeFolder());
    std::filesystem::remove(own);
    if (::getuid() == 0) {
      std::filesystem::create_directory(own);
      ::chmod(own.c_str(), 0700);
      QCOMPARE(::chown(own.c_str(), 65534, 65534), 0);
      QVERIFY(!PrivateRuntimeFolder());
    }

    qputenv("XDG_RUNTIME_DIR", old_xdg);
    qputenv("TMPDIR", old_tmp);
    if (old_tmp.isEmpty()) {
      qunsetenv("TMPDIR");
    }
  }
};

}  // namespace darvelo

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc >= 4 && std::string(argv[1]) == "--instance") {
    return darvelo::RunInstance(argv[2], std::atoi(argv[3]), argc >= 5 ? argv[4] : nullptr);
  }
  darvelo::LocalSocketInstanceTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "local_socket_instance_test.moc"
