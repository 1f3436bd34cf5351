/*
 * Connects the main window's named menu actions to commands that export the verb pane as RTF or
 * print/PDF, show the example sentence or picture for a double-clicked number, append to and show
 * the memorisation file in the home directory, and manage the bookmark list. Every dialog goes
 * through the OutputPrompts callbacks, so they can be replaced. CekBookMark recomputes the
 * bookmark commands' enabled states after each list change and whenever the stripped search text
 * changes. The memorisation and bookmark windows open modelessly and are tracked through QPointer.
 */
#include "ui/output_lists.h"

#include <system_error>

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextEdit>

#include <unistd.h>

#include "dictionary/memorisation_file.h"
#include "render/pane_output.h"
#include "settings/app_settings.h"
#include "ui/bookmark_window.h"
#include "ui/example_windows.h"
#include "ui/main_window.h"
#include "ui/memorisation_window.h"
#include "ui/search_box.h"

namespace darvelo {
namespace {

// Converts a std::string, such as an error text, to QString, reading it as UTF-8.
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// A pane's selection as text with CR LF line breaks.
std::u16string SelectionOf(const QTextEdit* pane) {
  // Qt reports a selected line break as U+2029 or U+2028, and both become CR LF.
  QString s = pane->textCursor().selectedText();
  s.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  s.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  return s.toStdU16String();
}

}  // namespace

OutputPrompts DesktopPrompts() {
  OutputPrompts p;
  p.rtf_path = [](QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save"), QStringLiteral("RTF File"),
                                        QStringLiteral("Template File (*.rtf)"));
  };
  // A null default printer counts as no printer, which sends Print to the PDF path.
  p.has_printer = [] { return !QPrinterInfo::defaultPrinter().isNull(); };
  p.pdf_path = [](QWidget* parent) {
    return QFileDialog::getSaveFileName(
        parent, QStringLiteral("Tidak ada printer: cetak ke file PDF"),
        QStringLiteral("Darvelo.pdf"), QStringLiteral("PDF (*.pdf)"));
  };
  p.confirm_clear_bookmarks = [](QWidget* parent) {
    return QMessageBox::question(parent, QStringLiteral("Hapus Bookmark"),
                                 QStringLiteral("Apakah Anda ingin menghapus seluruh Bookmark"),
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
  };
  p.message = [](QWidget* parent, const QString& title, const QString& text, bool warning) {
    if (warning) {
      QMessageBox::warning(parent, title, text);
    } else {
      QMessageBox::information(parent, title, text);
    }
  };
  // exec() blocks until the dialog is closed.
  p.run_modal = [](QDialog& dialog) { dialog.exec(); };
  return p;
}

OutputListsController::OutputListsController(MainWindow& window, AppSettings& settings,
                                             std::filesystem::path home,
                                             const ExampleStore* examples, OutputPrompts prompts)
    : QObject(&window),
      window_(window),
      settings_(settings),
      home_(std::move(home)),
      examples_(examples),
      prompts_(std::move(prompts)) {
  // Connects a command only when the window has an action of that name. A missing action is
  // skipped.
  const auto on = [this](const char* name, void (OutputListsController::*command)()) {
    QAction* action = window_.findChild<QAction*>(QString::fromLatin1(name));
    if (action != nullptr) {
      connect(action, &QAction::triggered, this, command);
    }
  };
  on("mnuSaveToFile", &OutputListsController::SaveToFile);
  on("mnuPrint", &OutputListsController::Print);
  on("mnuSimpanKeFile", &OutputListsController::AddToMemorisation);
  on("mnuHapalan", &OutputListsController::ShowMemorisation);
  on("Bookmark", &OutputListsController::AddBookmark);
  on("RemBook", &OutputListsController::ClearBookmarks);
  on("BookMarkSebelum", &OutputListsController::PreviousBookmark);
  on("BookMarkSesudah", &OutputListsController::NextBookmark);
  on("ShowBook", &OutputListsController::ShowBookmarks);
  connect(&window_, &MainWindow::NumberDoubleClicked, this, &OutputListsController::ShowNumber);
  connect(window_.search_box(), &SearchBox::TextChangedStripped, this,
          &OutputListsController::CekBookMark);
  // Sets the bookmark commands' enabled states once, before any text change arrives.
  CekBookMark();
}

BookmarkWindow* OutputListsController::bookmark_window() const {
  return bookmark_window_;
}

MemorisationWindow* OutputListsController::memorisation_window() const {
  return memorisation_window_;
}

void OutputListsController::SaveToFile() {
  const QString path = prompts_.rtf_path(&window_);
  if (path.isEmpty()) {
    return;  // cancelled: nothing is written
  }
  // Only the verb pane (fiil) is saved, together with its Base palette colour.
  QTextEdit* pane = window_.panes()->fiil();
  const Result<Done> saved = SaveRtf(*pane->document(), pane->palette().color(QPalette::Base),
                                     std::filesystem::path(path.toStdString()));
  if (!saved.ok()) {
    prompts_.message(&window_, QStringLiteral("Save"),
                     QStringLiteral("File tidak dapat disimpan.\n") + Q(saved.error().Text()),
                     true);
  }
}

void OutputListsController::Print() {
  if (prompts_.has_printer()) {
    PrintTo(QString());
    return;
  }
  const QString path = prompts_.pdf_path(&window_);
  if (!path.isEmpty()) {
    PrintTo(path);
  }
}

// PrintPane with the verb pane and 720-twip margins, on the default printer
// or, when `pdf_path` is given, into that PDF file whole or not at all.
void OutputListsController::PrintTo(const QString& pdf_path) {
  QTextEdit* pane = window_.panes()->fiil();
  std::string name;
  std::filesystem::path target;
  std::filesystem::path temp;
  QPrinter printer(QPrinter::HighResolution);
  if (pdf_path.isEmpty()) {
    name = "printer " + printer.printerName().toStdString();
  } else {
    target = std::filesystem::path(pdf_path.toStdString());
    name = target.string();
    temp = target;
    // The PDF is written to a sibling temp file named with the process id, e.g. out.pdf.tmp1234.
    // It replaces the target only after a successful print.
    temp += ".tmp" + std::to_string(::getpid());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(temp.string()));
  }
  Result<int> printed = PrintDocument(*pane->document(), printer, name);
  // An empty string means success so far, and each later step runs only while it stays empty.
  std::string error = printed.ok() ? std::string() : printed.error().Text();
  std::error_code ec;
  if (!temp.empty()) {
    // A zero-size file counts as a failure even when PrintDocument succeeded. If the size cannot
    // be read, the error form returns a nonzero value, and the rename below then reports the
    // failure.
    if (error.empty() && std::filesystem::file_size(temp, ec) == 0) {
      error = name + ": the file could not be written";
    }
    if (error.empty()) {
      // rename replaces an existing target, so an old file stays in place until a complete one
      // exists.
      std::filesystem::rename(temp, target, ec);
      if (ec) {
        error = name + ": " + ec.message();
      }
    }
    // Any failure removes the temp file. ec is reused here, and a removal error is not reported.
    if (!error.empty()) {
      std::filesystem::remove(temp, ec);
    }
  }
  if (!error.empty()) {
    prompts_.message(&window_, QStringLiteral("Print"),
                     QStringLiteral("Hasil tidak dapat dicetak.\n") + Q(error), true);
  }
}

void OutputListsController::ShowNumber(qint64 number) {
  // The number is turned back into decimal text for ClassifyClickedText, which picks the picture,
  // an example, or nothing.
  const ClickedNumber clicked = ClassifyClickedText(QString::number(number).toStdU16String());
  if (clicked.target == NumberTarget::kPicture) {
    // The window lives on the stack, and run_modal blocks until it closes.
    PictureWindow picture(&window_);
    prompts_.run_modal(picture);
    return;
  }
  if (clicked.target != NumberTarget::kExample || examples_ == nullptr) {
    return;
  }
  // There are three outcomes. A read error shows a warning, an empty optional shows nothing, and a
  // found example opens its window.
  const Result<std::optional<Example>> found = examples_->Find(clicked.number);
  if (!found.ok()) {
    prompts_.message(&window_, QString::fromStdU16String(kProgramTitle), Q(found.error().Text()),
                     true);
    return;
  }
  if (!found.value()) {
    return;  // no such sentence: nothing shows, the number stays in the box
  }
  ExampleWindow example(*found.value(), &window_);
  prompts_.run_modal(example);
}

void OutputListsController::AddToMemorisation() {
  const std::optional<std::u16string> item =
      MemorisationItem(SelectionOf(window_.panes()->fiil()), SelectionOf(window_.panes()->isim()));
  if (!item) {
    prompts_.message(&window_, QStringLiteral("Kosakata"),
                     QStringLiteral("Kosakata yang akan disimpan belum dipilih (di-blok)"), false);
    return;
  }
  // Appends to kMemorisationFile in the home directory. A failure shows the error text as a
  // warning.
  const Result<Done> added = AppendMemorisation(home_ / kMemorisationFile, *item);
  if (!added.ok()) {
    prompts_.message(&window_, QStringLiteral("Kosakata"),
                     QStringLiteral("Kosakata tidak dapat disimpan.\n") + Q(added.error().Text()),
                     true);
  }
}

void OutputListsController::ShowMemorisation() {
  const Result<std::u16string> text = ReadMemorisation(home_ / kMemorisationFile);
  if (!text.ok()) {
    prompts_.message(&window_, QStringLiteral("Kosakata Hapalan"), Q(text.error().Text()), true);
    return;
  }
  // Each call opens a new top-level window that deletes itself on close. Because
  // memorisation_window_ is a QPointer, it reads null after that.
  auto* shown = new MemorisationWindow(QString::fromStdU16String(text.value()), &window_);
  // Centres the new window over the main window, using the new window's current size.
  shown->move(window_.geometry().center() - shown->rect().center());
  shown->show();
  memorisation_window_ = shown;
}

void OutputListsController::CekBookMark() {
  // BookmarkList decides, from the current search text, which of the five commands are enabled.
  const BookmarkList::Commands c = bookmarks_.CekBookMark(window_.search_box()->Text());
  const auto set = [this](const char* name, bool enabled) {
    if (QAction* a = window_.findChild<QAction*>(QString::fromLatin1(name))) {
      a->setEnabled(enabled);
    }
  };
  set("Bookmark", c.add);
  set("RemBook", c.clear);
  set("BookMarkSebelum", c.previous);
  set("BookMarkSesudah", c.next);
  set("ShowBook", c.show);
}

void OutputListsController::AddBookmark() {
  // The command states are refreshed after adding, since they depend on the list.
  bookmarks_.Add(window_.search_box()->Text());
  CekBookMark();
}

void OutputListsController::ClearBookmarks() {
  // Cancel leaves the list untouched.
  if (!prompts_.confirm_clear_bookmarks(&window_)) {
    return;
  }
  bookmarks_.Clear();
  CekBookMark();
}

void OutputListsController::LookUpBookmark(const std::u16string& entry) {
  if (entry.empty()) {
    return;  // stepping onto an empty entry looks nothing up
  }
  LookupSession& session = window_.session();
  // A bookmark entry goes through PrepareQuery like a typed query and is looked up with the
  // kBookmark origin.
  session.Lookup(session.PrepareQuery(entry), LookupOrigin::kBookmark);
}

void OutputListsController::PreviousBookmark() {
  LookUpBookmark(bookmarks_.Previous());
}

void OutputListsController::NextBookmark() {
  LookUpBookmark(bookmarks_.Next());
}

void OutputListsController::ShowBookmarks() {
  // Each call opens another window, and the pointer is overwritten. The callback turns a row index
  // into an entry through Choose, then looks it up.
  auto* shown = new BookmarkWindow(
      bookmarks_.entries(), settings_,
      [this](int index) { LookUpBookmark(bookmarks_.Choose(static_cast<std::size_t>(index))); },
      &window_);
  shown->show();
  bookmark_window_ = shown;
}

}  // namespace darvelo
