// A locale of the C library as a desktop set up for another country has it. A fresh system has only
// C.UTF-8 built, so the locale is built from the sources of the "locales" package into a folder of the
// test's own, which LOCPATH names for the C library while the object lives.
#pragma once

#include <stdlib.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

class BuiltLocale {
 public:
  // `name` as "tr_TR.UTF-8"; `built` is false when the package's sources are missing.
  BuiltLocale(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path path = folder / name;
    const std::string command = "localedef -i " + name.substr(0, name.find('.')) + " -f UTF-8 '" +
                                path.string() + "' > /dev/null 2>&1";
    (void)std::system(command.c_str());  // warnings give a non-zero status with the locale built
    built = std::filesystem::exists(path / "LC_CTYPE");
    if (built) ::setenv("LOCPATH", folder.c_str(), 1);
  }
  ~BuiltLocale() {
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
  }
  BuiltLocale(const BuiltLocale&) = delete;
  BuiltLocale& operator=(const BuiltLocale&) = delete;

  bool built = false;
};
