/*
 * Draws the start-up splash, a fixed-size frameless window centred on the primary screen, and
 * fades it by stepping its window opacity while still processing events. Its size and the label's
 * place are given in twips and turned into pixels with the logical dpi.
 */
#include "ui/splash_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QThread>

namespace darvelo {
namespace {

constexpr int kFadeSteps = 15;
constexpr int kStepMs = 100;

// Example at 96 dpi: 6510 twips give 6510 × 96 / 1440 = 434 pixels, and 1245 twips give 83.
int TwipsToPixels(int twips, int dpi) {
  return twips * dpi / 1440;
}

}  // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmSplash"));
  // A dpi of 0 or less falls back to 96, so the sizes never collapse to zero.
  const int dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
  setFixedSize(TwipsToPixels(6510, dpi), TwipsToPixels(1245, dpi));
  // Starts at 1/255, below the first fade-in step of 17/255.
  setWindowOpacity(1.0 / 255.0);
  label_ = new QLabel(QStringLiteral("Sedang me-reindex database"), this);
  label_->setObjectName(QStringLiteral("Label1"));
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(8.25);
  font.setBold(true);
  label_->setFont(font);
  label_->setStyleSheet(QStringLiteral("color: #0000ff; background: transparent;"));
  label_->setGeometry(TwipsToPixels(1575, dpi), TwipsToPixels(540, dpi), TwipsToPixels(4650, dpi),
                      TwipsToPixels(195, dpi) + 6);
  label_->hide();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void SplashWindow::paintEvent(QPaintEvent*) {
  // The splash picture: the program's name on light grey.
  QPainter p(this);
  p.fillRect(rect(), QColor(0xE0, 0xE0, 0xE0));
  p.setPen(QColor(0x1F, 0x4E, 0x79));
  QFont title(QStringLiteral("DejaVu Sans"));
  title.setPointSize(20);
  title.setBold(true);
  p.setFont(title);
  p.drawText(rect().adjusted(16, 0, 0, -height() / 3), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Darvelo"));
  QFont arabic(QStringLiteral("Traditional Arabic"));
  arabic.setPointSize(20);
  p.setFont(arabic);
  p.drawText(rect().adjusted(0, 0, -16, -height() / 3), Qt::AlignRight | Qt::AlignVCenter,
             QString::fromUtf8("المعجم الآلي"));
}

void SplashWindow::Fade(bool fade_in, bool fade) {
  if (!fade) {
    // Without fading, a fade-out ends at 17/255, the same opacity as the last step of a stepped
    // fade-out (255 / 15).
    setWindowOpacity(fade_in ? 1.0 : 17.0 / 255.0);
    QGuiApplication::sync();
    return;
  }
  for (int i = 1; i <= kFadeSteps; ++i) {
    QApplication::processEvents();
    // Going in gives 17, 34, ... 255; going out gives 255, 127, 85, ... 17, by integer division.
    const int opacity = fade_in ? 17 * i : 255 / i;
    setWindowOpacity(opacity / 255.0);
    // Processing events does not send the new opacity to an X server by
    // itself: without this, a step reaches it only when the queue happens
    // to be flushed, and the fade is seen as one jump.
    QGuiApplication::sync();
    QElapsedTimer wait;
    wait.start();
    // Each step waits about 100 ms while still handling events, so a whole fade takes roughly 1.5
    // seconds.
    while (wait.elapsed() < kStepMs) {
      QApplication::processEvents(QEventLoop::AllEvents, kStepMs);
      QThread::msleep(10);
    }
  }
}

void SplashWindow::ShowReindexLabel() {
  label_->show();
  // repaint draws at once instead of scheduling an update, and processing events lets the label
  // reach the screen before the caller goes on.
  repaint();
  QApplication::processEvents();
}

}  // namespace darvelo
