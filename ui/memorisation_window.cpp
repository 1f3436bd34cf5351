/*
 * Builds a top-level window that shows the memorisation text in a plain-text editor,
 * right-aligned, unwrapped and in a large Arabic font. Its size and margins are given in twips and
 * scaled by the screen's logical DPI. The window deletes itself when it is closed.
 */
#include "ui/memorisation_window.h"

#include <QPlainTextEdit>
#include <QTextOption>
#include <QVBoxLayout>

namespace darvelo {

MemorisationWindow::MemorisationWindow(const QString& text, QWidget* parent)
    : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmHapalan"));
  setWindowTitle(QStringLiteral("Kosakata Hapalan "));
  setAttribute(Qt::WA_DeleteOnClose);
  if (parent != nullptr) {
    setWindowIcon(parent->windowIcon());
  }
  const int dpi = logicalDpiX();
  // Twips are 1440 per inch. At 96 dpi, 8505 twips give 567 pixels of width and 6195 give 413 of
  // height.
  resize(8505 * dpi / 1440, 6195 * dpi / 1440);
  text1_ = new QPlainTextEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont arabic(QStringLiteral("Traditional Arabic"));
  arabic.setPointSizeF(15.75);
  text1_->setFont(arabic);
  QTextOption option = text1_->document()->defaultTextOption();
  option.setAlignment(Qt::AlignRight);
  text1_->document()->setDefaultTextOption(option);
  QString shown = text;
  // Each CR LF line break becomes a single LF before the text goes into the editor.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text1_->setPlainText(shown);
  auto* layout = new QVBoxLayout(this);
  // 50 twips come to 3 pixels at 96 dpi, because the integer division drops the remainder of 3.33.
  const int m = 50 * dpi / 1440;
  layout->setContentsMargins(m, m, m, m);
  layout->addWidget(text1_);
}

}  // namespace darvelo
