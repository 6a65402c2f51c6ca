#include "common/cipher/text_cipher.h"
#include "common/sheet/page_context.h"
#include "cpsui/normal/plugin/ui_plugin.h"
#include "host/core/driver_ui.h"
#include "host/core/plugin_sheet.h"
#include "tests/cpsui/normal/plugin/plugin_fixture.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;

class PropertySheets : public PluginTest {
protected:
    PropertySheets() {
        ON_CALL(doubles.page, Call(_, WM_INITDIALOG, _, _)).WillByDefault([this](HWND, UINT, WPARAM, LPARAM context) {
            page = reinterpret_cast<PageContext*>(context);
            return TRUE;
        });
    }

    std::vector<std::string> DocumentPages() {
        doubles.boundPages.clear();
        const host::PluginSheet sheet(core, Settings());
        EXPECT_EQ(sheet.PageCount(), doubles.boundPages.size());
        return doubles.boundPages;
    }

    PageContext* page = nullptr;  ///< of the first page, once a sheet is open
};

TEST_F(PropertySheets, ThePagesDependOnTheVariantsAndOnMyTab) {
    EXPECT_THAT(DocumentPages(),
                ElementsAre("Prc_DocPaper1Proc", "Prc_DocPaper2Proc", "Prc_DocFinishingProc_T2",
                            "Prc_DocCoverPageProc_T2", "Prc_DocWOProc", "Prc_DocQualityProc", "Prc_DocOtherProc"));
    // The monochrome Quality page has no template here.
    const VariantSwitch variants({{"OTHERTAB_ENABLE", false},
                                  {"_PRP_FINISHER_DISABLE", true},
                                  {"_PRP_COVER_DISABLE", true},
                                  {"_PRP_QUALTY_MFP_M", true}});
    capabilities.nMyTab_Open = capabilities.nMyTab_OpenDefault = MyTabMode::On;
    EXPECT_THAT(DocumentPages(), ElementsAre("Prc_DocMyTabProc", "Prc_DocPaper1Proc", "Prc_DocPaper2Proc",
                                             "Prc_DocWOProc", "Prc_DocVersionProc"));
    capabilities.bMyTab_Management = true;
    ChangeOptions([](DevOption& options) { options.MT_MngOpen = static_cast<int>(MyTabMode::Only); });
    EXPECT_THAT(DocumentPages(), ElementsAre("Prc_DocMyTabProc"));
}

TEST_F(PropertySheets, APageThatTheSheetDoesNotTakeEndsTheListButAMyTabBesideTheOthers) {
    const std::vector<std::string> kOthers = {"Prc_DocPaper1Proc",       "Prc_DocPaper2Proc", "Prc_DocFinishingProc_T2",
                                              "Prc_DocCoverPageProc_T2", "Prc_DocWOProc",     "Prc_DocQualityProc",
                                              "Prc_DocOtherProc"};
    std::vector<std::string> myTabAndOthers = kOthers;
    myTabAndOthers.insert(myTabAndOthers.begin(), "Prc_DocMyTabProc");
    const struct {
        MyTabMode myTab;
        int refused;  ///< the first pages offered
        std::vector<std::string> offered;
        size_t pages;  ///< 0: the sheet fails
    } kCases[] = {
        {MyTabMode::On, 1, myTabAndOthers, kOthers.size()},
        {MyTabMode::On, 2, {"Prc_DocMyTabProc", "Prc_DocPaper1Proc"}, 0},
        {MyTabMode::Only, 1, {"Prc_DocMyTabProc"}, 0},
        {MyTabMode::Off, 1, {"Prc_DocPaper1Proc"}, 0},
    };
    for (const auto& row : kCases) {
        capabilities.nMyTab_Open = capabilities.nMyTab_OpenDefault = row.myTab;
        doubles.boundPages.clear();
        host::PluginSheet::pagesToRefuse = row.refused;
        size_t pages = 0;
        try {
            pages = host::PluginSheet(core, Settings()).PageCount();
        } catch (const CXDException&) {
        }
        EXPECT_EQ(std::exchange(host::PluginSheet::pagesToRefuse, 0), 0) << &row - kCases;
        EXPECT_EQ(pages, row.pages) << &row - kCases;
        EXPECT_EQ(doubles.boundPages, row.offered) << &row - kCases;
    }
}

TEST_F(PropertySheets, TheDocumentSheetReadsTheCoresPostScriptOptions) {
    WritePrinterData(printer.Handle(), L"HF_PsCompatible", StoredValue::Dword(1));
    ErasePrinterData(printer.Handle(), L"HF_ImageMode");
    host::PluginSheet sheet(core, Settings());
    sheet.Open();
    ASSERT_TRUE(page);
    const DocumentBlock& block = *GetDocumentBlock(page);
    EXPECT_EQ(std::tuple(block.psCompatible, block.imageMode), std::tuple(1u, 0u));
    EXPECT_STREQ(block.settingsGroupName, L"Settings");
}

TEST_F(PropertySheets, TheDocumentSheetsItemFollowsPassThroughAndTheHelperFirstGivenIsKept) {
    const auto other = MakeObject<host::DriverUi>();
    EXPECT_EQ(core.Plugin().PublishDriverInterface(other.Get()), S_OK);
    const auto itemOf = [&](host::PluginSheet& sheet) {
        const OPTITEM& item = sheet.PluginItems().at(0);
        return std::tuple(item.Level, item.Flags, item.pOptType->Type, item.pOptType->Count, item.Sel);
    };
    host::PluginSheet sheet(core, Settings());
    EXPECT_EQ(itemOf(sheet), std::tuple(1, OPTIF_HIDE | OPTIF_CALLBACK, TVOT_COMBOBOX, 2, 1));
    host::PluginSheet off(core, Settings([](DocDMode& settings) { settings.bPassthruOff = TRUE; }));
    EXPECT_EQ(std::get<4>(itemOf(off)), 0);

    sheet.Open();
    ASSERT_TRUE(page);
    EXPECT_EQ(GetDocumentBlock(page)->driverUi, static_cast<IPrintOemDriverUI*>(&core.Helper()));

    ComPtr<IStream> noHelper;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &noHelper), S_OK);
    EXPECT_EQ(MakeObject<plugin::CPsUIPlugin>()->PublishDriverInterface(noHelper.Get()), E_FAIL);
}

TEST_F(PropertySheets, ThePrinterSheetsItemAnswersTheSheetsCalls) {
    OEMCUIPPARAM unknownSheet{.cbSize = sizeof unknownSheet, .hPrinter = core.Printer()};
    SetLastError(0);
    EXPECT_EQ(core.Plugin().CommonUIProp(OEMCUIP_PRNPROP + 1, &unknownSheet), E_FAIL);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

    host::PluginSheet sheet(core);
    OPTITEM& item = sheet.PluginItems().at(0);
    EXPECT_EQ(std::pair(item.Level, item.Flags), std::pair(BYTE{1}, DWORD{OPTIF_HIDE | OPTIF_CALLBACK}));
    constexpr OsVersion kNt4{4, 0, VER_PLATFORM_WIN32_NT};
    constexpr OsVersion kWindows7{6, 1, VER_PLATFORM_WIN32_NT};
    constexpr BYTE kLinkedItem = DMPUB_USER + 2;
    const struct {
        WORD reason;
        BYTE itemId;
        OsVersion system;
        LONG answer;
    } kCases[] = {
        {CPSUICB_REASON_SETACTIVE, 0, kWindows7, CPSUICB_ACTION_OPTIF_CHANGED},
        {CPSUICB_REASON_OPTITEM_SETFOCUS, 0, kWindows7, CPSUICB_ACTION_NONE},
        {CPSUICB_REASON_OPTITEM_SETFOCUS, 0, kNt4, CPSUICB_ACTION_OPTIF_CHANGED},
        {CPSUICB_REASON_SEL_CHANGED, kLinkedItem, kWindows7, CPSUICB_ACTION_REINIT_ITEMS},
        {CPSUICB_REASON_PUSHBUTTON, kLinkedItem, kWindows7, CPSUICB_ACTION_REINIT_ITEMS},
        {CPSUICB_REASON_SEL_CHANGED, kLinkedItem - 1, kWindows7, CPSUICB_ACTION_NONE},
        {CPSUICB_REASON_ECB_CHANGED, kLinkedItem, kWindows7, CPSUICB_ACTION_NONE},
        {CPSUICB_REASON_KILLACTIVE, 0, kNt4, CPSUICB_ACTION_NONE},
    };
    for (const auto& row : kCases) {
        doubles.system = row.system;
        item.DMPubID = row.itemId;
        EXPECT_EQ(sheet.CallItemCallback(row.reason), row.answer) << &row - kCases;
    }
}

TEST_F(PropertySheets, OnlyASheetThatMayChangeSettingsStartsAtOurPages) {
    EXPECT_TRUE(host::PluginSheet(core, Settings()).HasStartPage());
    const host::PluginSheet sheet(core, Settings(), DM_NOPERMISSION);
    EXPECT_TRUE(sheet.PageCount() > 0 && !sheet.HasStartPage());
}

TEST_F(PropertySheets, TheDocumentPagesGetTheirTitleAndWhatTheDeviceReports) {
    ChangeOptions([](DevOption& options) { options.AutoAcquisition = TRUE; });
    SetOpenAPIDrvUserPass(printer.Handle(), TextCipher(printer.Handle()).EncryptUIText("caf\xE9", 73).value());
    // The library's reserved argument is the one that the plug-in has always passed.
    constexpr int kReserved = 4;
    ON_CALL(doubles.SetDispStringSingle,
            Call(_, testing::StrEq("Property_1"), testing::StrEq("Prop_Basic"), _, kReserved, _))
        .WillByDefault([](auto, auto, auto, wchar_t* text, auto...) { return !!std::wcscpy(text, L"Basic"); });
    EXPECT_CALL(doubles.Bidi_DocumentPropertySheets_Init, Call)
        .WillOnce([](auto, auto, auto, DevOption* options, auto...) {
            options->OptionCount = 1000;
            options->Trays[1].PaperSize = kPaperB5;
            return 0;
        });
    host::PluginSheet sheet(core, Settings());
    sheet.Open();
    ASSERT_TRUE(page);
    constexpr DWORD kFourthVersionSize = 56;
    EXPECT_EQ(std::tuple(page->dwSize, page->dwFlags),
              std::tuple(kFourthVersionSize, DWORD{PSP_HASHELP | PSP_USETITLE}));
    EXPECT_STREQ(page->pszTitle, L"Basic");
    EXPECT_EQ(GetSettingsRecord(page), sheet.Settings().PluginPart());
    EXPECT_EQ(GetDevOptionRecord(page)->Trays[1].PaperSize, kPaperB5);
    EXPECT_EQ(GetPageTrayInfoCache(page)->optionCount, kMaxDeviceOptions);
    EXPECT_STREQ(GetSheetState(page)->drvUserPassText, L"caf\xE9");
    EXPECT_EQ(GetSheetState(page)->excelJobCtrl, 1u);
    EXPECT_EQ(doubles.openDeviceRecords, 1);
}

TEST_F(PropertySheets, ApplyingTheDocumentSheetGivesAValidRecord) {
    host::PluginSheet sheet(core, Settings());
    std::vector<std::pair<int, ULONG_PTR>> shown;
    for (OPTITEM& item : sheet.CoreItems()) {
        if (item.Flags & OPTIF_HIDE) continue;
        shown.emplace_back(item.DMPubID, reinterpret_cast<ULONG_PTR>(item.pName));
        item.Sel = 1;  // no metafile
    }
    EXPECT_THAT(shown, ElementsAre(testing::Pair(DMPUB_OUTPUTBIN, _), testing::Pair(DMPUB_NONE, 419)));

    sheet.Open();
    DocDMode& edited = *GetSettingsRecord(page);
    edited.nColorMode = kColorModeGrayscale;
    edited.nNup = kNupPoster3x3;
    edited.nDuplex = kDuplexBooklet;
    sheet.PluginItems().at(0).Sel = 0;
    EXPECT_EQ(sheet.CallItemCallback(CPSUICB_REASON_SETACTIVE), CPSUICB_ACTION_OPTIF_CHANGED);
    EXPECT_FALSE(sheet.Applied());
    CallCommonUiCallback(page, CPSUICB_REASON_APPLYNOW);

    host::DevMode applied = sheet.Applied().value();
    const DocDMode& record = applied.PluginRecord<DocDMode>();
    EXPECT_TRUE(VerifyDocDModeChecksum(record));
    EXPECT_EQ(std::tuple(record.nNup, record.nDuplex, record.bPassthruOff, applied.Public().dmColor),
              std::tuple(model->DocDModeDefault.nNup, kDuplexOneSided, TRUE, DMCOLOR_MONOCHROME));
}

TEST_F(PropertySheets, TheFirstPrinterSheetSetsThePrinterUp) {
    ErasePrinterData(printer.Handle(), L"InitializeData");
    EXPECT_CALL(doubles.SetEasySetPreset, Call).Times(1);
    for (int sheet = 0; sheet < 2; ++sheet) EXPECT_EQ(host::PluginSheet(core).PageCount(), 2u);
}

// A new printer has no device options until its set-up stores them; the sheet then asks the device with those.
TEST_F(PropertySheets, TheFirstPrinterSheetAsksTheDeviceWithTheOptionsThatTheSetUpStored) {
    for (const wchar_t* name : {L"InitializeData", L"DevOption"}) ErasePrinterData(printer.Handle(), name);
    model->DevOptionDefault.AutoAcquisition = TRUE;
    EXPECT_CALL(doubles.Bidi_PrnterEvent_Initialize, Call).WillOnce([](auto, auto, auto, auto, DevOption* options) {
        options->FirstSheetAll = 5;
        return 0;
    });
    EXPECT_CALL(doubles.Bidi_DevicePropertySheets_Init, Call)
        .WillOnce([](auto, auto, auto, DevOption* options, auto...) {
            EXPECT_EQ(std::pair(options->AutoAcquisition, options->FirstSheetAll),
                      std::pair(int16_t{TRUE}, int16_t{5}));
            return 1;
        });
    host::PluginSheet sheet(core);
    sheet.Open();
    ASSERT_TRUE(page);
    EXPECT_EQ(GetDevOptionRecord(page)->FirstSheetAll, 5);
}

TEST_F(PropertySheets, APrinterSheetOfAnotherVersionIsRefusedWithoutTheSetUp) {
    ErasePrinterData(printer.Handle(), L"InitializeData");
    EXPECT_CALL(doubles.SetEasySetPreset, Call).Times(0);
    constexpr WORD kOtherVersion = PROPSHEETUI_INFO_VERSION + 0x100;
    SetLastError(0);
    EXPECT_THROW(host::PluginSheet(core, 0, kOtherVersion), CXDException);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(ReadPrinterData(printer.Handle(), L"InitializeData").AsDword().value_or(0));
}

TEST_F(PropertySheets, ApplyingThePrinterSheetStoresItsValues) {
    {
        host::PluginSheet sheet(core);
        sheet.Open();
        GetDevOptionRecord(page)->UseServerForm = TRUE;
        CopyText(GetPageUserSettings(page)->host, L"print-room");
        CopyText(GetPageUserSettings(page)->chargeNumber, "123");
        sheet.CallItemCallback(CPSUICB_REASON_APPLYNOW);  // the core's call carries no values
        EXPECT_FALSE(Options().UseServerForm);
        CallCommonUiCallback(page, CPSUICB_REASON_APPLYNOW);
        EXPECT_TRUE(sheet.Applied());
    }
    const StoredValue number = ReadPrinterData(printer.Handle(), L"ChargeNumber");
    EXPECT_EQ(std::pair(number.AsText(), number.bytes.size()), std::pair(std::optional<std::wstring>(L"123"), 10u));

    ChangeOptions([](DevOption& options) { options.AutoAcquisition = TRUE; });
    EXPECT_CALL(doubles.Bidi_DevicePropertySheets_Init, Call)
        .WillOnce([](auto, auto, auto, DevOption* options, auto, auto, auto, BOOL* changed, auto) {
            options->FirstSheetAll = *changed = TRUE;
            return 0;
        });
    host::PluginSheet sheet(core);
    sheet.Open();
    EXPECT_TRUE(GetDevOptionRecord(page)->UseServerForm && GetDevOptionRecord(page)->FirstSheetAll);
    EXPECT_STREQ(GetPageUserSettings(page)->host, L"print-room");
    EXPECT_STREQ(GetPageUserSettings(page)->chargeNumber, "123");
}

}  // namespace
}  // namespace orbelis::test
