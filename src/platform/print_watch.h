// Inside the layer: a watch over the calls into the desktop's print service that the window's thread makes
// during a print session (from the press of a print button to the end of its job), the toolkit's on the
// program's behalf included. A service that takes the connection and never answers would hold the window
// in each such call for a minute or more; the toolkit gives no way to bound them. So the watch does it from
// outside, judging the service by its answers: once a call has held the window for kQuestionAfter, the
// watch asks the service a question of its own on the same address, again each time it has answered. A
// service that answers is waited for; one that leaves the question unanswered for kAnswerLimit is silent,
// and one that has held the window for kHoldLimit at a stretch answers too slowly. Either way the watch
// shuts the connections to the print service, which makes the call fail at once, and from then on it
// shuts every new one at once until the session ends, so that the toolkit's further calls fail at once too.
#pragma once

#include <chrono>

namespace pf::detail {

constexpr std::chrono::milliseconds kQuestionAfter{1000};

// A session begins before the toolkit's printer object is made and ends when its job has ended or nothing
// will be printed. Ending it drops the thread's connection to the print service and what the session set
// up for it, so the next session asks the service afresh.
void BeginPrintSession();
void EndPrintSession();

// Why the session gave up on the print service, found by the watch or by a question of the layer's own:
// it stopped answering, or it answers too slowly to be waited for.
enum class GivenUp { No, Silent, TooSlow };
GivenUp PrintServiceGivenUp();
void GiveUpOnPrintService(GivenUp why);

// The window's thread offers no printers to the toolkit for the rest of the session: it finds no service
// at all, at once. For printing to a file while the service does not answer.
void OfferNoPrinters();

// A call into the print service on the window's thread, watched while the object lives. A call that
// returns to the event loop meanwhile (a dialog) counts as answering each time the loop runs.
class WatchedPrintCall {
 public:
  WatchedPrintCall();
  ~WatchedPrintCall();
  WatchedPrintCall(const WatchedPrintCall&) = delete;
  WatchedPrintCall& operator=(const WatchedPrintCall&) = delete;
};

}  // namespace pf::detail
