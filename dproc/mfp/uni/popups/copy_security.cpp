/*
 * Runs the copy security popup: a frame with the operation and its password, around a tab control
 * with two child pages, one for what is printed and one for how it looks. Frame and pages meet in
 * the settings record: a change of the operation is written there, and the page in front is then
 * told to check itself against it. The stamp names are read before the pages are made. The items
 * page applies its rule about the print items both when it is left and on OK, and Cancel goes
 * through a function that restores the record as it was on opening.
 */
#include "dproc/mfp/uni/popups/copy_security.h"

#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/child_pages.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/popups/copy_protect_colours.h"
#include "dproc/mfp/uni/popups/copy_protect_rows.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "dproc/mfp/uni/tabs/shared_rows.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/copy_security.h"

namespace orbelis::ui {
namespace {

// The popup and both of its pages look up their text keys under this one name.
constexpr std::string_view kTexts = "Dlg_CopyProtect2Edit";
constexpr size_t kDefaultPasswordLength = 8;

// Each dialog needs a procedure of its own, because the function passed on here is what tells the
// frame which descriptor a window belongs to.
INT_PTR CALLBACK ItemsPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CopySecurityItemsPage, window, message, wParam, lParam);
}

INT_PTR CALLBACK DetailPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CopySecurityDetailPage, window, message, wParam, lParam);
}

int Operation(Dialog& dialog) {
    return dialog.Settings().nCSE_CopyProtectOp;
}

// Only a model that offers the operation with a password shows one.
bool OffersPassword(Dialog& dialog) {
    // The model's own table decides. Where it has no entry with this value the search gives null,
    // the password row is hidden, and OpenPopup sets no text limit for it.
    return FindOptionByValue(dialog.Model().options["CopyProtect_op"], kCopySecurityPasswordCopy) != nullptr;
}

void OpenPopup(Dialog& popup) {
    if (OffersPassword(popup)) ApplyTextLimit(popup.Window(), IDC_CS_PASSWORD, kDefaultPasswordLength);
    // The request comes from whoever opened the popup and chooses the first focus: the password
    // field if it was asked for, otherwise the list of operations. The message is posted, so it is
    // handled only after the opening code has run, and its TRUE says that the first parameter is a
    // window handle, not a direction.
    const bool askPassword = SheetLocal<CopySecurityRequest>(popup.Context()).passwordRequested;
    // After the tab control, which takes the focus when its pages are made.
    PostMessageW(popup.Window(), WM_NEXTDLGCTL,
                 reinterpret_cast<WPARAM>(popup.Control(askPassword ? IDC_CS_PASSWORD : IDC_CS_OPERATION)), TRUE);
}

// The pages follow a change of the operation, which they see in the record, and are checked against it.
void RefreshShownPage(Dialog& popup) {
    // Only the page in front is told. The hidden one needs no message now, as it gets the same one
    // when its tab is chosen, and without a shown page there is nothing to do.
    if (const HWND page = ShownChildPage(popup.Window())) SendMessageW(page, kPageTabChanged, 0, 0);
}

// Enables the pattern and effect lists of the detail page. Only the repeated stamp turns them off;
// any other value of the operation, even one missing from the list, leaves them on.
bool HasBackground(Dialog& page) {
    return Operation(page) != kCopySecurityRepeatedStamp;
}

// A record that prints nothing prints the first stamp of the list; the kind of copy protection's stamp stays.
bool PrintTheFirstListedStamp(Dialog& page) {
    // Read before the call and written back after it whatever the call reports, so the stamp type
    // survives any change made there. The result of the call is still passed on to the opening
    // steps.
    const uint8_t stampType = page.Settings().nStampType;
    const bool fitted = PrintTheFirstStamp(page);
    page.Settings().nStampType = stampType;
    return fitted;
}

// This one table feeds the rows of the items page and, through ChecksOf, the rule that a print
// item is kept, so a changed check box id reaches both. `numbersShown` is left null, so the
// distribution number, start number and job number are shown on every model.
constexpr PrintItemControls kPrintItems{
    .stamp = {IDC_CS_STAMP, "CSE_String", 4731},
    .dateTime = {IDC_CS_DATE_TIME, "CSE_DateTime", 4741},
    .dateTimeLabel = IDC_CS_DATE_TIME_LABEL,
    .dateTimeSample = {IDC_CS_DATE_TIME_SAMPLE, "CSE_DateTimeFormat", 4751},
    .dateTimeFormat = {IDC_CS_DATE_TIME_FORMAT, "CSE_DateTimeEdit", 4761},
    .serialNumber = {IDC_CS_SERIAL_NUMBER, "CSE_SerialNumber", 4771},
    .distribution = {IDC_CS_DISTRIBUTION, "CSE_DistributionNumber", 4781},
    .distributionStop = IDC_CS_DISTRIBUTION_STOP,
    // The help file explains the stop icon of the distribution number on the start number's page.
    .distributionStopHelp = 4791,
    .startNumberLabel = IDC_CS_START_NUMBER_LABEL,
    .startNumber = {IDC_CS_START_NUMBER, "CSE_StartNumber", 4791},
    .startNumberEdit = {IDC_CS_START_NUMBER_EDIT, "CSE_DistributionNumEdit", 4801},
    .jobNumber = {IDC_CS_JOB_NUMBER, "CSE_JobNumber", 4811},
};

// The lists of the detail page; all but the size have a stop icon.
const ChoiceControl kTextSize{IDC_CS_SIZE, IDC_CS_SIZE_LABEL, "CSE_TextSize", "CSETextSizeOptions",
                              DOC_FIELD(nPatternSize)};
// The initialisers go by position: list, label, feature, table of entries, field, stop icon. Here
// and in the lists below, the feature and the table share one name, whereas the size has a table
// name of its own.
const ChoiceControl kTextAngle{IDC_CS_ANGLE,    IDC_CS_ANGLE_LABEL, "CSE_TextAngle",
                               "CSE_TextAngle", DOC_FIELD(nAngle),  IDC_CS_ANGLE_STOP};
const ChoiceControl kColour{IDC_CS_COLOR,   IDC_CS_COLOR_LABEL,       "CSE_CP_Color",
                            "CSE_CP_Color", DOC_FIELD(nCPE_CP_Color), IDC_CS_COLOR_STOP};
const ChoiceControl kPlacement{IDC_CS_PLACEMENT,   IDC_CS_PLACEMENT_LABEL,       "CSE_CP_Placement",
                               "CSE_CP_Placement", DOC_FIELD(nCPE_CP_Placement), IDC_CS_PLACEMENT_STOP};
// The effect is stored in nPattern, in spite of the field's name. The list of background patterns
// is a separate row, made by CopySecurityPatternRow.
const ChoiceControl kEffect{IDC_CS_EFFECT,   IDC_CS_EFFECT_LABEL, "CSE_CP_Effect",
                            "CSE_CP_Effect", DOC_FIELD(nPattern), IDC_CS_EFFECT_STOP};

}  // namespace

// The frame's own restoring on Cancel is switched off, and RestoreOpeningRecord does it instead.
// Anyone who changes one of the two settings has to look at the other, or Cancel would restore
// twice or not at all.
const DialogDescriptor& CopySecurityPopup() {
    static const DialogDescriptor popup{
        .id = IDD_COPY_SECURITY,
        .texts = kTexts,
        .helpTopic = 4701,
        .rows =
            {
                // An operation that the list lacks is kept, and lets the popup close.
                KeptWithoutSelection(CopyProtectOpRow(IDC_CS_OPERATION)
                                         .Label(IDC_CS_OPERATION_LABEL, "CopyProtect_op")
                                         .StopIcon(IDC_CS_OPERATION_STOP)
                                         .CheckedAs(IDC_CS_OPERATION)
                                         .OnChanged(RefreshShownPage)
                                         .Help(4702)),
                // Shown deciphered, from a copy; what is typed goes straight into the cipher, and a password whose
                // cipher the field cannot hold keeps the popup open.
                Password(IDC_CS_PASSWORD, "CSE_Password", DOC_FIELD(CopyPassword))
                    .Label(IDC_CS_PASSWORD_LABEL)
                    .With(IDC_CS_PASSWORD_NOTE, "CSE_PasswordRange")
                    .StopIcon(IDC_CS_PASSWORD_STOP)
                    .ShownIf(OffersPassword)
                    .EnabledIf([](Dialog& popup) { return Operation(popup) == kCopySecurityPasswordCopy; })
                    .Validate([](Dialog& popup) {
                        // Looks at the text in the window, with only an upper length set. This
                        // limit is separate from the one that OpenPopup puts on typing.
                        return CheckEditByRule(popup.Window(), IDC_CS_PASSWORD, {.maxLength = kMaxCheckedLength});
                    })
                    .Help(4705),
                PageTabs(IDC_CS_TABS,
                         [](Dialog& popup) {
                             // Has to come before the pages are returned: the items page fills its
                             // stamp list when it is made, and needs the names by then.
                             ReadStampNamesAndKeepRecord(popup);
                             return std::vector{ChildPage{IDD_COPY_SECURITY_ITEMS, ItemsPageProc},
                                                ChildPage{IDD_COPY_SECURITY_DETAIL, DetailPageProc}};
                         })
                    .Help(kNoHelp),
            },
        .cancelRestores = false,
        .onOpen = OpenPopup,
        .onCancel = RestoreOpeningRecord,
    };
    return popup;
}

// On opening, the usual first check is off; the fit runs first and the check follows it. The rule
// about the print items is given twice because the page can be left in two ways: by choosing the
// other tab, or by OK while it is still in front.
const DialogDescriptor& CopySecurityItemsPage() {
    static const DialogDescriptor page{
        .kind = DialogKind::ChildPage,
        .id = IDD_COPY_SECURITY_ITEMS,
        .texts = kTexts,
        .rows = PrintItemRows(kPrintItems, CopySecurityStampRow(IDC_CS_STAMP_LIST)) +
                Rows{RefreshNamesRow({IDC_CS_REFRESH_NAMES, "CSE_RefreshOption", 4851})},
        // The first stamp is what the opening check sees of a record that printed nothing.
        .opening = {.check = false, .hint = false, .fits = {PrintTheFirstListedStamp}, .checkAfterFits = true},
        .pageAnswers = {.mayLeave = KeepsAPrintItem(ChecksOf(kPrintItems)), .onTabChanged = CheckShownPage},
        .onOpen = [](Dialog& page) { NameTab(page, "CSE_Type"); },
        .onAccept = KeepsAPrintItem(ChecksOf(kPrintItems)),
    };
    return page;
}

// With the repeated stamp as operation, the pattern and the effect are disabled, while size, angle
// and placement stay usable. The empty conditions mean that the operation does not affect the
// colour and the placement; the colour list still depends on the printer, as ColourRow adds that
// test itself. The page is second in the popup's list, so its tab is added after that of the items
// page.
const DialogDescriptor& CopySecurityDetailPage() {
    static const DialogDescriptor page{
        .kind = DialogKind::ChildPage,
        .id = IDD_COPY_SECURITY_DETAIL,
        .texts = kTexts,
        .rows =
            {
                TextSizeRow(kTextSize, 4831),
                TextAngleRow(kTextAngle, 4841),
                ColourRow(kColour, PaintMarkAndChip, {}, 4931),
                PopupButton(IDC_CS_COLOR_EDIT, "CSE_CP_ColorSetting", OpenCopySecurityColorDlg).Help(4943),
                PlacementRow(kPlacement, {}, 4911),
                KeptWithoutSelection(CopySecurityPatternRow(IDC_CS_PATTERN)
                                         .Label(IDC_CS_PATTERN_LABEL)
                                         .StopIcon(IDC_CS_PATTERN_STOP)
                                         .EnabledIf(HasBackground)
                                         .Help(4921)),
                EffectRow(kEffect, HasBackground, 4901),
            },
        .opening = {.hint = false},
        .pageAnswers = {.onTabChanged = CheckShownPage},
        .onOpen = [](Dialog& page) { NameTab(page, "CSE_Detail"); },
    };
    return page;
}

INT_PTR CALLBACK CopySecurityDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CopySecurityPopup, window, message, wParam, lParam);
}

// The result of the popup goes back to the caller unchanged.
INT_PTR OpenCopySecurityDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_COPY_SECURITY, CopySecurityDlgProc, context);
}

}  // namespace orbelis::ui
