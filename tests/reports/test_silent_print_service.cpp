// A print service that takes the connection and never answers: the press of a print button is answered
// within seconds by one question, the report can still go to a PDF file, and the program prints on a queue
// again once a service answers. A service that stops answering while a job is handed over is told as not
// answering, naming the printer, within seconds.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "pdf_text.h"
#include "platform/silent_print_service.h"
#include "private_cupsd.h"
#include "report_printing.h"

namespace report_tests {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const std::string kQuestion =
    "The report cannot be printed on a printer now: the print service does not answer, and nothing was "
    "printed.\n\nPrint the report to a PDF file instead?";

class SilentService : public ReportPrinting {
 protected:
  void SetUp() override {
    ReportPrinting::SetUp();
    ChooseExample(Sheet::BA, 0);
    pf::test::TakeMessageLog();
  }
  // The user presses the print button and answers the box; how long until the program was done.
  Clock::duration PressPrint(pf::Answer answer) {
    pf::test::ScriptMessageAnswers({answer});
    const auto start = Clock::now();
    Click(BAPrintButton);
    return Clock::now() - start;
  }
};

class SilentKinds : public SilentService, public ::testing::WithParamInterface<SilentPrintService::Kind> {};

TEST_P(SilentKinds, ThePressIsAnsweredWithinSecondsAndTheReportCanStillGoToAFile) {
  const auto pdf = workDir / "report.pdf";
  {
    SilentPrintService service(GetParam());
    ASSERT_TRUE(service.Ready());
    // What the dialog will be answered with, once it is shown.
    pf::test::ScriptDialogChoice({.pdfFile = pdf.string()});

    const auto asked = PressPrint(pf::Answer::No);
    auto log = pf::test::TakeMessageLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].title, "Print");
    EXPECT_EQ(log[0].text, kQuestion);
    EXPECT_EQ(log[0].buttons, pf::Buttons::YesNo);
    EXPECT_LT(asked, 7s);
    EXPECT_FALSE(std::filesystem::exists(pdf));

    // Yes: the dialog offers files only, and neither it nor the printer object waits on the service.
    const auto printed = PressPrint(pf::Answer::Yes);
    log = pf::test::TakeMessageLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].text, kQuestion);
    EXPECT_LT(printed - asked, 3s);
    EXPECT_EQ(PdfPageCount(pdf), 7);
  }
  // A service that answers: the program prints on its queue again, without a word.
  if (!PrivateCupsd::Installed()) GTEST_SKIP() << "the print service is not installed (package cups)";
  PrivateCupsd cupsd(PrivateCupsd::NewFolder());
  std::string said;
  ASSERT_TRUE(cupsd.StartWithQueue(said)) << said;
  ASSERT_EQ(PrivateCupsd::Run(std::string("cupsdisable ") + PrivateCupsd::kQueue), 0);  // holds the job
  pf::test::ScriptDialogChoice({.queue = PrivateCupsd::kQueue});
  Click(BAPrintButton);
  EXPECT_TRUE(pf::test::TakeMessageLog().empty());
  EXPECT_EQ(PrivateCupsd::HeldJobs(), 1);
}

INSTANTIATE_TEST_SUITE_P(Services, SilentKinds, ::testing::ValuesIn(SilentPrintService::kKinds),
                         [](const auto& info) { return SilentPrintService::Name(info.param); });

// The service answers while the printer is chosen and stops answering before the job is handed over (the
// toolkit hands it over as the job ends): told within seconds, with the printer; the program prints there
// again once the service answers.
TEST_F(SilentService, AServiceThatStopsAnsweringDuringTheJobIsToldWithThePrinter) {
  if (!PrivateCupsd::Installed()) GTEST_SKIP() << "the print service is not installed (package cups)";
  PrivateCupsd cupsd(PrivateCupsd::NewFolder());
  std::string said;
  ASSERT_TRUE(cupsd.StartWithQueue(said)) << said;
  const std::string q = PrivateCupsd::kQueue;
  pf::test::ScriptDialogChoice({.queue = q});
  ASSERT_TRUE(pf::PrintRequester("Report"));
  ASSERT_TRUE(pf::StartPrinting());
  cupsd.Pause();
  const auto start = Clock::now();
  EXPECT_FALSE(pf::StopPrinting());
  EXPECT_LT(Clock::now() - start, 8s);
  EXPECT_EQ(pf::LastPrintRefusal().kind, pf::PrintRefusal::Kind::NotAnswering);
  EXPECT_EQ(pf::LastPrintRefusal().printer, q);
  cupsd.Resume();

  ASSERT_EQ(PrivateCupsd::Run("cupsdisable " + q), 0);
  const int held = PrivateCupsd::HeldJobs();
  pf::test::ScriptDialogChoice({.queue = q});
  Click(BAPrintButton);
  EXPECT_TRUE(pf::test::TakeMessageLog().empty());
  EXPECT_EQ(PrivateCupsd::HeldJobs(), held + 1);
}

}  // namespace
}  // namespace report_tests
