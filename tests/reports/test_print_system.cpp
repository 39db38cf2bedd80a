// A report sent to a queue of the desktop's print system that does not take it: the user is told that
// nothing was printed, on which printer and why, and the program prints again afterwards. A paused queue
// holds the job: no message. Through the print system's answers as the layer gets them, and once through
// a real print service started for the test, which also shows that the sheets of a queue's job go in
// reverse order when so chosen.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pdf_text.h"
#include "platform/print_server_name.h"
#include "private_cupsd.h"
#include "report_printing.h"

namespace report_tests {
namespace {

using Answer = pf::test::PrintSystemAnswer;

std::string Refusal(const std::string& printer, const std::string& reason) {
  return "The report could not be printed on the printer \"" + printer +
         "\": the print system did not take it, and nothing was printed.\n\nThe print system says: " +
         reason + "\n\nPlease check the printer and try again.";
}

std::string NotAnswering(const std::string& printer, const char* why = "does not answer") {
  return "The report could not be printed on the printer \"" + printer + "\": the print service " + why +
         ", and nothing was printed.\n\nPlease check the printer and try again.";
}

class PrintSystem : public ReportPrinting {
 protected:
  void SetUp() override {
    ReportPrinting::SetUp();
    ChooseExample(Sheet::BA, 0);
    pf::test::TakeMessageLog();
  }
  // The user presses the print button; the messages shown, each answered OK.
  std::vector<pf::test::MessageRecord> PressPrint(int messages) {
    std::vector<pf::Answer> answers(messages, pf::Answer::Ok);
    pf::test::ScriptMessageAnswers(answers);
    Click(BAPrintButton);
    EXPECT_EQ(pf::test::PendingMessageAnswers(), 0);
    return pf::test::TakeMessageLog();
  }
  // The program goes on printing: the next report on a plain printer prints whole, without a word.
  void ExpectNextPrintWorks() {
    pf::test::ScriptPrinter(5100, 6600, 600);
    EXPECT_TRUE(PressPrint(0).empty());
    const auto jobs = pf::test::TakePrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].ended);
    EXPECT_GE(jobs[0].pages.size(), 4u);
  }
};

TEST_F(PrintSystem, AJobTheQueueDoesNotTakeIsReportedWithThePrinterAndTheReason) {
  const struct {
    const char* name;
    Answer beforeJob, afterJob;
    bool laidOut;  // the pages were made before the print system answered
    std::string message;
  } cases[] = {
      {"refusing jobs", {false, "Rejecting Jobs"}, {}, false, Refusal("PDF", "Rejecting Jobs")},
      {"refused at the end",
       {},
       {false, "Destination \"PDF\" is not accepting jobs."},
       true,
       Refusal("PDF", "Destination \"PDF\" is not accepting jobs.")},
      {"service gone",
       {false, "The print service is not running or cannot be reached."},
       {},
       false,
       Refusal("PDF", "The print service is not running or cannot be reached.")},
      {"no reason given",
       {false, ""},
       {},
       false,
       "The report could not be printed on the printer \"PDF\": the print system did not take it, and "
       "nothing "
       "was printed.\n\nPlease check the printer and try again."},
      {"not answering before the job", {.answered = false}, {}, false, NotAnswering("PDF")},
      {"not answering at the end", {}, {.answered = false}, true, NotAnswering("PDF")},
      {"too slow before the job",
       {.answered = false, .tooSlow = true},
       {},
       false,
       NotAnswering("PDF", "answers too slowly")},
      {"too slow at the end",
       {},
       {.answered = false, .tooSlow = true},
       true,
       NotAnswering("PDF", "answers too slowly")},
      {"paused queue holds it", {}, {}, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pf::test::ScriptPrinter(5100, 6600, 600, "", {.queue = "PDF"});
    pf::test::ScriptPrintSystem(c.beforeJob, c.afterJob);
    const auto log = PressPrint(c.message.empty() ? 0 : 1);
    if (c.message.empty()) {
      EXPECT_TRUE(log.empty());
    } else {
      ASSERT_EQ(log.size(), 1u);
      EXPECT_EQ(log[0].title, "Print");
      EXPECT_EQ(log[0].text, c.message);
      EXPECT_EQ(log[0].buttons, pf::Buttons::Ok);
    }
    const auto jobs = pf::test::TakePrintJobs();
    EXPECT_EQ(jobs.size(), c.laidOut ? 1u : 0u);
    ExpectNextPrintWorks();
  }
}

TEST_F(PrintSystem, ARealPrintServiceThatRefusesOrIsGoneIsReportedAndAPausedQueueHoldsTheJob) {
  if (!PrivateCupsd::Installed())
    GTEST_SKIP() << "the print service is not installed (packages cups and cups-client)";
  PrivateCupsd cupsd(PrivateCupsd::NewFolder());
  std::string said;
  ASSERT_TRUE(cupsd.StartWithQueue(said)) << said;
  const std::string q = PrivateCupsd::kQueue;

  // Paused: the queue takes the job and holds it.
  ASSERT_EQ(PrivateCupsd::Run("cupsdisable " + q), 0);
  pf::test::ScriptDialogChoice({.queue = q});
  EXPECT_TRUE(PressPrint(0).empty());
  EXPECT_EQ(PrivateCupsd::HeldJobs(), 1);
  // A range past the report's end hands the queue nothing.
  pf::test::ScriptDialogChoice({.queue = q, .fromPage = 40, .toPage = 45});
  EXPECT_EQ(PressPrint(1).size(), 1u);
  EXPECT_EQ(PrivateCupsd::HeldJobs(), 1);

  // Refusing jobs, with the administrator's reason: refused before the job starts.
  ASSERT_EQ(PrivateCupsd::Run("cupsreject -r 'Out of paper' " + q), 0);
  pf::test::ScriptDialogChoice({.queue = q});
  const auto refused = PressPrint(1);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].text, Refusal(q, "Out of paper"));
  EXPECT_EQ(PrivateCupsd::HeldJobs(), 1);

  // Refusing from the moment the job began: the toolkit hands the job over as it ends, the service says
  // no, and its answer is read after.
  ASSERT_EQ(PrivateCupsd::Run("cupsaccept " + q), 0);
  pf::test::ScriptDialogChoice({.queue = q});
  ASSERT_TRUE(pf::PrintRequester("Report"));
  ASSERT_TRUE(pf::StartPrinting());
  ASSERT_EQ(PrivateCupsd::Run("cupsreject " + q), 0);
  EXPECT_FALSE(pf::StopPrinting());
  EXPECT_EQ(pf::LastPrintRefusal().printer, q);
  EXPECT_EQ(pf::LastPrintRefusal().reason, "Destination \"" + q + "\" is not accepting jobs.");
  EXPECT_EQ(PrivateCupsd::HeldJobs(), 1);

  // The service stops after the printer was chosen.
  ASSERT_EQ(PrivateCupsd::Run("cupsaccept " + q), 0);
  pf::test::ScriptDialogChoice({.queue = q});
  ASSERT_TRUE(pf::PrintRequester("Report"));
  cupsd.Stop();
  EXPECT_FALSE(pf::StartPrinting());
  EXPECT_EQ(pf::LastPrintRefusal().printer, q);
  EXPECT_EQ(pf::LastPrintRefusal().reason, "The print service is not running or cannot be reached.");
}

// A queue the toolkit cannot open, with no service to describe it, though the print system's answers say it
// takes jobs: told with the printer, never as a bare failure.
TEST_F(PrintSystem, AQueueTheToolkitCannotOpenIsToldWithThePrinter) {
  const PrintServerName nowhere("/tmp/qm-no-print-service/cups.sock");
  pf::test::ScriptDialogChoice({.queue = "Gone"});
  pf::test::ScriptPrintSystem({}, {});
  const auto log = PressPrint(1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text,
            "The report could not be printed on the printer \"Gone\": the printer could not be opened, and "
            "nothing was printed.\n\nPlease check the printer and try again.");
}

// The document the print service spooled for its newest job: what the toolkit handed over.
std::filesystem::path NewestSpooledDocument(const std::filesystem::path& spool) {
  std::vector<std::filesystem::path> documents;
  for (const auto& entry : std::filesystem::directory_iterator(spool))
    if (entry.path().filename().string().rfind('d', 0) == 0) documents.push_back(entry.path());
  std::sort(documents.begin(), documents.end());
  return documents.empty() ? std::filesystem::path() : documents.back();
}

// The copies the print service makes of its newest job, as it keeps them in the job's attributes.
int NewestJobsCopies(const std::string& socket) {
  const std::unique_ptr<http_t, void (*)(http_t*)> http(
      httpConnect2(socket.c_str(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr),
      httpClose);
  if (!http) return 0;
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
               (std::string("ipp://localhost/printers/") + PrivateCupsd::kQueue).c_str());
  static const char* const kWanted[] = {"job-id", "copies"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, kWanted);
  const std::unique_ptr<ipp_t, void (*)(ipp_t*)> response(cupsDoRequest(http.get(), request, "/"), ippDelete);
  // Each job's attributes are a group of their own, in any order; a job that names no copies makes one.
  int newest = 0, copies = 0;  // none without a job
  int job = 0, jobCopies = 1;
  const auto endOfJob = [&] {
    if (job > newest) newest = job, copies = jobCopies;
    job = 0, jobCopies = 1;
  };
  for (ipp_attribute_t* a = response ? ippFirstAttribute(response.get()) : nullptr; a;
       a = ippNextAttribute(response.get())) {
    const std::string name = ippGetName(a) ? ippGetName(a) : "";
    if (name.empty()) endOfJob();
    if (name == "job-id") job = ippGetInteger(a, 0);
    if (name == "copies") jobCopies = ippGetInteger(a, 0);
  }
  endOfJob();
  return copies;
}

// Pages 2 to 3 in reverse order to a queue that holds the job: the service gets page 3, then page 2, each
// as it prints in the whole report; copies 2 collated are the service's to make, from the reversed pages.
TEST_F(PrintSystem, AQueuesSheetsGoInReverseOrderWhenSoChosen) {
  if (!PrivateCupsd::Installed())
    GTEST_SKIP() << "the print service is not installed (packages cups and cups-client)";
  PrivateCupsd cupsd(PrivateCupsd::NewFolder());
  std::string said;
  ASSERT_TRUE(cupsd.StartWithQueue(said)) << said;
  const std::string q = PrivateCupsd::kQueue;
  ASSERT_EQ(PrivateCupsd::Run("cupsdisable " + q), 0);

  const auto wholePdf = workDir / "whole.pdf";
  pf::test::ScriptDialogChoice({.pdfFile = wholePdf.string()});
  EXPECT_TRUE(PressPrint(0).empty());
  const std::string pageTwo = PdfText(wholePdf, 2, 2), pageThree = PdfText(wholePdf, 3, 3);
  ASSERT_NE(pageTwo, pageThree);

  const struct {
    const char* name;
    int copies;
  } cases[] = {{"one copy", 1}, {"two copies collated", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pf::test::ScriptDialogChoice(
        {.queue = q, .fromPage = 2, .toPage = 3, .copies = c.copies, .collate = true, .reverse = true});
    EXPECT_TRUE(PressPrint(0).empty());
    const auto spooled = workDir / (std::string(c.name) + ".pdf");
    std::filesystem::copy_file(NewestSpooledDocument(cupsd.Spool()), spooled);
    ASSERT_EQ(PdfPageCount(spooled), 2);
    EXPECT_EQ(PdfText(spooled, 1, 1), pageThree);
    EXPECT_EQ(PdfText(spooled, 2, 2), pageTwo);
    EXPECT_EQ(NewestJobsCopies(cupsd.Socket()), c.copies);
  }
}

}  // namespace
}  // namespace report_tests
