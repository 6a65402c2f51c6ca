// The per-page lists as the per-page popup and its sub-popups see them: one session for each sheet, while the popup
// is open, and what the entry list shows of a list (its rows, cells, icons and tab numbers).
//
// The popup edits clones of the sheet's ten lists; the sheet's lists change only when it ends with OK. Its sub-popups
// and all their constraint passes work on the same clones (DialogFacts::perPage points at the session).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/model/model_context.h"
#include "common/records/inter_sheet_list.h"
#include "dproc/mfp/uni/constraints/dialog_facts.h"
#include "dproc/mfp/uni/constraints/per_page_rules.h"

namespace orbelis::ui {

class Dialog;

struct PerPageSession : PerPageEditState {
    bool open = false;

    // What Cancel puts back.
    InterSheetLists backup;
    PerPageConflicts conflicts;
    std::array<bool, kInterSheetListCount> listMarks{};

    // Whether the blank front sheet carries the mark that the popup gave it, for pages other than the first alone.
    bool marksBlankFront = false;

    InterSheetList& List() { return lists[list]; }
};

PerPageSession& PerPageSessionOf(const PageContext* context);

// Lets the dialog's constraint passes see the session of its sheet, while one is open.
void FacePerPageSession(Dialog& dialog);

// Row keys of the entry list. An entry row's key is the entry's place in the list's array, which the order of the
// rows (by nIndex) need not follow.
inline constexpr int kStartRow = -2;  // the document before the entries
inline constexpr int kEndRow = -3;    // and after them

// The entries' places in the array, in the order of their rows.
std::vector<size_t> RowOrder(std::span<const ISPerPage> entries);

// The tab number of each entry, 0 for none: a chosen number, or the one after the previous tab sheet's. Sheets go by
// their first page; of the entries that begin on one page only the first two are numbered. A count of tabs below 1
// numbers none.
std::vector<int> NumberTabs(std::span<const ISPerPage> entries, int tabCount);

// "3/5": the label of a tab of a stock sheet.
std::wstring TabLabel(int number, int tabCount);

// The tab number cell: "3/5" for a chosen tab, "*3/5" for one that follows on; empty without a number.
std::wstring TabNumberCell(const ISPerPage& entry, int number, int tabCount);

// "Continue", then a tab of each number: the tab numbers that an entry may choose.
OptionTable TabPositionOptions(const ModelContext& model, int tabCount);

// The kinds of setting that the popup lists, in their order: the items of ModelContext::PerPageListItems.
std::vector<const OptionListRecord*> ListedKinds(const ModelContext& model);

// The field of an entry that a kind sets (ModelContext::PerPageListItems), or an unbound one.
FieldRef<ISPerPage> FieldOfKind(int kind);

// The text of the option of `kind` that the entry has; empty when the kind has no such option.
std::wstring KindOptionText(const ModelContext& model, int kind, const ISPerPage& entry);

// Of the icons of the entry list: an entry's, or -1 for none.
int EntryImage(const ISPerPage& entry, int duplex);
int BodyImage(int duplex);

}  // namespace orbelis::ui
