#include "common/sheet/page_context.h"

#include <algorithm>
#include <span>

#include "common/model/model_context.h"

namespace orbelis {
namespace {

constexpr WORD kMetafileSpoolingItemName = 419;  // a string of the driver core
constexpr LONG kMetafileSpoolingOff = 1;

struct OwnPage {
    WorkAreaBlock block;
    PageContext context{};
};

PrinterBlock* GetPrinterBlock(const PageContext* context) {
    return GetPageKind(context) == HostKind::Printer ? static_cast<PrinterBlock*>(GetHostBlock(context)) : nullptr;
}

WorkAreaBlock* GetWorkAreas(const PageContext* context) {
    return IsKind0Page(context) ? static_cast<WorkAreaBlock*>(GetHostBlock(context)) : GetDocumentBlock(context);
}

OEMUIPSPARAM* GetSheetParams(const PageContext* context) {
    const DocumentBlock* block = GetDocumentBlock(context);
    return block ? block->sheetParams : nullptr;
}

OEMCUIPPARAM* GetCommonUi(const PageContext* context) {
    const DocumentBlock* block = GetDocumentBlock(context);
    return block ? block->commonUi : nullptr;
}

template <class Block, class Member>
Member* MemberOf(Block* block, Member Block::*member) {
    return block ? &(block->*member) : nullptr;
}

}  // namespace

PageContext* GetPageContext(HWND dialog) {
    if (const LONG_PTR stored = GetWindowLongPtrW(dialog, DWLP_USER)) {
        return reinterpret_cast<PageContext*>(stored);
    }
    OwnPage& own = CurrentModel().State<OwnPage>();
    own.context = {};
    own.context.lParam = PageParam(own.block);
    return &own.context;
}

HostSettingsBlock* GetHostBlock(const PageContext* context) {
    return context ? reinterpret_cast<HostSettingsBlock*>(context->lParam) : nullptr;
}

DocumentBlock* GetDocumentBlock(const PageContext* context) {
    if (const PrinterBlock* printer = GetPrinterBlock(context)) return printer->document;
    return GetPageKind(context) == HostKind::Document ? static_cast<DocumentBlock*>(GetHostBlock(context)) : nullptr;
}

HostKind GetPageKind(const PageContext* context) {
    const HostSettingsBlock* block = GetHostBlock(context);
    return block && block->marker != 0 ? block->kind : HostKind::Own;
}

bool IsKind0Page(const PageContext* context) {
    return GetHostBlock(context) && GetPageKind(context) == HostKind::Own;
}

DocDMode* GetSettingsRecord(const PageContext* context) {
    if (PrinterBlock* printer = GetPrinterBlock(context)) return &printer->settings;
    const OEMUIPSPARAM* params = GetSheetParams(context);
    return params ? static_cast<DocDMode*>(params->pOEMDM) : nullptr;
}

DEVMODEW* GetPagePublicDevMode(const PageContext* context) {
    const OEMCUIPPARAM* commonUi = GetCommonUi(context);
    return commonUi ? commonUi->pPublicDM : nullptr;
}

DevOption* GetDevOptionRecord(const PageContext* context) {
    if (PrinterBlock* printer = GetPrinterBlock(context)) return &printer->devOption;
    return MemberOf(GetDocumentBlock(context), &DocumentBlock::devOption);
}

PrinterUserSettings* GetPageUserSettings(const PageContext* context) {
    return MemberOf(GetPrinterBlock(context), &PrinterBlock::userSettings);
}

SheetState* GetSheetState(const PageContext* context) {
    return MemberOf(GetHostBlock(context), &HostSettingsBlock::state);
}

HANDLE GetPagePrinterHandle(const PageContext* context) {
    if (!GetHostBlock(context)) return INVALID_HANDLE_VALUE;
    if (const PrinterBlock* printer = GetPrinterBlock(context)) return printer->printer;
    const OEMUIPSPARAM* params = GetSheetParams(context);
    return params ? params->hPrinter : nullptr;
}

DWORD GetPageModeFlags(const PageContext* context) {
    const OEMUIPSPARAM* params = GetSheetParams(context);
    return params ? params->dwFlags : 0;
}

bool CanChangeSettings(const PageContext* context) {
    return GetDocumentBlock(context) && !(GetPageModeFlags(context) & DM_NOPERMISSION);
}

bool CanChangePrinterSettings(const PageContext* context) {
    return GetDocumentBlock(context) && !(GetPageModeFlags(context) & DPS_NOPERMISSION);
}

bool IsChangeTrackingOn(const PageContext* context) {
    const HostSettingsBlock* block = GetHostBlock(context);
    return block && !IsKind0Page(context) && block->changeTracking;
}

bool IsNotUserDefaultSheet(const PageContext* context) {
    const DWORD flags = GetPageModeFlags(context);
    return GetHostBlock(context) && ((flags & DM_ADVANCED) || !(flags & DM_USER_DEFAULT));
}

bool IsMetafileSpoolingOn(const PageContext* context) {
    const OEMCUIPPARAM* commonUi = GetCommonUi(context);
    if (!commonUi || !commonUi->pDrvOptItems) return GetHostBlock(context) != nullptr;
    const std::span items(commonUi->pDrvOptItems, commonUi->cDrvOptItems);
    const auto item = std::ranges::find_if(items, [](const OPTITEM& candidate) {
        return reinterpret_cast<ULONG_PTR>(candidate.pName) == kMetafileSpoolingItemName;
    });
    return item == items.end() || item->Sel != kMetafileSpoolingOff;
}

DocDMode* GetCancelBackupRecord(const PageContext* context) {
    return MemberOf(GetWorkAreas(context), &WorkAreaBlock::cancelBackup);
}

TrayInfoCache* GetPageTrayInfoCache(const PageContext* context) {
    return MemberOf(GetWorkAreas(context), &WorkAreaBlock::trayInfo);
}

DocDMode* GetDefaultSettingsArea(const PageContext* context) {
    return MemberOf(GetWorkAreas(context), &WorkAreaBlock::defaultSettings);
}

DevOption* GetDefaultDevOptionArea(const PageContext* context) {
    return MemberOf(GetWorkAreas(context), &WorkAreaBlock::defaultDevOption);
}

void SetPopupOpen(const PageContext* context, bool open) {
    HostSettingsBlock* block = GetHostBlock(context);
    if (!block) return;
    block->popupOpen = open;
    if (const DocDMode* settings = GetSettingsRecord(context); settings && open) {
        block->popupSnapshot = *settings;
    }
}

bool IsPopupOpen(const PageContext* context) {
    const HostSettingsBlock* block = GetHostBlock(context);
    return block && block->popupOpen;
}

DocDMode* GetPopupSnapshotRecord(const PageContext* context) {
    return MemberOf(GetHostBlock(context), &HostSettingsBlock::popupSnapshot);
}

const DocDMode* GetSettingsToDraw(const PageContext* context, bool behindPopup) {
    if (behindPopup && IsPopupOpen(context)) return GetPopupSnapshotRecord(context);
    const SheetState* state = GetSheetState(context);
    return state && state->settingsBeforeChange ? state->settingsBeforeChange : GetSettingsRecord(context);
}

void CallCommonUiCallback(const PageContext* context, WORD reason) {
    OEMCUIPPARAM* commonUi = GetCommonUi(context);
    if (!commonUi || !commonUi->OEMCUIPCallback) return;
    const DocumentBlock& document = *GetDocumentBlock(context);
    PrinterBlock* printer = GetPrinterBlock(context);
    CommonUiCallbackData data{
        .sheetHandle = document.sheetHandle,
        .pageHandle = nullptr,
        .sheetParams = document.sheetParams,
        .sheetFunction = document.sheetFunction,
        .devOption = MemberOf(printer, &PrinterBlock::devOption),
        .userSettings = MemberOf(printer, &PrinterBlock::userSettings),
    };
    CPSUICBPARAM parameter{};
    parameter.Reason = reason;
    parameter.UserData = reinterpret_cast<ULONG_PTR>(&data);
    commonUi->OEMCUIPCallback(&parameter, commonUi);
}

}  // namespace orbelis
