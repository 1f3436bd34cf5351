/*
 * Builds the modal about dialog. It holds a coloured icon strip, the title, and the version line
 * with the current search-key count. Below come two ruled lines, clickable e-mail and web labels,
 * and the OK and System Info buttons. Left clicks on the address labels pass through the dialog's
 * eventFilter to SendMail or OpenWeb, which open the address through the ShellLauncher. System
 * Info opens a modal SystemInfoWindow over the same store and paths. The store and the launcher
 * are held by reference.
 */
#include "ui/about_box.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "dictionary/dictionary_store.h"
#include "platform/shell_launcher.h"
#include "ui/main_window.h"
#include "ui/system_info_window.h"

namespace darvelo {

std::size_t SearchKeyCount(const DictionaryStore& store) {
  // An empty index gives 0 instead of wrapping around to the largest size_t.
  return store.key_index().empty() ? 0 : store.key_index().size() - 1;
}

AboutBox::AboutBox(const DictionaryStore& store, ShellLauncher& shell, ProgramPaths home,
                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      store_(store),
      shell_(shell),
      home_(std::move(home)) {
  const QString title = QString::fromStdU16String(kProgramTitle);
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About ") + title);
  setModal(true);
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPointSizeF(8.25);
  setFont(tahoma);
  auto* outer = new QHBoxLayout(this);
  // With a fixed-size constraint the dialog takes exactly the size its layout asks for, so it
  // cannot be resized.
  outer->setSizeConstraint(QLayout::SetFixedSize);

  // Picture1: the strip at the left edge.
  auto* picture1 = new QLabel(this);
  picture1->setObjectName(QStringLiteral("Picture1"));
  picture1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(48, 48));
  picture1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  picture1->setFixedWidth(64);
  picture1->setAutoFillBackground(true);
  QPalette strip = picture1->palette();
  strip.setColor(QPalette::Window, QColor(0x1F, 0x4E, 0x79));
  picture1->setPalette(strip);
  outer->addWidget(picture1);

  auto* column = new QVBoxLayout;
  auto* label3 = new QLabel(title, this);
  label3->setObjectName(QStringLiteral("Label3"));
  QFont narrow(QStringLiteral("Arial Narrow"), 12);
  narrow.setBold(true);
  label3->setFont(narrow);
  column->addWidget(label3);
  auto* version = new QHBoxLayout;
  auto* label8 = new QLabel(QStringLiteral("Kosakata versi %1.%2.%3 berjumlah: ")
                                .arg(kVersionMajor)
                                .arg(kVersionMinor)
                                .arg(kVersionRevision),
                            this);
  label8->setObjectName(QStringLiteral("Label8"));
  version->addWidget(label8);
  // The count is read while the dialog is built, so each new AboutBox shows the store's current
  // number of keys.
  auto* label1 = new QLabel(QString::number(SearchKeyCount(store_)), this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setStyleSheet(QStringLiteral("color: blue;"));
  version->addWidget(label1);
  version->addStretch(1);
  column->addLayout(version);
  // Line1(0) and Line1(1): a dark and a light line, one below the other.
  for (int i = 0; i < 2; ++i) {
    auto* line = new QFrame(this);
    // The object names become "Line10" and "Line11": the base name followed by the index.
    line->setObjectName(QStringLiteral("Line1") + QString::number(i));
    line->setFixedHeight(2);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, i == 0 ? QColor(0x80, 0x80, 0x80) : QColor(0xE0, 0xE0, 0xE0));
    line->setPalette(p);
    column->addWidget(line);
  }
  column->setSpacing(4);

  auto* grid = new QGridLayout;
  // Captures this so that every label is parented to the dialog and freed with it.
  const auto bold_label = [this](const char* name, const char* text) {
    auto* label = new QLabel(QString::fromLatin1(text), this);
    label->setObjectName(QString::fromLatin1(name));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
  };
  grid->addWidget(bold_label("Label4", "e-Mail"), 0, 0);
  // Kept in members so that eventFilter can tell which address was clicked.
  label2_ = AddressLabel(QStringLiteral("Label2"), QString::fromLatin1(kAuthorEmail));
  grid->addWidget(label2_, 0, 1);
  grid->addWidget(bold_label("Label9", "Web"), 1, 0);
  label6_ = AddressLabel(QStringLiteral("Label6"), QString::fromLatin1(kAuthorWeb));
  grid->addWidget(label6_, 1, 1);
  grid->setColumnStretch(1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(grid, 1);
  auto* buttons = new QVBoxLayout;
  auto* command1 = new QPushButton(QStringLiteral("&OK"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  // OK is the default button, so Enter closes the dialog. System Info never becomes default, even
  // when it has focus.
  command1->setDefault(true);
  auto* command2 = new QPushButton(QStringLiteral("&System Info..."), this);
  command2->setObjectName(QStringLiteral("Command2"));
  command2->setAutoDefault(false);
  buttons->addWidget(command1);
  buttons->addWidget(command2);
  bottom->addLayout(buttons);
  column->addLayout(bottom);
  outer->addLayout(column, 1);
  setMinimumWidth(445);  // about 6675 twips

  connect(command1, &QPushButton::clicked, this, &QDialog::accept);
  connect(command2, &QPushButton::clicked, this, &AboutBox::StartSysInfo);
}

QLabel* AboutBox::AddressLabel(const QString& name, const QString& text) {
  auto* label = new QLabel(text, this);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  QFont f = label->font();
  f.setUnderline(true);
  label->setFont(f);
  label->setStyleSheet(QStringLiteral("color: blue;"));
  label->setCursor(Qt::PointingHandCursor);
  // The dialog filters the label's events itself, since a QLabel emits no click signal.
  label->installEventFilter(this);
  return label;
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  // Only a left-button release on one of the two address labels is consumed. Every other event,
  // and releases on other watched objects, go to QDialog's filter.
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == label2_) {
      SendMail();
      return true;
    }
    if (watched == label6_) {
      OpenWeb();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void AboutBox::SendMail() {
  // The subject is the program title converted to UTF-8 and appended to the mailto URL unchanged.
  const std::string url = std::string("mailto:") + kAuthorEmail +
                          "?subject=" + QString::fromStdU16String(kProgramTitle).toStdString();
  if (shell_.OpenUrl(url)) {
    return;
  }
  // Reached only when the launcher reports failure: a beep, then a modal error box over the about
  // dialog.
  QApplication::beep();
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Mail disabled/not installed"),
                  QStringLiteral("Cannot send Mail from this System."), QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("msgMailDisabled"));
  box.exec();
}

void AboutBox::OpenWeb() {
  // Deliberate: a web address that cannot be opened shows no message.
  shell_.OpenUrl(kAuthorWeb);
}

void AboutBox::StartSysInfo() {
  // The window lives on the stack and is destroyed as soon as its modal loop ends.
  SystemInfoWindow info(store_, home_, this);
  info.exec();
}

}  // namespace darvelo
