/*
 * Collects the running system's and the dictionary's figures as plain "name: value" lines and
 * shows them in a dialog whose text can be selected and copied. The dialog builds the text once,
 * in its constructor, so the facts do not update while it is open.
 */
#include "ui/system_info_window.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringList>
#include <QSysInfo>
#include <QVBoxLayout>
#include <QtGlobal>

#include "dictionary/dictionary_store.h"
#include "ui/about_box.h"

namespace darvelo {
namespace {

// Uses the path's narrow string, which QString::fromStdString reads as UTF-8.
QString Path(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

}  // namespace

QString SystemFacts(const DictionaryStore& store, const ProgramPaths& home, const QScreen* screen) {
  QStringList lines;
  const auto add = [&lines](const QString& name, const QString& value) {
    lines << name + QStringLiteral(": ") + value;
  };
  add(QStringLiteral("Sistem operasi"), QSysInfo::prettyProductName());
  add(QStringLiteral("Kernel"),
      QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion());
  add(QStringLiteral("Arsitektur"), QSysInfo::currentCpuArchitecture());
  add(QStringLiteral("Versi Qt"), QString::fromLatin1(qVersion()));
  // Without a screen the Layar line is left out.
  if (screen != nullptr) {
    const QRect g = screen->geometry();
    add(QStringLiteral("Layar"), QStringLiteral("%1 x %2 piksel, %3 dpi, skala %4")
                                     .arg(g.width())
                                     .arg(g.height())
                                     .arg(qRound(screen->logicalDotsPerInch()))
                                     .arg(screen->devicePixelRatio()));
  }
  add(QStringLiteral("Folder program"), Path(home.data_dir));
  // The user data folder is listed only when it differs from the program folder.
  if (home.write_dir != home.data_dir) {
    add(QStringLiteral("Folder data pengguna"), Path(home.write_dir));
  }
  add(QStringLiteral("Versi"),
      QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
  add(QStringLiteral("Jumlah entri"), QString::number(store.entry_count()));
  add(QStringLiteral("Jumlah kunci pencarian"), QString::number(SearchKeyCount(store)));
  add(QStringLiteral("Jumlah huruf pada indeks"), QString::number(store.letter_index().size()));
  add(QStringLiteral("Ukuran teks kamus"),
      QStringLiteral("%1 byte").arg(static_cast<qulonglong>(store.dictionary_size())));
  return lines.join(QLatin1Char('\n'));
}

SystemInfoWindow::SystemInfoWindow(const DictionaryStore& store, const ProgramPaths& home,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmSystemInfo"));
  setWindowTitle(QStringLiteral("System Info"));
  auto* layout = new QVBoxLayout(this);
  auto* text = new QPlainTextEdit(this);
  text->setObjectName(QStringLiteral("txtSystemInfo"));
  text->setReadOnly(true);
  // No wrapping, so each fact stays on one visual line and long paths scroll sideways.
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Uses the parent's screen when there is a parent, and otherwise the dialog's own screen.
  text->setPlainText(SystemFacts(store, home, parent != nullptr ? parent->screen() : screen()));
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so pressing it closes the dialog through reject.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Initial size in pixels; the layout fits the text and the button into it.
  resize(520, 300);
}

}  // namespace darvelo
