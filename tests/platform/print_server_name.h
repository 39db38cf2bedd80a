// The print service the program is sent to, named through CUPS_SERVER while the object lives; the
// variable is as it was before afterwards. And a folder of its own under /tmp for a service's local socket,
// whose path must be short; gone with the object, the socket too.
#pragma once

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>

// A local socket's address at `path`.
inline sockaddr_un LocalSocketAddress(const std::string& path) {
  sockaddr_un at{};
  at.sun_family = AF_UNIX;
  std::strncpy(at.sun_path, path.c_str(), sizeof at.sun_path - 1);
  return at;
}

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
  // A socket listening at Socket(); -1 when none could be made.
  int Listen() const {
    if (!Made()) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un at = LocalSocketAddress(Socket());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0 && ::listen(fd, 128) == 0)
      return fd;
    ::close(fd);
    return -1;
  }

 private:
  std::string dir_;
};
