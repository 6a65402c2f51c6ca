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

/// What the per-page popup shows of its working lists: the list, the selected entry and the copy of it that the
/// controls edit. Copied byte for byte, so that a refused change can be put back.
struct PerPageSelection {
    int32_t list = 0;    ///< of the ten
    int32_t entry = -1;  ///< the selected one of that list's pages, or -1
    ISPerPage workingCopy;
    int32_t column = 0;  ///< the value of the selected one of ModelContext::PerPageListItems
};

/// What the per-page popup works on. Its sub-popups and their constraint passes see the same state.
struct PerPageEditState : PerPageSelection {
    InterSheetLists lists;

    // Written by the engine, about the selected entry.
    bool declined = false;

    /// Null when no entry is selected.
    ISPerPage* CurrentEntry() {
        const auto index = static_cast<size_t>(entry);
        return list >= 0 && static_cast<size_t>(list) < lists.size() && entry >= 0 && index < lists[list].pages.size()
                   ? &lists[list].pages[index]
                   : nullptr;
    }
};

/// A list of watermarks, forms, favourite settings or custom papers that the dialog edits.
struct EditedList {
    struct Selection {
        bool shared = false;
        bool predefined = false;  ///< it comes with the model, and has a key
        bool factory = false;     ///< a favourite that the model's presets put into the printer's list
    };

    size_t ownCount = 0;
    size_t sharedCount = 0;
    std::optional<Selection> selection;
};

enum class MediaDialog { None, AutomaticTray, Trays };

struct DialogFacts {
    MediaDialog mediaDialog = MediaDialog::None;
    std::optional<int> editedTray;  ///< the selected row of the list of trays

    PerPageEditState* perPage = nullptr;  ///< while the per-page popup or one of its sub-popups is open
    std::optional<EditedList> list;
    CustomPaper* customPaper = nullptr;  ///< the selected one of the list of custom papers

    /// The resolution class of the selected overlay form, while the list shows that form as unusable.
    std::optional<ResolutionClass> unusableFormClass;

    /// While the watermark is too large to be printed: the resolution, and the point size that would fit.
    std::optional<std::pair<int, int>> watermarkLimit;
};

}  // namespace orbelis::ui
