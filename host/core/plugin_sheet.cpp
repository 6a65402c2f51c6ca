/*
 * Collects the property pages that the plug-in makes, for a sheet of its own or for another sheet
 * to take. Construction gathers the option items and then sends INIT, during which the plug-in
 * calls back through SheetFunction to add pages. A result reported the same way is passed back to
 * the plug-in, and an OK keeps a copy of the settings as applied. Settings, items and names are
 * shared with the plug-in by pointer, so they must stay in place until DESTROY has been sent.
 */
#include "host/core/plugin_sheet.h"

#include "base/guard.h"

namespace orbelis::host {

// The pages edit settings_, a copy, so the caller's settings stay as they were.
PluginSheet::PluginSheet(DriverCore& core, const DevMode& settings, DWORD mode)
    : core_(core),
      kind_(OEMCUIP_DOCPROP),
      settings_(settings),
      coreItems_(core.Helper().MakeDocumentItems(settings.Public())) {
    DOCUMENTPROPERTYHEADER header{.cbSize = sizeof header,
                                  .hPrinter = core.Printer(),
                                  .pszPrinterName = printerName_.data(),
                                  .pdmIn = &settings_.Public(),
                                  .fMode = mode};
    Initialize(mode, &header);
}

// Printer properties have no document settings: the DEVMODE here is blank, Initialize passes null
// in its place, and there are no core items.
PluginSheet::PluginSheet(DriverCore& core, WORD flags, WORD version)
    : core_(core), kind_(OEMCUIP_PRNPROP), version_(version), settings_(core.BlankDevMode()) {
    DEVICEPROPERTYHEADER header{sizeof header, flags, core.Printer(), printerName_.data()};
    Initialize(flags, &header);
}

PluginSheet::~PluginSheet() {
    // The window goes first, while the plug-in's data behind its pages still exists; then the
    // pages that no sheet has taken; the plug-in is told last.
    if (window_) DestroyWindow(window_);
    DestroyPages();
    CallPlugin(PROPSHEETUI_REASON_DESTROY, nullptr);
}

void PluginSheet::Initialize(DWORD flags, void* header) {
    const bool document = kind_ == OEMCUIP_DOCPROP;
    sheetParam_ = {.cbSize = sizeof sheetParam_,
                   .poemuiobj = core_.UiObject(),
                   .hPrinter = core_.Printer(),
                   .pPrinterName = printerName_.data(),
                   .hModule = core_.PluginModule(),
                   .hOEMHeap = heap_.Get(),
                   .pPublicDM = document ? &settings_.Public() : nullptr,
                   .pOEMDM = document ? settings_.PluginPart() : nullptr,
                   .dwFlags = flags};
    // Needs sheetParam_ filled, as it copies from it, and must come before INIT, so that the items
    // exist when the plug-in makes its pages.
    CollectItems(flags);
    const HRESULT result = CallPlugin(PROPSHEETUI_REASON_INIT, header);
    // A throw from a constructor skips the destructor, so the pages added so far and the plug-in's
    // own state are released here.
    if (FAILED(result)) {
        DestroyPages();
        CallPlugin(PROPSHEETUI_REASON_DESTROY, nullptr);
        throw CXDException(result);
    }
}

// The first call asks how many items the plug-in has, the second lets it fill them.
void PluginSheet::CollectItems(DWORD flags) {
    itemParam_ = {.cbSize = sizeof itemParam_,
                  .poemuiobj = sheetParam_.poemuiobj,
                  .hPrinter = sheetParam_.hPrinter,
                  .pPrinterName = sheetParam_.pPrinterName,
                  .hModule = sheetParam_.hModule,
                  .hOEMHeap = sheetParam_.hOEMHeap,
                  .pPublicDM = sheetParam_.pPublicDM,
                  .pOEMDM = sheetParam_.pOEMDM,
                  .dwFlags = flags};
    ThrowIfFailed(core_.Plugin().CommonUIProp(kind_, &itemParam_));
    // The item array was null in the first call. The vector must not grow after this, because
    // itemParam_ keeps its address.
    pluginItems_.resize(itemParam_.cOEMOptItems);
    itemParam_.pOEMOptItems = pluginItems_.data();
    itemParam_.pDrvOptItems = coreItems_.data();
    itemParam_.cDrvOptItems = coreItems_.size();
    ThrowIfFailed(core_.Plugin().CommonUIProp(kind_, &itemParam_));
}

// The info record is new for each call, but lParamInit leads to the same sheetParam_, so what the
// plug-in stores there lasts from INIT to DESTROY.
HRESULT PluginSheet::CallPlugin(WORD reason, void* data) {
    PROPSHEETUI_INFO info{.cbSize = sizeof info,
                          .Version = version_,
                          .Flags = PSUIINFO_UNICODE,
                          .Reason = reason,
                          .hComPropSheet = &root_,
                          .pfnComPropSheet = SheetFunction,
                          .lParamInit = reinterpret_cast<LPARAM>(&sheetParam_)};
    const auto lParam = reinterpret_cast<LPARAM>(data);
    return kind_ == OEMCUIP_DOCPROP ? core_.Plugin().DocumentPropertySheets(&info, lParam)
                                    : core_.Plugin().DevicePropertySheets(&info, lParam);
}

LONG PluginSheet::CallItemCallback(WORD reason) {
    CPSUICBPARAM param{.cbSize = sizeof param, .Reason = reason, .pCurItem = pluginItems_.data()};
    // The plug-in sets the callback, if it wants one, while the items are collected.
    return itemParam_.OEMCUIPCallback ? itemParam_.OEMCUIPCallback(&param, &itemParam_) : CPSUICB_ACTION_NONE;
}

// The handle is the address of a Node, root_ or group_, whose pointer leads back to the sheet; so
// one static function serves several sheets. An exception must not cross the plug-in's frames and
// is answered with 0, a failure.
LONG_PTR CALLBACK PluginSheet::SheetFunction(HANDLE parent, UINT function, LPARAM first, LPARAM second) {
    return Guard(LONG_PTR{0}, [&] { return static_cast<Node*>(parent)->sheet->Perform(function, first, second); });
}

// As the core adds no pages, the plug-in's one group needs no place of its own, and starts at the first page.
LONG_PTR PluginSheet::Perform(UINT function, LPARAM first, LPARAM second) {
    switch (function) {
        case CPSFUNC_INSERT_PSUIPAGEW: {
            // The plug-in gets the address of group_ as its handle, to pass back as the parent of
            // its pages; any other insertion is refused.
            const bool isGroup = reinterpret_cast<INSERTPSUIPAGE_INFO*>(second)->Type == PSUIPAGEINSERT_GROUP_PARENT;
            return isGroup ? reinterpret_cast<LONG_PTR>(&group_) : 0;
        }
        case CPSFUNC_ADD_HPROPSHEETPAGE:
            // At 2, the next two pages are refused and the third is kept. A refused page is not
            // recorded, so this object does not destroy it.
            if (pagesToRefuse > 0) {
                --pagesToRefuse;
                return 0;
            }
            if (first) pages_.push_back(reinterpret_cast<HPROPSHEETPAGE>(first));
            return first;
        case CPSFUNC_SET_HSTARTPAGE: return hasStartPage_ = first != 0;
        case CPSFUNC_GET_PAGECOUNT: return pages_.size();
        case CPSFUNC_SET_RESULT: {
            SETRESULT_INFO result{
                .cbSize = sizeof result, .hSetResult = reinterpret_cast<HANDLE>(first), .Result = second};
            // The plug-in hears the result before the copy is taken, so anything it still writes
            // to settings_ in that call is included. A cancel after an earlier OK leaves the
            // earlier copy in applied_.
            CallPlugin(PROPSHEETUI_REASON_SET_RESULT, &result);
            if (second == CPSUI_OK) applied_ = settings_;
            return 1;
        }
        default: return 0;
    }
}

std::wstring PluginSheet::Title() const {
    return printerName_ + (kind_ == OEMCUIP_DOCPROP ? L" Printing Preferences" : L" Properties");
}

INT_PTR PluginSheet::CreateSheet(HWND owner, DWORD flags) {
    // The system's sheet destroys the pages that it is given, so they must leave this object
    // first.
    std::vector<HPROPSHEETPAGE> pages = TakePages();
    if (pages.empty()) throw CXDException(kNotFound);
    const std::wstring title = Title();
    PROPSHEETHEADERW header{.dwSize = sizeof header, .dwFlags = flags | PSH_NOCONTEXTHELP, .hwndParent = owner};
    header.pszCaption = title.c_str();
    header.nPages = pages.size();
    header.phpage = pages.data();
    // A modal sheet returns here once it is closed, a modeless one at once with its window handle;
    // -1 means failure for both.
    const INT_PTR result = PropertySheetW(&header);
    if (result == -1) ThrowLastError();
    return result;
}

void PluginSheet::Show(HWND owner) {
    CreateSheet(owner, PSH_DEFAULT);
}

HWND PluginSheet::Open(HWND owner) {
    // The handle is kept so that the destructor can destroy the window.
    return window_ = reinterpret_cast<HWND>(CreateSheet(owner, PSH_MODELESS));
}

void PluginSheet::DestroyPages() {
    // Only for pages that never reached a sheet; the system frees the others itself, and a second
    // release would hit a dead handle.
    for (const HPROPSHEETPAGE page : TakePages()) DestroyPropertySheetPage(page);
}

}  // namespace orbelis::host
