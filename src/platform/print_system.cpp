// The print system's answers, from libcups. libcups keeps the status of the last request each thread
// made; the toolkit submits a job from the thread that ends its painter, so that status, read right after,
// is the submission's own. Questions of the layer's own go on a thread of their own, on a connection whose
// every wait for an answer ends after kAnswerLimit without one; the window waits for them until kHoldLimit.
#include "platform/print_system.h"

#include <cups/cups.h>

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace pf::detail {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct IppFree {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};

// libcups words a service it cannot reach by the system error of the attempt ("No such file or
// directory"), or takes it for a printer that does not exist; the user is told what it means.
constexpr const char* kUnreachable = "The print service is not running or cannot be reached.";

using Address = PrintServiceAddress;

constexpr std::chrono::milliseconds kOwnFirstWait{1000};

// libcups asks this when a wait on the connection has gone kAnswerLimit without a byte: the service is
// silent, and the request is given up, and so is every further wait on the connection at once (libcups
// tries a request again after a failed one).
int GiveUp(http_t* http, void* silent) {
  *static_cast<bool*>(silent) = true;
  httpSetTimeout(http, 0.001, GiveUp, silent);
  return 0;
}

// A connection to the print service on which no wait outlasts kAnswerLimit: taken by then, and every
// answer begun by then. Whether a wait ran out is kept, since libcups then reports a request that merely
// failed.
class Asking {
 public:
  explicit Asking(const Address& at) {
    const auto start = Clock::now();
    http_.reset(httpConnect2(at.server.c_str(), at.port, nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             int(kAnswerLimit.count()), nullptr));
    if (!http_) {
      silent_ = Clock::now() - start >= kAnswerLimit - 100ms;  // connection not taken in time
      return;
    }
    // libcups waits a second of its own for an answer to begin before it waits as told.
    httpSetTimeout(http_.get(), std::chrono::duration<double>(kAnswerLimit - kOwnFirstWait).count(), GiveUp,
                   &silent_);
  }
  Asking(const Asking&) = delete;
  Asking& operator=(const Asking&) = delete;
  http_t* Http() const { return http_.get(); }
  bool Silent() const { return silent_; }

 private:
  bool silent_ = false;  // declared first: the connection's timeout points at it
  std::unique_ptr<http_t, HttpClose> http_;
};

struct Deadline {
  Clock::time_point at;
  bool Passed() const { return Clock::now() >= at; }
};

// Holds the caller until `done` or the deadline, the window repainting and timers running; user input
// waits until after.
void WaitRepainting(const std::atomic<bool>& done, const Deadline& deadline) {
  if (done) return;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    while (!done && !deadline.Passed()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return;
  }
  const BusyCursor busy;
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done || deadline.Passed()) loop.quit();
  });
  poll.start(10);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// Asks on a thread of its own, of the service this thread names, and waits for the answer until
// kHoldLimit has passed; none then (the service kept answering, too slowly). A silent service ends the
// question well before: no wait of the thread's outlasts kAnswerLimit. The thread gives up by itself once
// the deadline has passed, and what it shares with the caller lives as long as either needs it.
template <class Answer>
std::optional<Answer> AskWithin(std::function<Answer(const Address&, const Deadline&)> ask) {
  struct Shared {
    Deadline deadline;
    std::mutex mutex;
    std::optional<Answer> answer;
    std::atomic<bool> done{false};
  };
  auto shared = std::make_shared<Shared>();
  shared->deadline.at = Clock::now() + kHoldLimit;
  std::thread([shared, ask = std::move(ask), at = ThisThreadsPrintService()] {
    Answer answer = ask(at, shared->deadline);
    const std::lock_guard lock(shared->mutex);
    shared->answer = std::move(answer);
    shared->done = true;
  }).detach();
  WaitRepainting(shared->done, shared->deadline);
  const std::lock_guard lock(shared->mutex);
  return shared->answer;
}

bool Succeeded(ipp_status_t status) {
  return status >= IPP_STATUS_OK && status < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

PrintService AskService(const Address& at) {
  const Asking asking(at);
  if (!asking.Http()) return asking.Silent() ? PrintService::Silent : PrintService::Unreachable;
  // Any answer will do, a refusal too; only silence counts.
  const std::unique_ptr<ipp_t, IppFree> response(
      cupsDoRequest(asking.Http(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
  return response || !asking.Silent() ? PrintService::Answers : PrintService::Silent;
}

// The queue's own word on whether it takes jobs, in one request on the layer's connection: a queue that
// refuses them says so with the message its administrator or its driver left ("Rejecting Jobs", or the
// reason given when jobs were refused).
PrintSystemAnswer AskQueueBy(const std::string& queue, const Address& at, const Deadline& deadline) {
  const Asking asking(at);
  if (!asking.Http()) return asking.Silent() ? kNoAnswer : PrintSystemAnswer{false, kUnreachable};
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                   "/printers/%s", queue.c_str());
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const kWanted[] = {"printer-is-accepting-jobs", "printer-state-message"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, kWanted);
  const std::unique_ptr<ipp_t, IppFree> response(cupsDoRequest(asking.Http(), request, "/"));
  if (asking.Silent()) return kNoAnswer;
  if (deadline.Passed()) return kTooSlow;
  if (!response || !Succeeded(cupsLastError())) return {false, cupsLastErrorString()};
  ipp_attribute_t* accepting = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
  if (!accepting || ippGetBoolean(accepting, 0)) return {true, ""};
  ipp_attribute_t* message = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT);
  const char* text = message ? ippGetString(message, 0, nullptr) : nullptr;
  return {false, text && *text ? text : "The printer is not accepting jobs."};
}

}  // namespace

BusyCursor::BusyCursor() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  QGuiApplication::sync();
  shown_ = true;
}

BusyCursor::~BusyCursor() {
  if (shown_) QGuiApplication::restoreOverrideCursor();
}

PrintService AskPrintService() {
  return AskWithin<PrintService>([](const Address& at, const Deadline&) { return AskService(at); })
      .value_or(PrintService::TooSlow);
}

PrintServiceAddress ThisThreadsPrintService() { return {cupsServer(), ippPort()}; }

PrintService AskPrintServiceAt(const PrintServiceAddress& at) { return AskService(at); }

PrintSystemAnswer AskQueue(const std::string& queue) {
  if (auto scripted = TakeScriptedQueueAnswer()) return *scripted;
  return AskWithin<PrintSystemAnswer>(
             [queue](const Address& at, const Deadline& d) { return AskQueueBy(queue, at, d); })
      .value_or(kTooSlow);
}

PrintSystemAnswer JobAnswer() {
  if (auto scripted = TakeScriptedJobAnswer()) return *scripted;
  if (Succeeded(cupsLastError())) return {true, ""};
  const std::string reason = cupsLastErrorString() ? cupsLastErrorString() : "";
  switch (AskPrintService()) {
    case PrintService::Unreachable:
      return {false, kUnreachable};
    case PrintService::Silent:
      return kNoAnswer;
    case PrintService::TooSlow:
      return kTooSlow;
    case PrintService::Answers:
      break;
  }
  return {false, reason};
}

}  // namespace pf::detail
