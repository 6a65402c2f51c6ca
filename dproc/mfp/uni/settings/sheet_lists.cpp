#include "dproc/mfp/uni/settings/sheet_lists.h"

#include "base/text.h"
#include "common/dialogs/locals.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/settings/oem_dev_section.h"
#include "common/stores/fix_setting_list.h"
#include "common/stores/inter_sheet_store.h"
#include "dproc/mfp/uni/frame/folders.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "platform/os_version.h"
#include "platform/spooler.h"

namespace orbelis::ui {
namespace {

constexpr WORD kApplyNow = 6;

int CALLBACK NoteFont(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) noexcept {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool IsFontInstalled(std::wstring_view face) {
    const UniqueDC display(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr));
    LOGFONTW wanted{.lfCharSet = DEFAULT_CHARSET};
    CopyText(wanted.lfFaceName, face);
    bool found = false;
    if (!face.empty()) EnumFontFamiliesExW(display.Get(), &wanted, NoteFont, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

void EnsureWatermarkFonts(PrinterLists& lists) {
    std::ranges::for_each(lists.publicWatermarks, EnsureWatermarkFont);
    std::ranges::for_each(lists.privateWatermarks, EnsureWatermarkFont);
}

bool IsSameWatermark(WatermarkRecord a, WatermarkRecord b) {
    for (const auto text : {RECORD_FIELD(WatermarkRecord, szKey), RECORD_FIELD(WatermarkRecord, szWmkTitle),
                            RECORD_FIELD(WatermarkRecord, szWmkStr), RECORD_FIELD(WatermarkRecord, szFontName)}) {
        text.TidyText(a);
        text.TidyText(b);
    }
    return std::ranges::equal(BytesOfRecord(a), BytesOfRecord(b));
}

bool UsesExternalServer(const PageContext* page) {
    const ModelContext& model = CurrentModel();
    return IsExtServerAuthOn(*model.pCapabilities, *GetDevOptionRecord(page), *model.pDeviceOptions,
                             GetSheetState(page)->authUseEngine);
}

void SwitchOverlayOff(const PageContext* page, DocDMode& settings) {
    settings.bOverlay = 0;
    if (!UsesFormFiles()) {
        CopyText(settings.szOvlFname_PS, L"");
        CallCommonUiCallback(page, kApplyNow);
    } else if (settings.nOverlay_Switch_op == kOverlayModePrint) {
        settings.nOverlay_Switch_op = kOverlayModeNone;
    }
}

void DropUnusablePasswordCopy(const PageContext* page, DocDMode& settings) {
    const ModelContext& model = CurrentModel();
    const SheetHost host{.checkedPage = IsKind0Page(page),
                         .connection = IsPrinterConnection(GetPagePrinterHandle(page)),
                         .vistaOrLater = QueryOsVersion().IsVistaOrLater()};
    DropUnusablePasswordCopy(settings, GetPopupSnapshotRecord(page), model.DocDModeDefault.nCSE_CopyProtectOp,
                             *model.pCapabilities, *GetDevOptionRecord(page), host);
}

void LoadMiddleServerValues(HANDLE printer, SheetLists& lists) {
    if (CurrentModel().pCapabilities->bInterimAuthenticSetting) lists.interimUI = kInterimUI.Read(printer);
    if (lists.interimUI) kInterimUITmp.Write(printer, *lists.interimUI);
    lists.middleServerUpdateCount = kUpdateCount.Read(printer).value_or(0);
}

// Values that were entered for a form that the server has changed since are dropped.
bool SaveMiddleServerValues(const PageContext* page, const SheetLists& lists) {
    const HANDLE printer = GetPagePrinterHandle(page);
    if (!lists.interimUI || !UsesExternalServer(page)) return true;
    if (lists.middleServerUpdateCount == 0 || kUpdateCount.Read(printer) != lists.middleServerUpdateCount) return true;
    return kInterimUI.Write(printer, *lists.interimUI) && kInterimUITmp.Write(printer, *lists.interimUI);
}

template <class Record>
bool IsSameList(std::span<const Record> list, std::span<const Record> other) {
    return std::ranges::equal(list, other, [](const Record& record, const Record& same) {
        return std::ranges::equal(BytesOfRecord(record), BytesOfRecord(same));
    });
}

// Writes a list that differs from its stored copy, which then becomes it.
template <class Record>
bool WriteIfChanged(const std::vector<Record>& list, std::vector<Record>& stored, const auto& write) {
    if (IsSameList<Record>(list, stored)) return true;
    if (!write()) return false;
    stored = list;
    return true;
}

bool SavePublicWatermarks(const PageContext* page, const SheetLists& lists) {
    const HANDLE printer = GetPagePrinterHandle(page);
    if (IsNotUserDefaultSheet(page) && IsPrinterConnection(printer)) return true;
    // Only an administrator can have changed them.
    return WritePrinterWatermarks(PrinterNameOf(printer), lists.publicWatermarks) ||
           GetLastError() == ERROR_ACCESS_DENIED;
}

// Once for each sheet. A stored user name that its rule refuses is dropped when `checkUserName`.
void LoadUserSettings(const PageContext* page, bool checkUserName) {
    DocDMode* settings = GetSettingsRecord(page);
    const DevOption* options = GetDevOptionRecord(page);
    if (!settings || !options || std::exchange(SheetLocal<SheetLists>(page).userSettingsLoaded, true)) return;

    const UserSettingsLoad load =
        LoadUserSettingInfo(GetPagePrinterHandle(page), *settings, *options, UsesExternalServer(page));
    if ((load.complete || load.userNameDefaulted) && checkUserName &&
        !CheckTextLimitByName("RecipientUserName", TextOf(settings->szUserName), std::size(settings->szUserName) - 1)) {
        CopyText(settings->szUserName, L"");
    }
}

}  // namespace

// A job that a connection spools to the server as a metafile cannot take the password along. The systems before Vista
// are left as they are.
// The kind is the one of the sheet's copy of its settings. A copy that was never taken holds no kind at all, and the
// model's default stands in: a kind of 0 would leave the protection without a choice when it is switched on again.
void DropUnusablePasswordCopy(DocDMode& settings, const DocDMode* snapshot, uint8_t defaultKind,
                              const ModelCapabilities& capabilities, const DevOption& options, SheetHost host) {
    if (IsPasswordCopy(capabilities, settings) && host.checkedPage && host.vistaOrLater && host.connection &&
        capabilities.bColorDevice && options.EMFSpool) {
        settings.bCopyProtect = 0;
        const uint8_t kept = snapshot ? snapshot->nCSE_CopyProtectOp : 0;
        settings.nCSE_CopyProtectOp = kept != 0 ? kept : defaultKind;
    }
}

SheetLists& LoadSheetLists(const PageContext* page) {
    SheetLists& lists = SheetLocal<SheetLists>(page);
    DocDMode* settings = GetSettingsRecord(page);
    const DevOption* options = GetDevOptionRecord(page);
    if (!settings || !options || std::exchange(lists.loaded, true)) return lists;

    const HANDLE printer = GetPagePrinterHandle(page);
    static_cast<PrinterLists&>(lists) = PrinterLists::Load(printer, *options);
    lists.RefreshSharedForms(*options);
    EnsureWatermarkFonts(lists);
    lists.storedWatermarks = {lists.publicWatermarks, lists.privateWatermarks};
    for (const ProfileKind kind : kProfileKinds)
        lists.profiles[static_cast<size_t>(kind)] = ReadResidentProfiles(printer, kind);
    lists.fixed = ReadFixSettingList(printer).value_or(FixSettingRecord());
    LoadMiddleServerValues(printer, lists);

    if (lists.FormCount() == 0 && settings->bOverlay) SwitchOverlayOff(page, *settings);
    // A sheet checks the name on the multifunction lines only; asked for on its own, the check runs on every line.
    LoadUserSettings(page, IsMfpVariant());
    DropUnusablePasswordCopy(page, *settings);
    return lists;
}

// Every step counts, not the user settings' alone, which come last: a list that was not written is not reported saved.
bool SaveSheetLists(const PageContext* page) {
    SheetLists& lists = SheetLocal<SheetLists>(page);
    if (!lists.loaded) return true;
    const HANDLE printer = GetPagePrinterHandle(page);
    StoredWatermarkLists& stored = lists.storedWatermarks;
    bool saved = lists.SaveForms(printer);
    saved &= WriteIfChanged(lists.publicWatermarks, stored.publicWatermarks,
                            [&] { return SavePublicWatermarks(page, lists); });
    saved &= WriteIfChanged(lists.privateWatermarks, stored.privateWatermarks,
                            [&] { return WriteUserWatermarks(printer, lists.privateWatermarks); });
    // The order is written as shown, changed or not: a job takes a watermark's sharing from its place in the stored
    // order.
    saved &= WriteWatermarkOrder(printer, lists.watermarkOrder);
    for (int number = 1; const InterSheetList& list : lists.interSheetLists)
        saved &= SaveInterSheetList(printer, number++, list);
    for (const ProfileKind kind : kProfileKinds)
        saved &= WriteResidentProfiles(printer, kind, lists.profiles[static_cast<size_t>(kind)]);
    saved &= SaveUserSettingInfo(printer, *GetSettingsRecord(page));
    saved &= SaveMiddleServerValues(page, lists);
    return saved;
}

void LoadSheetUserSettingInfo(const PageContext* page) {
    LoadUserSettings(page, true);
}

void ReplaceSheetLists(const PageContext* page, const CarriedLists& carried) {
    SheetLists& lists = LoadSheetLists(page);
    lists.Replace(carried, *GetDevOptionRecord(page));
    if (carried.publicWatermarks || carried.privateWatermarks) EnsureWatermarkFonts(lists);
}

// A shared folder that was out of reach when it was last probed is not listed again: each favourite that is compared
// or applied would wait for it, and the sheet keeps the forms that it listed from there.
void ValidateListSelections(const PageContext* page, DocDMode& settings) {
    SheetLists& lists = LoadSheetLists(page);
    const DevOption& options = *GetDevOptionRecord(page);
    if (!IsOverlayShareOn(options) || IsOverlayShareFolderAccessible(options)) lists.RefreshSharedForms(options);
    lists.FixListSelections(settings);
}

void SyncWatermarkSelection(const PageContext* page, DocDMode& settings) {
    const SheetLists& lists = LoadSheetLists(page);
    const WatermarkOrder order = lists.watermarkOrder;
    const auto watermarkOf = [&](const WatermarkOrderRecord& entry) {
        return FindWatermark(entry, lists.publicWatermarks, lists.privateWatermarks);
    };
    if (settings.bWmk) {
        EnsureWatermarkFont(settings.WmkInfo);
        const auto same = std::ranges::find_if(order, [&](const WatermarkOrderRecord& entry) {
            return watermarkOf(entry) && IsSameWatermark(*watermarkOf(entry), settings.WmkInfo);
        });
        if (same != order.end()) settings.wWmkListPos = static_cast<uint16_t>(same - order.begin());
    }
    if (order.empty()) return;
    if (const WatermarkRecord* chosen =
            watermarkOf(order[settings.wWmkListPos < order.size() ? settings.wWmkListPos : 0])) {
        settings.WmkInfo = *chosen;
    }
}

void EnsureWatermarkFont(WatermarkRecord& watermark) {
    const std::wstring_view fallback = TextOf(CurrentModel().DefaultWatermark.szFontName);
    const std::wstring_view face = TextOf(watermark.szFontName);
    if (face != fallback && !IsFontInstalled(face)) CopyText(watermark.szFontName, fallback);
}

bool HasPerPageEntryItems(const PageContext* page, bool withText) {
    const DocDMode* settings = GetSettingsRecord(page);
    if (!settings || !settings->CoverMFP.bUsePerPageSet || IsUiVariantKey("_PRP_COVER_TYPE1")) return false;
    const auto& lists = LoadSheetLists(page).interSheetLists;
    const size_t chosen = settings->CoverMFP.nPerPageList - 1;
    return chosen < lists.size() && HasMarkedInterSheetPage(lists[chosen], withText);
}

}  // namespace orbelis::ui
