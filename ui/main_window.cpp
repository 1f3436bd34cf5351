/*
 * Builds the program's main window around a lookup session: a search box, two result panes, a list
 * of alternative readings, a status bar with a clock, and an optional tray icon. Every user action
 * becomes a call on LookupSession: typing, picking from the list, double-clicking or
 * right-clicking pane text, and history steps. The session then reports each lookup back through
 * the listener registered in the constructor. ShowLookup is the one place where results reach the
 * panes, the search box and the commands. Window geometry and the merge state are read from
 * AppSettings at start and written back on close. Display settings arrive through an observer and
 * re-render the last lookup.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWhatsThis>

#include "dictionary/dictionary_loader.h"
#include "dictionary/text_util.h"
#include "lookup/arabic_text.h"
#include "platform/shell_launcher.h"
#include "render/modif_huruf_arab.h"
#include "render/qt_text.h"
#include "ui/hover_word.h"
#include "ui/search_box.h"
#include "ui/window_actions.h"

namespace darvelo {
namespace {

// Appended after the program title in the tray tooltip's second line.
constexpr char16_t kTrayLine[] =
    u" - Memudahkan pencarian kosakata bahasa arab dengan fasilitas Windows Pop-Up";
// Help topics: F1 opens the page of the focused control.
constexpr int kSearchBoxTopic = 10;
constexpr int kToolbarTopic = 40;
constexpr int kFiilPaneTopic = 90;
constexpr int kIsimPaneTopic = 100;
// The size the window first takes before stored settings apply. At 1440 twips per inch this is
// about 6.0 by 4.2 inches, converted with the screen's logical DPI.
constexpr int kDesignWidthTwips = 8670;
constexpr int kDesignHeightTwips = 6060;

// The leading digits of a text as a number (0 when there are none).
long LeadingNumber(const QString& text) {
  // Reads digits up to the first non-digit, so "5012 abc" gives 5012 and "abc" gives 0.
  long n = 0;
  for (const QChar c : text) {
    // The bound is checked before each digit is added, so n stays at most 1,000,000,009 and fits a
    // 32-bit long.
    if (c < QLatin1Char('0') || c > QLatin1Char('9') || n > 100000000) {
      break;
    }
    n = n * 10 + (c.unicode() - '0');
  }
  return n;
}

}  // namespace

MainWindow::MainWindow(LookupSession& session, AppSettings& settings, ShellLauncher& shell,
                       ProgramPaths home, QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      settings_(settings),
      shell_(shell),
      home_(std::move(home)) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(Q(kProgramTitle));
  display_settings_ = settings_.ReadDisplaySettings();
  // Actions must exist before BuildCentral and ConnectActions, which look them up by name.
  actions_ = BuildWindowActions(*this);
  // The program's icon: the window, its task bar entry and the tray.
  setWindowIcon(
      QIcon::fromTheme(QStringLiteral("darvelo"), QIcon(QStringLiteral(":/icons/darvelo.svg"))));
  // The central widgets come first because ConnectActions, the ShowPane calls and RestoreSettings
  // all use cmb_cari_ and panes_.
  BuildCentral();
  ConnectActions();
  BuildStatusBar();
  BuildTrayIcon();
  // Both panes get the current display settings and background before any lookup fills them.
  ShowPane(panes_->fiil(), u"");
  ShowPane(panes_->isim(), u"");
  // RestoreSettings may toggle the merge state, so the actions and panes it updates must already
  // exist.
  RestoreSettings();
  // The query hook and the session listener are set only after the widgets they touch exist.
  cmb_cari_->SetPrepare([this](std::u16string_view text) { return session_.PrepareQuery(text); });
  session_.AddListener([this](const SessionLookup& lookup) { ShowLookup(lookup); });
  settings_.ObserveDisplay(
      [this](const DisplaySettings& display) { ApplyDisplaySettings(display); });
  // The greeting is selected so the first keystroke replaces it.
  cmb_cari_->SetText(kGreeting);
  cmb_cari_->lineEdit()->selectAll();
  EnableHistoryCommands();
  // The focus tracker keeps the F1 topic in step with the focused control. Focus moving to any
  // other widget leaves the previous topic in place.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now == cmb_cari_->lineEdit() || now == cmb_cari_) {
      state_.current_help_context = kSearchBoxTopic;
    } else if (now == panes_->fiil()) {
      state_.current_help_context = kFiilPaneTopic;
    } else if (now == panes_->isim()) {
      state_.current_help_context = kIsimPaneTopic;
    }
  });
}

MainWindow::~MainWindow() {
  // Deliberate: the children's destruction moves the focus; the window's
  // focus handler must not see a window that is half gone.
  disconnect(qApp, nullptr, this, nullptr);
}

QAction* MainWindow::Action(const char* name) const {
  return actions_[name];
}

void MainWindow::ConnectActions() {
  connect(Action("Sebelum"), &QAction::triggered, this, &MainWindow::HistoryBack);
  connect(Action("MFSebelum"), &QAction::triggered, this, &MainWindow::HistoryBack);
  connect(Action("Sesudah"), &QAction::triggered, this, &MainWindow::HistoryForward);
  connect(Action("MFSesudah"), &QAction::triggered, this, &MainWindow::HistoryForward);
  // The three view commands and the indexed menu items all go through SelectView, which updates
  // the session and the panes together.
  connect(Action("Fiil"), &QAction::triggered, this, [this] { SelectView(View::kIsimOnly); });
  connect(Action("Isim"), &QAction::triggered, this, [this] { SelectView(View::kFiilOnly); });
  connect(Action("FiilDanIsim"), &QAction::triggered, this, [this] { SelectView(View::kBoth); });
  // The menu index is cast straight to View, so mnuFiilsaja0..2 must follow the enum's order.
  for (int i = 0; i < 3; ++i) {
    connect(Action(("mnuFiilsaja" + std::to_string(i)).c_str()), &QAction::triggered, this,
            [this, i] { SelectView(static_cast<View>(i)); });
  }
  connect(Action("mnuGabungkan"), &QAction::triggered, this, [this] { GabungFiilNonFiil(); });
  // The merge button also repeats the current lookup, so the panes show the new arrangement at
  // once. With an empty box only the layout changes.
  connect(Action("Gabung"), &QAction::triggered, this, [this] {
    GabungFiilNonFiil();
    if (!cmb_cari_->Text().empty()) {
      Terjemahkan(LookupOrigin::kMergeButton);
    }
  });
  connect(Action("Back"), &QAction::triggered, this, [this] { SetLatinInput(true); });
  connect(Action("Forward"), &QAction::triggered, this, [this] { SetLatinInput(false); });
  connect(Action("mnuFExit"), &QAction::triggered, this, &QWidget::close);
  connect(Action("mnuSalin"), &QAction::triggered, this, [this] {
    // Plain text only; the verb pane's selection first.
    QTextEdit* pane = panes_->fiil()->textCursor().hasSelection() ? panes_->fiil() : panes_->isim();
    if (pane->textCursor().hasSelection()) {
      QString text = pane->textCursor().selectedText();
      // selectedText marks paragraph breaks with U+2029. They become CRLF so other programs see
      // real line breaks.
      text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
      QGuiApplication::clipboard()->setText(text);
    }
  });
  connect(Action("mnuPencarianCepat"), &QAction::toggled, this,
          [this](bool quick) { render_mode_ = quick ? RenderMode::kQuick : RenderMode::kNormal; });
  connect(Action("Help"), &QAction::triggered, this, [this] { OpenHelpTopic(0); });
  connect(Action("mnuTolvexHelp"), &QAction::triggered, this, [this] { OpenHelpTopic(0); });
  connect(Action("Help What's This"), &QAction::triggered, this,
          [] { QWhatsThis::enterWhatsThisMode(); });
  // Entries 0 to 3 are the four word captions filled in by OnPaneMouseUp; a click looks up the
  // caption shown.
  for (int i = 0; i < 4; ++i) {
    connect(actions_.kosakata[i], &QAction::triggered, this,
            [this, i] { LookUpWordItem(actions_.kosakata[i]->text()); });
  }
  // Save and print are enabled only in the merged view, checked again each time the menu opens.
  connect(actions_.file_menu, &QMenu::aboutToShow, this, [this] {
    Action("mnuSaveToFile")->setEnabled(session_.merged_view());
    Action("mnuPrint")->setEnabled(session_.merged_view());
  });
  connect(actions_.view_menu, &QMenu::aboutToShow, this, &MainWindow::EnableDisableSalin);
  // Clicking any toolbar button makes the toolbar page the F1 topic.
  for (QAction* action : findChildren<QToolBar*>(QStringLiteral("Toolbar1")).value(0)->actions()) {
    connect(action, &QAction::triggered, this,
            [this] { state_.current_help_context = kToolbarTopic; });
  }
  // F1: the help page of the focused control.
  auto* f1 = new QAction(this);
  f1->setShortcut(QKeySequence(Qt::Key_F1));
  connect(f1, &QAction::triggered, this, [this] { OpenHelpTopic(state_.current_help_context); });
  // Added to the window itself so the shortcut works whichever child has focus.
  addAction(f1);
  // Ctrl+L: back to the search box, its text selected.
  auto* find = new QAction(this);
  find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  connect(find, &QAction::triggered, this, [this] {
    cmb_cari_->setFocus();
    cmb_cari_->lineEdit()->selectAll();
  });
  addAction(find);
}

void MainWindow::BuildCentral() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 2, 0, 0);
  layout->setSpacing(3);
  cmb_cari_ = new SearchBox(central);
  layout->addWidget(cmb_cari_);
  panes_ = new ResultPanes(central);
  // Stretch 1 gives the panes all the extra height; the search box and the readings list keep
  // their own heights.
  layout->addWidget(panes_, 1);
  // The other readings of the word and the did-you-mean keys: a slim list
  // under the panes, hidden while empty; a click looks the key up.
  lst_bacaan_ = new QListWidget(central);
  lst_bacaan_->setObjectName(QStringLiteral("lstBacaan"));
  lst_bacaan_->setLayoutDirection(Qt::LeftToRight);  // each line starts in Indonesian
  lst_bacaan_->setFrameShape(QFrame::NoFrame);
  lst_bacaan_->hide();
  layout->addWidget(lst_bacaan_);
  // Both keyboard activation and a mouse click on a line lead to the same lookup.
  connect(lst_bacaan_, &QListWidget::itemActivated, this, &MainWindow::OnReadingChosen);
  connect(lst_bacaan_, &QListWidget::itemClicked, this, &MainWindow::OnReadingChosen);
  setCentralWidget(central);
  // The tracker watches both panes and supplies the word under the mouse for the right-click menu.
  hover_ = new HoverWordTracker(panes_->fiil(), panes_->isim(), this);
  panes_->fiil()->setWhatsThis(QStringLiteral("Fi'il: kata kerja yang ditemukan."));
  panes_->isim()->setWhatsThis(
      QStringLiteral("Ghair Fi'il: kata benda dan huruf (isim atau haraf) yang ditemukan."));
  connect(cmb_cari_, &SearchBox::EnterPressed, this, &MainWindow::OnEnter);
  connect(cmb_cari_, &SearchBox::ListChosen, this, &MainWindow::OnListChosen);
  connect(cmb_cari_, &SearchBox::TextAtLimit, this, [this](int limit) {
    sb_status_->setText(
        QStringLiteral("Teks terlalu panjang: kotak pencarian hanya memuat %1 karakter, sisanya "
                       "dipotong.")
            .arg(limit));
  });
  // Set on mouse down and cleared at the end of every OnPaneMouseUp.
  connect(panes_, &ResultPanes::PaneMouseDown, this, [this] { state_.pane_button_down = true; });
  connect(panes_, &ResultPanes::PaneDoubleClicked, this, &MainWindow::OnPaneDoubleClicked);
  connect(panes_, &ResultPanes::PaneMouseUp, this, &MainWindow::OnPaneMouseUp);
  for (QTextEdit* pane : {panes_->fiil(), panes_->isim()}) {
    connect(pane, &QTextEdit::selectionChanged, this, &MainWindow::EnableDisableSalin);
  }
}

void MainWindow::BuildStatusBar() {
  statusBar()->setObjectName(QStringLiteral("SB"));
  sb_time_ = new QLabel(this);
  sb_time_->setObjectName(QStringLiteral("SBTime"));
  sb_date_ = new QLabel(this);
  sb_date_->setObjectName(QStringLiteral("SBDate"));
  sb_status_ = new QLabel(this);
  sb_status_->setObjectName(QStringLiteral("SBStatus"));
  statusBar()->addPermanentWidget(sb_time_);
  statusBar()->addPermanentWidget(sb_date_);
  // Stretch 1 lets the status text take the width left beside the time and date.
  statusBar()->addPermanentWidget(sb_status_, 1);
  auto* clock = new QTimer(this);
  const auto tick = [this] {
    sb_time_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
    sb_date_->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
  };
  connect(clock, &QTimer::timeout, this, tick);
  // Ticks each second so the minute shown changes within a second of the clock.
  clock->start(1000);
  // The first call fills the labels now instead of leaving them empty for a second.
  tick();
}

void MainWindow::BuildTrayIcon() {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) {
    return;  // a desktop without a tray: the program runs without the icon
  }
  tray_ = new QSystemTrayIcon(windowIcon(), this);
  tray_->setObjectName(QStringLiteral("NotifyIcon1"));
  // Tooltip layout: the title on the first line, then the title again followed by kTrayLine.
  tray_->setToolTip(Q(kProgramTitle) + QLatin1Char('\n') + Q(kProgramTitle) + Q(kTrayLine));
  // A left click does nothing; the right click opens the menu of the pop-up.
  tray_->show();
}

void MainWindow::RestoreSettings() {
  const auto px_x = [this](float twips) { return TwipsToPixels(twips, logicalDpiX()); };
  const auto px_y = [this](float twips) { return TwipsToPixels(twips, logicalDpiY()); };
  // Sets the default size, so size() below holds it for any dimension not stored.
  resize(px_x(kDesignWidthTwips), px_y(kDesignHeightTwips));
  if (const auto splitter = settings_.Get(setting_keys::kSplitter)) {
    // The splitter is applied before the window size so the panes split from the stored position.
    panes_->SetSplitterTwips(static_cast<int>(*splitter));
  }
  QSize size = this->size();
  if (const auto w = settings_.Get(setting_keys::kWidth)) {
    // The stored size has a floor of 200 by 150 pixels, so a zero or tiny stored value still opens
    // a usable window.
    size.setWidth(std::max(200, px_x(*w)));
  }
  if (const auto h = settings_.Get(setting_keys::kHeight)) {
    size.setHeight(std::max(150, px_y(*h)));
  }
  const auto top = settings_.Get(setting_keys::kTop);
  const auto left = settings_.Get(setting_keys::kLeft);
  std::optional<QPoint> position;
  if (top || left) {
    // A single stored coordinate still counts. For example, with only Left stored, the window's
    // current y() fills the other.
    position = QPoint(left ? px_x(*left) : x(), top ? px_y(*top) : y());
  }
  PlaceOnScreen(size, position);
  // Gabung: the merge button's stored state; pressed means merged.
  if (settings_.Get(setting_keys::kGabung)) {
    // ToggleMerge flips the session's state, so a stored pressed state toggles it once from how
    // the session starts.
    GabungFiilNonFiil();
  }
}

// The stored geometry, kept reachable: a size larger than the screen is
// cut to it, and a window that would open where no screen shows its top
// (a monitor removed, hand-edited settings) opens centred on the primary
// screen, as does one without a stored position.
void MainWindow::PlaceOnScreen(QSize size, std::optional<QPoint> frame_position) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  // Without a primary screen there is no area to check against, so the geometry is applied
  // unchanged.
  if (primary == nullptr) {
    resize(size);
    if (frame_position) {
      move(*frame_position);
    }
    return;
  }
  const QScreen* screen = primary;
  if (frame_position) {
    // The top band of the window, where its title bar is, must be on a screen.
    const QRect title_band(*frame_position + QPoint(0, 0), QSize(size.width(), 24));
    screen = nullptr;
    for (const QScreen* candidate : QGuiApplication::screens()) {
      const QRect seen = candidate->availableGeometry().intersected(title_band);
      // A screen qualifies if its available area shows at least min(width, 100) pixels by 8 of the
      // band. A 600-wide window at x = -580 shows only 20 pixels, so it gets centred.
      if (seen.width() >= std::min(size.width(), 100) && seen.height() >= 8) {
        screen = candidate;
        break;
      }
    }
  }
  // A rejected position leaves screen null, and the primary screen's area is used.
  const QRect area = (screen != nullptr ? screen : primary)->availableGeometry();
  // A stored size larger than the chosen area is cut to that area, per dimension.
  size = size.boundedTo(area.size());
  resize(size);
  if (frame_position && screen != nullptr) {
    move(*frame_position);
  } else {
    // Used when there is no stored position or none of it is visible.
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
  }
}

void MainWindow::SaveSettings() {
  settings_.Set(setting_keys::kGabung, session_.merge_checked());
  // The normal geometry, also when the window is maximised or minimised;
  // the position is the frame's, as move() restores it.
  const bool normal_state = !isMaximized() && !isMinimized();
  // geometry() is the client area, without the frame. When maximised or minimised, normalGeometry
  // gives the restored size instead.
  const QRect client = normal_state ? geometry() : normalGeometry();
  const QPoint frame_offset = geometry().topLeft() - pos();
  // The frame offset turns the client corner back into the frame position that move() expects.
  const QPoint position = normal_state ? pos() : client.topLeft() - frame_offset;
  const auto tw_x = [this](int px) { return PixelsToTwips(px, logicalDpiX()); };
  const auto tw_y = [this](int px) { return PixelsToTwips(px, logicalDpiY()); };
  settings_.Set(setting_keys::kWidth, tw_x(client.width()));
  settings_.Set(setting_keys::kHeight, tw_y(client.height()));
  settings_.Set(setting_keys::kTop, tw_y(position.y()));
  settings_.Set(setting_keys::kLeft, tw_x(position.x()));
  // The splitter as a very small window left it would open the next start
  // with a pane one line high: such a position keeps the one stored before.
  if (panes_->SplitterLeavesTwoLines()) {
    settings_.Set(setting_keys::kSplitter, static_cast<float>(panes_->SplitterTwips()));
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Settings are written before the window goes, while geometry and pane state are still readable.
  SaveSettings();
  if (tray_ != nullptr) {
    // Hidden explicitly so the icon does not linger in the tray after close.
    tray_->hide();
  }
  event->accept();
}

void MainWindow::UpdatePaneMetrics() {
  // The panes' top edge in window coordinates, sent with the frame height in twips and the
  // minimised flag.
  const int top = panes_->mapTo(this, QPoint(0, 0)).y();
  panes_->SetWindowMetrics(panes_->PixelsToTwips(top),
                           panes_->PixelsToTwips(frameGeometry().height()), isMinimized());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  UpdatePaneMetrics();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  UpdatePaneMetrics();
  // Each time the window is shown, typing goes straight to the search box.
  cmb_cari_->setFocus();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isMinimized()) {
    // Only a change into the minimised state clears the session's view hints.
    session_.ClearViewHints();
  }
}

void MainWindow::ShowPane(QTextEdit* pane, const std::u16string& text) {
  // Replaces the document's content using the current display settings and render mode.
  ModifHurufArab(*pane->document(), text, display_settings_, render_mode_);
  // Quick mode leaves the pane palette as it is; only normal rendering repaints the background.
  if (render_mode_ == RenderMode::kNormal) {
    QPalette palette = pane->palette();
    palette.setColor(QPalette::Base, PaneBackground(display_settings_));
    pane->setPalette(palette);
  }
}

void MainWindow::Terjemahkan(LookupOrigin origin) {
  session_.Lookup(cmb_cari_->Text(), origin);
}

// The window's half of every lookup: panes, caret, status bar, view, limit
// message, then the history commands and the search box as the origin asks.
void MainWindow::ShowLookup(const SessionLookup& lookup) {
  ShowPane(panes_->fiil(), lookup.fiil_text);
  ShowPane(panes_->isim(), lookup.isim_text);
  for (QTextEdit* pane : {panes_->fiil(), panes_->isim()}) {
    QTextCursor cursor = pane->textCursor();
    // Each caret goes to 0 so KeepFirstLineVisible, reached through SelectView below, scrolls both
    // panes to the top.
    cursor.setPosition(0);
    pane->setTextCursor(cursor);
  }
  // The box is rewritten only when its text differs, which keeps the user's typing intact
  // otherwise.
  if (cmb_cari_->Text() != lookup.query) {
    cmb_cari_->SetText(lookup.query);
  }
  cmb_cari_->lineEdit()->selectAll();
  sb_status_->setText(Q(lookup.status_text));
  ShowReadings(lookup);
  // The view is set after the panes are filled, so the scrolling check sees the new text.
  SelectView(lookup.view);
  // The log-write error is shown once per window lifetime, for 10 seconds in the status bar.
  if (lookup.log_error && !not_found_log_error_shown_) {
    not_found_log_error_shown_ = true;
    statusBar()->showMessage(Q(u"Catatan kosakata belum terdata tidak dapat ditulis: ") +
                                 QString::fromStdString(*lookup.log_error),
                             10000);
  }
  if (lookup.result.limited) {
    const LimitNotice notice = LimitNoticeFor(lookup.ignore_hamza_shadda);
    // Modal: the rest of this method waits until the notice is dismissed.
    QMessageBox::information(this, Q(notice.title), Q(notice.text));
  }
  if (lookup.enable_history_commands) {
    EnableHistoryCommands();
  }
  if (lookup.refill_search_list || lookup.origin == LookupOrigin::kPickedFromList) {
    // A list pick only restores the box text; any other origin that asks rebuilds the list from
    // the history.
    RefillSearchList(lookup.origin == LookupOrigin::kPickedFromList);
  }
  // The session can ask for box text other than the query; it replaces the query and is selected.
  if (lookup.box_text != lookup.query) {
    cmb_cari_->SetText(lookup.box_text);
    cmb_cari_->lineEdit()->selectAll();
  }
}

void MainWindow::ShowReadings(const SessionLookup& lookup) {
  lst_bacaan_->clear();
  if (lookup.analysis) {
    for (const ReadingLine& line : lookup.analysis->readings) {
      // Readings come first, then suggestions. Each item keeps the key to look up in Qt::UserRole,
      // separate from its label.
      auto* item = new QListWidgetItem(Q(u"Bacaan lain: " + line.text), lst_bacaan_);
      item->setData(Qt::UserRole, Q(line.key));
    }
    for (const ReadingLine& line : lookup.analysis->suggestions) {
      auto* item = new QListWidgetItem(Q(u"Mungkin maksud Anda: " + line.text), lst_bacaan_);
      item->setData(Qt::UserRole, Q(line.key));
    }
  }
  const int rows = lst_bacaan_->count();
  if (rows == 0) {
    lst_bacaan_->hide();
    return;
  }
  // Row height comes from the first row, with 18 pixels when the hint is zero. Seven rows at 18
  // pixels give 18 × 5 + 4 = 94 pixels, and the list scrolls for the rest.
  const int row_height = lst_bacaan_->sizeHintForRow(0) > 0 ? lst_bacaan_->sizeHintForRow(0) : 18;
  lst_bacaan_->setFixedHeight(row_height * std::min(rows, 5) + 4);
  lst_bacaan_->show();
}

void MainWindow::OnReadingChosen(QListWidgetItem* item) {
  if (item == nullptr) {
    return;
  }
  const std::u16string key = item->data(Qt::UserRole).toString().toStdU16String();
  // The stored key replaces the box text, then the normal lookup path runs.
  cmb_cari_->SetText(key);
  Terjemahkan(LookupOrigin::kPaneWordMenu);
}

void MainWindow::ApplyDisplaySettings(const DisplaySettings& display) {
  display_settings_ = display;
  // New settings re-render the last lookup, or blank panes if there has been none.
  if (const SessionLookup* last = session_.last()) {
    ShowPane(panes_->fiil(), last->fiil_text);
    ShowPane(panes_->isim(), last->isim_text);
  } else {
    ShowPane(panes_->fiil(), u"");
    ShowPane(panes_->isim(), u"");
  }
}

void MainWindow::ShowNotice(const QString& text) {
  sb_status_->setText(text);
}

QString MainWindow::StatusText() const {
  return sb_status_->text();
}

void MainWindow::SelectView(View view) {
  // The session is updated first, then the panes take the view as its integer value.
  session_.SelectView(view);
  panes_->SetViewMode(static_cast<int>(view));
  KeepFirstLineVisible();
}

// A pane whose caret is at its start shows its first line whole, vowel
// marks included, whatever the resizing of a view change did to its scroll
// position; again once the layout has settled.
void MainWindow::KeepFirstLineVisible() {
  const auto to_top = [this] {
    for (QTextEdit* pane : {panes_->fiil(), panes_->isim()}) {
      const QTextCursor cursor = pane->textCursor();
      if (cursor.position() == 0 && !cursor.hasSelection()) {
        pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->minimum());
      }
    }
  };
  to_top();
  // A second pass runs after pending events, once the resize caused by the view change has
  // settled.
  QTimer::singleShot(0, this, to_top);
}

void MainWindow::GabungFiilNonFiil() {
  session_.ToggleMerge();
  // The view is re-applied from the session, since toggling the merge can change it.
  SelectView(session_.view());
  ShowMergeState();
}

// The merge command's check mark, the merge button and the view commands
// follow the session's merge state.
void MainWindow::ShowMergeState() {
  const bool merged = session_.merge_checked();
  Action("mnuGabungkan")->setChecked(merged);
  for (const char* key :
       {"mnuFiilsaja0", "mnuFiilsaja1", "mnuFiilsaja2", "Fiil", "Isim", "FiilDanIsim"}) {
    // The view commands are disabled while merged, as a merged view has no separate panes to
    // choose between.
    Action(key)->setEnabled(!merged);
  }
  Action("Gabung")->setChecked(merged);
  panes_->fiil()->setWhatsThis(merged ? QStringLiteral("Fi'il dan Ghair Fi'il, digabungkan.")
                                      : QStringLiteral("Fi'il: kata kerja yang ditemukan."));
}

void MainWindow::EnableHistoryCommands() {
  const bool back = session_.history().CanGoBack();
  const bool forward = session_.history().CanGoForward();
  Action("Sebelum")->setEnabled(back);
  Action("MFSebelum")->setEnabled(back);
  Action("Sesudah")->setEnabled(forward);
  Action("MFSesudah")->setEnabled(forward);
}

void MainWindow::RefillSearchList(bool picked_from_list) {
  // Kept because clear() below also empties the line edit.
  const std::u16string text = cmb_cari_->Text();
  if (!picked_from_list) {
    // Blocks the box's signals so clearing and refilling it starts no list-chosen lookup.
    const QSignalBlocker block(cmb_cari_);
    cmb_cari_->clear();
    for (const std::u16string& entry : session_.history().entries()) {
      cmb_cari_->addItem(Q(entry));
    }
  }
  // Runs in both branches, so the box always ends with its previous text selected.
  cmb_cari_->SetText(text);
  cmb_cari_->lineEdit()->selectAll();
}

void MainWindow::EnableDisableSalin() {
  Action("mnuSalin")
      ->setEnabled(panes_->fiil()->textCursor().hasSelection() ||
                   panes_->isim()->textCursor().hasSelection());
}

void MainWindow::HistoryBack() {
  StepHistory(false);
}

void MainWindow::HistoryForward() {
  StepHistory(true);
}

// Back and forward: the entry is looked up again without being recorded.
void MainWindow::StepHistory(bool forward) {
  // Back and Forward only move the session; the result arrives through ShowLookup like any other
  // lookup.
  if (forward) {
    session_.Forward();
  } else {
    session_.Back();
  }
}

void MainWindow::BringToForeground() {
  if (isMinimized()) {
    // showNormal restores a minimised window before it is raised and activated.
    showNormal();
  }
  show();
  raise();
  activateWindow();
}

// Enter in the search box: a typed lookup.
void MainWindow::OnEnter() {
  Terjemahkan(LookupOrigin::kTyped);
}

void MainWindow::OnListChosen() {
  Terjemahkan(LookupOrigin::kPickedFromList);
}

void MainWindow::OnPaneDoubleClicked(Pane) {
  // The flag is read and cleared by the mouse-up that follows the double click.
  state_.double_clicked = true;
  // A double click ends history navigation, so the history commands are re-checked.
  session_.EndHistoryNavigation();
  EnableHistoryCommands();
}

// HandlePaneMouseUp: the double-click lookup, then the right-click menu.
void MainWindow::OnPaneMouseUp(Pane pane, Qt::MouseButton button, QPoint global_pos) {
  // Records which pane was clicked, for either button.
  session_.SetViewHint(pane == Pane::kFiil ? ViewHint::kFiil : ViewHint::kIsim);
  QTextEdit* edit = panes_->pane(pane);
  const QString selected = edit->textCursor().selectedText();
  if (state_.double_clicked) {
    state_.double_clicked = false;
    // Example: the selection " kitab\t" becomes "kitab", which goes into the box.
    const QString word = selected.trimmed().remove(QLatin1Char('\t'));
    cmb_cari_->SetText(word.toStdU16String());
    // Example: "5012" gives 5012, which is at least 5000, so the signal fires. "123" gives 123,
    // which is looked up as text.
    const long n = LeadingNumber(selected.trimmed());
    if (n >= 5000) {
      emit NumberDoubleClicked(n);  // the picture window or an example sentence
    } else if (cmb_cari_->Text().empty()) {
      // A double click that leaves the box empty minimises the window instead of searching.
      showMinimized();
    } else {
      Terjemahkan(LookupOrigin::kPaneDoubleClick);
    }
  }
  // Cleared again for the case where the branch above did not run.
  state_.double_clicked = false;
  if (button == Qt::RightButton) {
    const QString s = selected.trimmed();
    const bool usable =
        !s.isEmpty() && !s.contains(QStringLiteral(" = ")) && !AdaHurufArab(s.toStdU16String());
    // Without a usable selection, the word under the mouse (HoveredWord).
    const QString word = usable ? selected : hover_->word();
    const bool offered = usable || !word.isEmpty();
    // Example: "kitab" gives the captions "kitab", "kitab*", "*kitab" and "*kitab*".
    const QString captions[] = {word.trimmed(), (word + QLatin1Char('*')).trimmed(),
                                (QLatin1Char('*') + word).trimmed(),
                                (QLatin1Char('*') + word + QLatin1Char('*')).trimmed()};
    for (int i = 0; i < 4; ++i) {
      actions_.kosakata[i]->setText(captions[i]);
      actions_.kosakata[i]->setVisible(offered);
    }
    // Entry 4 is shown or hidden with the captions but keeps its own text.
    actions_.kosakata[4]->setVisible(offered);
    EnableDisableSalin();
    // popup() returns at once; the chosen entry is handled by the connection made in
    // ConnectActions.
    actions_.view_menu->popup(global_pos);
  }
  state_.pane_button_down = false;
}

void MainWindow::LookUpWordItem(const QString& caption) {
  cmb_cari_->SetText(caption.trimmed().toStdU16String());
  // An empty or blank caption clears the box and starts no lookup.
  if (cmb_cari_->Text().empty()) {
    return;
  }
  Terjemahkan(LookupOrigin::kPaneWordMenu);
}

void MainWindow::SetLatinInput(bool latin) {
  cmb_cari_->SetLatinInputMode(latin);
  // Focus goes back to the box so typing continues in the new input mode.
  cmb_cari_->setFocus();
}

void MainWindow::OpenHelpTopic(int topic) {
  const std::filesystem::path help = home_.data_dir / "help";
  std::filesystem::path page = help / ("topic-" + std::to_string(topic) + ".html");
  // Topic 90 opens help/topic-90.html if that file exists. Topic 0, or a missing page, opens
  // help/index.html.
  if (topic == 0 || !std::filesystem::exists(page)) {
    page = help / "index.html";
  }
  // The page is handed to the shell as a file URL.
  shell_.OpenUrl(
      QUrl::fromLocalFile(QString::fromStdString(page.string())).toString().toStdString());
}

}  // namespace darvelo
