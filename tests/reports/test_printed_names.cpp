// A name in another language as the printed report shows it: the occupational group's band in capitals by
// Unicode's case rules, on the recorded page and in the PDF the user gets, read back from the file.
#include <algorithm>
#include <string>

#include "pdf_text.h"
#include "report_printing.h"

namespace report_tests {
namespace {

using PrintedNames = ReportPrinting;

TEST_F(PrintedNames, TheGroupBandPrintsAnAccentedOccupationInCapitals) {
  ChooseExample(Sheet::BA, 0);
  PasteInto(Sheet::BA, 2, BAGadget(7, 4, 2, 2), "cuisinières à temps plein – ñ straße");
  const std::filesystem::path pdf = workDir / "report.pdf";
  pf::test::ScriptPrinter(5100, 6600, 600, pdf.string());
  pf::test::Click(BAPrintButton);
  Pump();
  const auto jobs = pf::test::TakePrintJobs();
  ASSERT_EQ(jobs.size(), 1u);
  const std::string band = "CUISINIÈRES À TEMPS PLEIN – Ñ STRASSE";
  const auto drawn = [&](const pf::test::PrintedPage& page) {
    return std::any_of(page.ops.begin(), page.ops.end(), [&](const Op& op) { return op.text == band; });
  };
  EXPECT_TRUE(std::any_of(jobs[0].pages.begin(), jobs[0].pages.end(), drawn));
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find(band), std::string::npos) << text;
}

}  // namespace
}  // namespace report_tests
