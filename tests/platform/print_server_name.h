// The print service the program is sent to, named through CUPS_SERVER while the object lives; the
// variable is as it was before afterwards. And a folder of its own under /tmp for a service's local socket,
// whose path must be short; gone with the object, the socket too.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <optional>
#include <string>

class PrintServerName {
 public:
  PrintServerName() {
    if (const char* server = std::getenv("CUPS_SERVER")) saved_ = server;
  }
  explicit PrintServerName(const std::string& address) : PrintServerName() { Set(address); }
  ~PrintServerName() {
    if (saved_)
      ::setenv("CUPS_SERVER", saved_->c_str(), 1);
    else
      ::unsetenv("CUPS_SERVER");
  }
  PrintServerName(const PrintServerName&) = delete;
  PrintServerName& operator=(const PrintServerName&) = delete;

  static void Set(const std::string& address) { ::setenv("CUPS_SERVER", address.c_str(), 1); }

 private:
  std::optional<std::string> saved_;
};

class SocketFolder {
 public:
  SocketFolder() {
    char pattern[] = "/tmp/qm-sock-XXXXXX";
    if (::mkdtemp(pattern)) dir_ = pattern;
  }
  ~SocketFolder() {
    if (dir_.empty()) return;
    ::unlink(Socket().c_str());
    ::rmdir(dir_.c_str());
  }
  SocketFolder(const SocketFolder&) = delete;
  SocketFolder& operator=(const SocketFolder&) = delete;

  bool Made() const { return !dir_.empty(); }
  std::string Socket() const { return dir_ + "/cups.sock"; }

 private:
  std::string dir_;
};
