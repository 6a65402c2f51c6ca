#include "dproc/mfp/uni/popups/copy_protect.h"

#include <commctrl.h>

#include "base/text.h"
#include "common/devmode/mono_driver.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/item_painting.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/child_pages.h"
#include "dproc/mfp/uni/frame/font_faces.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/sample_texts.h"
#include "dproc/mfp/uni/popups/copy_protect_colours.h"
#include "dproc/mfp/uni/popups/date_time_format.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "dproc/mfp/uni/popups/start_number.h"
#include "dproc/mfp/uni/tabs/shared_rows.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/copy_protect.h"
#include "resources/list_bitmap_ids.h"
#include "resources/pane_bitmap_ids.h"

namespace orbelis::ui {
namespace {

constexpr std::string_view kTexts = "Dlg_CopyProtectEdit";
constexpr int kOwnTextStamp = 100;
constexpr size_t kOwnTextLength = 30;
constexpr PrintItemChecks kPrintItems{IDC_CP_STAMP, IDC_CP_DATE_TIME, IDC_CP_SERIAL_NUMBER, IDC_CP_DISTRIBUTION,
                                      IDC_CP_JOB_NUMBER};

bool IsSecondType() {
    return CurrentModel().pCapabilities->nCopyProtect_DlgType == 2;
}

bool IsMonochrome() {
    return IsUiVariantKey("_PRP_QUALTY_MFP_M") || IsUiVariantKey("_PRP_QUALTY_PRN_M");
}

bool IsColourPrinter(Dialog& dialog) {
    return !IsMonoDriver(dialog.Printer());
}

bool OffersNameRefresh(Dialog& dialog) {
    return GetDeviceOAPIVersion(dialog.Capabilities(), dialog.DeviceOptions(), *dialog.Model().pDeviceOptions) != 0;
}

void RefreshStampNames(Dialog& dialog) {
    if (ReadDeviceStampNames(dialog, true)) dialog.Update();
}

// Falling, level and rising stand in the strip in that order; the values count from rising.
ItemPicture AnglePicture(Dialog&, const OptionRecord& angle) {
    constexpr int kPictureOfValue[] = {2, 1};
    return {bitmaps::kTextAngleStrip, angle.nValue >= 0 && angle.nValue < 2 ? kPictureOfValue[angle.nValue] : 0};
}

ItemPicture PlacementPicture(Dialog&, const OptionRecord& placement) {
    return {bitmaps::kPlacementStrip, placement.nValue == 1 ? 1 : 0};
}

ItemPicture EffectPicture(Dialog&, const OptionRecord& effect) {
    return {bitmaps::kEffectStrip, effect.nValue == 1 ? 1 : 0};
}

void PaintMarkAndChip(Dialog&, const DRAWITEMSTRUCT& item, const OptionRecord& colour) {
    DrawIconBitmapText(item, colour.bMarked ? colour.wIconId : kNoIcon, {StampColourChip(colour.nValue)}, colour.szText,
                       kIconItemHeight);
}

// Where the driver draws the pattern, a grey or two-colour job cannot have it in magenta or cyan; the marks of the
// other lists are the rules'.
void PaintPatternColour(Dialog& dialog, const DRAWITEMSTRUCT& item, const OptionRecord& colour) {
    if (dialog.Capabilities().nCopyProtect != kCopyProtectByDriver) return PaintMarkAndChip(dialog, item, colour);
    constexpr int kGreyMode = 1, kTwoColourMode = 2;
    const int mode = dialog.Settings().nColorMode;
    const bool marked = (mode == kGreyMode || mode == kTwoColourMode) &&
                        (colour.nValue == kStampColorMagenta || colour.nValue == kStampColorCyan);
    DrawIconBitmapText(item, marked ? colour.wIconId : kNoIcon, {StampColourChip(colour.nValue)}, colour.szText,
                       kIconItemHeight);
}

INT_PTR OpenCopyProtectDateTime(HWND parent, const PageContext* context) {
    return OpenDateTimeFormatDlg(parent, context, DateTimeTarget::CopyProtect);
}

INT_PTR OpenCopyProtectStartNumber(HWND parent, const PageContext* context) {
    return OpenStartNumberDlg(parent, context, StartNumberTarget::CopyProtect);
}

bool ComposesPattern(Dialog& dialog) {
    return dialog.Settings().bCompositeMethod != 0;
}

Combo StampChoice() {
    return KeptWithoutSelection(StampRow().EnabledIf(IsOn(DOC_FIELD(bStamp))).Help(4730));
}

// The choices that both the pages of the tabbed popup and the driver's popup have, each popup with its own help topic.
Combo SizeChoice(int helpTopic) {
    return KeptWithoutSelection(
        Combo(IDC_CP_SIZE, "CPE_TextSize", DOC_FIELD(nPatternSize), ModelOptions("CPETextSizeOptions"))
            .Label(IDC_CP_SIZE_LABEL)
            .Help(helpTopic));
}

Combo AngleChoice(int helpTopic) {
    return KeptWithoutSelection(
        Combo(IDC_CP_ANGLE, "CPE_TextAngle", DOC_FIELD(nAngle), ModelOptions("CPETextAngleOptions"))
            .Label(IDC_CP_ANGLE_LABEL)
            .PictureItems(AnglePicture)
            .ShownIf([](Dialog&) { return !IsMonochrome(); })
            .Help(helpTopic));
}

Combo EffectChoice(Condition enabled, int helpTopic) {
    return KeptWithoutSelection(
        Combo(IDC_CP_EFFECT, "CPE_CP_Effect", DOC_FIELD(nPattern), ModelOptions("CPEEffectOptions"))
            .Label(IDC_CP_EFFECT_LABEL)
            .PictureItems(EffectPicture)
            .EnabledIf(std::move(enabled))
            .Help(helpTopic));
}

Combo PlacementChoice(Condition enabled, int helpTopic) {
    return KeptWithoutSelection(
        Combo(IDC_CP_PLACEMENT, "CPE_CP_Placement", DOC_FIELD(nCPE_CP_Placement), ModelOptions("CPEPlacementOptions"))
            .Label(IDC_CP_PLACEMENT_LABEL)
            .PictureItems(PlacementPicture)
            .ShownIf([](Dialog&) { return !IsMonochrome(); })
            .EnabledIf(std::move(enabled))
            .Help(helpTopic));
}

Combo PatternChoice(Condition enabled, int helpTopic) {
    return KeptWithoutSelection(BackPatternRow()
                                    .Label(IDC_CP_BACK_PATTERN_LABEL, "CPE_CP_Pattern")
                                    .EnabledIf(std::move(enabled))
                                    .Help(helpTopic));
}

Combo ColourChoice(Condition enabled, int helpTopic) {
    return KeptWithoutSelection(
        Combo(IDC_CP_COLOR, "CPE_CP_Color", DOC_FIELD(nCPE_CP_Color), ModelOptions("CPE_CP_Color"))
            .Label(IDC_CP_COLOR_LABEL)
            .PaintedItems(kIconItemHeight, PaintPatternColour)
            .ShownIf(OffersCopyProtectColour)
            .EnabledIf(
                [enabled = std::move(enabled)](Dialog& dialog) { return enabled(dialog) && IsColourPrinter(dialog); })
            .Help(helpTopic));
}

Button RefreshButton() {
    return Button(IDC_CP_REFRESH_NAMES, "CPE_RefreshOption", RefreshStampNames).ShownIf(OffersNameRefresh).Help(4850);
}

// Each page names its own tab, in the order in which the popup makes them.
void NameTab(Dialog& page, std::string_view key) {
    const HWND tabs = ContainerTabs(page.Window());
    if (!tabs) return;
    std::wstring text = page.Text(key);
    TCITEMW item{.mask = TCIF_TEXT, .pszText = text.data()};
    TabCtrl_InsertItem(tabs, TabCtrl_GetItemCount(tabs), &item);
}

bool Always(Dialog&) {
    return true;
}

// Where a colour printer prints its copy protection in one colour, the colour popups set the density alone, and
// their buttons say so.
void NameDensityButtons(Dialog& page) {
    if (!IsUiVariantKey("_PRP_QUALTY_MFP_C") || page.Capabilities().nCopyProtectColor != kTypeMono) return;
    SetDlgItemTextW(page.Window(), IDC_CP_COLOR_EDIT, page.Text("CPE_CP_DensitySetting").c_str());
    SetDlgItemTextW(page.Window(), IDC_CP_STAMP_COLOR_EDIT, page.Text("CPE_SS_DensitySetting").c_str());
}

Rows MethodRows(bool secondType) {
    if (secondType) {
        return {
            Picture(IDC_CP_METHOD_PICTURE, bitmaps::icons::kCopyProtectComposite, Placement::TopCentre),
            Caption(IDC_CP_PATTERN_GROUP, "CPE_CopyProtectSetting").Help(4890),
            EffectChoice(Always, 4900),
            PlacementChoice(Always, 4910),
            ColourChoice(Always, 4930),
            PopupButton(IDC_CP_COLOR_EDIT, "CPE_CP_ColorSetting", OpenCopyProtectColorDlg).Help(4940),
            RefreshButton(),
            // It composes only a hidden pattern, but its Defaults are those of the whole composition.
            Unshown(DOC_FIELD(bCompositeMethod)),
            Unshown(DOC_FIELD(nBackPattern)),
            Unshown(DOC_FIELD(nCPE_SS_Placement)),
            Unshown(DOC_FIELD(nCPE_SS_Color)),
            Unshown(DOC_FIELD(nCPE_CP_Density)),
            Unshown(DOC_FIELD(nCPE_CP_Contrast)),
            Unshown(DOC_FIELD(nCPE_SS_Density)),
        };
    }
    const Condition stamp = std::not_fn(ComposesPattern);
    return {
        Picture(
            IDC_CP_METHOD_PICTURE,
            [](const DocDMode& settings) {
                return settings.bCompositeMethod ? bitmaps::icons::kCopyProtectComposite
                                                 : bitmaps::icons::kCopyProtectOn;
            },
            Placement::TopCentre),
        Radios("CPE_CompositeMethod", DOC_FIELD(bCompositeMethod),
               {{IDC_CP_HIDDEN_PATTERN, 1, "CPE_CopyProtect", 4870}, {IDC_CP_VISIBLE_STAMP, 0, "CPE_Stamp", 4880}}),
        Caption(IDC_CP_PATTERN_GROUP, "CPE_CopyProtectSetting").Help(4890),
        EffectChoice(ComposesPattern, 4900),
        PlacementChoice(ComposesPattern, 4910),
        PatternChoice(ComposesPattern, 4920),
        ColourChoice(ComposesPattern, 4930),
        PopupButton(IDC_CP_COLOR_EDIT, "CPE_CP_ColorSetting", OpenCopyProtectColorDlg)
            .EnabledIf(ComposesPattern)
            .Help(4940),
        Caption(IDC_CP_STAMP_GROUP, "CPE_StampSetting").Help(4950),
        KeptWithoutSelection(Combo(IDC_CP_STAMP_PLACEMENT, "CPE_SS_Placement", DOC_FIELD(nCPE_SS_Placement),
                                   ModelOptions("CPESSPlacementOptions"))
                                 .Label(IDC_CP_STAMP_PLACEMENT_LABEL)
                                 .PictureItems(PlacementPicture)
                                 .ShownIf([](Dialog&) { return !IsMonochrome(); })
                                 .EnabledIf(stamp)
                                 .Help(4960)),
        KeptWithoutSelection(
            Combo(IDC_CP_STAMP_COLOR, "CPE_SS_Color", DOC_FIELD(nCPE_SS_Color), ModelOptions("CPE_SS_Color"))
                .Label(IDC_CP_STAMP_COLOR_LABEL)
                .PaintedItems(kIconItemHeight, PaintMarkAndChip)
                .ShownIf(OffersCopyProtectColour)
                .EnabledIf([stamp](Dialog& dialog) { return stamp(dialog) && IsColourPrinter(dialog); })
                .Help(4970)),
        PopupButton(IDC_CP_STAMP_COLOR_EDIT, "CPE_SS_ColorSetting", OpenStampColorDlg).EnabledIf(stamp).Help(4980),
        Unshown(DOC_FIELD(nCPE_CP_Density)),
        Unshown(DOC_FIELD(nCPE_CP_Contrast)),
        Unshown(DOC_FIELD(nCPE_SS_Density)),
        RefreshButton(),
    };
}

DialogDescriptor MethodPage(int id, bool secondType) {
    return {
        .kind = DialogKind::ChildPage,
        .id = id,
        .texts = kTexts,
        .rows = MethodRows(secondType),
        .opening = {.hint = false},
        .onOpen =
            [](Dialog& page) {
                NameTab(page, "CPE_CompositeMethod");
                NameDensityButtons(page);
            },
        // Without permission the colour popups stay open to look at; they lock their own controls.
        .locked = std::vector<int>{IDC_CP_HIDDEN_PATTERN, IDC_CP_VISIBLE_STAMP, IDC_CP_PATTERN_GROUP,
                                   IDC_CP_EFFECT_LABEL, IDC_CP_EFFECT, IDC_CP_PLACEMENT_LABEL, IDC_CP_PLACEMENT,
                                   IDC_CP_BACK_PATTERN_LABEL, IDC_BACK_PATTERN, IDC_CP_COLOR_LABEL, IDC_CP_COLOR,
                                   IDC_CP_STAMP_GROUP, IDC_CP_STAMP_PLACEMENT_LABEL, IDC_CP_STAMP_PLACEMENT,
                                   IDC_CP_STAMP_COLOR_LABEL, IDC_CP_STAMP_COLOR, IDC_CP_REFRESH_NAMES, IDC_DEFAULTS},
    };
}

INT_PTR CALLBACK ItemsPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CopyProtectItemsPage, window, message, wParam, lParam);
}

INT_PTR CALLBACK MethodPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CopyProtectMethodPage, window, message, wParam, lParam);
}

INT_PTR CALLBACK MethodPageType2Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CopyProtectMethodPageType2, window, message, wParam, lParam);
}

INT_PTR CALLBACK CopyProtectTabDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CopyProtectPopup, window, message, wParam, lParam);
}

INT_PTR CALLBACK CopyProtectEditDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CopyProtectDriverPopup, window, message, wParam, lParam);
}

// The user's own stamp text is for the one stamp that stands for it.
bool HasOwnTextStamp(Dialog& dialog) {
    const OptionRecord* stamp = GetSelectedOption(dialog.Window(), IDC_STAMP);
    return stamp && stamp->nValue == kOwnTextStamp;
}

bool HasOwnText(Dialog& dialog) {
    if (!HasOwnTextStamp(dialog) || dialog.Settings().szCPText[0] != L'\0') return true;
    ShowMessageStrBox(dialog.Window(), kMessageInputErrorCaption, kMessageStampTextMissing, MB_ICONWARNING);
    SetDlgItemFocus(dialog.Window(), IDC_CP_OWN_TEXT);
    return false;
}

// The faces of the screen, found when the popup opens, and the chosen one where the screen lacks it.
struct FaceChoices {
    OptionTable faces;
};

OptionList FaceOptions(Dialog& dialog) {
    FaceChoices& choices = dialog.Local<FaceChoices>();
    if (choices.faces.empty()) {
        CFontList screen;
        AddScreenFaces(dialog.Window(), screen);
        for (const CFontList::Face& face : screen.Faces()) {
            choices.faces.push_back(
                {.nValue = static_cast<int>(choices.faces.size()), .szText = face.name, .wIconId = kNoIcon});
        }
        const std::wstring_view current = TextOf(dialog.Settings().szCPFontName);
        if (!current.empty() &&
            std::ranges::none_of(choices.faces, [&](const OptionRecord& face) { return face.szText == current; })) {
            choices.faces.push_back({.nValue = static_cast<int>(choices.faces.size()),
                                     .szText = std::wstring(current),
                                     .wIconId = kNoIcon});
        }
    }
    return OptionList(choices.faces);
}

}  // namespace

const DialogDescriptor& CopyProtectItemsPage() {
    static const DialogDescriptor page{
        .kind = DialogKind::ChildPage,
        .id = IDD_COPY_PROTECT_ITEMS,
        .texts = kTexts,
        .rows =
            {
                Caption(IDC_CP_TYPE_LABEL, "CPE_Type").Help(4720),
                PrintItemRow(IDC_CP_STAMP, "CPE_String", DOC_FIELD(bStamp), &DocDMode::bStamp, 4730),
                StampChoice(),
                PrintItemRow(IDC_CP_DATE_TIME, "CPE_DateTime", DOC_FIELD(bTimeDate), &DocDMode::bTimeDate, 4740),
                Readout(IDC_CP_DATE_TIME_SAMPLE,
                        [](Dialog& page) {
                            return FormatDateTimeSample(page.Model(), page.Settings().CP_DateTime).value_or(L"");
                        })
                    .Label(IDC_CP_DATE_TIME_LABEL, "CPE_DateTimeFormat")
                    .Also(DOC_FIELD(CP_DateTime))
                    .EnabledIf(IsOn(DOC_FIELD(bTimeDate)))
                    .Help(4750),
                PopupButton(IDC_CP_DATE_TIME_FORMAT, "CPE_DateTimeEdit", OpenCopyProtectDateTime)
                    .EnabledIf(IsOn(DOC_FIELD(bTimeDate)))
                    .Help(4760),
                PrintItemRow(IDC_CP_SERIAL_NUMBER, "CPE_SerialNumber", DOC_FIELD(bSerialNo), &DocDMode::bSerialNo,
                             4770),
                // The second type prints no numbers of its own.
                PrintItemRow(IDC_CP_DISTRIBUTION, "CPE_DistributionNumber", DOC_FIELD(bDistributionNumber),
                             &DocDMode::bDistributionNumber, 4780)
                    .StopIcon(IDC_CP_DISTRIBUTION_STOP)
                    .ShownIf([](Dialog&) { return !IsSecondType(); }),
                Readout(IDC_CP_START_NUMBER,
                        [](Dialog& page) {
                            return FormatStartNumber(page.Settings().dwStartNumber, page.Settings().bDigit != 0);
                        })
                    .Label(IDC_CP_START_NUMBER_LABEL, "CPE_StartNumber")
                    .Also(DOC_FIELD(dwStartNumber))
                    .Also(DOC_FIELD(bDigit))
                    .ShownIf([](Dialog&) { return !IsSecondType(); })
                    .EnabledIf(IsOn(DOC_FIELD(bDistributionNumber)))
                    .Help(4790),
                PopupButton(IDC_CP_START_NUMBER_EDIT, "CPE_DistributionNumEdit", OpenCopyProtectStartNumber)
                    .ShownIf([](Dialog&) { return !IsSecondType(); })
                    .EnabledIf(IsOn(DOC_FIELD(bDistributionNumber)))
                    .Help(4800),
                PrintItemRow(IDC_CP_JOB_NUMBER, "CPE_JobNumber", DOC_FIELD(bJobNumber), &DocDMode::bJobNumber, 4810)
                    .ShownIf([](Dialog&) { return !IsSecondType(); }),
                Caption(IDC_CP_TEXT_GROUP, "CPE_TextSetting").Help(4820),
                SizeChoice(4830),
                AngleChoice(4840),
                RefreshButton(),
            },
        .opening = {.hint = false, .fits = {PrintTheFirstStamp}},
        .pageAnswers = {.mayLeave = KeepsAPrintItem(kPrintItems)},
        .onOpen = [](Dialog& page) { NameTab(page, "CPE_PrintItem"); },
        .onAccept = KeepsAPrintItem(kPrintItems),
        // Without permission the popups of the date format and the start number stay open to look at.
        .locked = std::vector<int>{IDC_CP_TYPE_LABEL, IDC_CP_STAMP, IDC_STAMP, IDC_CP_DATE_TIME, IDC_CP_DATE_TIME_LABEL,
                                   IDC_CP_DATE_TIME_SAMPLE, IDC_CP_SERIAL_NUMBER, IDC_CP_DISTRIBUTION,
                                   IDC_CP_START_NUMBER_LABEL, IDC_CP_START_NUMBER, IDC_CP_JOB_NUMBER, IDC_CP_TEXT_GROUP,
                                   IDC_CP_SIZE_LABEL, IDC_CP_SIZE, IDC_CP_ANGLE_LABEL, IDC_CP_ANGLE,
                                   IDC_CP_REFRESH_NAMES, IDC_DEFAULTS},
    };
    return page;
}

const DialogDescriptor& CopyProtectMethodPage() {
    static const DialogDescriptor page = MethodPage(IDD_COPY_PROTECT_METHOD, false);
    return page;
}

const DialogDescriptor& CopyProtectMethodPageType2() {
    static const DialogDescriptor page = MethodPage(IDD_COPY_PROTECT_METHOD_T2, true);
    return page;
}

const DialogDescriptor& CopyProtectPopup() {
    static const DialogDescriptor popup{
        .id = IDD_COPY_PROTECT,
        .texts = kTexts,
        .helpTopic = 4700,
        .rows = {PageTabs(IDC_CP_TABS,
                          [](Dialog& popup) {
                              ReadStampNamesAndKeepRecord(popup);
                              return std::vector{ChildPage{IDD_COPY_PROTECT_ITEMS, ItemsPageProc},
                                                 IsSecondType()
                                                     ? ChildPage{IDD_COPY_PROTECT_METHOD_T2, MethodPageType2Proc}
                                                     : ChildPage{IDD_COPY_PROTECT_METHOD, MethodPageProc}};
                          })
                     .Help(kNoHelp)},
        .opening = {.check = false, .hint = false},
        .cancelRestores = false,
        .onCancel = RestoreOpeningRecord,
    };
    return popup;
}

// One window with the controls of both pages, and the stamp text that the driver draws itself.
const DialogDescriptor& CopyProtectDriverPopup() {
    static const DialogDescriptor popup{
        .id = IDD_COPY_PROTECT_DRIVER,
        .texts = "Dlg_CopyProtectDrvEdit",
        .helpTopic = 5830,
        .rows =
            {
                KeptWithoutSelection(StampRow().Label(IDC_CP_STAMP_LABEL, "CPDE_String").Help(5835)),
                TextEdit(IDC_CP_OWN_TEXT, "CPDE_Custom", DOC_FIELD(szCPText))
                    .Limit(kOwnTextLength)
                    .Commits(Commit::AtEnd)
                    // Shown only for the stamp of one's own: an empty box under every other stamp would ask for
                    // a text that nothing prints.
                    .ShownIf(HasOwnTextStamp)
                    .Help(5835),
                Combo(IDC_CP_FONT, "CPDE_Font", DOC_FIELD(szCPFontName), FaceOptions)
                    .Label(IDC_CP_FONT_LABEL)
                    .Choice(
                        [](Dialog& dialog, const OptionRecord& face) {
                            return face.szText == TextOf(dialog.Settings().szCPFontName);
                        },
                        [](Dialog& dialog, const OptionRecord& face) {
                            std::ranges::fill(dialog.Settings().szCPFontName, L'\0');
                            CopyText(dialog.Settings().szCPFontName, face.szText);
                        })
                    .Commits(Commit::AtEnd)
                    .Help(5836),
                SizeChoice(5837),
                AngleChoice(5838),
                EffectChoice(Always, 5831),
                PlacementChoice(Always, 5832),
                PatternChoice(Always, 5833),
                ColourChoice(Always, 5834),
            },
        .onAccept = HasOwnText,
    };
    return popup;
}

INT_PTR OpenCopyProtectDlg(HWND parent, const PageContext* context) {
    if (CurrentModel().pCapabilities->nCopyProtect == kCopyProtectByDriver) {
        return RunPopup(parent, IDD_COPY_PROTECT_DRIVER, CopyProtectEditDlgProc, context);
    }
    return RunPopup(parent, IDD_COPY_PROTECT, CopyProtectTabDlgProc, context);
}

}  // namespace orbelis::ui
