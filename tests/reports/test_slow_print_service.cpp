// A print service that answers, however slowly: behind a relay that holds each of its answers back, the
// report prints on the queue without a word, the window waiting meanwhile. Behind the same relay, a
// service that stops answering is still told within seconds, naming the printer; one that would hold the
// window past a minute at a stretch, answering all the while, is given up on as answering too slowly.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/print_system.h"
#include "platform/print_watch.h"
#include "platform/slow_print_relay.h"
#include "private_cupsd.h"
#include "report_printing.h"

namespace report_tests {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

class SlowService : public ReportPrinting {
 protected:
  void SetUp() override {
    ReportPrinting::SetUp();
    ChooseExample(Sheet::BA, 0);
    pf::test::TakeMessageLog();
  }
  // The private service, started with its queue; false when it cannot be had here.
  bool Start(PrivateCupsd& cupsd) {
    std::string said;
    if (!cupsd.StartWithQueue(said)) ADD_FAILURE() << said;
    return !::testing::Test::HasFailure();
  }
};

class HeldBack : public SlowService, public ::testing::WithParamInterface<int> {};

TEST_P(HeldBack, AReportPrintsOnTheQueueWithoutAWord) {
  if (!PrivateCupsd::Installed()) GTEST_SKIP() << "the print service is not installed (package cups)";
  PrivateCupsd cupsd(PrivateCupsd::NewFolder());
  ASSERT_TRUE(Start(cupsd));
  ASSERT_EQ(PrivateCupsd::Run(std::string("cupsdisable ") + PrivateCupsd::kQueue), 0);  // holds the job
  const auto delay = std::chrono::milliseconds(GetParam());
  {
    SlowPrintRelay relay(cupsd.Socket(), delay);
    ASSERT_TRUE(relay.Ready());
    pf::test::ScriptDialogChoice({.queue = PrivateCupsd::kQueue});
    const auto start = Clock::now();
    Click(BAPrintButton);
    const auto took = Clock::now() - start;
    std::fprintf(stderr, "delay %d ms: %d answers, %.1f s\n", GetParam(), relay.Answers(),
                 std::chrono::duration<double>(took).count());
    EXPECT_TRUE(pf::test::TakeMessageLog().empty());
    EXPECT_GE(took, 5 * delay) << "the answers were not held back";
  }
  EXPECT_EQ(PrivateCupsd::HeldJobs(), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, HeldBack, ::testing::Values(300, 1000, 2000),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });

// The question asked at the press: an answer within about four and a half seconds is an answer; none within
// about five is silence, told by then.
TEST_F(SlowService, TheQuestionAtThePressWaitsAboutFiveSecondsForAnAnswer) {
  if (!PrivateCupsd::Installed()) GTEST_SKIP() << "the print service is not installed (package cups)";
  PrivateCupsd cupsd(PrivateCupsd::NewFolder());
  ASSERT_TRUE(Start(cupsd));
  using pf::detail::PrintService;
  const struct {
    std::chrono::milliseconds delay;
    PrintService heard;
  } cases[] = {{4500ms, PrintService::Answers}, {7s, PrintService::Silent}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.delay.count()) + " ms");
    SlowPrintRelay relay(cupsd.Socket(), c.delay);
    cupsSetServer(nullptr);  // this thread's libcups reads the service's address afresh
    const auto start = Clock::now();
    EXPECT_EQ(pf::detail::AskPrintService(), c.heard);
    const auto took = Clock::now() - start;
    EXPECT_GE(took, 4s);
    EXPECT_LT(took, 6s);
  }
}

// The service stops answering behind the relay as the job is handed over: told within seconds of the
// hand-over, with the printer.
TEST_F(SlowService, AServiceThatStopsAnsweringBehindTheRelayIsToldWithThePrinter) {
  if (!PrivateCupsd::Installed()) GTEST_SKIP() << "the print service is not installed (package cups)";
  PrivateCupsd cupsd(PrivateCupsd::NewFolder());
  ASSERT_TRUE(Start(cupsd));
  SlowPrintRelay relay(cupsd.Socket(), 300ms);
  pf::test::ScriptDialogChoice({.queue = PrivateCupsd::kQueue});
  ASSERT_TRUE(pf::PrintRequester("Report"));
  ASSERT_TRUE(pf::StartPrinting());
  cupsd.Pause();
  const auto start = Clock::now();
  EXPECT_FALSE(pf::StopPrinting());
  const auto took = Clock::now() - start;
  cupsd.Resume();
  EXPECT_GE(took, 4s) << "given up on before the service had time to answer";
  EXPECT_LT(took, 10s);
  EXPECT_EQ(pf::LastPrintRefusal().kind, pf::PrintRefusal::Kind::NotAnswering);
  EXPECT_EQ(pf::LastPrintRefusal().printer, PrivateCupsd::kQueue);
}

// The toolkit's calls, one after another at the window's thread without a break, each answered within
// seconds: the window is let go about a minute in, the service told as answering too slowly.
TEST_F(SlowService, AServiceThatWouldHoldTheWindowPastAMinuteIsToldAsTooSlow) {
  if (!PrivateCupsd::Installed()) GTEST_SKIP() << "the print service is not installed (package cups)";
  PrivateCupsd cupsd(PrivateCupsd::NewFolder());
  ASSERT_TRUE(Start(cupsd));
  SlowPrintRelay relay(cupsd.Socket(), 2s);
  using pf::detail::GivenUp;
  pf::detail::BeginPrintSession();
  const auto start = Clock::now();
  int calls = 0;
  {
    const pf::detail::WatchedPrintCall call;
    while (pf::detail::PrintServiceGivenUp() == GivenUp::No && Clock::now() - start < 2min) {
      QPrinterInfo::availablePrinterNames();
      ++calls;
    }
  }
  const auto took = Clock::now() - start;
  EXPECT_EQ(pf::detail::PrintServiceGivenUp(), GivenUp::TooSlow) << calls << " calls";
  EXPECT_GE(took, 50s);
  EXPECT_LT(took, 75s);
  pf::detail::EndPrintSession();
}

}  // namespace
}  // namespace report_tests
