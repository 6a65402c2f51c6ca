// The refusals and the questions that are built in, one row of their lists per case. The change is made in the
// settings, and the pass is told which control of the real dialogs made it.
#include <functional>

#include "common/model/capabilities/feature_settings.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/dialog_facts.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "dproc/mfp/uni/frame/rows/buttons.h"
#include "tests/dproc/mfp/uni/constraints/checked_page.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using namespace ui;

struct Scene {
    ModelCapabilities& model;
    DocDMode& settings;
    DevOption& devOption;
    HostEnvironment& host;
    DialogFacts& facts;
};

struct BuiltInCase {
    const char* name;
    const char* feature;  ///< whose control the user changed
    std::function<void(Scene&)> arrange;
    CheckResult result;
    std::vector<std::string> messages;             ///< of the one box, in order
    std::function<bool(const Scene&)> after = {};  ///< what the pass has made of the settings
    VariantSwitch::States variants = {};
};

std::ostream& operator<<(std::ostream& out, const BuiltInCase& check) {
    return out << check.name;
}

/// The printer is shared by a machine before Vista, and this program prints for 32-bit ones.
void OldConnectionInShell(Scene& s) {
    s.host.ownBlock = true;
    s.host.vista = false;
    s.host.connection = true;
    s.host.splwow = true;
}

void Hosted(Scene& s) {
    OldConnectionInShell(s);
    s.model.bEMFSpool = true;
    s.devOption.EMFSpool = 1;
}

void HostAndDeviceOverlays(Scene& s) {
    s.model.nOverlay_DlgType = kSoftAndPrinter2Overlay;
}

void RasterResolution(Scene& s) {
    ResolutionEntry raster;
    raster.szKeyword = "1200dpi_Raster";
    raster.nValue = 7;
    raster.szText = L"1200 dpi Raster";
    ResolutionEntry fine;
    fine.szKeyword = "1200dpi_2";
    fine.nValue = 8;
    fine.szText = L"1200 dpi Fine";
    s.model.pResolutionList = {raster, fine};
    s.settings.byResolution = 7;
    s.settings.nOverlay_Switch_op = kOverlayModeDevice;
}

constexpr int kAuthenticationByServer = 21;

const BuiltInCase kBuiltInCases[] = {
    // Refusals
    {"SharedFormsNeedSharing",
     "Overlay_Switch",
     [](Scene& s) { HostAndDeviceOverlays(s), s.settings.nOverlay_Switch_op = kOverlayModeCreateShared; },
     CheckResult::Forbidden,
     {"cannot be used", "No folder for shared forms"}},
    {"SharedFormsNeedAWritableFolder",
     "Overlay_Switch",
     [](Scene& s) {
         HostAndDeviceOverlays(s);
         s.devOption.Overlay_Shared = 1;
         wcscpy_s(s.devOption.OverlaySharedFolder, L"Z:\\none");
         s.settings.nOverlay_Switch_op = kOverlayModeCreateShared;
     },
     CheckResult::Forbidden,
     {"conflicts with another one", "cannot write to the folder"}},
    {"HostedJobCannotCreateForms",
     "Overlay_Switch",
     [](Scene& s) { HostAndDeviceOverlays(s), Hosted(s), s.settings.nOverlay_Switch_op = kOverlayModeCreate; },
     CheckResult::Forbidden,
     {"stays on this computer"}},
    {"HostedJobCannotPrintForms",
     "Overlay_Switch",
     [](Scene& s) { HostAndDeviceOverlays(s), Hosted(s), s.settings.nOverlay_Switch_op = kOverlayModePrint; },
     CheckResult::Forbidden,
     {"stays on this computer"}},
    {"ShellCannotPrintAFormWithAWatermark",
     "Overlay_Switch",
     [](Scene& s) {
         HostAndDeviceOverlays(s), OldConnectionInShell(s), s.host.vista = true;
         s.settings.bWmk = 1;
         s.settings.nOverlay_Switch_op = kOverlayModePrint;
     },
     CheckResult::Forbidden,
     {"together with a watermark"}},
    {"ShellCannotPrintAFormWithSeparators",
     "Overlay_Switch",
     [](Scene& s) {
         HostAndDeviceOverlays(s), OldConnectionInShell(s), s.host.vista = true;
         s.settings.CoverPrinter.bSeparator = 1;
         s.settings.nOverlay_Switch_op = kOverlayModePrint;
     },
     CheckResult::Forbidden,
     {"together with separator pages"},
     {},
     {{"_PRP_COVER_TYPE1", true}}},
    {"ShellOnVistaPrintsAPlainForm",
     "Overlay_Switch",
     [](Scene& s) {
         HostAndDeviceOverlays(s), OldConnectionInShell(s), s.host.vista = true;
         s.settings.nOverlay_Switch_op = kOverlayModePrint;
     },
     CheckResult::Completed,
     {}},
    {"HostedJobCannotAskForACopyPassword",
     "CopyProtect_op",
     [](Scene& s) {
         Hosted(s), s.model.nCopyProtect = 2;
         s.settings.bCopyProtect = 1;
         s.settings.nCSE_CopyProtectOp = kCopySecurityPasswordCopy;
     },
     CheckResult::Forbidden,
     {"stays on this computer"}},
    {"SecondFormNeedsAllPages",
     "Ovl_Pages",
     [](Scene& s) {
         s.model.nSoftOverlay_DlgType = 2;
         s.settings.bEnable2p = 1;
         s.settings.nOverlay = kOverlayOnFirstPage;
     },
     CheckResult::Forbidden,
     {"every page has a form"}},
    {"ColoredPatternNeedsColor",
     "CPE_CP_Color",
     [](Scene& s) {
         s.model.nCopyProtect = kCopyProtectByDriver;
         s.settings.nColorMode = kColorModeGrayscale;
         s.settings.nCPE_CP_Color = kStampColorRed;
     },
     CheckResult::Forbidden,
     {"needs full color"}},
    {"FormOfAnotherResolution",
     "Overlay_op",
     [](Scene& s) {
         RasterResolution(s), s.model.nOverlay_DlgType = kSoftOverlay;
         s.facts.unusableFormClass = ResolutionClass::Dpi1200;
     },
     CheckResult::Forbidden,
     {"cannot be used", "at the resolution 1200 dpi Fine."}},
    {"FormOfNoResolution",
     "Overlay_op",
     [](Scene& s) {
         RasterResolution(s), s.model.nOverlay_DlgType = kSoftOverlay;
         s.facts.unusableFormClass = ResolutionClass::Dpi600;
     },
     CheckResult::Forbidden,
     {"Create the form again"}},
    {"DeviceOverlayInColorAtRasterResolution",
     "DevOvlSurfaceSelColor",
     [](Scene& s) {
         RasterResolution(s), HostAndDeviceOverlays(s);
         s.settings.DevOvlInfo.DevOvlSurface.nDevOvlColor = kDeviceOverlayFullColor;
     },
     CheckResult::Forbidden,
     {"at the resolution 1200 dpi Fine."}},

    // Questions, which the user answers with yes
    {"HostingEndsPasswordCopy",
     "EMFSpool",
     [](Scene& s) {
         Hosted(s), s.model.nCopyProtect = 2;
         s.settings.bCopyProtect = 1;
         s.settings.nCSE_CopyProtectOp = kCopySecurityPasswordCopy;
         s.model.bVerifyAuthentic = false;
     },
     CheckResult::Completed,
     {"following changes", "Password Copy cannot be used from other computers"}},
    {"HostingEndsVerifyingAndLogOn",
     "EMFSpool",
     [](Scene& s) {
         Hosted(s), s.model.bVerifyAuthentic = true;
         s.devOption.VerifyAuthentic = s.devOption.PopupAuthenticDlg = 1;
     },
     CheckResult::Completed,
     {"no longer verified", "no longer asked to log on"},
     [](const Scene& s) { return !s.devOption.VerifyAuthentic && !s.devOption.PopupAuthenticDlg; }},
    {"SecurePrintOnlyEndsHosting",
     "FixSecurePrint",
     // With an ID given, so that the page has nothing to ask for as it opens.
     [](Scene& s) {
         Hosted(s), s.model.nFixSecurePrint = 1, s.devOption.FixSecurePrint = 1;
         CopyText(s.settings.SecurePrintId, L"4711");
     },
     CheckResult::Completed,
     {"every job must ask for its secure print ID"},
     [](const Scene& s) { return !s.devOption.EMFSpool; }},
    {"HostedJobCannotAskForSettings",
     "PopupUserSettingDlg",
     [](Scene& s) { Hosted(s), s.devOption.PopupUserSettingDlg = 1; },
     CheckResult::Completed,
     {"cannot be asked for their job settings"},
     [](const Scene& s) { return !s.devOption.PopupUserSettingDlg; },
     {{"_PRP_CONFIG_TYPE2", true}}},
    {"SecondFormGoesOnAllPages",
     "Ovl_OtherPages",
     [](Scene& s) {
         s.model.nSoftOverlay_DlgType = 2;
         s.settings.bEnable2p = 1;
         s.settings.nOverlay = kOverlayOnOddPages;
     },
     CheckResult::Completed,
     {"printed on all pages"},
     [](const Scene& s) { return s.settings.nOverlay == kOverlayOnAllPages; }},
    {"GrayTurnsThePatternBlack",
     "SelectColor",
     [](Scene& s) {
         s.model.nCopyProtect = kCopyProtectByDriver;
         s.settings.nColorMode = kColorModeGrayscale;
         s.settings.nCPE_CP_Color = kStampColorRed;
     },
     CheckResult::Completed,
     {"pattern becomes black"},
     [](const Scene& s) { return s.settings.nCPE_CP_Color == kStampColorBlack; }},
    {"RasterResolutionEndsColorOverlaysInFront",
     "Resolution",
     [](Scene& s) {
         RasterResolution(s), HostAndDeviceOverlays(s);
         DeviceOverlaySettings& overlays = s.settings.DevOvlInfo;
         overlays.bDevOvlSurfacePrint = overlays.bDevOvlBackPrint = 1;
         overlays.bDevOvlSameSurface = 0;
         overlays.DevOvlSurface = {.nDevOvlColor = kDeviceOverlayFullColor, .nDevOvlPlacement = kDeviceOverlayInFront};
         overlays.DevOvlBack = overlays.DevOvlSurface;
     },
     CheckResult::Completed,
     {"front is no longer printed in full color", "back is no longer printed in full color",
      "front is blended with the document", "back is blended with the document"},
     [](const Scene& s) {
         const DeviceOverlaySettings& overlays = s.settings.DevOvlInfo;
         return overlays.DevOvlSurface.nDevOvlColor == kDeviceOverlayAsRegistered &&
                overlays.DevOvlBack.nDevOvlPlacement == kDeviceOverlayBlended;
     }},
};

/// The controls by which the built-in checks know the changes, as the tabs have them.
constexpr std::pair<const char*, int> kTriggers[] = {
    {"Resolution", 1013},     {"SelectColor", 1060},
    {"Ovl_Pages", 1272},      {"Overlay_op", 1326},
    {"CPE_CP_Color", 2157},   {"EMFSpool", 2266},
    {"FixSecurePrint", 2583}, {"PopupUserSettingDlg", 2585},
    {"Overlay_Switch", 3104}, {"DevOvlSurfaceSelColor", 3119},
    {"Ovl_OtherPages", 3168}, {"CopyProtect_op", 3175},
};

const DialogDescriptor& TriggersDescriptor() {
    static const DialogDescriptor page{
        .kind = DialogKind::DocumentPage,
        .id = IDD_T_HINTS,
        .texts = "Property_2",
        .rows =
            [] {
                Rows rows;
                for (const auto& [feature, id] : kTriggers) rows.push_back(Button(id, feature, [](Dialog&) {}));
                return rows;
            }(),
    };
    return page;
}

INT_PTR CALLBACK TriggersProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(TriggersDescriptor, window, message, wParam, lParam);
}

int ControlOf(std::string_view feature) {
    for (const auto& [name, id] : kTriggers) {
        if (name == feature) return id;
    }
    return 0;
}

class BuiltInChecks : public CheckedPage, public testing::WithParamInterface<BuiltInCase> {};

TEST_P(BuiltInChecks, RefuseOrAsk) {
    const BuiltInCase& check = GetParam();
    const VariantSwitch variants(check.variants);
    DialogFacts facts;
    Scene scene{*model_->pCapabilities, settings_, devOption_, GetHostEnvironment(sheet_.Context()), facts};
    devOption_.DisplayConstMsg = 1;
    // The engine reads the model when it is installed, and the page runs a pass of its own when it opens.
    check.arrange(scene);
    InstallConstraintEngine(*model_, std::array{&TriggersDescriptor()});
    window_ = sheet_.OpenPage(GetModuleHandleW(nullptr), IDD_T_HINTS, TriggersProc);
    check.arrange(scene);
    Page().Local<DialogFacts>() = facts;
    Boxes();
    boxes_.answer = IDYES;

    const int control = ControlOf(check.feature);
    ASSERT_NE(control, 0);
    EXPECT_EQ(RunConstraints(window_, control), check.result);
    const std::vector<std::string> boxes = Boxes();
    if (check.messages.empty()) {
        EXPECT_THAT(boxes, IsEmpty());
    } else {
        ASSERT_THAT(boxes, testing::SizeIs(1));
        size_t from = 0;
        for (const std::string& message : check.messages) {
            const size_t at = boxes[0].find(message, from);
            EXPECT_NE(at, std::string::npos) << message << " in " << boxes[0];
            from = at == std::string::npos ? from : at;
        }
    }
    if (check.after) {
        EXPECT_TRUE(check.after(scene));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BuiltInChecks, testing::ValuesIn(kBuiltInCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbelis::test
