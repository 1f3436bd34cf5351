/*
 * Builds two dialogs. ExampleWindow shows an example sentence in a read-only right-to-left Arabic
 * pane above its translation in an italic pane. PictureWindow is a fixed-size window with a boxed,
 * word-wrapped text area above a framed Arabic word label. Both give their sizes in twips, which
 * Px turns into pixels at the widget's logical DPI.
 */
#include "ui/example_windows.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextOption>
#include <QVBoxLayout>

namespace darvelo {
namespace {

// Converts twips to pixels at 1440 twips per inch. It multiplies before dividing so that the
// integer division truncates only once: 2835 twips at 96 dpi give 2835 * 96 / 1440 = 189 px.
int Px(const QWidget* w, int twips) {
  return twips * w->logicalDpiX() / 1440;
}

}  // namespace

ExampleWindow::ExampleWindow(const Example& example, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSyahid"));
  setWindowTitle(QString());
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  resize(Px(this, 10635), Px(this, 2835));
  text1_ = new QPlainTextEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setReadOnly(true);
  text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The layout direction only mirrors the widget; the right alignment and text direction of the
  // sentence itself come from the document's default text option set below.
  text1_->setLayoutDirection(Qt::RightToLeft);
  QFont arabic(QStringLiteral("Traditional Arabic"));
  arabic.setPointSizeF(20.25);
  text1_->setFont(arabic);
  QTextOption rtl = text1_->document()->defaultTextOption();
  rtl.setAlignment(Qt::AlignRight);
  rtl.setTextDirection(Qt::RightToLeft);
  text1_->document()->setDefaultTextOption(rtl);
  text1_->setPlainText(QString::fromStdU16String(example.sentence));
  text2_ = new QPlainTextEdit(this);
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->setReadOnly(true);
  text2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont latin(QStringLiteral("Times New Roman"));
  latin.setPointSize(12);
  latin.setItalic(true);
  text2_->setFont(latin);
  // A missing translation leaves the box empty.
  text2_->setPlainText(QString::fromStdU16String(example.translation.value_or(u"")));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  // Stretch 2 against 1 gives the sentence pane two thirds of the height left after the 1 px
  // margins.
  layout->addWidget(text1_, 2);
  layout->addWidget(text2_, 1);
}

PictureWindow::PictureWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmGambar"));
  setWindowTitle(QStringLiteral("Gambar"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(Px(this, 6405), Px(this, 5580));
  auto* picture = new QFrame(this);
  picture->setFrameShape(QFrame::Box);
  auto* text = new QLabel(QStringLiteral("rencananya gambar jika kosakatanya telah lengkap dan "
                                         "tersusun rapi (sekedar contoh)"),
                          picture);
  QFont sans(QStringLiteral("MS Sans Serif"));
  sans.setPointSize(24);
  sans.setBold(true);
  text->setFont(sans);
  text->setWordWrap(true);
  auto* inner = new QVBoxLayout(picture);
  inner->addWidget(text);
  auto* word = new QLabel(QStringLiteral("معشّق"), this);
  QFont arabic(QStringLiteral("Traditional Arabic"));
  arabic.setPointSizeF(20.25);
  word->setFont(arabic);
  word->setAlignment(Qt::AlignCenter);
  word->setLayoutDirection(Qt::RightToLeft);
  // The word label keeps a fixed 825 twips (55 px at 96 dpi), so the picture frame, with stretch
  // 1, takes every resize.
  word->setFixedHeight(Px(this, 825));
  word->setFrameShape(QFrame::Panel);
  auto* layout = new QVBoxLayout(this);
  // There is no bottom margin, so the word label sits on the window's lower edge; the other three
  // sides get 90 twips (6 px at 96 dpi).
  layout->setContentsMargins(Px(this, 90), Px(this, 90), Px(this, 90), 0);
  layout->addWidget(picture, 1);
  layout->addWidget(word);
}

}  // namespace darvelo
