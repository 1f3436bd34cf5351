/*
 * Shows a fixed-size tool window of bookmark entries, sized and placed in twips converted with the
 * screen's logical DPI. Selecting an item enables OK, and OK or a double click passes the row to
 * the choose callback. Closing by any path stores the position in settings once, and the window
 * deletes itself on close.
 */
#include "ui/bookmark_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/app_settings.h"

namespace darvelo {
namespace {

constexpr double kTwipsPerInch = 1440.0;

}  // namespace

BookmarkWindow::BookmarkWindow(const std::vector<std::u16string>& entries, AppSettings& settings,
                               Choose choose, QWidget* parent)
    : QDialog(parent), settings_(settings), choose_(std::move(choose)) {
  setObjectName(QStringLiteral("frmBookmark"));
  setWindowTitle(QStringLiteral("Bookmark"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  const double dpi = logicalDpiX();
  // Twips become pixels as twips × dpi / 1440. At 96 dpi that makes 3195 → 213 px wide and 6555 →
  // 437 px high.
  setFixedSize(static_cast<int>(3195 * dpi / kTwipsPerInch),
               static_cast<int>(6555 * dpi / kTwipsPerInch));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("lstBookmark"));
  QFont arabic(QStringLiteral("Traditional Arabic"));
  arabic.setPointSizeF(15.75);
  list_->setFont(arabic);
  list_->setLayoutDirection(Qt::RightToLeft);
  for (const std::u16string& entry : entries) {
    list_->addItem(QString::fromStdU16String(entry));
  }
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("OKButton"));
  ok_->setEnabled(false);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("CancelButton"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons);

  connect(list_, &QListWidget::itemSelectionChanged, this,
          [this] { ok_->setEnabled(!list_->selectedItems().isEmpty()); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { ChooseBookmark(); });
  // OK hides the window before calling choose and closes it afterwards. A double click calls
  // choose and leaves the window open.
  connect(ok_, &QPushButton::clicked, this, [this] {
    hide();
    ChooseBookmark();
    close();
  });
  connect(cancel_, &QPushButton::clicked, this, &QWidget::close);

  const Twips left = settings_.Get(setting_keys::kBookmarkLeft);
  const Twips top = settings_.Get(setting_keys::kBookmarkTop);
  // Only stored coordinates are applied; an axis with no stored value keeps its current position.
  if (left || top) {
    const QPoint here = pos();
    move(left ? static_cast<int>(*left * dpi / kTwipsPerInch) : here.x(),
         top ? static_cast<int>(*top * dpi / kTwipsPerInch) : here.y());
  }
}

void BookmarkWindow::ChooseBookmark() {
  const int row = list_->currentRow();
  // With no current row or no selection, the window closes without calling choose.
  if (row < 0 || list_->selectedItems().isEmpty()) {
    close();
    return;
  }
  choose_(row);
}

void BookmarkWindow::StorePosition() {
  // closeEvent and done can both run during one closing, so stored_ keeps the position from being
  // written twice.
  if (stored_) {
    return;
  }
  stored_ = true;
  const double dpi = logicalDpiX();
  // Pixels go back to twips as x × 1440 / dpi, so x = 96 at 96 dpi stores 1440.
  settings_.Set(setting_keys::kBookmarkLeft, static_cast<float>(x() * kTwipsPerInch / dpi));
  settings_.Set(setting_keys::kBookmarkTop, static_cast<float>(y() * kTwipsPerInch / dpi));
}

void BookmarkWindow::closeEvent(QCloseEvent* event) {
  StorePosition();
  QDialog::closeEvent(event);
}

void BookmarkWindow::done(int result) {
  StorePosition();
  QDialog::done(result);
}

}  // namespace darvelo
