#include "cpsui/normal/plugin/sheets/property_sheets.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "common/cipher/text_cipher.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/ui_variants.h"
#include "common/records/devmode.h"
#include "common/sheet/my_tab_mode.h"
#include "common/stores/dev_option_store.h"
#include "common/stores/device_address.h"
#include "common/stores/user_key.h"
#include "common/stores/user_switches.h"
#include "cpsui/normal/plugin/device_session.h"
#include "cpsui/normal/plugin/setup/printer_initialization.h"
#include "cpsui/normal/plugin/sheets/account_data.h"
#include "cpsui/normal/plugin/sheets/sheet_pages.h"
#include "cpsui/normal/plugin/user_settings.h"
#include "platform/spooler.h"

namespace orbelis::plugin {
namespace {

void LoadDriverPassword(HANDLE printer, SheetState& state) {
    const auto stored = GetOpenAPIDrvUserPass(printer);
    const auto cipher = stored ? stored->Stored() : std::nullopt;
    if (!cipher) return;
    const PlainText<char> plain = TextCipher(printer).DecryptUIText(*cipher);
    const std::string_view password = plain.View().substr(0, DrvUserPassRecord::kCapacity);
    std::ranges::copy(password, state.drvUserPass.text);
    state.drvUserPass.length = password.size();
    constexpr UINT kWesternCodePage = 1252;
    MultiByteToWideChar(kWesternCodePage, 0, password.data(), password.size(), state.drvUserPassText,
                        DrvUserPassRecord::kCapacity);
}

void LoadUserSwitches(const BoundPrinter& printer, SheetState& state) {
    if (!IsUiVariantKey("OTHERTAB_ENABLE")) return;
    OpenPrinterUserKey(printer.handle, KeyMode::Create);
    state.excelJobCtrl = GetExcelJobCtrl(printer.handle);
    state.authUseEngine = GetAuthUseEngine(printer.handle);
    if (!OffersAuthUseEngine(printer.capabilities) && ReadAuthUseEngine(printer.handle))
        SetAuthUseEngine(printer.handle, 0);
}

void EndSheet(DocumentBlock& block) {
    DeleteOapiCom(Sibling::Ui, block.state.oapiCom);
    SecureZeroMemory(&block.state, sizeof block.state);
}

void BeginSheet(const PROPSHEETUI_INFO& info, DocumentBlock& block) {
    EndSheet(block);
    block.sheetHandle = info.hComPropSheet;
    block.sheetFunction = info.pfnComPropSheet;
    block.sheetParams = &SheetParamsOf(info);
    block.trayInfo = {};
    block.state.oapiCom = CreateOapiCom(Sibling::Ui);
    LoadDriverPassword(block.sheetParams->hPrinter, block.state);
}

void KeepDeviceReport(const DevOption& reported, TrayInfoCache& cache) {
    cache = {.valid = TRUE, .optionCount = reported.UsedOptionCount()};
    std::copy_n(reported.OptionIndex, cache.optionCount, cache.optionIndex);
    std::ranges::copy(reported.Trays, cache.trays);
}

void RefreshForDocumentSheet(BoundPrinter& printer, DocumentBlock& block) {
    const std::wstring name = PrinterNameOf(printer.handle);
    if (const auto refresh = SIBLING_EXPORT(Sibling::Ui, Bidi_DocumentPropertySheets_Init)) {
        const std::lock_guard lock(CallLock);
        if (refresh(printer.handle, name.c_str(), block.state.oapiCom, &printer.devOption, &block.state,
                    static_cast<DocDMode*>(block.sheetParams->pOEMDM)) == 0) {
            KeepDeviceReport(printer.devOption, block.trayInfo);
            block.devOption = printer.devOption;
        }
    }
    if (const UniquePrinter administered = OpenPrinterByName(name, PRINTER_ALL_ACCESS)) {
        UpdateDeviceCollates(administered.Get(), printer.devOption);
    }
}

void RefreshForPrinterSheet(BoundPrinter& printer, DocumentBlock& block, DocDMode& settings) {
    if (const auto refresh = SIBLING_EXPORT(Sibling::Ui, Bidi_DevicePropertySheets_Init)) {
        LoadCheckedUserSettings(printer, settings);
        BOOL changed[3] = {};
        if (refresh(printer.handle, PrinterNameOf(printer.handle).c_str(), block.state.oapiCom, &printer.devOption,
                    &block.state, &settings, &changed[0], &changed[1], &changed[2]) == 0) {
            KeepDeviceReport(printer.devOption, block.trayInfo);
            if (std::ranges::any_of(changed, std::identity())) WriteDevOptionRecord(printer.handle, printer.devOption);
        }
    }
    UpdateDeviceCollates(printer.handle, printer.devOption);
}

HANDLE InsertGroup(const PROPSHEETUI_INFO& info) {
    INSERTPSUIPAGE_INFO group{sizeof group, PSUIPAGEINSERT_GROUP_PARENT, INSPSUIPAGE_MODE_FIRST_CHILD};
    return reinterpret_cast<HANDLE>(info.pfnComPropSheet(info.hComPropSheet, CPSFUNC_INSERT_PSUIPAGEW,
                                                         reinterpret_cast<LPARAM>(info.hComPropSheet),
                                                         reinterpret_cast<LPARAM>(&group)));
}

// The pages go into a group of their own, so that they come before the core's.
HRESULT OpenDocumentSheet(PROPSHEETUI_INFO& info, LPARAM lParam, DocumentBlock& block) {
    // Some cores pass their own parameters again in place of the header.
    if (lParam && lParam != info.lParamInit)
        reinterpret_cast<DOCUMENTPROPERTYHEADER*>(lParam)->fMode &= ~DM_NOPERMISSION;
    const HANDLE sheet = info.hComPropSheet;
    const HANDLE group = info.hComPropSheet = InsertGroup(info);
    ScopeExit restoreSheet([&] { block.sheetHandle = info.hComPropSheet = sheet; });

    BeginSheet(info, block);
    BoundPrinter printer(block.sheetParams->hPrinter);
    if (printer.devOption.AutoAcquisition) RefreshForDocumentSheet(printer, block);
    LoadUserSwitches(printer, block.state);
    const MyTabMode myTab = GetMyTabMode(printer.capabilities, printer.devOption, GetMyTabAccessKind(printer.handle));
    block.state.myTabShown = myTab != MyTabMode::Off;
    block.state.myTabOnly = myTab == MyTabMode::Only;

    if (const HRESULT result = AddDocumentPages(info, block); result != S_OK) return result;
    if (block.sheetParams->dwFlags & DM_NOPERMISSION) {
        restoreSheet.Dismiss();
    } else {
        info.pfnComPropSheet(sheet, CPSFUNC_SET_HSTARTPAGE, reinterpret_cast<LPARAM>(group), 0);
    }
    return S_OK;
}

void InitializeIfNew(const OEMUIPSPARAM& params) {
    EnsurePrinterDefaultDevMode(params.hPrinter);
    std::wstring name = PrinterNameOf(params.hPrinter);
    if (name.empty() && params.pPrinterName) name = params.pPrinterName;
    if (!name.empty() && !IsPrinterInitialized(name)) InitializePrinter(name);
}

DocDMode GetPrinterDocDMode(const BoundPrinter& printer) {
    const auto info = QueryPrinter(printer.handle);
    const DocDMode* stored = info ? FindSizedDocDModeInDevMode(info->pDevMode) : nullptr;
    return stored ? *stored : printer.model.DocDModeDefault;
}

// A sheet of another version gets its block, but none of the preparation (no initialisation, libraries, account, device
// refresh or settings of the printer) and no pages: the page builders refuse a sheet protocol that they do not know.
HRESULT OpenPrinterSheet(PROPSHEETUI_INFO& info, DocumentBlock& block, bool knownVersion) {
    const OEMUIPSPARAM& params = SheetParamsOf(info);
    // The set-up of a new printer stores its device options, and the sheet works on those.
    if (knownVersion) InitializeIfNew(params);
    BoundPrinter printer(params.hPrinter);
    DocDMode settings;
    std::memset(static_cast<void*>(&settings), 0, sizeof settings);
    if (knownVersion) {
        BeginSheet(info, block);
        settings = GetPrinterDocDMode(printer);
        if (printer.devOption.AutoAcquisition) RefreshForPrinterSheet(printer, block, settings);
        LoadUserSwitches(printer, block.state);
    } else {
        block.sheetHandle = info.hComPropSheet;
        block.sheetFunction = info.pfnComPropSheet;
        block.sheetParams = &SheetParamsOf(info);
    }

    // The core frees its heap with the sheet.
    void* memory = HeapAlloc(params.hOEMHeap, 0, sizeof(PrinterBlock));
    if (!memory) return E_OUTOFMEMORY;
    PrinterBlock& printerBlock = *new (memory) PrinterBlock(block);
    printerBlock.printer = printer.handle;
    printerBlock.devOption = printerBlock.devOptionAsRead = ReadDevOptionRecord(printer.handle).value_or(DevOption{});
    printerBlock.settings = settings;
    LoadPrinterAccountValues(printer.handle, printerBlock.userSettings);
    return knownVersion ? AddPrinterPages(info, printerBlock) : FailWith(ERROR_INVALID_PARAMETER);
}

/// Every reason but the first is answered alike for both sheets.
HRESULT AnswerLaterReason(PROPSHEETUI_INFO& info, LPARAM lParam, DocumentBlock& block) {
    static wchar_t title[] = L"OEM UI Page";
    info.Result = TRUE;
    switch (info.Reason) {
        case PROPSHEETUI_REASON_GET_INFO_HEADER:
            reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(lParam)->pTitle = title;
            break;
        case PROPSHEETUI_REASON_DESTROY: EndSheet(block); break;
        case PROPSHEETUI_REASON_SET_RESULT: info.Result = reinterpret_cast<SETRESULT_INFO*>(lParam)->Result; break;
        default: info.Result = FALSE;
    }
    return S_OK;
}

}  // namespace

HRESULT HandleDocumentSheet(PROPSHEETUI_INFO& info, LPARAM lParam, DocumentBlock& block) {
    if (info.Version != PROPSHEETUI_INFO_VERSION) return FailWith(ERROR_INVALID_PARAMETER);
    if (info.Reason == PROPSHEETUI_REASON_INIT) return OpenDocumentSheet(info, lParam, block);
    auto* settings = static_cast<DocDMode*>(SheetParamsOf(info).pOEMDM);
    if (info.Reason == PROPSHEETUI_REASON_SET_RESULT && settings) SetDocDModeChecksum(*settings);
    return AnswerLaterReason(info, lParam, block);
}

// Unlike the document sheet, the printer's builds its block for a sheet of another version; every reason then fails as
// the page builders do.
HRESULT HandlePrinterSheet(PROPSHEETUI_INFO& info, LPARAM lParam, DocumentBlock& block) {
    const bool knownVersion = info.Version == PROPSHEETUI_INFO_VERSION;
    if (info.Reason == PROPSHEETUI_REASON_INIT) return OpenPrinterSheet(info, block, knownVersion);
    if (!knownVersion) return FailWith(ERROR_INVALID_PARAMETER);
    // The sheet may have changed the port.
    if (info.Reason == PROPSHEETUI_REASON_DESTROY) StorePrinterIPAddress(PrinterNameOf(SheetParamsOf(info).hPrinter));
    return AnswerLaterReason(info, lParam, block);
}

}  // namespace orbelis::plugin
