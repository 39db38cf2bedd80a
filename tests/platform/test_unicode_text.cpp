// Names in every language through the functions that work on a text's letters: capitals by Unicode's case
// rules, cuts that keep characters whole as a reader sees them, the one-line form of a list row, and
// alphabetical order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/unicode_text.h"

namespace {

struct Sample {
  const char* name;
  std::string text, capitals;
  int characters;  // as a reader counts them
};

const Sample kSamples[] = {
    {"French", "cuisinières à temps plein – ñ", "CUISINIÈRES À TEMPS PLEIN – Ñ", 29},
    {"German", "Straße", "STRASSE", 6},
    {"Polish", "Łódź", "ŁÓDŹ", 4},
    {"Greek", "ελληνικά", "ΕΛΛΗΝΙΚΆ", 8},
    {"Cyrillic", "Привет, мир", "ПРИВЕТ, МИР", 11},
    {"Chinese", "中文名字", "中文名字", 4},
    {"Arabic", "عربي", "عربي", 4},
    {"Hebrew", "עברית", "עברית", 5},
    {"Punjabi", "ਪੰਜਾਬੀ", "ਪੰਜਾਬੀ", 3},  // a consonant with its vowel sign is one
    {"CombiningAccent", "Ça cuite\u0301", "ÇA CUITE\u0301", 8},
    {"JoinedEmoji", "👩🏽‍🚒 crew", "👩🏽‍🚒 CREW", 6},
    {"Flags", "🇨🇦🇫🇷", "🇨🇦🇫🇷", 2},
    {"Quotes", "O’Brien “€ £”", "O’BRIEN “€ £”", 13},
    {"Turkish", "istanbul ılık işçi", "ISTANBUL ILIK IŞÇI", 18},  // by the common rules
};

// The program's own texts on any desktop, and the user's on a desktop in a language without case rules of
// its own.
TEST(UnicodeText, CapitalsFollowUnicodesCaseRulesForEveryScript) {
  for (const Sample& s : kSamples) {
    EXPECT_EQ(pf::UpperCase(s.text), s.capitals) << s.name;
    for (const char* language : {"en", "fr", "de", "ru", "zh", "C", ""})
      EXPECT_EQ(pf::detail::UpperCaseIn(s.text, language), s.capitals)
          << s.name << " in \"" << language << "\"";
  }
}

// Turkish and Azeri capitalise "i" as "İ" and "ı" as "I"; Lithuanian drops the dot it writes over an "i"
// that bears an accent; Greek capitals drop their accents but keep a diaeresis that shows two vowels are
// read apart. Other languages keep the common rules.
TEST(UnicodeText, CapitalsFollowTheDesktopsLanguageWhereItHasRulesOfItsOwn) {
  const struct {
    const char* language;
    std::string text, capitals;
  } cases[] = {
      {"tr", "istanbul ılık işçi", "İSTANBUL ILIK İŞÇİ"},
      {"az", "istanbul ılık işçi", "İSTANBUL ILIK İŞÇİ"},
      {"en", "istanbul ılık işçi", "ISTANBUL ILIK IŞÇI"},
      {"de", "istanbul ılık işçi", "ISTANBUL ILIK IŞÇI"},
      {"", "istanbul ılık işçi", "ISTANBUL ILIK IŞÇI"},
      {"tr", "İzmir straße", "İZMİR STRASSE"},  // the common rules hold beside the language's own
      {"lt", "ji\u0307\u0303s", "JI\u0303S"},
      {"en", "ji\u0307\u0303s", "JI\u0307\u0303S"},
      {"el", "αθήνα όμορφη ελληνικά άδεια", "ΑΘΗΝΑ ΟΜΟΡΦΗ ΕΛΛΗΝΙΚΑ ΑΔΕΙΑ"},
      {"el", "προϊόν ΆΪ", "ΠΡΟΪΟΝ ΑΪ"},
      {"el", "istanbul straße", "ISTANBUL STRASSE"},
      {"en", "αθήνα όμορφη", "ΑΘΉΝΑ ΌΜΟΡΦΗ"},
      {"nl", "ijssel", "IJSSEL"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pf::detail::UpperCaseIn(c.text, c.language), c.capitals)
        << c.text << " in \"" << c.language << "\"";
}

TEST(UnicodeText, CharactersAreCountedAsAReaderSeesThem) {
  for (const Sample& s : kSamples) {
    const std::vector<std::size_t> ends = pf::CharacterEnds(s.text);
    EXPECT_EQ(int(ends.size()), s.characters) << s.name;
    EXPECT_EQ(ends.empty() ? 0 : ends.back(), s.text.size()) << s.name;
    EXPECT_EQ(pf::FirstCharacters(s.text, s.characters), s.text) << s.name;
  }
}

// A cut at the boundary keeps a letter with its mark, and a joined emoji or a flag, whole or leaves it out.
TEST(UnicodeText, ACutNeverSplitsACharacter) {
  const struct {
    std::string text;
    int count;
    std::string first;
  } cases[] = {
      {"Ça cuite\u0301", 8, "Ça cuite\u0301"},
      {"Ça cuite\u0301", 7, "Ça cuit"},
      {"ab👩🏽‍🚒", 3, "ab👩🏽‍🚒"},
      {"ab👩🏽‍🚒", 2, "ab"},
      {"👨‍👩‍👧‍👦🇨🇦", 1, "👨‍👩‍👧‍👦"},
      {"🇨🇦🇫🇷", 1, "🇨🇦"},
      {"😀🇨🇦🇫🇷", 2, "😀🇨🇦"},
      {"ਪੰਜਾਬੀ", 1, "ਪੰ"},
      {"a\r\nb", 2, "a\r\n"},
      {"Ladder inspection", 6, "Ladder"},
      {"abc", 0, ""},
      {"", 3, ""},
      {"a\xff\xfe-", 2, "a\xff"},  // not UTF-8: cut between bytes, never inside a sequence
      {"a\xc3", 1, "a"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pf::FirstCharacters(c.text, c.count), c.first)
        << ::testing::PrintToString(c.text) << " " << c.count;
}

TEST(UnicodeText, OneLineTakesBreaksAndTabsAsBlanksAndLeavesOtherControlsOut) {
  const struct {
    std::string text, line;
  } cases[] = {
      {"Line one\r\nline\ttwo", "Line one line two"},
      {"a\rb\n\nc\u2028d", "a b  c d"},
      {"ESC\x1b[1m SOH\x01 DEL\x7f C1\u009b.", "ESC[1m SOH DEL C1."},
      {"Ça cuite\u0301 👩🏽‍🚒 🇨🇦 עברית",
       "Ça cuite\u0301 👩🏽‍🚒 🇨🇦 עברית"},  // joiners and marks stay
  };
  for (const auto& c : cases) EXPECT_EQ(pf::OneLine(c.text), c.line) << ::testing::PrintToString(c.text);
}

// Case-insensitive for every letter, accented letters beside their base letter, and one place for every
// spelling: alike letters then accents then case decide, and texts that read alike (a letter composed or
// written with a combining mark) still take a fixed order.
TEST(UnicodeText, TextsSortAlphabeticallyForEveryLetter) {
  const std::vector<std::string> sorted = {
      "apple", "Banana",   "e\u0301a",   "\u00e9a", "electricite", "Électricité", "Lodz",
      "Łódź",  "Oben",     "Öffentlich", "strasse", "Straße",      "warehouse",   "zinc",
      "Zinc",  "ελληνικά", "привет",     "עברית",   "عربي",        "中文",
  };
  std::vector<std::string> texts = sorted;
  std::reverse(texts.begin(), texts.end());
  std::rotate(texts.begin(), texts.begin() + 7, texts.end());
  std::sort(texts.begin(), texts.end(),
            [](const std::string& a, const std::string& b) { return pf::CompareText(a, b) < 0; });
  EXPECT_EQ(texts, sorted);
  for (const std::string& t : sorted) EXPECT_EQ(pf::CompareText(t, t), 0) << t;
}

TEST(UnicodeText, CaseFoldingMakesSpellingsThatDifferOnlyInCaseAlike) {
  const struct {
    std::string a, b;
    bool alike;
  } cases[] = {
      {"Zinc", "zinc", true}, {"ÉLECTRICITÉ", "électricité", true}, {"ŁÓDŹ", "łódź", true},
      {"ΟΔΟΣ", "οδος", true}, {"ПРИВЕТ", "привет", true},           {"Électricité", "Electricite", false},
      {"Öl", "Ol", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pf::CaseFolded(c.a) == pf::CaseFolded(c.b), c.alike) << c.a << " / " << c.b;
}

}  // namespace
