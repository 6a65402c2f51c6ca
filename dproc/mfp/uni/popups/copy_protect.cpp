/*
 * Describes the copy protection popups as tables of rows and lets the common dialog frame run
 * them. OpenCopyProtectDlg picks a template and a dialog procedure by the model, and the procedure
 * hands its messages to RunDialogMessage together with a function that returns the descriptor. The
 * descriptors are function-local statics, built on the first call and then shared by later
 * openings, so what depends on the settings sits in callbacks. The tabbed popup keeps the opening
 * record before its pages are made and restores it on Cancel.
 */
#include "dproc/mfp/uni/popups/copy_protect.h"

#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/item_painting.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/font_faces.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/popups/copy_protect_colours.h"
#include "dproc/mfp/uni/popups/copy_protect_rows.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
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

// Chooses the method page in CopyProtectPopup and, through PrintsNumbers, whether the items page
// shows the numbers. A value other than 2 counts as the first type, 0 included.
bool IsSecondType() {
    return CurrentModel().pCapabilities->nCopyProtect_DlgType == 2;
}

// The angle and the placement are not offered on a monochrome model.
bool IsColourModel(Dialog&) {
    return !IsMonoVariant();
}

// The second type prints no numbers of its own.
bool PrintsNumbers(Dialog&) {
    return !IsSecondType();
}

// One table feeds the items page twice: PrintItemRows makes rows from it, and ChecksOf takes from
// it what KeepsAPrintItem looks at. The locked list of CopyProtectItemsPage names its ids
// separately and has to be changed by hand.
constexpr PrintItemControls kPrintItems{
    .stamp = {IDC_CP_STAMP, "CPE_String", 4730},
    .dateTime = {IDC_CP_DATE_TIME, "CPE_DateTime", 4740},
    .dateTimeLabel = IDC_CP_DATE_TIME_LABEL,
    .dateTimeSample = {IDC_CP_DATE_TIME_SAMPLE, "CPE_DateTimeFormat", 4750},
    .dateTimeFormat = {IDC_CP_DATE_TIME_FORMAT, "CPE_DateTimeEdit", 4760},
    .serialNumber = {IDC_CP_SERIAL_NUMBER, "CPE_SerialNumber", 4770},
    .distribution = {IDC_CP_DISTRIBUTION, "CPE_DistributionNumber", 4780},
    .distributionStop = IDC_CP_DISTRIBUTION_STOP,
    .startNumberLabel = IDC_CP_START_NUMBER_LABEL,
    .startNumber = {IDC_CP_START_NUMBER, "CPE_StartNumber", 4790},
    .startNumberEdit = {IDC_CP_START_NUMBER_EDIT, "CPE_DistributionNumEdit", 4800},
    .jobNumber = {IDC_CP_JOB_NUMBER, "CPE_JobNumber", 4810},
    .numbersShown = PrintsNumbers,
};
constexpr KeyedControl kRefreshNames{IDC_CP_REFRESH_NAMES, "CPE_RefreshOption", 4850};

// The lists of both pages of the tabbed popup, which the driver's popup has too, with help topics of its own.
const ChoiceControl kTextSize{IDC_CP_SIZE, IDC_CP_SIZE_LABEL, "CPE_TextSize", "CPETextSizeOptions",
                              DOC_FIELD(nPatternSize)};
// The condition travels with the control: DriverWorded copies the whole ChoiceControl, so a
// monochrome variant loses the angle in the driver's popup as well as on the items page.
const ChoiceControl kTextAngle{.combo = IDC_CP_ANGLE,
                               .label = IDC_CP_ANGLE_LABEL,
                               .feature = "CPE_TextAngle",
                               .options = "CPETextAngleOptions",
                               .setting = DOC_FIELD(nAngle),
                               .shown = IsColourModel};
const ChoiceControl kEffect{IDC_CP_EFFECT, IDC_CP_EFFECT_LABEL, "CPE_CP_Effect", "CPEEffectOptions",
                            DOC_FIELD(nPattern)};
const ChoiceControl kPlacement{.combo = IDC_CP_PLACEMENT,
                               .label = IDC_CP_PLACEMENT_LABEL,
                               .feature = "CPE_CP_Placement",
                               .options = "CPEPlacementOptions",
                               .setting = DOC_FIELD(nCPE_CP_Placement),
                               .shown = IsColourModel};
// Writes nCPE_CP_Color, the field that the list of CopyProtectColorPopup edits too, so a colour
// chosen in that popup is also the colour of this list. kStampColour and StampColorPopup share
// nCPE_SS_Color in the same way.
const ChoiceControl kColour{IDC_CP_COLOR, IDC_CP_COLOR_LABEL, "CPE_CP_Color", "CPE_CP_Color", DOC_FIELD(nCPE_CP_Color)};
const ChoiceControl kStampPlacement{.combo = IDC_CP_STAMP_PLACEMENT,
                                    .label = IDC_CP_STAMP_PLACEMENT_LABEL,
                                    .feature = "CPE_SS_Placement",
                                    .options = "CPESSPlacementOptions",
                                    .setting = DOC_FIELD(nCPE_SS_Placement),
                                    .shown = IsColourModel};
const ChoiceControl kStampColour{IDC_CP_STAMP_COLOR, IDC_CP_STAMP_COLOR_LABEL, "CPE_SS_Color", "CPE_SS_Color",
                                 DOC_FIELD(nCPE_SS_Color)};

KeptWithoutSelection PatternChoice(Combo patterns, std::string_view labelText, Condition enabled, int helpTopic) {
    return KeptWithoutSelection(
        std::move(patterns).Label(IDC_CP_BACK_PATTERN_LABEL, labelText).EnabledIf(std::move(enabled)).Help(helpTopic));
}

// The driver's popup has texts of its own for the lists that it shares with the tabbed popup, under its own keys.
ChoiceControl DriverWorded(ChoiceControl choice, std::string_view labelText) {
    choice.labelText = labelText;
    return choice;
}

// Pattern values count from 1 and the pictures of the strip from 0, so value 1 takes picture 0 and
// kBackPatternCount takes picture kBackPatternCount - 1. A value outside that range, such as 0,
// falls back to picture 0.
ItemPicture BackPatternPicture(Dialog&, const OptionRecord& pattern) {
    const bool own = pattern.nValue >= 1 && pattern.nValue <= bitmaps::kBackPatternCount;
    return {bitmaps::kBackPatternStrip, own ? pattern.nValue - 1 : 0};
}

// Where the driver draws the pattern, a grey or two-colour job cannot have it in magenta or cyan; the marks of the
// other lists are the rules'.
void PaintPatternColour(Dialog& dialog, const DRAWITEMSTRUCT& item, const OptionRecord& colour) {
    if (dialog.Capabilities().nCopyProtect != kCopyProtectByDriver) return PaintMarkAndChip(dialog, item, colour);
    constexpr int kGreyMode = 1, kTwoColourMode = 2;
    const int mode = dialog.Settings().nColorMode;
    // Both halves must hold: cyan in mode 1 or 2 gets its record's icon, while cyan in mode 3, or
    // a third colour in mode 2, is drawn with kNoIcon. Chip and name stay as they are.
    const bool marked = (mode == kGreyMode || mode == kTwoColourMode) &&
                        (colour.nValue == kStampColorMagenta || colour.nValue == kStampColorCyan);
    DrawIconBitmapText(item, marked ? colour.wIconId : kNoIcon, {StampColourChip(colour.nValue)}, colour.szText,
                       kIconItemHeight);
}

// The stamp's colour shows the mark that the rules give it in place of its chip.
void PaintStampColour(Dialog&, const DRAWITEMSTRUCT& item, const OptionRecord& colour) {
    DrawIconListItem(item, colour);
}

// The radio buttons of MethodRows store 1 for the hidden pattern and 0 for the visible stamp, and
// any nonzero value counts as the pattern here. As a row condition it reads the settings anew at
// each call, so the answer follows the radio buttons.
bool ComposesPattern(Dialog& dialog) {
    return dialog.Settings().bCompositeMethod != 0;
}

// Where a colour printer prints its copy protection in one colour, the colour popups set the density alone, and
// their buttons say so.
void NameDensityButtons(Dialog& page) {
    // NamingOfModel in copy_protect_colours.cpp tests the same variant key and the same kTypeMono
    // to choose the popup's caption. The two tests have to change together, or a button would
    // announce a density and open a popup captioned for colour.
    if (!IsUiVariantKey("_PRP_QUALTY_MFP_C") || page.Capabilities().nCopyProtectColor != kTypeMono) return;
    SetDlgItemTextW(page.Window(), IDC_CP_COLOR_EDIT, page.Text("CPE_CP_DensitySetting").c_str());
    SetDlgItemTextW(page.Window(), IDC_CP_STAMP_COLOR_EDIT, page.Text("CPE_SS_DensitySetting").c_str());
}

// Both types deal with the whole composition: a setting that a page does not show is listed as
// Unshown, so a setting added to one branch needs a row or an Unshown entry in the other. The
// second type has no radio buttons, and so passes empty conditions to its rows.
Rows MethodRows(bool secondType) {
    if (secondType) {
        return {
            Picture(IDC_CP_METHOD_PICTURE, bitmaps::icons::kCopyProtectComposite, Placement::TopCentre),
            Caption(IDC_CP_PATTERN_GROUP, "CPE_CopyProtectSetting").Help(4890),
            EffectRow(kEffect, {}, 4900),
            PlacementRow(kPlacement, {}, 4910),
            ColourRow(kColour, PaintPatternColour, {}, 4930),
            PopupButton(IDC_CP_COLOR_EDIT, "CPE_CP_ColorSetting", OpenCopyProtectColorDlg).Help(4940),
            RefreshNamesRow(kRefreshNames),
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
    // The exact opposite of ComposesPattern, so one of the two groups is enabled and the other
    // disabled: a bCompositeMethod of 1 opens the pattern's rows, 0 the stamp's.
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
        Caption(IDC_CP_PATTERN_GROUP, "CPE_CopyProtectSetting").EnabledIf(ComposesPattern).Help(4890),
        EffectRow(kEffect, ComposesPattern, 4900),
        PlacementRow(kPlacement, ComposesPattern, 4910),
        PatternChoice(BackPatternRow(), "CPE_CP_Pattern", ComposesPattern, 4920),
        ColourRow(kColour, PaintPatternColour, ComposesPattern, 4930),
        PopupButton(IDC_CP_COLOR_EDIT, "CPE_CP_ColorSetting", OpenCopyProtectColorDlg)
            .EnabledIf(ComposesPattern)
            .Help(4940),
        Caption(IDC_CP_STAMP_GROUP, "CPE_StampSetting").EnabledIf(stamp).Help(4950),
        PlacementRow(kStampPlacement, stamp, 4960),
        ColourRow(kStampColour, PaintStampColour, stamp, 4970),
        PopupButton(IDC_CP_STAMP_COLOR_EDIT, "CPE_SS_ColorSetting", OpenStampColorDlg).EnabledIf(stamp).Help(4980),
        Unshown(DOC_FIELD(nCPE_CP_Density)),
        Unshown(DOC_FIELD(nCPE_CP_Contrast)),
        Unshown(DOC_FIELD(nCPE_SS_Density)),
        RefreshNamesRow(kRefreshNames),
    };
}

// id and secondType have to agree, since the rows must find their controls in the template that id
// names. The one locked list serves both types, so it also names the radio buttons and the stamp's
// controls, for which the second type has no rows.
DialogDescriptor MethodPage(int id, bool secondType) {
    return {
        .kind = DialogKind::ChildPage,
        .id = id,
        .texts = kTexts,
        .rows = MethodRows(secondType),
        // It is made hidden behind the print items, and checked when its tab comes to the front.
        .opening = {.check = false, .hint = false},
        .pageAnswers = {.onTabChanged = CheckShownPage},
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

// Windows calls a dialog procedure without telling it which descriptor belongs to it, so each
// template has a procedure of its own that names its descriptor function.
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
    // Asks the list itself and not the settings; without a selection the record is null, which
    // counts as no own text. The same answer enables the text edit, so edit and check agree on
    // when a text is wanted.
    const OptionRecord* stamp = GetSelectedOption(dialog.Window(), IDC_STAMP);
    return stamp && stamp->nValue == kOwnTextStamp;
}

// Choosing the stamp of one's own takes the user on to its text.
void ChooseStamp(Dialog& dialog) {
    // The order matters: Change handles the new selection first, and the focus moves only when it
    // returns true and the record now selected has the value 100.
    if (dialog.Change(IDC_STAMP) && HasOwnTextStamp(dialog)) SetDlgItemFocus(dialog.Window(), IDC_CP_OWN_TEXT);
}

// Runs when the driver's popup is accepted. A stamp other than 100 passes whatever the text is;
// with stamp 100 an empty szCPText brings the warning, puts the focus on the edit and returns
// false. It reads the stored setting, so it relies on the edit having been committed before. A
// text of one space counts as a text.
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
            // The table's size before the insertion numbers the entry, so faces get 0, 1, 2 in the
            // order found.
            choices.faces.push_back(
                {.nValue = static_cast<int>(choices.faces.size()), .szText = face.name, .wIconId = kNoIcon});
        }
        const std::wstring_view current = TextOf(dialog.Settings().szCPFontName);
        // With 40 screen faces numbered 0 to 39, a stored face that is not among them is added as
        // number 40, so the list can still show what the record holds. The comparison is exact,
        // upper and lower case included. An empty name adds nothing.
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

// KeepsAPrintItem is set both as mayLeave and as onAccept, so the same test stands before a change
// to the method page and before the popup is accepted.
const DialogDescriptor& CopyProtectItemsPage() {
    static const DialogDescriptor page{
        .kind = DialogKind::ChildPage,
        .id = IDD_COPY_PROTECT_ITEMS,
        .texts = kTexts,
        .rows = Rows{Caption(IDC_CP_TYPE_LABEL, "CPE_Type").Help(4720)} + PrintItemRows(kPrintItems, StampRow()) +
                Rows{
                    Caption(IDC_CP_TEXT_GROUP, "CPE_TextSetting").Help(4820),
                    TextSizeRow(kTextSize, 4830),
                    TextAngleRow(kTextAngle, 4840),
                    RefreshNamesRow(kRefreshNames),
                },
        // The first stamp is what the opening check sees of a record that printed nothing.
        .opening = {.check = false, .hint = false, .fits = {PrintTheFirstStamp}, .checkAfterFits = true},
        .pageAnswers = {.mayLeave = KeepsAPrintItem(ChecksOf(kPrintItems)), .onTabChanged = CheckShownPage},
        .onOpen = [](Dialog& page) { NameTab(page, "CPE_PrintItem"); },
        .onAccept = KeepsAPrintItem(ChecksOf(kPrintItems)),
        // Without permission the popups of the date format and the start number stay open to look at.
        .locked = std::vector<int>{IDC_CP_TYPE_LABEL, IDC_CP_STAMP, IDC_STAMP, IDC_CP_DATE_TIME, IDC_CP_DATE_TIME_LABEL,
                                   IDC_CP_DATE_TIME_SAMPLE, IDC_CP_SERIAL_NUMBER, IDC_CP_DISTRIBUTION,
                                   IDC_CP_START_NUMBER_LABEL, IDC_CP_START_NUMBER, IDC_CP_JOB_NUMBER, IDC_CP_TEXT_GROUP,
                                   IDC_CP_SIZE_LABEL, IDC_CP_SIZE, IDC_CP_ANGLE_LABEL, IDC_CP_ANGLE,
                                   IDC_CP_REFRESH_NAMES, IDC_DEFAULTS},
    };
    return page;
}

// Each of the two method pages needs a static of its own: a single one inside MethodPage would
// keep the id and the rows of whichever page was asked for first.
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
                              // This has to run before the pages are made. Opening the items page
                              // may change the record through PrintTheFirstStamp, and onCancel
                              // puts back the record kept here; kept later, it would already hold
                              // that change. cancelRestores is off because RestoreOpeningRecord
                              // does that work.
                              ReadStampNamesAndKeepRecord(popup);
                              // The items page is the first tab and a method page the second. The
                              // id and the procedure of a ChildPage belong together: the procedure
                              // brings the rows for that template's controls.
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
                KeptWithoutSelection(
                    StampRow().Label(IDC_CP_STAMP_LABEL, "CPDE_String").OnEdit(ChooseStamp).Help(5835)),
                // The edit takes what the model's rule for it allows, 30 characters without one; as many as the
                // field holds are stored.
                TextEdit(IDC_CP_OWN_TEXT, "CPDE_Custom", DOC_FIELD(szCPText))
                    .Commits(Commit::AtEnd)
                    // The box keeps its place under the stamp; only the stamp of one's own prints its text.
                    .EnabledIf(HasOwnTextStamp)
                    .Help(5835),
                Combo(IDC_CP_FONT, "CPDE_Font", DOC_FIELD(szCPFontName), FaceOptions)
                    .Label(IDC_CP_FONT_LABEL)
                    .Choice(
                        [](Dialog& dialog, const OptionRecord& face) {
                            // Matched by name, because nValue is just a place in this dialog's
                            // list, which can differ from one screen to the next.
                            return face.szText == TextOf(dialog.Settings().szCPFontName);
                        },
                        [](Dialog& dialog, const OptionRecord& face) {
                            // Clears the whole field before the copy: without it, Arial written
                            // over Times New Roman would leave New Roman behind the terminator,
                            // and two records with the same face would differ in their contents.
                            std::ranges::fill(dialog.Settings().szCPFontName, L'\0');
                            CopyText(dialog.Settings().szCPFontName, face.szText);
                        })
                    .Commits(Commit::AtEnd)
                    .Help(5836),
                TextSizeRow(DriverWorded(kTextSize, "CPDE_TextSize"), 5837),
                TextAngleRow(DriverWorded(kTextAngle, "CPDE_TextAngle"), 5838),
                EffectRow(DriverWorded(kEffect, "CPDE_Effect"), {}, 5831),
                PlacementRow(DriverWorded(kPlacement, "CPDE_Placement"), {}, 5832),
                // The driver draws the pattern itself, and shows each beside its name.
                PatternChoice(BackPatternRow().PictureItems(BackPatternPicture), "CPDE_Pattern", {}, 5833),
                ColourRow(DriverWorded(kColour, "CPDE_Color"), PaintPatternColour, {}, 5834),
            },
        .onOpen = [](Dialog& dialog) { ApplyTextLimit(dialog.Window(), IDC_CP_OWN_TEXT, kOwnTextLength); },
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
