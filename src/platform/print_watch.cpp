// The watch: a thread of its own for the session, a beat from the window's thread's event loop, questions
// of its own to the print service, and the connections to the print service found among the process's
// open files by where they lead.
#include "platform/print_watch.h"

#include <cups/cups.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <QTimer>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/print_system.h"

namespace pf::detail {
namespace {

using namespace std::chrono_literals;

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The print service is reached where the window's thread names it, and at the IPP port too, since the
// service names printers there and the toolkit goes to them for their details.
using ServiceAddress = PrintServiceAddress;
constexpr int kIppPort = 631;

// A path that no connection can be made to, at once: nothing lies below a device file.
constexpr const char* kNoService = "/dev/null/no-print-service";

bool LeadsTo(const sockaddr_storage& peer, const ServiceAddress& service) {
  int port = 0;
  switch (peer.ss_family) {
    case AF_UNIX:
      return service.Local() && service.server == reinterpret_cast<const sockaddr_un&>(peer).sun_path;
    case AF_INET:
      port = ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port);
      break;
    case AF_INET6:
      port = ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port);
      break;
    default:
      return false;
  }
  return port == kIppPort || (!service.Local() && port == service.port);
}

// The connections to the print service, and the network connections still being made (a service whose
// queue of connections is full leaves a connection waiting for half a minute): how many there are, each
// shut when `shut` is set. A shut connection fails the call waiting on it at once. Listening sockets and
// every other connection (the display's, the desktop bus's) are left alone.
int ServiceConnections(const ServiceAddress& service, bool shut) {
  int found = 0;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir("/proc/self/fd"), closedir);
  if (!dir) return 0;
  const int listing = dirfd(dir.get());
  while (const dirent* entry = readdir(dir.get())) {
    char* end = nullptr;
    const long number = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || number == listing) continue;
    const int fd = int(number);
    int type = 0, listening = 0;
    socklen_t size = sizeof type;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) != 0 || type != SOCK_STREAM) continue;
    size = sizeof listening;
    if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || listening) continue;
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      if (LeadsTo(address, service)) found += !shut || shutdown(fd, SHUT_RDWR) == 0;
      continue;
    }
    if (errno != ENOTCONN) continue;
    length = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
        (address.ss_family == AF_INET || address.ss_family == AF_INET6))
      found += !shut || shutdown(fd, SHUT_RDWR) == 0;
  }
  return found;
}

// A question of the watch's own to the print service, asked on a thread of its own so that the watch
// keeps its beat meanwhile; the window's thread's beat when it was asked.
struct Question {
  std::int64_t beat = 0;
  std::atomic<bool> done{false}, answers{false};
};

std::shared_ptr<Question> Ask(const ServiceAddress& service, std::int64_t beat) {
  auto question = std::make_shared<Question>();
  question->beat = beat;
  std::thread([question, service] {
    question->answers = AskPrintServiceAt(service) == PrintService::Answers;
    question->done = true;
  }).detach();
  return question;
}

struct Watch {
  std::mutex mutex;
  std::condition_variable wake;
  bool stop = false;
  ServiceAddress service;
  std::atomic<std::int64_t> beat{0};
  std::atomic<int> calls{0};
  std::atomic<GivenUp> givenUp{GivenUp::No};
  // The window's thread's own: set up and torn down with the session.
  std::thread thread;
  std::unique_ptr<QTimer> beater;
  bool session = false;
};
// Never destroyed: a session still open when the program ends must not take it down at exit.
Watch& W() {
  static Watch& w = *new Watch;
  return w;
}

// A window's thread held with a connection to the print service open is held by the service, and the
// service is asked whether it answers; held without one, it is busy with something else, and nothing is
// asked or shut. A question left unanswered while the window's thread stayed held gives up on the service
// as silent; a window held for kHoldLimit at a stretch, the service answering all the while, gives up on
// it as too slow.
void Run(Watch& w) {
  std::shared_ptr<Question> question;
  std::int64_t answered = 0;  // when the service last answered the watch
  std::unique_lock lock(w.mutex);
  while (!w.stop) {
    w.wake.wait_for(lock, 50ms);
    if (w.stop) break;
    const std::int64_t now = NowMs(), beat = w.beat.load(), held = now - beat;
    const bool watching = w.calls.load() > 0;
    if (question && question->done) {
      if (question->answers)
        answered = now;
      else if (watching && beat == question->beat && w.givenUp.load() == GivenUp::No &&
               ServiceConnections(w.service, true) > 0)
        w.givenUp = GivenUp::Silent;
      question.reset();
    }
    if (!watching) continue;
    if (w.givenUp.load() != GivenUp::No) {
      ServiceConnections(w.service, true);
      continue;
    }
    if (held < kQuestionAfter.count() || ServiceConnections(w.service, false) == 0) continue;
    if (held >= kHoldLimit.count()) {
      if (ServiceConnections(w.service, true) > 0) w.givenUp = GivenUp::TooSlow;
      continue;
    }
    if (!question && now - answered >= kQuestionAfter.count()) question = Ask(w.service, beat);
  }
}

}  // namespace

void BeginPrintSession() {
  auto& w = W();
  if (w.session) return;
  // A connection the watch shut would end the program with this signal at libcups's next write to it.
  std::signal(SIGPIPE, SIG_IGN);
  w.service = ThisThreadsPrintService();
  w.givenUp = GivenUp::No;
  w.calls = 0;
  w.beat = NowMs();
  w.stop = false;
  w.beater = std::make_unique<QTimer>();
  w.beater->setInterval(100);
  QObject::connect(w.beater.get(), &QTimer::timeout, [] { W().beat = NowMs(); });
  w.beater->start();
  w.thread = std::thread(Run, std::ref(w));
  w.session = true;
}

void EndPrintSession() {
  auto& w = W();
  if (!w.session) return;
  {
    const std::lock_guard lock(w.mutex);
    w.stop = true;
  }
  w.wake.notify_all();
  w.thread.join();
  w.beater.reset();
  // Drops this thread's connection, which the watch may have shut, and the service it was told to use.
  cupsSetServer(nullptr);
  w.givenUp = GivenUp::No;
  w.session = false;
}

GivenUp PrintServiceGivenUp() { return W().givenUp.load(); }
void GiveUpOnPrintService(GivenUp why) { W().givenUp = why; }

void OfferNoPrinters() { cupsSetServer(kNoService); }

WatchedPrintCall::WatchedPrintCall() {
  W().beat = NowMs();
  ++W().calls;
}

WatchedPrintCall::~WatchedPrintCall() {
  --W().calls;
  W().beat = NowMs();
}

}  // namespace pf::detail
