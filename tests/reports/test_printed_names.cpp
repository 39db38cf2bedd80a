// A name in another language as the printed report shows it: the occupational group's band in capitals by
// Unicode's case rules and those of the desktop's language, read back from the PDF the user gets.
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "pdf_text.h"
#include "report_printing.h"

namespace report_tests {
namespace {

// A desktop set up for a country: the language the toolkit reads from the environment as it starts. The
// toolkit reads it once in a process, so each case runs in a process of its own, as ctest runs them.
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
};

class PrintedNames : public ReportPrinting, public ::testing::WithParamInterface<Desktop> {
 protected:
  void SetUp() override {
    if (const char* language = std::getenv("LANGUAGE")) savedLanguage = language;
    ::unsetenv("LANGUAGE");  // a list of languages that would speak over the locale's
    ::setenv("LC_ALL", GetParam().locale, 1);
    ReportPrinting::SetUp();
  }
  void TearDown() override {
    ReportPrinting::TearDown();
    ::unsetenv("LC_ALL");
    if (savedLanguage) ::setenv("LANGUAGE", savedLanguage->c_str(), 1);
  }
  std::optional<std::string> savedLanguage;
};

// The occupational group's band in capitals by the desktop's language, on the recorded page and in the
// PDF the user gets; dates and figures as on every desktop.
TEST_P(PrintedNames, TheGroupBandPrintsTheOccupationInCapitals) {
  ChooseExample(Sheet::BA, 0);
  PasteInto(Sheet::BA, 2, BAGadget(7, 4, 2, 2), GetParam().occupation);
  const std::filesystem::path pdf = workDir / "report.pdf";
  pf::test::ScriptPrinter(5100, 6600, 600, pdf.string());
  pf::test::Click(BAPrintButton);
  Pump();
  const auto jobs = pf::test::TakePrintJobs();
  ASSERT_EQ(jobs.size(), 1u);
  const std::string band = GetParam().band;
  const auto drawn = [&](const pf::test::PrintedPage& page) {
    return std::any_of(page.ops.begin(), page.ops.end(), [&](const Op& op) { return op.text == band; });
  };
  EXPECT_TRUE(std::any_of(jobs[0].pages.begin(), jobs[0].pages.end(), drawn));
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find(band), std::string::npos) << text;
  for (const char* english : {"January 01, 2006", "December 31, 2006", "$30.20 /hr", "$1,041,900.00"})
    EXPECT_NE(text.find(english), std::string::npos) << english;
}

INSTANTIATE_TEST_SUITE_P(Desktops, PrintedNames, ::testing::ValuesIn(kDesktops),
                         [](const ::testing::TestParamInfo<Desktop>& info) { return info.param.name; });

}  // namespace
}  // namespace report_tests
