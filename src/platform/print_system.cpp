// The print system's answers, from libcups. libcups keeps the status of the last request each thread
// made; the toolkit submits a job from the thread that ends its painter, so that status, read right after,
// is the submission's own.
#include "platform/print_system.h"

#include <cups/cups.h>

#include <memory>
#include <string>

namespace pf::detail {
namespace {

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

Connection Connect() {
  return Connection(
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 10000, nullptr));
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

PrintSystemAnswer AskLibcups(const std::string& queue) {
  const Connection http = Connect();
  if (!http) return {false, kUnreachable};
  const std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(http.get(), queue.c_str(), nullptr));
  if (!dest) return {false, cupsLastErrorString()};
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  if (!accepting || std::string(accepting) != "false") return {true, ""};
  const std::string message =
      StateMessage(http.get(), cupsGetOption("printer-uri-supported", dest->num_options, dest->options));
  return {false, message.empty() ? "The printer is not accepting jobs." : message};
}

}  // namespace

PrintSystemAnswer AskQueue(const std::string& queue) {
  if (auto scripted = TakeScriptedQueueAnswer()) return *scripted;
  return AskLibcups(queue);
}

PrintSystemAnswer JobAnswer() {
  if (auto scripted = TakeScriptedJobAnswer()) return *scripted;
  if (Succeeded(cupsLastError())) return {true, ""};
  const std::string reason = cupsLastErrorString() ? cupsLastErrorString() : "";
  if (!Connect()) return {false, kUnreachable};
  return {false, reason};
}

}  // namespace pf::detail
