// The departments and occupations that stored incidents name, offered wherever a user picks one: the
// incident's step 1, the analyses' step-3 criteria and the summary's criteria.
#pragma once

#include <string>
#include <vector>

// A control's items after the stored texts are offered in it: its own first items, then the stored texts
// and the items it held besides (the texts of saves since) together in alphabetical order
// (pf::CompareText). Nothing is listed twice.
std::vector<std::string> MergedChoices(const std::vector<std::string>& items, int ownItems,
                                       const std::vector<std::string>& stored);

// Offers the stored departments and occupations in the controls of a record kind, keeping what the user
// has chosen or typed there. When another program holds the file the kind's controls stay as they are,
// the user is told (once in the command) and they are filled again once they are next shown.
void FillIncidentChoices(int kind);

// A department (or occupation) that a save has just stored takes its place in every control that offers
// them, in every kind, keeping what the user has chosen there.
void OfferSavedChoice(bool departments, const std::string& text);

// Fills again the kinds' choices that missed their fill: those on screen, or those of the kind given
// (a record about to be put into its worksheet, whose chosen texts need their items).
void RefillShownIncidentChoices();
void RefillIncidentChoicesOf(int kind);
