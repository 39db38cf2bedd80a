// A name in another language as the printed report shows it: the occupational group's band in capitals by
// Unicode's case rules and those of the desktop's language, read back from the PDF the user gets; and the
// program's own English captions, which keep English capitals on a Turkish desktop.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "pdf_text.h"
#include "report_printing.h"
#include "shell/built_locale.h"

namespace report_tests {
namespace {

// The program started on a desktop set up for a country: the language the toolkit reads from the
// environment as it starts, and the C library's locale. The toolkit reads them once in a process, so each
// test runs in a process of its own, as ctest runs them.
class DesktopPrinting : public ReportPrinting {
 protected:
  explicit DesktopPrinting(const char* locale) : locale(locale) {}
  void SetUp() override {
    if (const char* language = std::getenv("LANGUAGE")) savedLanguage = language;
    ::unsetenv("LANGUAGE");  // a list of languages that would speak over the locale's
    ::setenv("LC_ALL", locale, 1);
    // Without the package's sources only the toolkit takes the language; the C library stays as it was.
    builtLocale.emplace(localeFolder, locale);
    ReportPrinting::SetUp();
  }
  void TearDown() override {
    ReportPrinting::TearDown();
    builtLocale.reset();
    std::error_code ignored;
    std::filesystem::remove_all(localeFolder, ignored);
    ::unsetenv("LC_ALL");
    if (savedLanguage) ::setenv("LANGUAGE", savedLanguage->c_str(), 1);
  }

  // Prints the record shown to a PDF file and reads its text back.
  std::string PrintedText(int printButton) {
    const std::filesystem::path pdf = workDir / "report.pdf";
    pf::test::ScriptPrinter(5100, 6600, 600, pdf.string());
    pf::test::Click(printButton);
    Pump();
    jobs = pf::test::TakePrintJobs();
    return PdfText(pdf);
  }

  const char* locale;
  const std::filesystem::path localeFolder =
      std::filesystem::temp_directory_path() / ("quillmark-locale-" + std::to_string(::getpid()));
  std::optional<BuiltLocale> builtLocale;
  std::optional<std::string> savedLanguage;
  std::vector<pf::test::PrintJob> jobs;
};

struct Desktop {
  const char* name;
  const char* locale;  // LC_ALL
  std::string occupation, band;
};

const Desktop kDesktops[] = {
    {"English", "en_US.UTF-8", "cuisinières à temps plein – ñ straße",
     "CUISINIÈRES À TEMPS PLEIN – Ñ STRASSE"},
    {"EnglishTurkishName", "en_US.UTF-8", "istanbul ılık işçi", "ISTANBUL ILIK IŞÇI"},
    {"Turkish", "tr_TR.UTF-8", "istanbul ılık işçi", "İSTANBUL ILIK İŞÇİ"},
    {"EnglishGreekName", "en_US.UTF-8", "αθήνα όμορφη", "ΑΘΉΝΑ ΌΜΟΡΦΗ"},
    {"Greek", "el_GR.UTF-8", "αθήνα όμορφη", "ΑΘΗΝΑ ΟΜΟΡΦΗ"},
};

class PrintedNames : public DesktopPrinting, public ::testing::WithParamInterface<Desktop> {
 protected:
  PrintedNames() : DesktopPrinting(GetParam().locale) {}
};

// The occupational group's band in capitals by the desktop's language, on the recorded page and in the
// PDF the user gets; dates and figures as on every desktop.
TEST_P(PrintedNames, TheGroupBandPrintsTheOccupationInCapitals) {
  if (builtLocale->built) {
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), locale) << "the C library takes the desktop's locale";
  }
  ChooseExample(Sheet::BA, 0);
  PasteInto(Sheet::BA, 2, BAGadget(7, 4, 2, 2), GetParam().occupation);
  const std::string text = PrintedText(BAPrintButton);
  ASSERT_EQ(jobs.size(), 1u);
  const std::string band = GetParam().band;
  const auto drawn = [&](const pf::test::PrintedPage& page) {
    return std::any_of(page.ops.begin(), page.ops.end(), [&](const Op& op) { return op.text == band; });
  };
  EXPECT_TRUE(std::any_of(jobs[0].pages.begin(), jobs[0].pages.end(), drawn));
  EXPECT_NE(text.find(band), std::string::npos) << text;
  for (const char* english : {"January 01, 2006", "December 31, 2006", "$30.20 /hr", "$1,041,900.00"})
    EXPECT_NE(text.find(english), std::string::npos) << english;
}

INSTANTIATE_TEST_SUITE_P(Desktops, PrintedNames, ::testing::ValuesIn(kDesktops),
                         [](const ::testing::TestParamInfo<Desktop>& info) { return info.param.name; });

class TurkishDesktop : public DesktopPrinting {
 protected:
  TurkishDesktop() : DesktopPrinting("tr_TR.UTF-8") {}

  // The texts shown now.
  static std::vector<std::string> ShownTexts() {
    std::vector<int> shown;
    ShownControls(ShownRoot, shown);
    std::vector<std::string> texts;
    for (int g : shown)
      if (pf::GadgetKind(g) == pf::Kind::Text) texts.push_back(pf::GetGadgetText(g));
    return texts;
  }
};

// The program's own captions are English on every desktop, and in English capitals: a Turkish "İ" would
// misspell them. The analysis's start page and step headings, and the headings of its printed report (where
// only the occupations, the user's names, take the desktop's capitals).
TEST_F(TurkishDesktop, TheProgramsOwnCaptionsKeepEnglishCapitals) {
  ChooseExample(Sheet::CG, 0);
  std::vector<std::string> texts;
  for (int third = 9; third >= 1; --third) {
    SelectThirdTab(third);
    ShowPage(-1, -1, -1);
    Pump();
    for (const std::string& t : ShownTexts()) texts.push_back(t);
  }
  for (const char* caption : {"CONCURRENT GROUPS ANALYSIS", "STEP 1: INTERVENTION DESCRIPTION"})
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
      return t.find(caption) != std::string::npos;
    })) << caption;
  for (const std::string& t : texts) EXPECT_EQ(t.find("İ"), std::string::npos) << t;
  std::istringstream report(PrintedText(CGPrintButton));
  int lines = 0;
  for (std::string line; std::getline(report, line); ++lines) {
    if (line.find("Occupation of workers:") == std::string::npos) {
      EXPECT_EQ(line.find("İ"), std::string::npos) << line;
    }
  }
  EXPECT_GT(lines, 100);
}

}  // namespace
}  // namespace report_tests
