// The user's ten per-page lists of a printer, numbered from 1; with `account`, those of that user instead.
#pragma once

#include "common/records/inter_sheet_list.h"
#include "common/stores/user_key.h"

namespace orbelis {

/// A missing list is empty and has no name. The entries end at the first that cannot be read.
InterSheetList LoadInterSheetList(HANDLE printer, int number, const Account* account = nullptr);
bool SaveInterSheetList(HANDLE printer, int number, const InterSheetList& list, const Account* account = nullptr);

/// Gives a list that has no name yet its name and the current model's tab stock. False for one that has a name.
bool InitInterSheetListRecord(InterSheetList& list, int number);

/// Makes a list from outside fit for use: at most kMaxPageEntries, texts terminated, and each row shown exactly once.
void NormalizeInterSheetList(InterSheetList& list);

}  // namespace orbelis
