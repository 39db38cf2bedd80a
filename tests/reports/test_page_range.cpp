// A page range chosen in the print dialog: the pages of the report as it prints whole, with the same page
// breaks, and only those; on the recorded pages of a printer and in the PDF file the user gets. A range
// past the report's end prints nothing and says how long the report is; copies for a file are made there,
// in the order chosen.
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

// A range that holds none of the report's pages: nothing goes to the printer, and the user is told once
// how many pages the report has.
TEST_F(PageRange, ARangePastTheEndPrintsNothingAndSaysHowLongTheReportIs) {
  pf::test::ScriptPrinter(5100, 6600, 600);
  const int count = int(PressPrint().size());
  ASSERT_GE(count, 4);
  const std::string pages = std::to_string(count);
  const struct {
    int from, to;
    std::string chosen;
  } ranges[] = {{count + 1, count + 5,
                 "pages " + std::to_string(count + 1) + " to " + std::to_string(count + 5) + " are"},
                {40, 40, "page 40 is"}};
  for (const auto& r : ranges) {
    SCOPED_TRACE(r.chosen);
    pf::test::ScriptPrinter(5100, 6600, 600, "", {.fromPage = r.from, .toPage = r.to});
    pf::test::ScriptMessageAnswers({pf::Answer::Ok});
    Click(BAPrintButton);
    EXPECT_TRUE(pf::test::TakePrintJobs().empty());
    const auto log = pf::test::TakeMessageLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].title, "Print");
    EXPECT_EQ(log[0].text, "Nothing was printed: " + r.chosen +
                               " past the end of the report.\n\nThe report has " + pages +
                               " pages: please choose pages from 1 to " + pages + ".");
    EXPECT_EQ(log[0].buttons, pf::Buttons::Ok);
  }
  pf::test::ScriptPrinter(5100, 6600, 600, "", {.fromPage = 2, .toPage = 3});
  EXPECT_EQ(PressPrint().size(), 2u);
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

// "Print to File (PDF)" with pages past the end: no file, not even an empty one, and one message.
TEST_F(PageRange, AFileOfARangePastTheEndIsNotMade) {
  const auto pdf = workDir / "past.pdf";
  pf::test::ScriptDialogChoice({.pdfFile = pdf.string(), .fromPage = 40, .toPage = 45});
  pf::test::ScriptMessageAnswers({pf::Answer::Ok});
  Click(BAPrintButton);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  const auto log = pf::test::TakeMessageLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text,
            "Nothing was printed: pages 40 to 45 are past the end of the report.\n\nThe report has 7 pages: "
            "please choose pages from 1 to 7.");
}

// Copies 2 of pages 2 to 3 in a file: the whole range twice when collated, each page twice in turn when
// not, and every sheet the other way round in reverse order; each page as it prints in the whole report.
TEST_F(PageRange, CopiesForAFileAreMadeInTheOrderChosen) {
  const auto wholePdf = workDir / "whole.pdf";
  pf::test::ScriptDialogChoice({.pdfFile = wholePdf.string()});
  Click(BAPrintButton);
  const std::string page[] = {"", PdfText(wholePdf, 1, 1), PdfText(wholePdf, 2, 2), PdfText(wholePdf, 3, 3)};
  ASSERT_NE(page[2], page[3]);
  const struct {
    const char* name;
    bool collate, reverse;
    int order[4];
  } cases[] = {{"collated", true, false, {2, 3, 2, 3}},
               {"uncollated", false, false, {2, 2, 3, 3}},
               {"collated-reversed", true, true, {3, 2, 3, 2}},
               {"uncollated-reversed", false, true, {3, 3, 2, 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto pdf = workDir / (std::string(c.name) + ".pdf");
    pf::test::ScriptDialogChoice({.pdfFile = pdf.string(),
                                  .fromPage = 2,
                                  .toPage = 3,
                                  .copies = 2,
                                  .collate = c.collate,
                                  .reverse = c.reverse});
    Click(BAPrintButton);
    EXPECT_TRUE(pf::test::TakeMessageLog().empty());
    ASSERT_EQ(PdfPageCount(pdf), 4);
    for (int sheet = 1; sheet <= 4; ++sheet)
      EXPECT_EQ(PdfText(pdf, sheet, sheet), page[c.order[sheet - 1]]) << "sheet " << sheet;
  }
  // Copies of the whole report: every page, twice.
  const auto twice = workDir / "twice.pdf";
  pf::test::ScriptDialogChoice({.pdfFile = twice.string(), .copies = 2});
  Click(BAPrintButton);
  EXPECT_EQ(PdfPageCount(twice), 14);
  EXPECT_EQ(PdfText(twice, 8, 14), PdfText(wholePdf));
}

}  // namespace
}  // namespace report_tests
