// A print service that takes the connection and never answers, named to the program through CUPS_SERVER
// while the object lives: a local socket that listens while nobody accepts on it, or a network port on
// which every connection is accepted and read and never answered (a hung print server on the network).
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/print_server_name.h"

class SilentPrintService {
 public:
  enum class Kind { NeverAccepts, AcceptsAndNeverAnswers };

  explicit SilentPrintService(Kind kind) {
    if (kind == Kind::NeverAccepts) {
      address_ = folder_.Socket();
      listener_ = folder_.Listen();
      ready_ = listener_ >= 0;
    } else {
      listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in at{};
      at.sin_family = AF_INET;
      at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      socklen_t length = sizeof at;
      ready_ = ::bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 &&
               ::listen(listener_, 128) == 0 &&
               ::getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &length) == 0;
      address_ = "127.0.0.1:" + std::to_string(ntohs(at.sin_port));
      if (ready_) server_ = std::thread([this] { AcceptAndRead(); });
    }
    name_.Set(address_);
  }
  ~SilentPrintService() {
    stop_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    if (server_.joinable()) server_.join();
    for (int c : accepted_) ::close(c);
    ::close(listener_);
  }
  SilentPrintService(const SilentPrintService&) = delete;
  SilentPrintService& operator=(const SilentPrintService&) = delete;

  static constexpr Kind kKinds[] = {Kind::NeverAccepts, Kind::AcceptsAndNeverAnswers};
  static const char* Name(Kind kind) {
    return kind == Kind::NeverAccepts ? "NeverAccepts" : "AcceptsAndNeverAnswers";
  }

  bool Ready() const { return ready_; }
  const std::string& Address() const { return address_; }

 private:
  // Every connection is taken and whatever it sends is read, so that nothing the program writes waits;
  // nothing is ever sent back.
  void AcceptAndRead() {
    std::vector<std::thread> readers;
    while (!stop_) {
      const int c = ::accept(listener_, nullptr, nullptr);
      if (c < 0) break;
      accepted_.push_back(c);
      readers.emplace_back([c] {
        char buffer[4096];
        while (::read(c, buffer, sizeof buffer) > 0) {
        }
      });
    }
    for (int c : accepted_) ::shutdown(c, SHUT_RDWR);
    for (auto& r : readers) r.join();
  }

  SocketFolder folder_;
  PrintServerName name_;
  std::string address_;
  int listener_ = -1;
  bool ready_ = false;
  std::atomic<bool> stop_{false};
  std::thread server_;
  std::vector<int> accepted_;
};
