// The toolkit's own calls into a print service that takes the connection and never answers, on the
// window's thread: the printer object, the list of printers and a printer chosen by name each come back
// within seconds, and once the service was found silent every further one comes back at once, while the
// process's other connections (the display's is one) carry on. The layer's own questions give up within
// seconds. A service that is not there at all is told at once.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QPrinter>
#include <QPrinterInfo>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>

#include "platform/platform_fixture.h"
#include "platform/print_server_name.h"
#include "platform/print_system.h"
#include "platform/print_watch.h"
#include "platform/silent_print_service.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using pf::detail::GivenUp;

template <class F>
Clock::duration Timed(F&& f) {
  const auto start = Clock::now();
  f();
  return Clock::now() - start;
}

// A connection of the process's own that leads elsewhere than the print service, both its ends held: a
// local socket (as the display's is) or a network one on loopback.
class OtherConnection {
 public:
  explicit OtherConnection(int family) {
    const int listener = ::socket(family, SOCK_STREAM, 0);
    sockaddr_storage at{};
    socklen_t length = 0;
    if (family == AF_UNIX) {
      reinterpret_cast<sockaddr_un&>(at) = LocalSocketAddress(folder_.Socket());
      length = sizeof(sockaddr_un);
    } else {
      auto& in = reinterpret_cast<sockaddr_in&>(at);
      in.sin_family = AF_INET;
      in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      length = sizeof in;
    }
    ::bind(listener, reinterpret_cast<sockaddr*>(&at), length);
    ::listen(listener, 1);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &length);
    near_ = ::socket(family, SOCK_STREAM, 0);
    ::connect(near_, reinterpret_cast<sockaddr*>(&at), length);
    far_ = ::accept(listener, nullptr, nullptr);
    ::close(listener);
  }
  ~OtherConnection() {
    ::close(near_);
    ::close(far_);
  }
  // Bytes sent each way arrive.
  bool Carries() const {
    char back[2] = {};
    return ::send(near_, "q", 1, MSG_NOSIGNAL) == 1 && ::recv(far_, back, 1, 0) == 1 &&
           ::send(far_, "m", 1, MSG_NOSIGNAL) == 1 && ::recv(near_, back + 1, 1, 0) == 1 &&
           std::string(back, 2) == "qm";
  }

 private:
  SocketFolder folder_;
  int near_ = -1, far_ = -1;
};

class PrintWatch : public pf::testing::PlatformTest,
                   public ::testing::WithParamInterface<SilentPrintService::Kind> {};

TEST_P(PrintWatch, TheToolkitsCallsComeBackWithinTheLimitAndAtOnceAfter) {
  const OtherConnection local(AF_UNIX), network(AF_INET);
  SilentPrintService service(GetParam());
  ASSERT_TRUE(service.Ready());
  pf::detail::BeginPrintSession();
  const auto first = Timed([] {
    const pf::detail::WatchedPrintCall call;
    QPrinter printer(QPrinter::HighResolution);
  });
  // No answer for about 5 s is silence; the window is not held much past it.
  EXPECT_GE(first, 4s) << "given up on before the service had time to answer";
  EXPECT_LT(first, 8s);
  EXPECT_EQ(pf::detail::PrintServiceGivenUp(), GivenUp::Silent);
  const auto after = Timed([] {
    const pf::detail::WatchedPrintCall call;
    QPrinter printer(QPrinter::HighResolution);
    EXPECT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty());
    printer.setPrinterName(QStringLiteral("Office"));
  });
  EXPECT_LT(after, 2s);
  EXPECT_TRUE(local.Carries()) << "a local connection elsewhere was shut";
  EXPECT_TRUE(network.Carries()) << "a network connection elsewhere was shut";
  pf::detail::EndPrintSession();
  EXPECT_EQ(pf::detail::PrintServiceGivenUp(), GivenUp::No);

  const auto asked =
      Timed([] { EXPECT_EQ(pf::detail::AskPrintService(), pf::detail::PrintService::Silent); });
  EXPECT_GE(asked, 4s);
  EXPECT_LT(asked, 7s);
  const auto queue = Timed([] {
    const auto answer = pf::detail::AskQueue("Office");
    EXPECT_FALSE(answer.answered);
    EXPECT_FALSE(answer.tooSlow);
    EXPECT_FALSE(answer.takes);
  });
  EXPECT_LT(queue, 7s);
}

INSTANTIATE_TEST_SUITE_P(Services, PrintWatch, ::testing::ValuesIn(SilentPrintService::kKinds),
                         [](const auto& info) { return SilentPrintService::Name(info.param); });

using NoPrintService = pf::testing::PlatformTest;

// Nothing at the service's address: said at once, and the toolkit's calls are not held.
TEST_F(NoPrintService, IsToldAtOnce) {
  const PrintServerName nowhere("/tmp/qm-no-print-service/cups.sock");
  EXPECT_LT(Timed([] { EXPECT_EQ(pf::detail::AskPrintService(), pf::detail::PrintService::Unreachable); }),
            1s);
  pf::detail::BeginPrintSession();
  EXPECT_LT(Timed([] {
              const pf::detail::WatchedPrintCall call;
              QPrinter printer(QPrinter::HighResolution);
            }),
            1s);
  EXPECT_EQ(pf::detail::PrintServiceGivenUp(), GivenUp::No);
  pf::detail::EndPrintSession();
}

}  // namespace
