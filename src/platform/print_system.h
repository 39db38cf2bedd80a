// Inside the layer: the desktop's print system (CUPS), asked whether it answers at all, whether a queue
// takes a job, and whether it took the job the toolkit handed it. The toolkit hands the job over and drops
// the answer, so the layer asks for itself. Silence is judged by answers, not by how long a question
// takes: a question is given up when no answer has come for kAnswerLimit (a service that took the
// connection and never answers), and a service that keeps answering is waited for, the window repainting
// meanwhile, up to kHoldLimit, past which it is told as answering too slowly. A test can script the
// answers about queues and jobs instead.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/test_surface.h"

namespace pf::detail {

using test::PrintSystemAnswer;

// The longest wait for any one answer of the print service (and for its connection to be taken).
constexpr std::chrono::milliseconds kAnswerLimit{5000};
// The longest the window waits on the print service at a stretch, however it keeps answering.
constexpr std::chrono::milliseconds kHoldLimit{60000};

// What a service that gave no answer in time says of a queue or a job; and one that answered too slowly.
inline const PrintSystemAnswer kNoAnswer{false, "", false};
inline const PrintSystemAnswer kTooSlow{false, "", false, true};

// The wait cursor over the program's windows while the window's thread waits on the print service, shown
// at once: a thread held in a call does not return to the event loop to show it.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  bool shown_ = false;
};

// Where the print service is reached, as the calling thread names it (each thread of libcups keeps its
// own): a local socket's path, or a host and a network port.
struct PrintServiceAddress {
  std::string server;
  int port = 0;
  bool Local() const { return !server.empty() && server[0] == '/'; }
};
PrintServiceAddress ThisThreadsPrintService();

enum class PrintService { Answers, Unreachable, Silent, TooSlow };
// Whether the print service answers: it does, or it cannot be reached (not running, nothing at its
// address), or it took the connection and gave no answer in time, or its answers came too slowly.
PrintService AskPrintService();

// The same question asked on the calling thread of the service at an address another thread named: for
// a thread that may wait.
PrintService AskPrintServiceAt(const PrintServiceAddress& at);

// Whether the named queue takes a job now. A queue that refuses jobs does not, nor does one the print
// service cannot find or a service that cannot be reached or does not answer; a paused queue does (it
// holds the job).
PrintSystemAnswer AskQueue(const std::string& queue);

// Whether the print system took the job that the toolkit just handed it on this thread.
PrintSystemAnswer JobAnswer();

// A test's scripted answers for the next job on a queue, taken once: the queue's before it starts (which
// makes the job's own answer the next one JobAnswer gives), and the job's after it ends; none when the
// test scripted none.
std::optional<PrintSystemAnswer> TakeScriptedQueueAnswer();
std::optional<PrintSystemAnswer> TakeScriptedJobAnswer();

}  // namespace pf::detail
