// A report sent to a queue of the desktop's print system that does not take it: the user is told that
// nothing was printed, on which printer and why, and the program prints again afterwards. A paused queue
// holds the job: no message. Through the print system's answers as the layer gets them, and once through
// a real print service started for the test.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "report_printing.h"

extern char** environ;

namespace report_tests {
namespace {

using Answer = pf::test::PrintSystemAnswer;

std::string Refusal(const std::string& printer, const std::string& reason) {
  return "The report could not be printed on the printer \"" + printer +
         "\": the print system did not take it, and nothing was printed.\n\nThe print system says: " +
         reason + "\n\nPlease check the printer and try again.";
}

class PrintSystem : public ReportPrinting {
 protected:
  void SetUp() override {
    ReportPrinting::SetUp();
    ChooseExample(Sheet::BA, 0);
    pf::test::TakeMessageLog();
  }
  // The user presses the print button; the messages shown, each answered OK.
  std::vector<pf::test::MessageRecord> PressPrint(int messages) {
    std::vector<pf::Answer> answers(messages, pf::Answer::Ok);
    pf::test::ScriptMessageAnswers(answers);
    Click(BAPrintButton);
    EXPECT_EQ(pf::test::PendingMessageAnswers(), 0);
    return pf::test::TakeMessageLog();
  }
  // The program goes on printing: the next report on a plain printer prints whole, without a word.
  void ExpectNextPrintWorks() {
    pf::test::ScriptPrinter(5100, 6600, 600);
    EXPECT_TRUE(PressPrint(0).empty());
    const auto jobs = pf::test::TakePrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].ended);
    EXPECT_GE(jobs[0].pages.size(), 4u);
  }
};

TEST_F(PrintSystem, AJobTheQueueDoesNotTakeIsReportedWithThePrinterAndTheReason) {
  const struct {
    const char* name;
    Answer beforeJob, afterJob;
    bool laidOut;  // the pages were made before the print system answered
    std::string message;
  } cases[] = {
      {"refusing jobs", {false, "Rejecting Jobs"}, {}, false, Refusal("PDF", "Rejecting Jobs")},
      {"refused at the end",
       {},
       {false, "Destination \"PDF\" is not accepting jobs."},
       true,
       Refusal("PDF", "Destination \"PDF\" is not accepting jobs.")},
      {"service gone",
       {false, "The print service is not running or cannot be reached."},
       {},
       false,
       Refusal("PDF", "The print service is not running or cannot be reached.")},
      {"no reason given",
       {false, ""},
       {},
       false,
       "The report could not be printed on the printer \"PDF\": the print system did not take it, and "
       "nothing "
       "was printed.\n\nPlease check the printer and try again."},
      {"paused queue holds it", {}, {}, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pf::test::ScriptPrinter(5100, 6600, 600, "", {.queue = "PDF"});
    pf::test::ScriptPrintSystem(c.beforeJob, c.afterJob);
    const auto log = PressPrint(c.message.empty() ? 0 : 1);
    if (c.message.empty()) {
      EXPECT_TRUE(log.empty());
    } else {
      ASSERT_EQ(log.size(), 1u);
      EXPECT_EQ(log[0].title, "Print");
      EXPECT_EQ(log[0].text, c.message);
      EXPECT_EQ(log[0].buttons, pf::Buttons::Ok);
    }
    const auto jobs = pf::test::TakePrintJobs();
    EXPECT_EQ(jobs.size(), c.laidOut ? 1u : 0u);
    ExpectNextPrintWorks();
  }
}

// A print service of the test's own: its configuration, spool, logs and socket in a folder of its own,
// one queue that writes to nowhere. The toolkit and the layer reach it through CUPS_SERVER.
class PrivateCupsd {
 public:
  static constexpr const char* kQueue = "QmQueue";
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

TEST_F(PrintSystem, ARealPrintServiceThatRefusesOrIsGoneIsReportedAndAPausedQueueHoldsTheJob) {
  if (!std::filesystem::exists(PrivateCupsd::kCupsd) || PrivateCupsd::Run("command -v lpadmin") != 0)
    GTEST_SKIP() << "the print service is not installed (packages cups and cups-client)";
  // The socket's path must be short; the test's folder may not be.
  char pattern[] = "/tmp/qm-cups-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  PrivateCupsd cupsd(pattern);
  ASSERT_TRUE(cupsd.Start()) << cupsd.Log();
  const std::string q = PrivateCupsd::kQueue;
  std::string said;
  ASSERT_TRUE(PrivateCupsd::Administer("lpadmin -p " + q + " -E -v file:///dev/null -m raw", said))
      << said << cupsd.Log();

  // Paused: the queue takes the job and holds it.
  ASSERT_EQ(PrivateCupsd::Run("cupsdisable " + q), 0);
  pf::test::ScriptDialogChoice({.queue = q});
  EXPECT_TRUE(PressPrint(0).empty());
  EXPECT_EQ(PrivateCupsd::HeldJobs(), 1);

  // Refusing jobs, with the administrator's reason: refused before the job starts.
  ASSERT_EQ(PrivateCupsd::Run("cupsreject -r 'Out of paper' " + q), 0);
  pf::test::ScriptDialogChoice({.queue = q});
  const auto refused = PressPrint(1);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].text, Refusal(q, "Out of paper"));
  EXPECT_EQ(PrivateCupsd::HeldJobs(), 1);

  // Refusing from the moment the job began: the toolkit hands the job over as it ends, the service says
  // no, and its answer is read after.
  ASSERT_EQ(PrivateCupsd::Run("cupsaccept " + q), 0);
  pf::test::ScriptDialogChoice({.queue = q});
  ASSERT_TRUE(pf::PrintRequester("Report"));
  ASSERT_TRUE(pf::StartPrinting());
  ASSERT_EQ(PrivateCupsd::Run("cupsreject " + q), 0);
  EXPECT_FALSE(pf::StopPrinting());
  EXPECT_EQ(pf::LastPrintRefusal().printer, q);
  EXPECT_EQ(pf::LastPrintRefusal().reason, "Destination \"" + q + "\" is not accepting jobs.");
  EXPECT_EQ(PrivateCupsd::HeldJobs(), 1);

  // The service stops after the printer was chosen.
  ASSERT_EQ(PrivateCupsd::Run("cupsaccept " + q), 0);
  pf::test::ScriptDialogChoice({.queue = q});
  ASSERT_TRUE(pf::PrintRequester("Report"));
  cupsd.Stop();
  EXPECT_FALSE(pf::StartPrinting());
  EXPECT_EQ(pf::LastPrintRefusal().printer, q);
  EXPECT_EQ(pf::LastPrintRefusal().reason, "The print service is not running or cannot be reached.");
}

}  // namespace
}  // namespace report_tests
