// The printing part of the test surface: scripted print-dialog answers, and the log of what was drawn on
// the pages of recording printers and, when asked, on pictures.
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/drawing_state.h"
#include "platform/print_system.h"
#include "platform/test_surface.h"

namespace pf::detail {
namespace {
struct Recording {
  std::deque<ScriptedPrinter> answers;
  // Per job on a queue: the answer before it starts, and the one after it ends, given once it started.
  std::deque<std::pair<test::PrintSystemAnswer, test::PrintSystemAnswer>> systemAnswers;
  std::optional<test::PrintSystemAnswer> jobAnswer;
  std::vector<test::PrintJob> jobs;
  bool jobRunning = false;  // the last job in `jobs` is still receiving pages
  bool pictures = false;
  std::vector<test::DrawOp> pictureOps;
};
Recording& Rec() {
  static Recording r;
  return r;
}
}  // namespace

std::optional<ScriptedPrinter> TakeScriptedPrinter() {
  auto& a = Rec().answers;
  if (a.empty()) return std::nullopt;
  ScriptedPrinter next = std::move(a.front());
  a.pop_front();
  return next;
}

const ScriptedPrinter* NextScriptedPrinter() {
  const auto& a = Rec().answers;
  return a.empty() ? nullptr : &a.front();
}

std::optional<test::PrintSystemAnswer> TakeScriptedQueueAnswer() {
  auto& r = Rec();
  r.jobAnswer.reset();
  if (r.systemAnswers.empty()) return std::nullopt;
  auto [beforeJob, afterJob] = std::move(r.systemAnswers.front());
  r.systemAnswers.pop_front();
  r.jobAnswer = std::move(afterJob);
  return beforeJob;
}

std::optional<test::PrintSystemAnswer> TakeScriptedJobAnswer() {
  return std::exchange(Rec().jobAnswer, std::nullopt);
}

void BeginRecordedJob(const std::string& name) {
  auto& r = Rec();
  r.jobs.push_back(test::PrintJob{name, {test::PrintedPage{}}, false});
  r.jobRunning = true;
}

void AddRecordedPage() {
  auto& r = Rec();
  if (r.jobRunning && !r.jobs.empty()) r.jobs.back().pages.emplace_back();
}

void EndRecordedJob() {
  auto& r = Rec();
  if (r.jobRunning && !r.jobs.empty()) r.jobs.back().ended = true;
  r.jobRunning = false;
}

void RecordPrinterOp(const test::DrawOp& op) {
  auto& r = Rec();
  if (r.jobRunning && !r.jobs.empty()) r.jobs.back().pages.back().ops.push_back(op);
}

void RecordPictureOp(const test::DrawOp& op) {
  if (Rec().pictures) Rec().pictureOps.push_back(op);
}

}  // namespace pf::detail

namespace pf::test {

void ScriptPrintCancel() { detail::Rec().answers.push_back(detail::ScriptedPrinter{.cancel = true}); }

void ScriptPrinter(int pageWidth, int pageHeight, int dpi, const std::string& pdfPath) {
  ScriptPrinter(pageWidth, pageHeight, dpi, pdfPath, {});
}

void ScriptPrinter(int pageWidth, int pageHeight, int dpi, const std::string& pdfPath,
                   const PrinterChoice& choice) {
  detail::Rec().answers.push_back(
      detail::ScriptedPrinter{false, pageWidth, pageHeight, dpi, pdfPath, choice});
}

void ScriptDialogChoice(const DialogChoice& choice) {
  detail::Rec().answers.push_back(detail::ScriptedPrinter{.dialog = choice});
}

void ScriptPrintSystem(const PrintSystemAnswer& beforeJob, const PrintSystemAnswer& afterJob) {
  detail::Rec().systemAnswers.emplace_back(beforeJob, afterJob);
}

// A job still running is handed over as it stands; what it draws afterwards is not recorded.
std::vector<PrintJob> TakePrintJobs() {
  auto& r = detail::Rec();
  r.jobRunning = false;
  return std::exchange(r.jobs, {});
}

std::vector<std::string> OfferedPageRangeControls() {
  QPrinter printer(QPrinter::HighResolution);
  const auto dialog = detail::MakePrintDialog(&printer);
  std::vector<std::string> offered;
  for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit"})
    if (auto* control = dialog->findChild<QWidget*>(QLatin1String(name)); control && !control->isHidden())
      offered.emplace_back(name);
  return offered;
}

void RecordPictureDrawing(bool on) { detail::Rec().pictures = on; }

std::vector<DrawOp> TakePictureOps() { return std::exchange(detail::Rec().pictureOps, {}); }

}  // namespace pf::test
