#include "cpsui/normal/plugin/sheets/sheet_pages.h"

#include <algorithm>
#include <vector>

#include "common/exports/sibling.h"
#include "common/exports/ui_exports.h"
#include "common/model/option_table.h"
#include "common/model/resource_libraries.h"
#include "common/model/ui_variants.h"
#include "common/sheet/page_context.h"
#include "platform/own_manifest.h"
#include "resources/dialog_ids.h"
#include "resources/icon_ids.h"

namespace orbelis::plugin {
namespace {

/// One look of a page, which applies when all the variants that it names are on.
struct PageForm {
    int templateId;
    const char* procedure;
    std::vector<std::string_view> variants;
};

struct Page {
    const char* titleSection;
    const char* titleKey;
    std::vector<PageForm> forms;  ///< the first that applies; without one there is no page
    std::string_view unlessVariant;
    int iconId = 0;
};

const Page kMyTab{"Property_MT1", "Prop_MyTab1", {{IDD_MY_TAB, "Prc_DocMyTabProc"}}, {}, resource_icons::kCustomTab};

const Page kDocumentPages[] = {
    {"Property_1", "Prop_Basic", {{IDD_BASIC, "Prc_DocPaper1Proc"}}},
    {"Property_2", "Prop_Layout", {{IDD_LAYOUT, "Prc_DocPaper2Proc"}}},
    {"Property_12",
     "Prop_Finisher",
     {{IDD_FINISHING_T1, "Prc_DocFinishingProc_T1", {"_PRP_FINISHER_TYPE1"}},
      {IDD_FINISHING_POD, "Prc_DocFinishingProc_T2", {"_PRP_FINISHER_POD"}},
      {IDD_FINISHING, "Prc_DocFinishingProc_T2"}},
     "_PRP_FINISHER_DISABLE"},
    {"Property_3",
     "Prop_CoverPage",
     {{IDD_COVER_T1, "Prc_DocCoverPageProc", {"_PRP_COVER_TYPE1"}},
      {IDD_COVER, "Prc_DocCoverPageProc_T2", {"_PRP_COVER_TYPE2"}},
      {IDD_COVER_POD, "Prc_DocCoverPageProc_T3"}},
     "_PRP_COVER_DISABLE"},
    {"Property_4",
     "Prop_WatermarksForms",
     {{IDD_WATERMARKS_POD, "Prc_DocWOProc", {"_PRP_SYNCMP_TYPE1", "WMRKOVERLAY_POD_ENABLE"}},
      {IDD_WATERMARKS, "Prc_DocWOProc", {"_PRP_SYNCMP_TYPE1"}},
      {IDD_WATERMARKS_T2, "Prc_DocWOProc"}}},
    {"Property_6",
     "Prop_Quality",
     {{IDD_QUALITY_MONO, "Prc_DocQualityMonoProc", {"_PRP_QUALTY_MFP_M"}},
      {IDD_QUALITY_PRINTER_MONO, "Prc_DocQualityPrnMonoProc", {"_PRP_QUALTY_PRN_M"}},
      {IDD_QUALITY, "Prc_DocQualityProc"}}},
    {"Property_Other",
     "Prop_Other",
     {{IDD_OTHER_POD, "Prc_DocOtherProc", {"OTHERTAB_ENABLE", "OTHERTAB_POD_ENABLE"}},
      {IDD_OTHER, "Prc_DocOtherProc", {"OTHERTAB_ENABLE"}}}},
    {"Property_7", "Prop_Version", {{IDD_VERSION, "Prc_DocVersionProc"}}, "OTHERTAB_ENABLE"},
};

const Page kPrinterPages[] = {
    {"Property_10",
     "Prop_Configure",
     {{IDD_DEVICE_OPTIONS_T1, "Prc_PrnDeviceOptionProc", {"_PRP_CONFIG_TYPE1"}},
      {IDD_DEVICE_OPTIONS_POD, "Prc_PrnDeviceOptionProc", {"_PRP_CONFIG_TYPE2_POD"}},
      {IDD_DEVICE_OPTIONS, "Prc_PrnDeviceOptionProc"}},
     "_PRP_CONFIG_DISABLE"},
    {"Property_11",
     "Prop_Settings",
     {{IDD_PRINTER_SETTINGS_T1, "Prc_PrnSettingsProc", {"_PRP_CONFIG_TYPE1"}},
      {IDD_PRINTER_SETTINGS_POD, "Prc_PrnSettingsProc", {"_PRP_CONFIG_TYPE2_POD"}},
      {IDD_PRINTER_SETTINGS, "Prc_PrnSettingsProc"}}},
};

const PageForm* FormInForce(const Page& page) {
    if (IsUiVariantKey(page.unlessVariant)) return nullptr;
    const auto form = std::ranges::find_if(
        page.forms, [](const PageForm& candidate) { return std::ranges::all_of(candidate.variants, IsUiVariantKey); });
    return form == page.forms.end() ? nullptr : &*form;
}

std::wstring GetPageTitle(const Page& page, HANDLE printer) {
    wchar_t title[kDispStringCapacity] = {};
    if (const auto findText = SIBLING_EXPORT(Sibling::Ui, SetDispStringSingle)) {
        findText(ThisModule(), page.titleSection, page.titleKey, title, kDispStringReserved, printer);
    }
    return std::wstring(TextOf(title).substr(0, kMaxOptionTextLength));
}

HPROPSHEETPAGE CreatePage(const Page& page, const PageForm& form, HANDLE printer, HostSettingsBlock& block) {
    const std::wstring title = GetPageTitle(page, printer);
    PageContext context{{.dwSize = sizeof context, .dwFlags = PSP_HASHELP, .hInstance = GetDialogResourceModule()}};
    context.pszTemplate = MAKEINTRESOURCEW(form.templateId);
    context.pfnDlgProc = reinterpret_cast<DLGPROC>(FindSiblingExport(Sibling::Ui, form.procedure));
    context.lParam = PageParam(block);
    if (!title.empty()) {
        context.dwFlags |= PSP_USETITLE;
        context.pszTitle = title.c_str();
    }
    if (page.iconId) {
        context.dwFlags |= PSP_USEHICON;
        context.hIcon = LoadIconW(context.hInstance, MAKEINTRESOURCEW(page.iconId));
    }
    const OwnManifestScope manifest;
    return CreatePropertySheetPageW(&context);
}

HRESULT AddPages(std::span<const Page> pages, PROPSHEETUI_INFO& info, HANDLE printer, HostSettingsBlock& block) {
    const HMODULE templates = GetDialogResourceModule();
    for (const Page& page : pages) {
        const PageForm* form = FormInForce(page);
        if (!form || !templates || !FindResourceW(templates, MAKEINTRESOURCEW(form->templateId), RT_DIALOG)) continue;
        Owner<HPROPSHEETPAGE, DestroyPropertySheetPage> handle(CreatePage(page, *form, printer, block));
        if (!handle) return E_FAIL;
        const LONG_PTR added = info.pfnComPropSheet(info.hComPropSheet, CPSFUNC_ADD_HPROPSHEETPAGE,
                                                    reinterpret_cast<LPARAM>(handle.Get()), 0);
        info.Result = added;
        // The sheet's errors are small negative numbers.
        if (IS_INTRESOURCE(-added)) return E_FAIL;
        std::ignore = handle.Detach();
    }
    return S_OK;
}

}  // namespace

HRESULT AddDocumentPages(PROPSHEETUI_INFO& info, DocumentBlock& block) {
    const HANDLE printer = block.sheetParams->hPrinter;
    const HRESULT myTab = block.state.myTabShown ? AddPages({&kMyTab, 1}, info, printer, block) : E_FAIL;
    // Beside the other pages, a My Tab that the sheet does not take is only left out: they still come.
    return block.state.myTabOnly ? myTab : AddPages(kDocumentPages, info, printer, block);
}

HRESULT AddPrinterPages(PROPSHEETUI_INFO& info, PrinterBlock& block) {
    return AddPages(kPrinterPages, info, block.printer, block);
}

}  // namespace orbelis::plugin
