// What a property sheet keeps beside its settings record: loaded when the sheet opens, saved when it applies, and gone
// with the sheet. UI thread only.
#pragma once

#include "common/model/capabilities/model_capabilities.h"
#include "common/records/fix_setting_record.h"
#include "common/sheet/page_context.h"
#include "common/stores/profile_store.h"
#include "common/stores/user_auth_store.h"
#include "dproc/mfp/uni/settings/printer_lists.h"

namespace orbelis::ui {

// The watermark lists as the store has them since the sheet last read or wrote them.
struct StoredWatermarkLists {
    std::vector<WatermarkRecord> publicWatermarks;
    std::vector<WatermarkRecord> privateWatermarks;
};

struct SheetLists : PrinterLists {
    std::array<std::vector<ResidentProfileRecord>, std::size(kProfileKinds)> profiles;  // by ProfileKind
    // A list that the sheet has not changed is not written back: a stored one that could not be read, or that holds
    // more than the sheet shows, then stays as it is.
    StoredWatermarkLists storedWatermarks;
    FixSettingRecord fixed{};
    std::optional<InterimUIRecord> interimUI;
    uint32_t middleServerUpdateCount = 0;  // when the sheet was opened
    bool loaded = false;
    bool userSettingsLoaded = false;
};

/// The lists of the page's sheet. The first call loads them, and fits the sheet's settings to them.
SheetLists& LoadSheetLists(const PageContext* page);

// Where the sheet is open.
struct SheetHost {
    bool checkedPage = false;  // a page of the kind that checks the settings
    bool connection = false;
    bool vistaOrLater = false;
};

/// Drops a password copy that the job could not carry: the protection goes off and its kind becomes the one of
/// `snapshot`, the sheet's copy of its settings, or `defaultKind` where that holds none.
void DropUnusablePasswordCopy(DocDMode& settings, const DocDMode* snapshot, uint8_t defaultKind,
                              const ModelCapabilities& capabilities, const DevOption& options, SheetHost host);

/// Goes on after a failure; true when all was written. A sheet that never loaded its lists has none to save, and the
/// watermark lists that it did not change it leaves as they are stored.
bool SaveSheetLists(const PageContext* page);

/// Puts the user's stored names and passwords into the sheet's settings, once for each sheet. A stored user name that
/// the model's "RecipientUserName" rule refuses is dropped.
void LoadSheetUserSettingInfo(const PageContext* page);

/// Takes the lists of a favourite setting.
void ReplaceSheetLists(const PageContext* page, const CarriedLists& lists);

/// Brings the chosen form and watermark of `settings` into the range of the sheet's lists.
void ValidateListSelections(const PageContext* page, DocDMode& settings);

/// Makes the list position of `settings` that of its watermark or, when the lists have no such one, the other way
/// round.
void SyncWatermarkSelection(const PageContext* page, DocDMode& settings);

/// Whether the per-page list in use asks for a tab sheet; with `withText`, for one that has a text.
bool HasPerPageEntryItems(const PageContext* page, bool withText);

/// Replaces a font that is not installed by the model's default.
void EnsureWatermarkFont(WatermarkRecord& watermark);

}  // namespace orbelis::ui
