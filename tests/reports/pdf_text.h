// The text of a printed PDF as pdftotext reads it back, in its layout, and its page count as pdfinfo
// reads it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace report_tests {

// The text of the pages from `first` to `last` (0: from the first, to the last).
inline std::string PdfText(const std::filesystem::path& pdf, int first = 0, int last = 0) {
  const std::filesystem::path text = pdf.string() + ".txt";
  std::string command = "pdftotext -enc UTF-8 -layout";
  if (first > 0) command += " -f " + std::to_string(first);
  if (last > 0) command += " -l " + std::to_string(last);
  command += " '" + pdf.string() + "' '" + text.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  std::ifstream in(text, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline int PdfPageCount(const std::filesystem::path& pdf) {
  const std::string command = "pdfinfo '" + pdf.string() + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return -1;
  char line[512];
  while (std::fgets(line, sizeof line, pipe.get()))
    if (std::string(line).rfind("Pages:", 0) == 0) return std::atoi(line + 6);
  return -1;
}

}  // namespace report_tests
