// Printing: the print dialog, the job on the chosen printer and its pages. A test can answer the dialog
// with a recording printer: a page size in device pixels and a resolution, whose every drawing call is
// recorded, on pages that are a PDF device (painted into a file when the test names one) so that text
// measures as it will on paper. A page range chosen in the dialog is the pages of the job as it prints
// whole: the job lays out every page, and only those in the range go on paper. The device is opened with
// the first page that goes on paper, so a range that holds none leaves no file and hands no job over.
// Copies for a file are made here (the toolkit leaves them to a print system), and the reverse order of
// the sheets for a file and a queue alike (the toolkit hands a queue the pages in the order drawn). A job on
// a queue of the desktop's print system is checked with that system before it starts and after it ends, since
// the toolkit hands it over without saying whether it was taken; every call into that system is bounded in
// time (print_watch.h, print_system.h).
#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/drawing_state.h"
#include "platform/print_system.h"
#include "platform/print_watch.h"
#include "platform/registry.h"

namespace pf::detail {
namespace {

// The printer chosen last. Its page size stays readable after its jobs end, until another is chosen.
struct ChosenPrinter {
  std::shared_ptr<QPrinter> real;            // from the dialog
  std::optional<ScriptedPrinter> recording;  // a test's answer
  std::string jobName;
  int width = 0, height = 0, dpiY = 0;
  int fromPage = 0, toPage = 0;  // the pages to print (0: every page)
  std::string queue = {};        // the print system's queue the job goes to ("" for a file)
  int copies = 1;                // copies the job makes itself (for a file)
  bool collate = true;
  bool reverse = false;  // the last sheet first
};

// A running job. The painter is declared last so that it ends before its device goes away.
struct Job {
  std::shared_ptr<QPrinter> printer;
  std::unique_ptr<QBuffer> memory;
  std::unique_ptr<QPdfWriter> pdf;
  QPagedPaintDevice* device = nullptr;
  bool recorded = false;
  std::string name;
  std::vector<HeldDrawing> page;     // what the current page holds, painted when it is finished
  std::vector<HeldDrawing> carried;  // taken off the page before, waiting for PlaceCarriedDrawings
  int pageNumber = 1;                // of the current page, in the job as it prints whole
  int fromPage = 0, toPage = 0;      // the pages that go on paper (0: every page)
  int copies = 1;                    // of each page, made by the job itself
  bool collate = true;               // whole copies one after the other, rather than each page's together
  std::vector<std::vector<HeldDrawing>> printed;  // the pages on paper, kept for the collated copies
  bool reverse = false;                           // the sheets in reverse order, the last first
  std::vector<std::vector<HeldDrawing>> held;     // the sheets so far, when they go out in reverse order
  int sheets = 0;                                 // sheets that went on paper so far
  bool failed = false;                            // the device did not open or take a new sheet
  QPainter painter;                               // begun with the first sheet
};

struct Printing {
  ChosenPrinter chosen;
  std::unique_ptr<Job> job;
  PrintRefusal refusal;
};
Printing& P() {
  static Printing p;
  return p;
}

bool Offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

// Where "print to file" writes unless the user names a file: the job's name in the current folder when
// that lies in the home folder, else in the home folder.
QString DefaultPdfName(const QString& jobName) {
  const QString home = QDir::homePath();
  const QString current = QDir::currentPath();
  const QString folder = current.startsWith(home) ? current : home;
  return QDir(folder).filePath((jobName.isEmpty() ? QStringLiteral("print") : jobName) +
                               QStringLiteral(".pdf"));
}

std::shared_ptr<QPrinter> NewPrinter(const std::string& jobName) {
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  const QString name = QString::fromStdString(jobName);
  printer->setDocName(name);  // before the dialog, which offers it as the file name
  printer->setPageSize(QPageSize(QPageSize::Letter));
  // Qt fills in a default output file only on X11; elsewhere "print to file" would get a bare folder.
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    printer->setOutputFileName(DefaultPdfName(name));
  return printer;
}

// The dialog's "Pages" field of the print system's own page ranges refuses every entry as malformed in
// this toolkit version (it empties the range it then checks), so it is not offered; "Pages from ... to"
// does the same for one range and works.
void HideBrokenPageRangesField(QPrintDialog& dialog) {
  for (const char* name : {"pagesRadioButton", "pagesLineEdit"})
    if (auto* field = dialog.findChild<QWidget*>(QLatin1String(name))) field->hide();
}

}  // namespace

namespace {

// The toolkit's print dialog. Accepting it asks the print service about the printer chosen, which a slow
// service makes the user wait for: with the wait cursor.
class PrintDialog : public QPrintDialog {
 public:
  using QPrintDialog::QPrintDialog;
  void accept() override {
    const BusyCursor busy;
    QPrintDialog::accept();
  }
};

}  // namespace

std::unique_ptr<QPrintDialog> MakePrintDialog(QPrinter* printer) {
  auto dialog = std::make_unique<PrintDialog>(printer, MainWindowWidget());
  HideBrokenPageRangesField(*dialog);
  return dialog;
}

namespace {

// The printer as the dialog leaves it when the user makes this choice.
std::shared_ptr<QPrinter> ChosenWithoutDialog(const std::string& jobName, const test::DialogChoice& choice) {
  auto printer = NewPrinter(jobName);
  if (choice.queue.empty()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(choice.pdfFile));
  } else {
    printer->setOutputFormat(QPrinter::NativeFormat);
    printer->setPrinterName(QString::fromStdString(choice.queue));
    printer->setOutputFileName(QString());
  }
  if (choice.fromPage > 0) {
    printer->setPrintRange(QPrinter::PageRange);
    printer->setFromTo(choice.fromPage, choice.toPage);
  }
  printer->setCopyCount(choice.copies);
  printer->setCollateCopies(choice.collate);
  printer->setPageOrder(choice.reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
  return printer;
}

ChosenPrinter RealChoice(const std::shared_ptr<QPrinter>& printer, const std::string& jobName) {
  ChosenPrinter c{printer,          std::nullopt,      jobName,
                  printer->width(), printer->height(), printer->logicalDpiY()};
  if (printer->printRange() == QPrinter::PageRange)
    c.fromPage = printer->fromPage(), c.toPage = printer->toPage();
  if (printer->outputFormat() == QPrinter::NativeFormat) {
    c.queue = printer->printerName().toStdString();
  } else {
    c.copies = std::max(1, printer->copyCount());
    c.collate = printer->collateCopies();
  }
  c.reverse = printer->pageOrder() == QPrinter::LastPageFirst;
  return c;
}

// The printer the user chose in the dialog, by the name the dialog shows.
std::string ShownPrinter(const QPrintDialog& dialog) {
  const auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  return printers ? printers->currentText().toStdString() : std::string();
}

// The choice the toolkit's printer holds, on the printer chosen. A queue the toolkit could not take from
// the print service leaves its printer without a name, or on a file without a name (which the dialog
// never accepts as the user's choice): it is still a job on the queue the user chose, named as the dialog
// showed it, so that whatever becomes of it is told with the printer.
ChosenPrinter ChoiceOn(const std::shared_ptr<QPrinter>& printer, const std::string& jobName,
                       const std::string& shownPrinter) {
  auto chosen = RealChoice(printer, jobName);
  if (chosen.queue.empty() &&
      (printer->outputFormat() == QPrinter::NativeFormat || printer->outputFileName().isEmpty()))
    chosen.queue = shownPrinter;
  return chosen;
}

// The toolkit's printer as the user leaves it in the dialog, or as a test answered it; every call they make
// into the print service watched. None when the user cancels, or when the print service was given up on
// before the dialog could be shown.
std::optional<ChosenPrinter> ChooseRealPrinter(const std::string& jobName,
                                               const std::optional<test::DialogChoice>& scripted) {
  const WatchedPrintCall call;
  std::optional<BusyCursor> busy(std::in_place);  // until the dialog is shown
  auto printer = scripted ? ChosenWithoutDialog(jobName, *scripted) : NewPrinter(jobName);
  if (PrintServiceGivenUp() != GivenUp::No) return std::nullopt;
  if (scripted) return ChoiceOn(printer, jobName, scripted->queue);
  const auto dialog = MakePrintDialog(printer.get());
  if (PrintServiceGivenUp() != GivenUp::No) return std::nullopt;
  busy.reset();
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  return ChoiceOn(printer, jobName, ShownPrinter(*dialog));
}

// The recording printer's pages: a PDF of exactly its page size at its resolution, so that its device
// pixels are the page's pixels and text measures as it will on paper.
void OpenRecordingDevice(Job& job, const ScriptedPrinter& s, const std::string& jobName) {
  if (s.pdfPath.empty()) {
    job.memory = std::make_unique<QBuffer>();
    job.memory->open(QIODevice::WriteOnly);
    job.pdf = std::make_unique<QPdfWriter>(job.memory.get());
  } else {
    job.pdf = std::make_unique<QPdfWriter>(QString::fromStdString(s.pdfPath));
  }
  const int dpi = s.dpi > 0 ? s.dpi : 96;
  job.pdf->setResolution(dpi);
  job.pdf->setTitle(QString::fromStdString(jobName));
  const QSizeF inches(std::max(1, s.width) / double(dpi), std::max(1, s.height) / double(dpi));
  job.pdf->setPageLayout(QPageLayout(QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  job.device = job.pdf.get();
}

// Whether the job's file could be written, asked without creating it: a job whose file cannot be written
// fails before it starts rather than after it is laid out, and a job that puts nothing on paper leaves no
// file behind. A printer that prints to no file can be written to.
bool Writable(const QString& file) {
  if (file.isEmpty()) return true;
  const QFileInfo info(file);
  if (info.exists()) return info.isFile() && info.isWritable();
  const QFileInfo folder(info.absolutePath());
  return folder.isDir() && folder.isWritable();
}

QString OutputFile(const ChosenPrinter& chosen) {
  if (chosen.recording) return QString::fromStdString(chosen.recording->pdfPath);
  return chosen.real->outputFormat() == QPrinter::PdfFormat ? chosen.real->outputFileName() : QString();
}

bool InRange(const Job& job) {
  return job.fromPage <= 0 || (job.pageNumber >= job.fromPage && job.pageNumber <= job.toPage);
}

// One sheet on paper with the drawings of a page (recorded for a recording printer). The first opens the
// device; each further one starts a new sheet. A recording printer without a file only measures on its
// pages: nobody reads what would be painted there, and none is written. Writing one compresses its
// content through buffers of megabytes, which would cost more than laying it out. Nothing more goes on
// paper once the device failed.
void PutOnSheet(Job& job, const std::vector<HeldDrawing>& drawings) {
  if (job.failed) return;
  const bool painted = !job.memory;
  if (job.sheets == 0) {
    const WatchedPrintCall call;
    const BusyCursor busy;
    job.failed = painted && !job.painter.begin(job.device);
    if (job.failed) return;
    if (job.recorded) BeginRecordedJob(job.name);
  } else {
    job.failed = painted && !job.device->newPage();
    if (job.failed) return;
    if (job.recorded) AddRecordedPage();
  }
  for (const auto& d : drawings) {
    if (painted) PaintDrawing(job.painter, d);
    if (job.recorded) RecordPrinterOp(d.op);
  }
  ++job.sheets;
}

// A sheet goes on paper at once, or, in reverse order, waits until the last sheet is known.
void NextSheet(Job& job, const std::vector<HeldDrawing>& drawings) {
  if (job.reverse)
    job.held.push_back(drawings);
  else
    PutOnSheet(job, drawings);
}

// Puts the page on paper when it is in the range: once, or as many times as there are copies when they
// are not collated; the collated copies follow at the end of the job. A page outside the range is
// dropped whole. The page is then empty.
void FinishPage(Job& job) {
  if (InRange(job)) {
    const int times = job.collate ? 1 : job.copies;
    for (int copy = 0; copy < times; ++copy) NextSheet(job, job.page);
    if (job.collate && job.copies > 1) job.printed.push_back(job.page);
  }
  job.page.clear();
}

// The end of the job's sheets: the collated copies after the first, then every sheet, in reverse order
// when so chosen (as a print system reverses the whole output, copies included).
void FinishSheets(Job& job) {
  for (int copy = 1; copy < job.copies; ++copy)
    for (const auto& page : job.printed) NextSheet(job, page);
  job.printed.clear();
  for (auto sheet = job.held.rbegin(); sheet != job.held.rend(); ++sheet) PutOnSheet(job, *sheet);
  job.held.clear();
}

// What the print service said, as far as the session knows, once it was given up on.
PrintSystemAnswer GivenUpAnswer() { return PrintServiceGivenUp() == GivenUp::TooSlow ? kTooSlow : kNoAnswer; }

// A job on a queue that its print system does not take is refused, with the system's reason; one whose
// print service did not answer, or answered too slowly to be waited for, is told as such.
bool Refused(const PrintSystemAnswer& answer, const std::string& queue) {
  if (!answer.answered) {
    P().refusal = PrintRefusal{
        .kind = answer.tooSlow ? PrintRefusal::Kind::AnswersTooSlowly : PrintRefusal::Kind::NotAnswering,
        .printer = queue};
    return true;
  }
  if (answer.takes) return false;
  P().refusal = PrintRefusal{.kind = PrintRefusal::Kind::Refused, .printer = queue, .reason = answer.reason};
  return true;
}

}  // namespace

void HoldPrinterDrawing(HeldDrawing drawing) {
  if (auto& job = P().job) job->page.push_back(std::move(drawing));
}

QPaintDevice* PrinterDevice() {
  auto& job = P().job;
  return job ? job->device : nullptr;
}

// A job still open when the platform ends is finished while the fonts it embeds still exist; finishing it
// after the toolkit has gone would crash.
void EndOpenPrintJob() {
  auto& job = P().job;
  if (job && job->painter.isActive()) job->painter.end();
  job.reset();
  EndPrintSession();
}

}  // namespace pf::detail

namespace pf {
using detail::P;

bool PrintRequester(const std::string& jobName, PrintTargets targets) {
  auto& p = P();
  p.refusal = {};
  // A cancel or a recording printer answered by a test: the print service is not asked.
  if (const auto* next = detail::NextScriptedPrinter(); next && !next->dialog) {
    const auto scripted = *detail::TakeScriptedPrinter();
    if (scripted.cancel) return false;
    const auto& c = scripted.choice;
    p.chosen = detail::ChosenPrinter{nullptr,      scripted,   jobName,  scripted.width, scripted.height,
                                     scripted.dpi, c.fromPage, c.toPage, c.queue};
    return true;
  }
  const bool scripted = detail::NextScriptedPrinter() != nullptr;
  if (!scripted && detail::Offscreen()) return false;  // nobody could answer a dialog: as cancelled
  detail::EndPrintSession();                           // one left open by a job that never started
  detail::BeginPrintSession();
  // A service that does not answer is found out before the toolkit would wait on it for minutes; the
  // dialog the user then gets offers files only.
  using detail::GivenUp;
  if (targets == PrintTargets::FilesOnly) {
    detail::OfferNoPrinters();
  } else {
    const auto service = detail::AskPrintService();
    if (service == detail::PrintService::Silent) detail::GiveUpOnPrintService(GivenUp::Silent);
    if (service == detail::PrintService::TooSlow) detail::GiveUpOnPrintService(GivenUp::TooSlow);
  }
  std::optional<detail::ChosenPrinter> chosen;
  if (detail::PrintServiceGivenUp() == GivenUp::No) {
    std::optional<test::DialogChoice> choice;
    if (scripted) choice = detail::TakeScriptedPrinter()->dialog;
    chosen = detail::ChooseRealPrinter(jobName, choice);
  }
  // A file can still be printed to when the service was given up on while the dialog was open.
  if (chosen && (chosen->queue.empty() || detail::PrintServiceGivenUp() == GivenUp::No)) {
    p.chosen = std::move(*chosen);
    return true;
  }
  if (detail::PrintServiceGivenUp() != GivenUp::No)
    detail::Refused(detail::GivenUpAnswer(), chosen ? chosen->queue : "");
  detail::EndPrintSession();
  return false;
}

bool StartPrinting() {
  auto& p = P();
  p.refusal = {};
  if (p.job || (!p.chosen.real && !p.chosen.recording)) return false;
  const auto& queue = p.chosen.queue;
  const bool givenUp = detail::PrintServiceGivenUp() != detail::GivenUp::No;
  if ((!queue.empty() &&
       detail::Refused(givenUp ? detail::GivenUpAnswer() : detail::AskQueue(queue), queue)) ||
      !detail::Writable(detail::OutputFile(p.chosen))) {
    detail::EndPrintSession();
    return false;
  }
  auto job = std::make_unique<detail::Job>();
  job->name = p.chosen.jobName;
  job->fromPage = p.chosen.fromPage;
  job->toPage = p.chosen.toPage;
  job->copies = p.chosen.copies;
  job->collate = p.chosen.collate;
  job->reverse = p.chosen.reverse;
  if (p.chosen.recording) {
    detail::OpenRecordingDevice(*job, *p.chosen.recording, p.chosen.jobName);
    job->recorded = true;
  } else {
    job->printer = p.chosen.real;
    job->device = job->printer.get();
  }
  p.job = std::move(job);
  return true;
}

bool NewPrinterPage() { return NewPrinterPageCarrying(PrinterPageDrawings()); }

int PrinterPageDrawings() {
  const auto& job = P().job;
  return job ? int(job->page.size()) : 0;
}

bool NewPrinterPageCarrying(int from) {
  auto& job = P().job;
  if (!job) return false;
  auto& page = job->page;
  from = std::clamp(from, 0, int(page.size()));
  job->carried.assign(std::make_move_iterator(page.begin() + from), std::make_move_iterator(page.end()));
  page.erase(page.begin() + from, page.end());
  detail::FinishPage(*job);
  ++job->pageNumber;
  return !job->failed;
}

void PlaceCarriedDrawings(int dy) {
  auto& job = P().job;
  if (!job) return;
  for (auto& d : job->carried) {
    d.op.y += dy;
    if (d.op.type == test::DrawOp::Type::Line) d.op.h += dy;  // a line's second point
    job->page.push_back(std::move(d));
  }
  job->carried.clear();
}

bool StopPrinting() {
  auto& p = P();
  if (!p.job) return false;
  detail::ForgetPrinterTarget();
  auto& job = *p.job;
  detail::FinishPage(job);
  detail::FinishSheets(job);
  bool ended = false;
  if (job.sheets == 0 && !job.failed) {  // the range holds none of the job's pages: nothing was opened
    p.refusal = PrintRefusal{.kind = PrintRefusal::Kind::NoPagesInRange,
                             .jobPages = job.pageNumber,
                             .fromPage = job.fromPage,
                             .toPage = job.toPage};
  } else {
    ended = !job.failed;
    if (job.painter.isActive()) {
      const detail::WatchedPrintCall call;  // a queue's job is handed over here
      const detail::BusyCursor busy;
      ended = job.painter.end() && ended;
    }
    if (job.recorded) detail::EndRecordedJob();
    // Read right after the painter's end, on this thread, where the toolkit handed the job over.
    const auto& queue = p.chosen.queue;
    if (!queue.empty() && detail::PrintServiceGivenUp() != detail::GivenUp::No)
      ended = !detail::Refused(detail::GivenUpAnswer(), queue);
    else if (ended && !queue.empty())
      ended = !detail::Refused(detail::JobAnswer(), queue);
    else if (!queue.empty())  // the toolkit could not open the printer, for no reason the system gave
      p.refusal = PrintRefusal{.kind = PrintRefusal::Kind::NotOpened, .printer = queue};
  }
  p.job.reset();
  detail::EndPrintSession();
  return ended;
}

PrintRefusal LastPrintRefusal() { return P().refusal; }

int PrinterPageWidth() { return P().chosen.width; }
int PrinterPageHeight() { return P().chosen.height; }
int PrinterDpiY() { return P().chosen.dpiY; }

}  // namespace pf
