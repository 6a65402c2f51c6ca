// What the engine and the pages share.
#include "base/form_file_header.h"
#include "common/exports/ui_dialog_exports.h"
#include "dproc/mfp/uni/constraints/control_availability.h"
#include "dproc/mfp/uni/constraints/custom_media.h"
#include "dproc/mfp/uni/constraints/download_manager.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "dproc/mfp/uni/constraints/resolution_classes.h"
#include "dproc/mfp/uni/settings/page_fixups.h"
#include "platform/module.h"
#include "platform/registry.h"
#include "resources/dialogs/basic.h"
#include "resources/dialogs/other.h"
#include "resources/dialogs/quality.h"
#include "resources/dialogs/shared_controls.h"
#include "tests/dproc/mfp/uni/constraints/checked_page.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using namespace ui;

TEST(ControlAvailability, FollowsTheModel) {
    const struct {
        int controlId;
        bool onDriverModel, onDeviceModel;
    } cases[] = {{1000, true, true},   {3051, false, false}, {1128, true, false},  {1144, false, true},
                 {1205, true, false},  {3104, false, true},  {3175, false, true},  {1216, false, true},
                 {1060, false, false}, {1833, true, true},   {1108, false, false}, {1299, false, false}};
    for (const wchar_t* name : {kDriverModel, kDeviceModel}) {
        const AttachedModel model(name);
        const TestSheet sheet;
        for (const auto& [controlId, onDriverModel, onDeviceModel] : cases) {
            EXPECT_EQ(IsControlAvailable(sheet.Context(), controlId),
                      name == kDriverModel ? onDriverModel : onDeviceModel)
                << controlId;
        }
    }
}

TEST(ControlAvailability, FollowsTheVariantAndTheTray) {
    const AttachedModel model;
    TestSheet sheet;
    sheet.settings.nDefaultSource = kTray1;
    EXPECT_TRUE(IsControlAvailable(sheet.Context(), IDC_MEDIA_NOTICE));
    EXPECT_TRUE(IsControlAvailable(sheet.Context(), IDC_TONER_SAVE) &&
                IsControlAvailable(sheet.Context(), IDC_SMOOTHING_STOP));
    const VariantSwitch mono({{"_PRP_QUALTY_MFP_C", false}, {"_PRP_QUALTY_MFP_M", true}});
    EXPECT_FALSE(IsControlAvailable(sheet.Context(), IDC_TONER_SAVE) ||
                 IsControlAvailable(sheet.Context(), IDC_SMOOTHING_STOP));
}

// The colour is chosen either by the buttons or by the list, never by both, and by neither only where
// the model's colour choice is switched off.
TEST(ControlAvailability, OffersOneWayOfChoosingTheColour) {
    const AttachedModel model;
    const TestSheet sheet;
    ModelCapabilities& capabilities = *model->pCapabilities;
    const int style = capabilities.nSelectColorUI;
    for (const bool colourMfp : {false, true}) {
        for (const bool colourPrinter : {false, true}) {
            const VariantSwitch variant({{"_PRP_QUALTY_MFP_C", colourMfp}, {"_PRP_QUALTY_PRN_C", colourPrinter}});
            for (const int choice : {0, kSelectColorComboBox, kSelectColorRadioButton}) {
                capabilities.nSelectColorUI = choice;
                const bool buttons = IsControlAvailable(sheet.Context(), IDC_FULL_COLOR);
                const bool list = IsControlAvailable(sheet.Context(), IDC_COLOR_MODE_LABEL);
                EXPECT_FALSE(buttons && list) << colourMfp << colourPrinter << choice;
                EXPECT_EQ(buttons || list, !colourMfp || choice != 0) << colourMfp << colourPrinter << choice;
                // Away from the plug-in's own pages the list is there only when the model asks for it.
                if (buttons || list) {
                    EXPECT_EQ(list, choice == kSelectColorComboBox) << choice;
                }
            }
        }
    }
    capabilities.nSelectColorUI = style;
}

// The tray's notice goes with every tray but the automatic one; the engine's own authentication on the Other tab only
// with the second type of engine.
TEST(ControlAvailability, FollowsTheTrayAndTheTypeOfEngine) {
    const AttachedModel model;
    TestSheet sheet;
    ModelCapabilities& capabilities = *model->pCapabilities;
    const ModelCapabilities before = capabilities;
    capabilities.bPaperSourceTraySetting = true;
    for (const auto& [tray, available] :
         {std::pair(kTray1, true), std::pair(kTrayAuto, false), std::pair(kTray1, true)}) {
        sheet.settings.nDefaultSource = static_cast<int16_t>(tray);
        EXPECT_EQ(IsControlAvailable(sheet.Context(), IDC_MEDIA_NOTICE), available) << tray;
    }
    const VariantSwitch otherTab({{"OTHERTAB_ENABLE", true}});
    for (const auto& [useEngine, engine, available] : {std::tuple(false, 2, false), std::tuple(true, 0, false),
                                                       std::tuple(true, 2, true), std::tuple(true, 3, false)}) {
        capabilities.bUserAuthentic_UseEngine = useEngine;
        capabilities.nUserAuthentic_UseEngine = engine;
        EXPECT_EQ(IsControlAvailable(sheet.Context(), IDC_DEVICE_SIGN_IN), available) << useEngine << engine;
        EXPECT_EQ(IsControlAvailable(sheet.Context(), IDC_DEVICE_SIGN_IN_STOP), available) << useEngine << engine;
    }
    capabilities = before;
}

TEST(CustomMedia, GivesItsNameAndTakesTheMarkOfItsBase) {
    const AttachedModel model(kDeviceModel);
    DevOption devOption{};
    devOption.CustomMediaList[1] = {L"Office", kPlain};
    auto& types = model->pCapabilities->pMediaTypeList;
    ApplyCustomMediaNames(*model, devOption);
    EXPECT_EQ(FindOptionByValue(types, 1002)->szText, L"Office");
    EXPECT_EQ(FindOptionByValue(model->pMediaTypes->type, 1022)->szText, L"Office (Side 2)");

    PropagateCustomMediaMark(*model->pCapabilities, devOption, kPlain, true);
    EXPECT_TRUE(FindOptionByValue(types, 1002)->bMarked && !FindOptionByValue(types, 1022)->bMarked);
    PropagateCustomMediaMark(*model->pCapabilities, devOption, FindOption(types, "PlainPaper2nd")->nValue, true);
    EXPECT_TRUE(FindOptionByValue(types, 1022)->bMarked && !FindOptionByValue(types, 1001)->bMarked);
}

// A second-side type passes its mark to the second sides of the custom types whose base is fed again as it, and only
// to them; a custom type based on the second-side type itself keeps its own mark.
TEST(CustomMedia, ASecondSideTypeMarksOnlySecondSides) {
    const AttachedModel model(kDeviceModel);
    auto& types = model->pCapabilities->pMediaTypeList;
    const int plainSide2 = FindOption(types, "PlainPaper2nd")->nValue;
    DevOption devOption{};
    devOption.CustomMediaList[0] = {L"Office", kPlain};
    devOption.CustomMediaList[2] = {L"Reused", static_cast<int16_t>(plainSide2)};
    const int customValues[] = {1001, 1003, 1021, 1023};
    const auto marked = [&] {
        std::vector<int> values;
        for (const int value : customValues) {
            if (FindOptionByValue(types, value)->bMarked) values.push_back(value);
        }
        return values;
    };
    for (const auto& [type, expected] :
         {std::pair(plainSide2, std::vector{1021}), std::pair(kPlain, std::vector{1001, 1021})}) {
        PropagateCustomMediaMark(*model->pCapabilities, devOption, type, true);
        EXPECT_EQ(marked(), expected) << type;
    }
    PropagateCustomMediaMark(*model->pCapabilities, devOption, plainSide2, false);
    EXPECT_EQ(marked(), std::vector{1001}) << "a mark taken back";
    for (const int value : customValues) FindOptionByValue(types, value)->bMarked = false;
}

// A second side is usable while its base type has a type for sheets fed again, or while the model lacks the base.
// An unusable type gives way to the model's default in the trays, and in the settings with the chosen tray's.
TEST(CustomMedia, AnUnusableSecondSideGivesWayToTheDefault) {
    const AttachedModel model(kDeviceModel);
    const int recycled = FindOption(model->pCapabilities->pMediaTypeList, "Recycled")->nValue;
    constexpr int16_t kMissingBase = 999;
    constexpr int kTray2 = kTray1 + 1;
    DevOption devOption{};
    devOption.CustomMediaList[0] = {L"Office", kPlain};
    devOption.CustomMediaList[1] = {L"Grey", static_cast<int16_t>(recycled)};
    devOption.CustomMediaList[2] = {L"Gone", kMissingBase};
    EXPECT_TRUE(IsMediaTypeUsable(1002, devOption) && IsMediaTypeUsable(1021, devOption) &&
                IsMediaTypeUsable(1023, devOption));
    EXPECT_FALSE(IsMediaTypeUsable(1022, devOption));

    const int16_t fallback = model->DocDModeDefault.nMediaType;
    const struct {
        int16_t mediaType;
        int defaultSource;
        bool usable;
        int16_t chosenTrayAfter;
    } cases[] = {{1021, kTray1, true, 1021}, {1022, kTray1, false, fallback}, {1022, kTrayAuto, false, 1021}};
    for (const auto& test : cases) {
        DocDMode settings = model->DocDModeDefault;
        settings.nMediaType = test.mediaType;
        settings.nDefaultSource = static_cast<int16_t>(test.defaultSource);
        settings.PTInfoEach[0] = {.szKey = "Tray1", .nValue = kTray1, .nPaperType2 = 1021};
        settings.PTInfoEach[1] = {.szKey = "Tray2", .nValue = kTray2, .nPaperType2 = 1022};
        settings.PTInfoEach[2] = {};
        settings.PTInfoEach[3] = {.szKey = "Tray3", .nValue = kTray2 + 1, .nPaperType2 = 1022};
        EXPECT_EQ(ValidateCustomMediaTypes(settings, devOption), test.usable) << test.mediaType;
        EXPECT_EQ(settings.nMediaType, test.usable ? test.mediaType : fallback) << test.mediaType;
        EXPECT_EQ(settings.PTInfoEach[0].nPaperType2, test.chosenTrayAfter) << test.defaultSource;
        EXPECT_EQ(settings.PTInfoEach[1].nPaperType2, fallback);
        EXPECT_EQ(settings.PTInfoEach[3].nPaperType2, 1022) << "behind the end of the list";
    }
}

TEST(ResolutionClasses, GroupTheResolutionsThatAFormFits) {
    ModelCapabilities model;
    model.pResolutionList = {{{"1200dpi_3", 0}}, {{"600dpi_8bit", 1}}, {{"300dpi", 2}}, {{"1200DPI_1bit", 3}}};
    const auto& list = model.pResolutionList;
    EXPECT_THAT(ListResolutionsOfClass(model, ResolutionClass::Dpi1200), ElementsAre(&list[0], &list[3]));
    EXPECT_THAT(ListResolutionsOfClass(model, ResolutionClass::None), IsEmpty());
    EXPECT_THAT(ListResolutionsOfOtherClasses(model, "1200dpi_2"), ElementsAre(&list[1]));

    DocDMode settings{};
    settings.byResolution = 3;
    EXPECT_TRUE(IsFormResolutionMatching(model, settings, "QFO1", 1200));
    EXPECT_FALSE(IsFormResolutionMatching(model, settings, "QFO2", 600));
    EXPECT_FALSE(IsFormResolutionMatching(model, settings, "QFO3", 0));  // a form without a class
    settings.byResolution = 1;
    EXPECT_FALSE(IsFormResolutionMatching(model, settings, "QFO3", 0));
    settings.byResolution = 2;  // a resolution without a class
    EXPECT_TRUE(IsFormResolutionMatching(model, settings, "QFO3", 0));
    EXPECT_FALSE(IsFormResolutionMatching(model, settings, "QFO1", 600));

    // A raster form's tag is the number 65 in its four bytes, as the lists read it from the header.
    model.pResolutionList.push_back({{"1200dpi_Raster", 4}});
    settings.byResolution = 4;
    FormFileHeader raster{};
    raster.magic[0] = 65;
    const std::string_view rasterTag(raster.magic, sizeof raster.magic);
    EXPECT_EQ(GetFormResolutionClass(rasterTag, 0), ResolutionClass::Raster1200);
    EXPECT_TRUE(IsFormResolutionMatching(model, settings, rasterTag, 0));
    EXPECT_FALSE(IsFormResolutionMatching(model, settings, "QFO1", 1200));
}

// The settings hold the resolution in a byte, so a model's value above 255 is found by the byte that it leaves.
TEST(ResolutionClasses, TheSelectedResolutionIsFoundByItsByte) {
    constexpr int kWideValue = 0x102;
    ModelCapabilities model;
    model.pResolutionList = {{{"300dpi", 1}}, {{"1200dpi_2", kWideValue}}};
    DocDMode settings{};
    settings.byResolution = static_cast<uint8_t>(kWideValue);
    EXPECT_EQ(GetSelectedResolutionClass(model, settings), ResolutionClass::Dpi1200);
    EXPECT_TRUE(IsFormResolutionMatching(model, settings, "QFO1", 1200));
    settings.byResolution = 1;
    EXPECT_EQ(GetSelectedResolutionClass(model, settings), ResolutionClass::None);
}

TEST(DownloadManager, IsFoundWhereTheSystemSaysItIs) {
    const AttachedModel model;
    model->szDLManagerFileName = "hostname.exe";
    const std::wstring appPaths = L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths";
    const ScopeExit forget([&] { RegistryKey::Create(HKEY_LOCAL_MACHINE, appPaths).DeleteSubkey(L"hostname.exe"); });
    EXPECT_FALSE(IsDLManagerInstalled() || StartDLManager());
    {
        MessageBoxes boxes;
        EXPECT_FALSE(StartDLManagerOrWarn(nullptr));
        EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr(L"could not be started")));
        EXPECT_EQ(boxes.lastCaption, L"Download Manager");
    }

    for (const wchar_t* folder : {L"C:\\windows\\system32", L"C:\\windows\\system32\\"}) {
        RegistryKey::Create(HKEY_LOCAL_MACHINE, appPaths + L"\\hostname.exe").Write(L"Path", StoredValue::Text(folder));
        EXPECT_EQ(GetDLManagerPath(), L"C:\\windows\\system32\\hostname.exe");
    }
    EXPECT_TRUE(IsDLManagerInstalled() && StartDLManager());
}

TEST(ConstraintExports, TheBuiltLibraryChecksARealPrinter) {
    const TestPrinter printer;
    const AttachedModel model;
    TestSheet sheet(printer.Handle());
    {
        const SheetUse use(*sheet.Context());
        const HostEnvironment& host = GetHostEnvironment(sheet.Context());
        EXPECT_TRUE(host.administrator && !host.connection && !host.mono && !host.ownBlock);
    }
    const UniqueModule library(LoadLibraryW(InstalledPath(L"VELDRW_U.dll").c_str()));
    const UniqueWindow dialog(
        CreateWindowW(WC_DIALOG, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
    SetWindowLongPtrW(dialog.Get(), DWLP_USER, reinterpret_cast<LONG_PTR>(sheet.Context()));
    sheet.settings.nMediaType = kTransparency;
    sheet.settings.bStaple = 1;
    EXPECT_EQ(
        FindExport<decltype(DoConstraints)>(library.Get(), MAKEINTRESOURCEA(112))(0, dialog.Get(), nullptr, 0, -1, 0),
        199);
    EXPECT_FALSE(sheet.settings.bStaple);
    EXPECT_FALSE(FindExport<decltype(IsInstalledDLManager)>(library.Get(), MAKEINTRESOURCEA(117))(printer.Handle()));
}

}  // namespace
}  // namespace orbelis::test
