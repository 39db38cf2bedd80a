// Inside the layer: a watch over the calls into the desktop's print service that the window's thread makes
// during a print session (from the press of a print button to the end of its job), the toolkit's on the
// program's behalf included. A service that takes the connection and never answers would hold the window
// in each such call for a minute or more; the toolkit gives no way to bound them. So the watch does it from
// outside: when a call has not come back within kStallLimit, it shuts the connections to the print service,
// which makes the call fail at once, and from then on it shuts every new one at once until the session
// ends, so that the toolkit's further calls fail at once too.
#pragma once

#include <chrono>

namespace pf::detail {

constexpr std::chrono::milliseconds kStallLimit{5000};

// A session begins before the toolkit's printer object is made and ends when its job has ended or nothing
// will be printed. Ending it drops the thread's connection to the print service and what the session set
// up for it, so the next session asks the service afresh.
void BeginPrintSession();
void EndPrintSession();

// The print service stopped answering in this session: found by the watch, or told it by a question asked
// of the service that ran out of time.
bool PrintServiceStalled();
void MarkPrintServiceStalled();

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
