// The user's ten per-page lists of a printer, numbered from 1; with `account`, those of that user instead.
#pragma once

#include "common/records/inter_sheet_list.h"
#include "common/stores/user_key.h"

namespace orbelis {

/// A missing list is empty and has no name. The entries end at the first that cannot be read.
InterSheetList LoadInterSheetList(HANDLE printer, int number, const Account* account = nullptr);
/// The list as stored, for those who report it: every page that it counts (at most kMaxPageEntries) in stored order,
/// a zeroed one where a page cannot be read, texts terminated; the tab stock as stored, zero where it is missing.
InterSheetList ReadStoredInterSheetList(HANDLE printer, int number);

bool SaveInterSheetList(HANDLE printer, int number, const InterSheetList& list, const Account* account = nullptr);

/// Gives a list that has no name yet its name and the current model's tab stock. False for one that has a name.
bool InitInterSheetListRecord(InterSheetList& list, int number);

/// Makes a list from outside fit for use: at most kMaxPageEntries, texts terminated, and each row shown exactly once.
void NormalizeInterSheetList(InterSheetList& list);

}  // namespace orbelis
