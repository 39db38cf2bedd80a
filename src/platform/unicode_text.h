// What the layer's own fields take in of a text, by the same rules the program's plain-text functions
// follow (platform.h, "Text as a reader sees it").
#pragma once

#include <QString>
#include <string>

namespace pf::detail {

// One line: a line break (a CR LF pair being one) or a tab stands as a blank; other control characters
// are left out.
QString OneLineText(const QString& text);
// Several lines: every kind of line break becomes "\n" (a CR LF pair one), tabs stay, other control
// characters are left out.
QString MultiLineText(const QString& text);
// The user-perceived characters of a text.
int CharacterCount(const QString& text);
// Capitals of a UTF-8 text by the case rules of the language with the given code ("tr", "en"), as
// UpperCaseInDesktopLanguage gives them on a desktop in that language ("": the common rules).
std::string UpperCaseIn(const std::string& text, const std::string& language);

}  // namespace pf::detail
