// The toolkit's own calls into a print service that takes the connection and never answers, on the
// window's thread: the printer object, the list of printers and a printer chosen by name each come back
// within the watch's limit, and once the service was found silent every further one comes back at once.
// The layer's own questions give up at their limit. A service that is not there at all is told at once.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QPrinterInfo>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/platform_fixture.h"
#include "platform/print_system.h"
#include "platform/print_watch.h"
#include "platform/silent_print_service.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using pf::detail::kAskLimit;
using pf::detail::kStallLimit;

template <class F>
Clock::duration Timed(F&& f) {
  const auto start = Clock::now();
  f();
  return Clock::now() - start;
}

class PrintWatch : public pf::testing::PlatformTest,
                   public ::testing::WithParamInterface<SilentPrintService::Kind> {};

TEST_P(PrintWatch, TheToolkitsCallsComeBackWithinTheLimitAndAtOnceAfter) {
  SilentPrintService service(GetParam());
  ASSERT_TRUE(service.Ready());
  pf::detail::BeginPrintSession();
  const auto first = Timed([] {
    const pf::detail::WatchedPrintCall call;
    QPrinter printer(QPrinter::HighResolution);
  });
  EXPECT_GE(first, kStallLimit - 100ms) << "the service answered";
  EXPECT_LT(first, kStallLimit + 2s);
  EXPECT_TRUE(pf::detail::PrintServiceStalled());
  const auto after = Timed([] {
    const pf::detail::WatchedPrintCall call;
    QPrinter printer(QPrinter::HighResolution);
    EXPECT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty());
    printer.setPrinterName(QStringLiteral("Office"));
  });
  EXPECT_LT(after, 2s);
  pf::detail::EndPrintSession();
  EXPECT_FALSE(pf::detail::PrintServiceStalled());

  const auto asked =
      Timed([] { EXPECT_EQ(pf::detail::AskPrintService(), pf::detail::PrintService::Silent); });
  EXPECT_LT(asked, kAskLimit + 1s);
  const auto queue = Timed([] {
    const auto answer = pf::detail::AskQueue("Office");
    EXPECT_FALSE(answer.answered);
    EXPECT_FALSE(answer.takes);
  });
  EXPECT_LT(queue, kAskLimit + 1s);
}

INSTANTIATE_TEST_SUITE_P(Services, PrintWatch, ::testing::ValuesIn(SilentPrintService::kKinds),
                         [](const auto& info) { return SilentPrintService::Name(info.param); });

using NoPrintService = pf::testing::PlatformTest;

// Nothing at the service's address: said at once, and the toolkit's calls are not held.
TEST_F(NoPrintService, IsToldAtOnce) {
  std::optional<std::string> saved;
  if (const char* server = std::getenv("CUPS_SERVER")) saved = server;
  ::setenv("CUPS_SERVER", "/tmp/qm-no-print-service/cups.sock", 1);
  EXPECT_LT(Timed([] { EXPECT_EQ(pf::detail::AskPrintService(), pf::detail::PrintService::Unreachable); }),
            1s);
  pf::detail::BeginPrintSession();
  EXPECT_LT(Timed([] {
              const pf::detail::WatchedPrintCall call;
              QPrinter printer(QPrinter::HighResolution);
            }),
            1s);
  EXPECT_FALSE(pf::detail::PrintServiceStalled());
  pf::detail::EndPrintSession();
  if (saved)
    ::setenv("CUPS_SERVER", saved->c_str(), 1);
  else
    ::unsetenv("CUPS_SERVER");
}

}  // namespace
