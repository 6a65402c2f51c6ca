// What a dialog tells the constraint engine beyond the settings records: its selection and its working copies.
//
//     dialog.Local<DialogFacts>().mediaDialog = MediaDialog::AutomaticTray;
//
// Keep the facts current before each pass. A dialog that has none of them needs to do nothing.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "common/records/custom_paper_data.h"
#include "common/records/inter_sheet_list.h"
#include "dproc/mfp/uni/constraints/resolution_classes.h"

namespace orbelis::ui {

using InterSheetLists = std::array<InterSheetList, kInterSheetListCount>;

/// What the per-page popup works on.
struct PerPageEditState {
    InterSheetLists lists;
    size_t list = 0;
    std::optional<size_t> entry;  ///< the selected one of that list's pages
    ISPerPage workingCopy;        ///< what the controls show of it
    int column = 0;               ///< the value of the selected one of ModelContext::PerPageListItems

    // Written by the engine, about the selected entry.
    bool entryChanged = false;  ///< a rule wants another value in it
    bool declined = false;

    /// Null when no entry is selected.
    ISPerPage* CurrentEntry() {
        return list < lists.size() && entry && *entry < lists[list].pages.size() ? &lists[list].pages[*entry] : nullptr;
    }
};

/// A list of watermarks, forms, favourite settings or custom papers that the dialog edits.
struct EditedList {
    struct Selection {
        bool shared = false;
        bool predefined = false;  ///< it comes with the model, and has a key
    };

    size_t ownCount = 0;
    size_t sharedCount = 0;
    std::optional<Selection> selection;
};

enum class MediaDialog { None, AutomaticTray, Trays };

struct DialogFacts {
    MediaDialog mediaDialog = MediaDialog::None;
    std::optional<int> editedTray;  ///< the selected row of the list of trays

    std::optional<PerPageEditState> perPage;
    std::optional<EditedList> list;
    CustomPaper* customPaper = nullptr;  ///< the selected one of the list of custom papers

    /// The resolution class of the selected overlay form, while the list shows that form as unusable.
    std::optional<ResolutionClass> unusableFormClass;

    /// While the watermark is too large to be printed: the resolution, and the point size that would fit.
    std::optional<std::pair<int, int>> watermarkLimit;
};

}  // namespace orbelis::ui
