// A relay in front of a print service that holds each of its answers back by a set time, as a busy server
// or one at the end of a long network path would. It listens on a local socket of its own, named to the
// program through CUPS_SERVER while the object lives, and carries every connection made to it on to the
// service's socket: what the program sends goes on at once, what the service answers goes back `delay`
// after it came. A service that stops answering behind it stays silent through it.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/print_server_name.h"

class SlowPrintRelay {
 public:
  using Clock = std::chrono::steady_clock;

  SlowPrintRelay(std::string serviceSocket, std::chrono::milliseconds delay)
      : service_(std::move(serviceSocket)), delayMs_(delay.count()) {
    address_ = folder_.Socket();
    listener_ = folder_.Listen();
    ready_ = listener_ >= 0;
    if (ready_) acceptor_ = std::thread([this] { Accept(); });
    name_.Set(address_);
  }
  ~SlowPrintRelay() {
    stop_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    if (acceptor_.joinable()) acceptor_.join();
    {
      const std::lock_guard lock(mutex_);
      for (int fd : fds_) ::shutdown(fd, SHUT_RDWR);
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
    for (int fd : fds_) ::close(fd);
    ::close(listener_);
  }
  SlowPrintRelay(const SlowPrintRelay&) = delete;
  SlowPrintRelay& operator=(const SlowPrintRelay&) = delete;

  bool Ready() const { return ready_; }
  const std::string& Address() const { return address_; }
  void SetDelay(std::chrono::milliseconds delay) { delayMs_ = delay.count(); }
  // Answers the service gave so far: one for each run of bytes it sent after the program sent some.
  int Answers() const { return answers_; }

 private:
  struct Held {
    Clock::time_point due;
    std::string bytes;  // empty: the service ended the connection
  };

  void Accept() {
    while (!stop_) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) break;
      const int service = ::socket(AF_UNIX, SOCK_STREAM, 0);
      const sockaddr_un at = LocalSocketAddress(service_);
      if (::connect(service, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0) {
        ::close(service);
        ::close(client);
        continue;
      }
      const std::lock_guard lock(mutex_);
      fds_.push_back(client);
      fds_.push_back(service);
      auto held = std::make_shared<std::deque<Held>>();
      auto asked = std::make_shared<std::atomic<bool>>(false);
      workers_.emplace_back([client, service, asked] { Forward(client, service, *asked); });
      workers_.emplace_back([this, service, held, asked] { Collect(service, *held, *asked); });
      workers_.emplace_back([this, client, held] { GiveBack(client, *held); });
    }
  }

  // What the program sends, on to the service at once.
  static void Forward(int from, int to, std::atomic<bool>& asked) {
    char buffer[65536];
    for (ssize_t n; (n = ::read(from, buffer, sizeof buffer)) > 0;) {
      asked = true;
      if (!WriteAll(to, buffer, size_t(n))) break;
    }
    ::shutdown(to, SHUT_WR);
  }

  // What the service answers, held with the time it may go back.
  void Collect(int service, std::deque<Held>& held, std::atomic<bool>& asked) {
    char buffer[65536];
    for (ssize_t n; (n = ::read(service, buffer, sizeof buffer)) > 0;) {
      const std::lock_guard lock(mutex_);
      held.push_back(
          {Clock::now() + std::chrono::milliseconds(delayMs_.load()), std::string(buffer, size_t(n))});
      if (asked.exchange(false)) ++answers_;
      wake_.notify_all();
    }
    const std::lock_guard lock(mutex_);
    held.push_back({Clock::now(), {}});
    wake_.notify_all();
  }

  void GiveBack(int client, std::deque<Held>& held) {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [&] { return stop_ || !held.empty(); });
      if (stop_) return;
      Held next = std::move(held.front());
      held.pop_front();
      if (next.bytes.empty()) break;
      while (!stop_ && Clock::now() < next.due) wake_.wait_until(lock, next.due);
      if (stop_) return;
      lock.unlock();
      const bool written = WriteAll(client, next.bytes.data(), next.bytes.size());
      lock.lock();
      if (!written) return;
    }
    ::shutdown(client, SHUT_WR);
  }

  static bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
      const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
      if (n <= 0) return false;
      data += n;
      size -= size_t(n);
    }
    return true;
  }

  std::string service_;
  std::atomic<long> delayMs_;
  SocketFolder folder_;
  PrintServerName name_;
  std::string address_;
  int listener_ = -1;
  bool ready_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<int> answers_{0};
  std::thread acceptor_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<int> fds_;
  std::vector<std::thread> workers_;
};
