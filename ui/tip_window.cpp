/*
 * The Tip of the Day dialog puts widgets around a TipList. The constructor builds the tip panel,
 * the check box and the Arabic test group, then loads the tips from `data_dir` and shows the first
 * tip or a message. Next Tip moves the list on and shows the new tip. The More button is enabled
 * only while tip 1 is current, and it opens or closes the Arabic test group. SetExpanded is the
 * one place that changes the More/Less caption and the group's visibility; OnMore reads that
 * caption to decide which way to go.
 */
#include "ui/tip_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "settings/app_settings.h"

namespace darvelo {
namespace {

constexpr char16_t kArabicTestLine[] =
    u"قد أشهد الغارة الشعواء تحملني ... جرداء معروقة اللحين سرحوب";
const QString kMore = QStringLiteral("&More ...");
const QString kLess = QStringLiteral("&Less ...");

}  // namespace

TipWindow::TipWindow(AppSettings& settings, const std::filesystem::path& data_dir, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      settings_(settings) {
  setObjectName(QStringLiteral("frmTip"));
  setWindowTitle(QStringLiteral("Tip of the Day"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  // With a fixed-size constraint, the dialog takes the layout's size, so hiding or showing frame1_
  // makes the window shrink or grow.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // BuildTipPanel must run first: BuildButtons connects cmd_ok_, cmd_next_tip_ and cmd_more_,
  // which BuildTipPanel creates. Both add to the layout made just above.
  BuildTipPanel();
  BuildButtons();
  BuildArabicTest();
  // One width, collapsed or expanded: that of the Arabic test panel.
  chk_load_tips_at_startup_->setMinimumWidth(frame1_->sizeHint().width());

  // An empty `error` after a false result means there was no file; a filled one means the file
  // could not be read.
  std::string error;
  loaded_ = tips_.LoadTips(data_dir, &error);
  if (loaded_) {
    DisplayCurrentTip();
  } else {
    lbl_tip_text_->setText(error.empty() ? QString::fromStdU16String(kTipsFileMissing)
                                         : QString::fromStdString(error));
  }
  // More is enabled only when tip 1 is current, so a failed load leaves it disabled unless
  // current_tip() returns 1.
  cmd_more_->setEnabled(tips_.current_tip() == 1);
  // Runs after the width is taken from frame1_ above, so the window opens collapsed but keeps the
  // expanded width.
  SetExpanded(false);
  if (const QScreen* screen = (parent != nullptr ? parent->screen() : this->screen())) {
    // adjustSize comes first so rect() holds the final size, and the centre of the window lands on
    // the centre of the screen.
    adjustSize();
    move(screen->availableGeometry().center() - rect().center());
  }
}

void TipWindow::BuildTipPanel() {
  auto* top = new QHBoxLayout;
  auto* picture1 = new QWidget(this);
  picture1->setObjectName(QStringLiteral("Picture1"));
  picture1->setAutoFillBackground(true);
  QPalette white = picture1->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  picture1->setPalette(white);
  auto* panel = new QHBoxLayout(picture1);
  auto* icon = new QLabel(picture1);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop);
  panel->addWidget(icon);
  auto* texts = new QVBoxLayout;
  auto* label1 = new QLabel(QStringLiteral("Tahukah Anda...."), picture1);
  label1->setObjectName(QStringLiteral("Label1"));
  QFont heading(QStringLiteral("Arial"), 12);
  heading.setBold(true);
  label1->setFont(heading);
  texts->addWidget(label1);
  lbl_tip_text_ = new QLabel(picture1);
  lbl_tip_text_->setObjectName(QStringLiteral("lblTipText"));
  lbl_tip_text_->setTextFormat(Qt::PlainText);  // a tip is text, never markup
  lbl_tip_text_->setWordWrap(true);
  lbl_tip_text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // About 5175 by 795 twips; a long tip makes the panel taller.
  lbl_tip_text_->setMinimumWidth(360);
  lbl_tip_text_->setMinimumHeight(64);
  texts->addWidget(lbl_tip_text_);
  texts->addStretch(1);
  panel->addLayout(texts, 1);
  top->addWidget(picture1, 1);

  auto* buttons = new QVBoxLayout;
  cmd_ok_ = new QPushButton(QStringLiteral("OK"), this);
  cmd_ok_->setObjectName(QStringLiteral("cmdOK"));
  cmd_ok_->setDefault(true);
  cmd_next_tip_ = new QPushButton(QStringLiteral("&Next Tip"), this);
  cmd_next_tip_->setObjectName(QStringLiteral("cmdNextTip"));
  cmd_more_ = new QPushButton(kMore, this);
  cmd_more_->setObjectName(QStringLiteral("cmdMore"));
  cmd_more_->setEnabled(false);
  buttons->addWidget(cmd_ok_);
  buttons->addWidget(cmd_next_tip_);
  buttons->addWidget(cmd_more_);
  buttons->addStretch(1);
  top->addLayout(buttons);
  // The cast relies on layout() being the QVBoxLayout that the constructor made.
  static_cast<QVBoxLayout*>(layout())->addLayout(top);
}

void TipWindow::BuildButtons() {
  chk_load_tips_at_startup_ = new QCheckBox(QStringLiteral("&Show Tips at Startup"), this);
  chk_load_tips_at_startup_->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
  // The initial state is set before the toggled connection below, so loading the setting does not
  // write it back.
  chk_load_tips_at_startup_->setChecked(settings_.Get(setting_keys::kShowTipsAtStartup));
  layout()->addWidget(chk_load_tips_at_startup_);
  connect(chk_load_tips_at_startup_, &QCheckBox::toggled, this,
          [this](bool on) { settings_.Set(setting_keys::kShowTipsAtStartup, on); });
  // Esc presses OK as well: QDialog rejects, which closes the window.
  connect(cmd_ok_, &QPushButton::clicked, this, &QDialog::close);
  connect(cmd_next_tip_, &QPushButton::clicked, this, &TipWindow::OnNextTip);
  connect(cmd_more_, &QPushButton::clicked, this, &TipWindow::OnMore);
}

void TipWindow::BuildArabicTest() {
  frame1_ = new QGroupBox(QStringLiteral("Perhatian     "), this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  auto* frame = new QVBoxLayout(frame1_);
  auto* label3 = new QLabel(
      QStringLiteral("Dapatkah Anda membaca tulisan Arab di bawah ini? Jika tidak,  maka windows "
                     "Anda belum mendukung penulisan arab"),
      frame1_);
  label3->setObjectName(QStringLiteral("Label3"));
  label3->setWordWrap(true);
  frame->addWidget(label3);
  auto* text1 = new QLineEdit(QString::fromStdU16String(kArabicTestLine), frame1_);
  text1->setObjectName(QStringLiteral("Text1"));
  text1->setFont(QFont(QStringLiteral("Traditional Arabic"), 18));
  text1->setAlignment(Qt::AlignCenter);
  text1->setLayoutDirection(Qt::RightToLeft);
  text1->setReadOnly(true);
  text1->setCursorPosition(0);
  // The whole line shows: a clipped test line would read as a failed test.
  text1->setMinimumWidth(text1->fontMetrics().horizontalAdvance(text1->text()) + 24);
  frame->addWidget(text1);
  layout()->addWidget(frame1_);
}

void TipWindow::DisplayCurrentTip() {
  if (const std::u16string* tip = tips_.Current()) {
    lbl_tip_text_->setText(QString::fromStdU16String(*tip));
  } else if (loaded_) {  // an empty file; a missing one keeps its message
    lbl_tip_text_->setText(QString::fromStdU16String(kTipsFileEmpty));
  }
}

// cmdNextTip: leaving the first tip closes the Arabic test panel.
void TipWindow::OnNextTip() {
  tips_.NextTip();
  DisplayCurrentTip();
  // The panel closes only when the tip moves off tip 1. For 3 tips: at 1, More is on; NextTip goes
  // to 2, the panel closes and More turns off; from 3 it wraps to 1 and More turns on again, but
  // the panel stays closed.
  if (cmd_more_->isEnabled() && tips_.current_tip() != 1) {
    SetExpanded(false);
  }
  cmd_more_->setEnabled(tips_.current_tip() == 1);
}

void TipWindow::OnMore() {
  // A "&More ..." caption means the panel is closed now, so the click opens it; "&Less ..." closes
  // it.
  SetExpanded(cmd_more_->text() == kMore);
}

void TipWindow::SetExpanded(bool expanded) {
  cmd_more_->setText(expanded ? kLess : kMore);
  frame1_->setVisible(expanded);
  // Needed so that the fixed-size dialog takes its new size at once.
  adjustSize();
}

bool TipWindow::expanded() const {
  // isHidden reflects the last setVisible call even before the dialog is shown; isVisible would be
  // false whenever the window itself is hidden.
  return !frame1_->isHidden();
}

}  // namespace darvelo
