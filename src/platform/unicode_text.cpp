// Work on a text's letters by Unicode's rules, through the toolkit and the ICU underneath it rather than
// byte by byte: capitals, comparing without regard to case, counting and cutting characters as a reader
// sees them, alphabetical order, and what a field of one or of several lines takes in.
#include "platform/unicode_text.h"

#include <unicode/ubrk.h>
#include <unicode/ustring.h>
#include <unicode/utext.h>

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/platform.h"

namespace pf::detail {

namespace {

bool IsLineBreak(char16_t c) {
  return c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Line breaks (a CR LF pair being one) and tabs become what `lineBreak` and `tab` say; other control
// characters, which would show as nothing or as a box yet be stored as they are, are left out.
QString Tidied(const QString& text, QChar lineBreak, QChar tab) {
  QString tidy;
  tidy.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text.at(i).unicode();
    if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') continue;
    if (c == u'\t')
      tidy += tab;
    else if (IsLineBreak(c))
      tidy += lineBreak;
    else if (c >= 0xA0 || QChar::category(c) != QChar::Other_Control)  // control characters lie below U+00A0
      tidy += QChar(c);
  }
  return tidy;
}

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// ICU's character break iterator finds the user-perceived characters (the toolkit's own splits a flag
// that follows an emoji). One iterator serves every text, since opening one reads its rules each time; it
// reads UTF-8 and UTF-16 texts in place and steps only as far as it is asked to.
struct IteratorClose {
  void operator()(UBreakIterator* i) const { ubrk_close(i); }
};
struct TextClose {
  void operator()(UText* t) const { utext_close(t); }
};

// The positions (in the text's own units) where its first `most` characters (-1: all) end; empty when
// the iterator cannot be had.
std::vector<std::int64_t> CharacterBoundaries(UText* text, int most, bool& failed) {
  std::vector<std::int64_t> ends;
  thread_local std::unique_ptr<UBreakIterator, IteratorClose> iterator;
  UErrorCode status = U_ZERO_ERROR;
  if (!iterator) iterator.reset(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
  if (iterator) ubrk_setUText(iterator.get(), text, &status);
  failed = U_FAILURE(status) || !iterator;
  if (failed) {
    iterator.reset();
    return ends;
  }
  ubrk_first(iterator.get());
  for (int32_t end = ubrk_next(iterator.get()); end != UBRK_DONE && int(ends.size()) != most;
       end = ubrk_next(iterator.get()))
    ends.push_back(end);
  return ends;
}

}  // namespace

QString OneLineText(const QString& text) { return Tidied(text, u' ', u' '); }
QString MultiLineText(const QString& text) { return Tidied(text, u'\n', u'\t'); }

int CharacterCount(const QString& text) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UText, TextClose> u(
      utext_openUChars(nullptr, reinterpret_cast<const UChar*>(text.utf16()), text.size(), &status));
  bool failed = U_FAILURE(status);
  const std::size_t count = failed ? 0 : CharacterBoundaries(u.get(), -1, failed).size();
  // Without the iterator each code point counts as a character.
  return failed ? int(text.toUcs4().size()) : int(count);
}

std::string UpperCaseIn(const std::string& text, const std::string& language) {
  // ICU knows the languages whose capitals follow rules of their own: Turkish and Azeri give "i" the
  // capital "İ", Lithuanian drops the dot it writes over an accented "i", Greek writes its capitals without
  // accents. Every other language takes the common rules.
  const char* rules = language.c_str();
  const QString source = FromUtf8(text);
  QString upper(source.size(), Qt::Uninitialized);
  UErrorCode status = U_ZERO_ERROR;
  const auto toUpper = [&] {
    return u_strToUpper(reinterpret_cast<UChar*>(upper.data()), int32_t(upper.size()),
                        reinterpret_cast<const UChar*>(source.utf16()), int32_t(source.size()), rules,
                        &status);
  };
  int32_t length = toUpper();
  if (status == U_BUFFER_OVERFLOW_ERROR) {  // a letter whose capital takes more units ("ß": "SS")
    upper.resize(length);
    status = U_ZERO_ERROR;
    length = toUpper();
  }
  if (U_FAILURE(status)) return source.toUpper().toStdString();  // the toolkit's common rules
  upper.resize(length);
  return upper.toStdString();
}

}  // namespace pf::detail

namespace pf {

std::string UpperCase(const std::string& text) { return detail::UpperCaseIn(text, ""); }

std::string UpperCaseInDesktopLanguage(const std::string& text) {
  // The desktop's language as the toolkit reads it from the environment (LC_ALL, LC_MESSAGES, LANG).
  return detail::UpperCaseIn(text, QLocale::languageToCode(QLocale::system().language()).toStdString());
}

std::string CaseFolded(const std::string& text) {
  return detail::FromUtf8(text).toCaseFolded().toStdString();
}

std::vector<std::size_t> CharacterEnds(const std::string& text, int most) {
  std::vector<std::size_t> ends;
  if (text.empty() || most == 0) return ends;
  // Plain ASCII without a CR (which joins a following LF) is one character per byte. Most names and
  // descriptions are such, and they are told apart from the rest far faster than the iterator runs.
  if (std::none_of(text.begin(), text.end(),
                   [](char c) { return static_cast<unsigned char>(c) >= 0x80 || c == '\r'; })) {
    const std::size_t n = most < 0 ? text.size() : std::min(text.size(), std::size_t(most));
    for (std::size_t i = 1; i <= n; ++i) ends.push_back(i);
    return ends;
  }
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UText, detail::TextClose> u(
      utext_openUTF8(nullptr, text.data(), std::int64_t(text.size()), &status));
  bool failed = U_FAILURE(status);
  if (!failed)
    for (const std::int64_t end : detail::CharacterBoundaries(u.get(), most, failed))
      ends.push_back(std::size_t(end));
  if (!failed) return ends;
  // Without the iterator each code point counts as a character, so a cut still never falls inside one.
  ends.clear();
  for (std::size_t i = 1; i <= text.size() && int(ends.size()) != most; ++i)
    if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ends.push_back(i);
  return ends;
}

std::string FirstCharacters(const std::string& text, int count) {
  if (count <= 0) return {};
  const std::vector<std::size_t> ends = CharacterEnds(text, count);
  return int(ends.size()) < count ? text : text.substr(0, ends.back());
}

std::string OneLine(const std::string& text) {
  return detail::OneLineText(detail::FromUtf8(text)).toStdString();
}

int CompareText(const std::string& a, const std::string& b) {
  // The common order of every script, not the user's locale's: accented letters stand beside their base
  // letter and case counts only between texts otherwise alike. English has no rules of its own over it.
  static const QCollator collator(QLocale(QLocale::English));
  if (const int order = collator.compare(detail::FromUtf8(a), detail::FromUtf8(b))) return order < 0 ? -1 : 1;
  // Texts the order holds alike (the same letters composed or not) still have one place each.
  return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace pf
