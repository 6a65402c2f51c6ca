#include "cpsui/normal/plugin/sheets/option_items.h"

#include <algorithm>
#include <span>

#include "base/guard.h"
#include "common/devmode/public_fields.h"
#include "common/model/model_registry.h"
#include "common/model/resource_libraries.h"
#include "common/sheet/spooling_fixups.h"
#include "common/stores/dev_option_store.h"
#include "cpsui/normal/plugin/plugin_model.h"
#include "cpsui/normal/plugin/sheets/account_data.h"
#include "platform/os_version.h"
#include "platform/spooler.h"
#include "resources/string_ids.h"

namespace orbelis::plugin {
namespace {

constexpr UINT kPassThroughChoiceTexts[] = {IDS_PASS_THROUGH_OFF, IDS_PASS_THROUGH_ON};
constexpr LONG kPassThroughOn = 1;

/// The ids of the names of the core's booklet, pages-per-sheet and page-order items.
constexpr ULONG_PTR kReplacedItemNames[] = {459, 464, 471};

/// A change of an item with this id affects the others.
constexpr BYTE kLinkedItemId = DMPUB_USER + 2;

/// Zeroed, and freed by the core with its heap.
template <class T>
T* AllocateOnHeap(HANDLE heap, std::size_t count) {
    void* memory = HeapAlloc(heap, HEAP_ZERO_MEMORY, count * sizeof(T));
    if (!memory) throw std::bad_alloc();
    return static_cast<T*>(memory);
}

wchar_t* LoadStringHeap(HANDLE heap, UINT id) {
    const HMODULE texts = GetImageResourceModule();
    const wchar_t* text = nullptr;
    const int length = texts ? LoadStringW(texts, id, reinterpret_cast<wchar_t*>(&text), 0) : 0;
    if (length <= 0) return nullptr;
    wchar_t* copy = AllocateOnHeap<wchar_t>(heap, length + 1);
    std::copy_n(text, length, copy);
    return copy;
}

void DescribePassThroughItem(OPTITEM& item, const OEMCUIPPARAM& param) {
    constexpr WORD kCount = std::size(kPassThroughChoiceTexts);
    OPTPARAM* choices = AllocateOnHeap<OPTPARAM>(param.hOEMHeap, kCount);
    std::ranges::transform(kPassThroughChoiceTexts, choices, [&](UINT text) {
        return OPTPARAM{.cbSize = sizeof(OPTPARAM), .pData = LoadStringHeap(param.hOEMHeap, text)};
    });
    item.pOptType = AllocateOnHeap<OPTTYPE>(param.hOEMHeap, 1);
    *item.pOptType = {.cbSize = sizeof(OPTTYPE), .Type = TVOT_COMBOBOX, .Count = kCount, .pOptParam = choices};
    item.pName = LoadStringHeap(param.hOEMHeap, IDS_PASS_THROUGH);
    const auto* settings = static_cast<const DocDMode*>(param.pOEMDM);
    item.Sel = settings && settings->bPassthruOff ? 0 : kPassThroughOn;
}

bool IsReplacedByOwnPages(const OPTITEM& item) {
    return (item.DMPubID >= DMPUB_ORIENTATION && item.DMPubID <= DMPUB_MEDIATYPE) ||
           (item.DMPubID >= DMPUB_QUALITY && item.DMPubID <= DMPUB_PAGEORDER) ||
           std::ranges::count(kReplacedItemNames, reinterpret_cast<ULONG_PTR>(item.pName)) > 0;
}

DocumentBlock& BlockOf(const OEMCUIPPARAM& param) {
    return *static_cast<DocumentBlock*>(param.pOEMUserData);
}

/// Null when it is the core that calls, whose user data is its own.
const CommonUiCallbackData* PageDataOf(const CPSUICBPARAM& call, const OEMCUIPPARAM& param) {
    const auto* data = reinterpret_cast<const CommonUiCallbackData*>(call.UserData);
    return data && data->sheetParams == BlockOf(param).sheetParams ? data : nullptr;
}

void ReportApplied(const CommonUiCallbackData* page) {
    if (page && !IS_INTRESOURCE(page->sheetHandle))
        page->sheetFunction(page->sheetHandle, CPSFUNC_SET_RESULT, 0, CPSUI_OK);
}

void ApplyDocumentSheet(const OEMCUIPPARAM& param) {
    PageContext context{};
    context.lParam = PageParam(BlockOf(param));
    ResetPosterNupIfUnsupported(&context);
    ResetBookletIfUnsupported(&context);
    if (DocDMode* settings = GetSettingsRecord(&context)) {
        settings->bPassthruOff = param.pOEMOptItems->Sel != kPassThroughOn;
        if (param.pPublicDM) SyncDevModeColor(*CurrentModel().pCapabilities, *settings, *param.pPublicDM);
    }
    if (param.pOEMDM) SetDocDModeChecksum(*static_cast<DocDMode*>(param.pOEMDM));
}

void ApplyPrinterSheet(HANDLE printer, const CommonUiCallbackData* page) {
    const DevOption* edited = page ? page->devOption : nullptr;
    UpdateDeviceCollates(printer, edited ? *edited : BoundPrinter(printer).devOption);
    ReportApplied(page);
    if (page && page->userSettings) StorePrinterAccountValues(printer, *page->userSettings);
    if (edited) WriteDevOptionRecord(printer, *edited);
    PRINTER_INFO_7W directory{.dwAction = DSPRINT_UPDATE};
    SetPrinterW(printer, 7, reinterpret_cast<BYTE*>(&directory), 0);
}

void ReadCoreOptions(HANDLE printer, DocumentBlock& block) {
    block.psCompatible = ReadPrinterData(printer, L"HF_PsCompatible").AsDword().value_or(0);
    block.imageMode = ReadPrinterData(printer, L"HF_ImageMode").AsDword().value_or(0);
    const HMODULE templates = GetDialogResourceModule();
    block.settingsGroupName[0] = L'\0';
    if (templates) {
        LoadStringW(templates, IDS_SETTINGS_GROUP, block.settingsGroupName, std::size(block.settingsGroupName));
    }
}

// The core's advanced dialog would let the user change settings behind the pages' back.
void HideButtons(HWND dialog) {
    for (const int id : {IDOK, IDCANCEL}) MoveWindow(GetDlgItem(dialog, id), 0, 0, 0, 0, FALSE);
}

}  // namespace

HRESULT HandleCommonUIProp(DWORD mode, OEMCUIPPARAM& param, DocumentBlock& block) {
    if (mode != OEMCUIP_DOCPROP && mode != OEMCUIP_PRNPROP) return FailWith(ERROR_INVALID_PARAMETER);
    if (!param.pOEMOptItems) {
        param.cOEMOptItems = 1;
        return S_OK;
    }
    param.OEMCUIPCallback = mode == OEMCUIP_DOCPROP ? OEMDocUICallBack : OEMPrinterUICallBack;
    param.pOEMUserData = &block;
    OPTITEM& item = *param.pOEMOptItems = {.cbSize = sizeof(OPTITEM), .Level = 1, .Flags = OPTIF_HIDE | OPTIF_CALLBACK};
    if (mode == OEMCUIP_PRNPROP) return S_OK;

    DescribePassThroughItem(item, param);
    ReadCoreOptions(param.hPrinter, block);
    for (OPTITEM& coreItem : std::span(param.pDrvOptItems, param.pDrvOptItems ? param.cDrvOptItems : 0)) {
        if (IsReplacedByOwnPages(coreItem)) coreItem.Flags |= OPTIF_HIDE;
    }
    return S_OK;
}

extern "C" LONG APIENTRY OEMDocUICallBack(CPSUICBPARAM* call, OEMCUIPPARAM* param) {
    return Guard(LONG{CPSUICB_ACTION_NONE}, [&] {
        if (call->hDlg) HideButtons(call->hDlg);
        if (call->Reason == CPSUICB_REASON_APPLYNOW && AttachModelByPrinterHandle(param->hPrinter)) {
            ApplyDocumentSheet(*param);
            ReportApplied(PageDataOf(*call, *param));
        }
        return call->Reason == CPSUICB_REASON_SETACTIVE ? CPSUICB_ACTION_OPTIF_CHANGED : CPSUICB_ACTION_NONE;
    });
}

extern "C" LONG APIENTRY OEMPrinterUICallBack(CPSUICBPARAM* call, OEMCUIPPARAM* param) {
    return Guard(LONG{CPSUICB_ACTION_NONE}, [&] {
        switch (call->Reason) {
            case CPSUICB_REASON_APPLYNOW:
                if (AttachModelByPrinterHandle(param->hPrinter))
                    ApplyPrinterSheet(param->hPrinter, PageDataOf(*call, *param));
                return CPSUICB_ACTION_NONE;
            case CPSUICB_REASON_SETACTIVE: return CPSUICB_ACTION_OPTIF_CHANGED;
            case CPSUICB_REASON_OPTITEM_SETFOCUS:
                return QueryOsVersion().IsNt4() ? CPSUICB_ACTION_OPTIF_CHANGED : CPSUICB_ACTION_NONE;
            case CPSUICB_REASON_SEL_CHANGED:
            case CPSUICB_REASON_PUSHBUTTON:
                return call->pCurItem && call->pCurItem->DMPubID == kLinkedItemId ? CPSUICB_ACTION_REINIT_ITEMS
                                                                                  : CPSUICB_ACTION_NONE;
            default: return CPSUICB_ACTION_NONE;
        }
    });
}

}  // namespace orbelis::plugin
