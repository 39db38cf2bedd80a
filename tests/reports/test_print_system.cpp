// A report sent to a queue of the desktop's print system that does not take it: the user is told that
// nothing was printed, on which printer and why, and the program prints again afterwards. A paused queue
// holds the job: no message. Through the print system's answers as the layer gets them, and once through
// a real print service started for the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

std::string NotAnswering(const std::string& printer) {
  return "The report could not be printed on the printer \"" + printer +
         "\": the print service does not answer, and nothing was printed.\n\nPlease check the printer and "
         "try "
         "again.";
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

}  // namespace
}  // namespace report_tests
