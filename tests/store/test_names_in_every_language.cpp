// Names and descriptions in every language on the user's road: typed and pasted into a worksheet, saved,
// listed one line per record with whole characters, opened again from the list; and the stored departments
// offered in alphabetical order for every letter, a saved one taking its place there.
#include <string>
#include <vector>

#include "analysis/pages/pages_globals.h"
#include "store/worksheet_fixture.h"

namespace {

class NamesInEveryLanguage : public WorksheetTest {
 protected:
  // The text a field shows as the user types it.
  void TypeInto(int field, const std::string& text) {
    Click(field);
    pf::test::TypeText(text);
    Pump();
  }
  void PasteInto(int field, const std::string& text) {
    Click(field);
    pf::test::Paste(text);
    Pump();
  }
};

TEST_F(NamesInEveryLanguage, AnIncidentIsStoredAsShownListedOnOneLineAndOpenedAgain) {
  Click(HomeTile(2));
  Click(IncidentNewTile);
  const int reference = IncidentGadget(0, 3, 2), description = IncidentGadget(0, 6, 2);
  const std::string name =
      "Señora Øberg – Łódź ελληνικά Привет "
      "中文 ਪੰਜਾਬੀ עברית عربي 👩🏽‍🚒 🇨🇦";
  TypeInto(reference, name);
  ASSERT_EQ(pf::GetGadgetText(reference), name);
  // Pasted from elsewhere: a letter and a combining accent, line breaks, a tab, and control characters.
  PasteInto(description, "Ça cuite\u0301\r\nsecond\tline\x1b[0m\x01 – “€ £”\rthird");
  const std::string stored = "Ça cuite\u0301\nsecond\tline[0m – “€ £”\nthird";
  EXPECT_EQ(pf::GetGadgetText(description), stored);
  Click(IncidentSaveButton);
  EXPECT_EQ(Row("altrefnumberfield"), name);
  EXPECT_EQ(Row("field_0x6x2"), stored);

  Click(SecondTabGadget(9));
  Click(IncidentNewTile);
  ASSERT_EQ(pf::GetGadgetText(description), "");
  Click(SecondTabGadget(9));
  Click(IncidentPastTile);
  ASSERT_EQ(pf::CountGadgetItems(IncidentList), 1);
  EXPECT_EQ(pf::GetGadgetItemText(IncidentList, 0, 1), name);
  EXPECT_EQ(pf::GetGadgetItemText(IncidentList, 0, 3), "Ça cuite\u0301 second line[0m – “€ £” third");
  ClickRow(IncidentList, 0);
  EXPECT_EQ(pf::GetGadgetText(reference), name);
  EXPECT_EQ(pf::GetGadgetText(description), stored);
  EXPECT_EQ(Row("field_0x6x2"), stored) << "the list's line is no edit of the record";
  EXPECT_TRUE(pf::test::TakeMessageLog().empty());
}

struct CutCase {
  const char* name;
  const char* table;
  int secondTab, descriptionCut;
  int *newTile, *saveButton, *pastTile, *list;
  decltype(BAGadget)* gadget;
};

const CutCase kCutKinds[] = {
    {"BeforeAfter", "BAAnalyses", 3, 55, &BANewTile, &BASaveButton, &BAPastTile, &BAAnalysisList, &BAGadget},
    {"ConcurrentGroups", "CGAnalyses", 2, 45, &CGNewTile, &CGSaveButton, &CGPastTile, &CGAnalysisList,
     &CGGadget},
    {"PotentialIntervention", "piAnalyses", 1, 30, &PINewTile, &PISaveButton, &PIPastTile, &PIAnalysisList,
     &PIGadget},
};

class AnalysisListCut : public NamesInEveryLanguage, public ::testing::WithParamInterface<CutCase> {};

// The list shows the first 30 characters of a name and the first 55, 45 or 30 of a description as a
// reader counts them: a letter typed with a combining accent as the last one keeps it, a joined emoji as
// the last stays whole and a flag after it is left out whole; a pasted line break shows as a blank.
TEST_P(AnalysisListCut, TheListCutsBetweenCharactersAsAReaderSeesThem) {
  const CutCase& c = GetParam();
  Click(HomeTile(3));
  Click(SecondTabGadget(c.secondTab));
  Click(ThirdTabGadget(9));
  Click(*c.newTile);
  const std::string start = "Ça cuite\u0301 " + std::string(20, 'n');  // 29 characters
  const std::string name = start + "e\u0301x";                         // é the 30th
  const std::string before = "Line one\r\n" + std::string(std::size_t(c.descriptionCut - 10), 'd');
  const std::string description = before + "👨‍👩‍👧‍👦🇨🇦 more";  // the family the last
  TypeInto((*c.gadget)(8, 2, 1, 2), name);
  PasteInto((*c.gadget)(8, 3, 1, 2), description);
  Click(*c.saveButton);
  ASSERT_EQ(Row("interventionnamefield", "UID=1", c.table), name);

  Click(ThirdTabGadget(9));
  Click(*c.pastTile);
  ASSERT_EQ(pf::CountGadgetItems(*c.list), 1);
  EXPECT_EQ(pf::GetGadgetItemText(*c.list, 0, 1), start + "e\u0301");
  EXPECT_EQ(pf::GetGadgetItemText(*c.list, 0, 2),
            "Line one " + std::string(std::size_t(c.descriptionCut - 10), 'd') + "👨‍👩‍👧‍👦");
  ClickRow(*c.list, 0);
  EXPECT_EQ(pf::GetGadgetText((*c.gadget)(8, 2, 1, 2)), name);
  EXPECT_EQ(pf::GetGadgetText((*c.gadget)(8, 3, 1, 2)), "Line one\n" + description.substr(10));
}

INSTANTIATE_TEST_SUITE_P(Kinds, AnalysisListCut, ::testing::ValuesIn(kCutKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The stored departments, in order -------------------------------------------------------------------

class ChoiceOrder : public NamesInEveryLanguage {
 protected:
  // Incidents another session stored, in departments of several spellings.
  void PrepareDirectory() override {
    MakeRecordFile(kRecordFileName, "10", "Acme Works");
    sql::Database db;
    ASSERT_TRUE(db.Open(kRecordFileName, false));
    ASSERT_TRUE(db.Execute("alter table incidents add column departmentfield text;"));
    for (const char* department : {"warehouse", "Zinc", "Öffentlich", "zinc", "Électricité", "Zinc"}) {
      sql::Statement row(db, "insert into incidents (field1, departmentfield) values ('k', ?1)");
      ASSERT_TRUE(row.Bind(1, std::string(department)).Run());
    }
  }

  static std::vector<std::string> Items(int gadget) {
    std::vector<std::string> texts;
    for (int i = 0, n = pf::CountGadgetItems(gadget); i < n; ++i)
      texts.push_back(pf::GetGadgetItemText(gadget, i));
    return texts;
  }
  static std::vector<std::string> Listed(std::vector<std::string> texts, bool ownItem) {
    if (ownItem) texts.insert(texts.begin(), "ALL DEPARTMENTS");
    return texts;
  }
};

TEST_F(ChoiceOrder, DepartmentsComeAlphabeticallyAndASavedOneTakesItsPlace) {
  pf::HideGadget(FrontPageHolder, true);
  pf::HideGadget(TabbedArea, false);
  OpenAnalysis(KindBA);  // its criteria lists offer the departments too
  const int criteria = BAGadget(6, 6, 1, 2);
  ASSERT_EQ(pf::GadgetKind(criteria), pf::Kind::ListBox);
  pf::SetGadgetItemSelected(criteria, 0, false);
  pf::SetGadgetItemSelected(criteria, 4, true);  // "zinc"
  OpenIncident();
  const int combo = IncidentGadget(0, 14, 2), summary = MIGadget(11, 2);
  const std::vector<std::string> stored = {"Électricité", "Öffentlich", "warehouse", "zinc", "Zinc"};
  EXPECT_EQ(Items(combo), stored);
  EXPECT_EQ(Items(summary), Listed(stored, true));
  EXPECT_EQ(Items(criteria), Listed(stored, true));

  // A department typed into an incident and saved stands beside its base letter in every list.
  TypeInto(combo, "Oben");
  Click(IncidentSaveButton);
  ASSERT_EQ(Row("departmentfield", "UID=7"), "Oben");
  const std::vector<std::string> saved = {"Électricité", "Oben", "Öffentlich", "warehouse", "zinc", "Zinc"};
  EXPECT_EQ(Items(combo), saved);
  EXPECT_EQ(pf::GetGadgetText(combo), "Oben");
  EXPECT_EQ(Items(summary), Listed(saved, true));
  EXPECT_EQ(Items(criteria), Listed(saved, true));
  // What the user chose in a list stays chosen where its item now stands.
  for (int i = 0; i < pf::CountGadgetItems(criteria); ++i)
    EXPECT_EQ(pf::IsGadgetItemSelected(criteria, i), pf::GetGadgetItemText(criteria, i) == "zinc") << i;

  // A spelling that differs from a listed one only in the case of its letters is not offered again.
  pf::SetGadgetText(combo, "ÉLECTRICITÉ");
  Click(IncidentSaveButton);
  EXPECT_EQ(Items(combo), saved);
  EXPECT_TRUE(pf::test::TakeMessageLog().empty());
}

}  // namespace
