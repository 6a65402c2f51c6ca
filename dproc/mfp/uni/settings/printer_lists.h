// The lists that belong to a printer's settings but are kept outside the DEVMODE: overlay forms, watermarks and
// per-page lists. All of it is for the thread's current model.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "common/records/doc_dmode.h"
#include "common/records/inter_sheet_list.h"
#include "common/stores/form_list_store.h"
#include "common/stores/watermark_store.h"

namespace orbelis::ui {

/// A form as a settings text names it: by its path, or as an entry of the device, as the model has it.
struct OverlayFormRecord {
    wchar_t szPath[520] = {};
    FormListEntry entry;
};

/// The lists as a settings text carries them. One that the text lacks is absent, which is not the same as empty.
struct CarriedLists {
    std::array<std::optional<InterSheetList>, kInterSheetListCount> interSheetLists;
    std::optional<std::vector<OverlayFormRecord>> forms;
    std::optional<std::vector<WatermarkRecord>> privateWatermarks;
    std::optional<std::vector<WatermarkRecord>> publicWatermarks;
    std::optional<std::vector<WatermarkOrderRecord>> watermarkOrder;
};

struct PrinterLists {
    FormFileList formFiles;     // on a model that UsesFormFiles
    FormEntryList formEntries;  // on the others
    std::vector<WatermarkRecord> publicWatermarks;
    std::vector<WatermarkRecord> privateWatermarks;
    std::vector<WatermarkOrderRecord> watermarkOrder;
    std::array<InterSheetList, kInterSheetListCount> interSheetLists;

    /// As they are stored for the calling user.
    static PrinterLists Load(HANDLE printer, const DevOption& options);
    /// Those of a printer that has just been installed.
    static PrinterLists ModelDefaults();

    CarriedLists Carried() const;

    /// Takes the lists that are there. Form files on other machines are taken only if they are listed already.
    void Replace(const CarriedLists& lists, const DevOption& options);

    /// Looks into the shared folder again, or forgets its forms when sharing is off.
    void RefreshSharedForms(const DevOption& options);
    size_t FormCount() const;

    bool SaveForms(HANDLE printer) const;
    /// Brings the form and the watermark that the settings have chosen into range. True when the watermark had to move.
    bool FixListSelections(DocDMode& settings) const;
};

}  // namespace orbelis::ui
