// The print system's answers, from libcups. libcups keeps the status of the last request each thread
// made; the toolkit submits a job from the thread that ends its painter, so that status, read right after,
// is the submission's own. Questions of the layer's own go on a thread of their own, on a connection whose
// every wait ends at the question's deadline.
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

struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct IppFree {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

// libcups words a service it cannot reach by the system error of the attempt ("No such file or
// directory"), or takes it for a printer that does not exist; the user is told what it means.
constexpr const char* kUnreachable = "The print service is not running or cannot be reached.";

struct Deadline {
  Clock::time_point at;
  bool Passed() const { return Clock::now() >= at; }
  int MsLeft() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(at - Clock::now()).count();
    return left > 1 ? int(left) : 1;
  }
};

// libcups asks this each time a wait on the connection has lasted its timeout: go on waiting or give up.
int KeepWaiting(http_t*, void* deadline) { return !static_cast<const Deadline*>(deadline)->Passed(); }

Connection ConnectBy(const Deadline& deadline) {
  Connection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                               deadline.MsLeft(), nullptr));
  if (http) httpSetTimeout(http.get(), 0.1, KeepWaiting, const_cast<Deadline*>(&deadline));
  return http;
}

// Holds the caller until `done` or the deadline, the window repainting and timers running; user input
// waits until after.
void WaitRepainting(const std::atomic<bool>& done, const Deadline& deadline) {
  if (done) return;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    while (!done && !deadline.Passed()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return;
  }
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done || deadline.Passed()) loop.quit();
  });
  poll.start(10);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  QGuiApplication::restoreOverrideCursor();
}

// Asks on a thread of its own and waits for the answer until kAskLimit has passed; none then. The thread
// gives up by itself at the deadline too (its connection's waits end there), and what it shares with the
// caller lives as long as either needs it.
template <class Answer>
std::optional<Answer> AskWithin(std::function<Answer(const Deadline&)> ask) {
  struct Shared {
    Deadline deadline;
    std::mutex mutex;
    std::optional<Answer> answer;
    std::atomic<bool> done{false};
  };
  auto shared = std::make_shared<Shared>();
  shared->deadline.at = Clock::now() + kAskLimit;
  std::thread([shared, ask = std::move(ask)] {
    Answer answer = ask(shared->deadline);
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

// The message the queue's administrator or its driver left with its state ("Rejecting Jobs", or the reason
// given when jobs were refused); "" when there is none.
std::string StateMessage(http_t* http, const char* printerUri) {
  if (!printerUri) return "";
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "printer-state-message");
  const std::unique_ptr<ipp_t, IppFree> response(cupsDoRequest(http, request, "/"));
  if (!response) return "";
  ipp_attribute_t* message = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT);
  const char* text = message ? ippGetString(message, 0, nullptr) : nullptr;
  return text ? text : "";
}

PrintService AskService(const Deadline& deadline) {
  const Connection http = ConnectBy(deadline);
  if (!http) return deadline.Passed() ? PrintService::Silent : PrintService::Unreachable;
  // Any answer will do, a refusal too; only silence counts.
  const std::unique_ptr<ipp_t, IppFree> response(
      cupsDoRequest(http.get(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
  if (response || !deadline.Passed()) return PrintService::Answers;
  return PrintService::Silent;
}

PrintSystemAnswer AskQueueBy(const std::string& queue, const Deadline& deadline) {
  const Connection http = ConnectBy(deadline);
  if (!http) return {false, kUnreachable, !deadline.Passed()};
  const std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(http.get(), queue.c_str(), nullptr));
  if (deadline.Passed()) return kNoAnswer;
  if (!dest) return {false, cupsLastErrorString()};
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  if (!accepting || std::string(accepting) != "false") return {true, ""};
  const std::string message =
      StateMessage(http.get(), cupsGetOption("printer-uri-supported", dest->num_options, dest->options));
  if (deadline.Passed()) return kNoAnswer;
  return {false, message.empty() ? "The printer is not accepting jobs." : message};
}

}  // namespace

PrintService AskPrintService() { return AskWithin<PrintService>(AskService).value_or(PrintService::Silent); }

PrintSystemAnswer AskQueue(const std::string& queue) {
  if (auto scripted = TakeScriptedQueueAnswer()) return *scripted;
  return AskWithin<PrintSystemAnswer>([queue](const Deadline& d) { return AskQueueBy(queue, d); })
      .value_or(kNoAnswer);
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
    case PrintService::Answers:
      break;
  }
  return {false, reason};
}

}  // namespace pf::detail
