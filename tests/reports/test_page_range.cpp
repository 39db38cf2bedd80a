// A page range chosen in the print dialog: the pages of the report as it prints whole, with the same page
// breaks, and only those; on the recorded pages of a printer and in the PDF file the user gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "pdf_text.h"
#include "report_printing.h"

namespace report_tests {
namespace {

class PageRange : public ReportPrinting {
 protected:
  void SetUp() override {
    ReportPrinting::SetUp();
    ChooseExample(Sheet::BA, 0);
    pf::test::TakeMessageLog();
  }
  // The user presses the print button, the dialog answered beforehand; the one job's pages, ended.
  std::vector<pf::test::PrintedPage> PressPrint() {
    Click(BAPrintButton);
    auto jobs = pf::test::TakePrintJobs();
    EXPECT_TRUE(pf::test::TakeMessageLog().empty());
    if (jobs.size() != 1u || !jobs[0].ended) {
      ADD_FAILURE() << "no report printed";
      return {};
    }
    return jobs[0].pages;
  }
};

auto Key(const Op& op) {
  return std::tie(op.type, op.x, op.y, op.w, op.h, op.text, op.font, op.front, op.back);
}

void ExpectSamePage(const pf::test::PrintedPage& got, const pf::test::PrintedPage& want) {
  ASSERT_EQ(got.ops.size(), want.ops.size());
  for (std::size_t i = 0; i < got.ops.size(); ++i)
    EXPECT_TRUE(Key(got.ops[i]) == Key(want.ops[i])) << "operation " << i << " \"" << got.ops[i].text << "\"";
}

TEST_F(PageRange, APrinterGetsThePagesOfTheWholeReportInTheRangeAndNoOthers) {
  pf::test::ScriptPrinter(5100, 6600, 600);
  const auto whole = PressPrint();
  const int count = int(whole.size());
  ASSERT_GE(count, 4);
  const struct {
    int from, to;
  } ranges[] = {{2, 3}, {1, 1}, {count, count}, {count - 1, count + 5}, {1, count}};
  for (const auto& r : ranges) {
    SCOPED_TRACE("pages " + std::to_string(r.from) + " to " + std::to_string(r.to));
    pf::test::ScriptPrinter(5100, 6600, 600, "", {.fromPage = r.from, .toPage = r.to});
    const auto pages = PressPrint();
    const int last = std::min(r.to, count);
    ASSERT_EQ(int(pages.size()), last - r.from + 1);
    for (int page = r.from; page <= last; ++page) {
      SCOPED_TRACE("page " + std::to_string(page));
      ExpectSamePage(pages[page - r.from], whole[page - 1]);
    }
  }
}

// The toolkit's own printer, as the dialog leaves it with "Print to File (PDF)" and "Pages from 2 to 3".
TEST_F(PageRange, AFileHoldsPagesTwoAndThreeOfTheReportAsItPrintsWhole) {
  const auto wholePdf = workDir / "whole.pdf", rangePdf = workDir / "range.pdf";
  pf::test::ScriptDialogChoice({.pdfFile = wholePdf.string()});
  Click(BAPrintButton);
  pf::test::ScriptDialogChoice({.pdfFile = rangePdf.string(), .fromPage = 2, .toPage = 3});
  Click(BAPrintButton);
  EXPECT_TRUE(pf::test::TakeMessageLog().empty());
  EXPECT_EQ(PdfPageCount(wholePdf), 7);
  EXPECT_EQ(PdfPageCount(rangePdf), 2);
  const std::string pagesTwoAndThree = PdfText(wholePdf, 2, 3);
  EXPECT_NE(pagesTwoAndThree.find("INCIDENT"), std::string::npos) << pagesTwoAndThree;
  EXPECT_EQ(PdfText(rangePdf), pagesTwoAndThree);
}

}  // namespace
}  // namespace report_tests
