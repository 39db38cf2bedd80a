// A print service of the test's own: its configuration, spool, logs and socket in a folder of its own,
// one queue that writes to nowhere. The toolkit and the layer reach it through CUPS_SERVER.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

extern char** environ;

namespace report_tests {

class PrivateCupsd {
 public:
  static constexpr const char* kQueue = "QmQueue";
  static bool Installed() { return std::filesystem::exists(kCupsd) && Run("command -v lpadmin") == 0; }
  // A folder of its own under /tmp: the socket's path must be short, and the test's folder may not be.
  static std::filesystem::path NewFolder() {
    char pattern[] = "/tmp/qm-cups-XXXXXX";
    return ::mkdtemp(pattern) ? pattern : "";
  }
  // Started, with its queue added and taking jobs; false with what went wrong in `said`.
  bool StartWithQueue(std::string& said) {
    if (!Start()) {
      said = Log();
      return false;
    }
    if (Administer(std::string("lpadmin -p ") + kQueue + " -E -v file:///dev/null -m raw", said)) return true;
    said += Log();
    return false;
  }
  explicit PrivateCupsd(const std::filesystem::path& dir) : dir_(dir), socket_((dir / "cups.sock").string()) {
    for (const char* sub : {"spool/tmp", "cache", "state", "log", "ppd"})
      std::filesystem::create_directories(dir / sub);
    std::ofstream(dir / "cupsd.conf") << "Listen " << socket_ << "\nLogLevel warn\nWebInterface No\n"
                                      << "Browsing No\n<Location />\n  Order allow,deny\n  Allow all\n"
                                      << "</Location>\n";
    std::ofstream(dir / "cups-files.conf")
        << "ServerRoot " << dir.string() << "\nRequestRoot " << (dir / "spool").string() << "\nTempDir "
        << (dir / "spool/tmp").string() << "\nCacheDir " << (dir / "cache").string() << "\nStateDir "
        << (dir / "state").string() << "\nErrorLog " << (dir / "log/error_log").string() << "\nAccessLog "
        << (dir / "log/access_log").string() << "\nPageLog " << (dir / "log/page_log").string()
        << "\nPrintcap " << (dir / "printcap").string() << "\nServerKeychain " << (dir / "ssl").string()
        << "\nFileDevice Yes\nSystemGroup root\n";
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);
  }
  // Stopped, and its folder gone, however the test ends.
  ~PrivateCupsd() {
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  bool Start() {
    const std::string conf = (dir_ / "cupsd.conf").string(), files = (dir_ / "cups-files.conf").string();
    const char* argv[] = {"cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr};
    if (::posix_spawn(&pid_, kCupsd, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return false;
    // Ready once it answers: a bounded number of tries, each a short wait.
    for (int tries = 0; tries < 100; ++tries) {
      if (Run("lpstat -r") == 0) return true;
      ::usleep(100 * 1000);
    }
    return false;
  }
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  // Stopped where it stands: it keeps its socket, so connections are still taken, and answers nothing.
  void Pause() const { ::kill(pid_, SIGSTOP); }
  void Resume() const { ::kill(pid_, SIGCONT); }
  static int Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }
  // An administration command, tried again while the service, just started and perhaps slowed by a busy
  // machine, turns it down; what it said last is kept for the failure's message.
  static bool Administer(const std::string& command, std::string& said) {
    for (int tries = 0; tries < 20; ++tries) {
      std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
      said.clear();
      for (char line[512]; pipe && std::fgets(line, sizeof line, pipe.get());) said += line;
      if (pipe && pclose(pipe.release()) == 0) return true;
      ::usleep(100 * 1000);
    }
    return false;
  }
  // Jobs the queue holds.
  static int HeldJobs() {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((std::string("lpstat -o ") + kQueue).c_str(), "r"),
                                               pclose);
    int lines = 0;
    for (char line[512]; pipe && std::fgets(line, sizeof line, pipe.get());) ++lines;
    return lines;
  }
  // Where the service listens, and the folder of its spool.
  const std::string& Socket() const { return socket_; }
  std::filesystem::path Spool() const { return dir_ / "spool"; }
  std::string Log() const {
    std::ifstream in(dir_ / "log/error_log");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static constexpr const char* kCupsd = "/usr/sbin/cupsd";

 private:
  std::filesystem::path dir_;
  std::string socket_;
  pid_t pid_ = 0;
};

}  // namespace report_tests
