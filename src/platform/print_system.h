// Inside the layer: the desktop's print system (CUPS), asked whether it answers at all, whether a queue
// takes a job, and whether it took the job the toolkit handed it. The toolkit hands the job over and drops
// the answer, so the layer asks for itself. A question is given up after kAskLimit, the window repainting
// meanwhile: a service that takes the connection and never answers is told as not answering. A test can
// script the answers about queues and jobs instead.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/test_surface.h"

namespace pf::detail {

using test::PrintSystemAnswer;

constexpr std::chrono::milliseconds kAskLimit{4000};

// What a service that gave no answer in time says of a queue or a job.
inline const PrintSystemAnswer kNoAnswer{false, "", false};

enum class PrintService { Answers, Unreachable, Silent };
// Whether the print service answers: it does, or it cannot be reached (not running, nothing at its
// address), or it took the connection and gave no answer in time.
PrintService AskPrintService();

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
