// The driver's own header and footer popups, of the builds that have them in place of the device's settings: the
// running number, and in the first type also a date stamp and a page stamp.
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/popups/header_footer.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/header_footer.h"
#include "resources/dialogs/numbering.h"

namespace orbelis::ui {
namespace {

// Shared by all three number fields: the numbering's start, the page stamp's start page and its
// first number.
constexpr ValueRange kStampNumberRange{1, 9999};

// Number takes its range as a function, not as a value, so the constant is wrapped in one.
ValueRange StampNumberRange() {
    return kStampNumberRange;
}

// A change of a list asks the rules nothing.
Combo StampList(int comboId, int labelId, TableName feature, Setting setting, Condition enabled, int topic) {
    // Used for the date and page stamp lists. The numbering's lists are written out in
    // NumberingRows, where two of them also need a ShownIf condition.
    return Combo(comboId, feature.Name(), setting, ModelOptions(feature))
        .Label(labelId)
        .IconItems()
        .Commits(Commit::Unchecked)
        .EnabledIf(std::move(enabled))
        .Help(topic);
}

// The range beside a number is the data file's text where it has one, and the range itself otherwise.
Number StampNumber(int editId, int spinnerId, int labelId, int rangeId, std::string_view feature,
                   std::string_view rangeKey, Setting setting, Condition enabled, int topic) {
    // Unlike the lists, a number is checked, and only on leaving the field, so the 1 typed on the
    // way to 120 is not judged by itself.
    return Number(editId, feature, setting, StampNumberRange)
        .Label(labelId)
        .Spinner(spinnerId)
        .RangeLabel(rangeId, rangeKey)
        .Commits(Commit::CheckedOnLeave)
        .EnabledIf(std::move(enabled))
        .Help(topic);
}

// Both the row's ShownIf and FoldMissingLists ask this function, so a list is hidden and its gap
// closed on the same condition.
bool OffersType(Dialog& dialog) {
    return dialog.Capabilities().bNumberDlg_Type;
}

// Serves the numbering's colour in the same two places. The function of this name behind the
// device popup is a separate one, as both are local to their files.
bool OffersColour(Dialog& dialog) {
    return dialog.Capabilities().bNumberDlg_Color;
}

// Both popups get the same rows with the same fields; firstType only selects the help topics.
Rows NumberingRows(bool firstType) {
    // One condition serves the three lists, which are usable only while numbering is on. The check
    // box itself carries no condition, or it could not be switched on again.
    const Condition numbering = IsOn(DOC_FIELD(bNumbering));
    return {
        Caption(IDC_HF_NUMBERING_GROUP, "HF_NumberingGroup").Help(firstType ? 5410 : 5520),
        Check(IDC_HF_NUMBERING, "HF_Numbering", DOC_FIELD(bNumbering)).Help(firstType ? 5410 : 5520),
        Combo(IDC_NUMBERING_TYPE, "HF_Type", DOC_FIELD(nNumberingType), ModelOptions("HF_Type"))
            .Label(IDC_NUMBERING_TYPE_LABEL)
            .IconItems()
            .Commits(Commit::Unchecked)
            .ShownIf(OffersType)
            .EnabledIf(numbering)
            .Help(5440),
        Combo(IDC_NUMBERING_COLOR, "HF_Color", DOC_FIELD(nNumberingColor), ModelOptions("HF_Color"))
            .Label(IDC_NUMBERING_COLOR_LABEL)
            .IconItems()
            .Commits(Commit::Unchecked)
            .ShownIf(OffersColour)
            .EnabledIf(numbering)
            .Help(5450),
        Combo(IDC_NUMBERING_PAGES, "HF_PagetoPrint", DOC_FIELD(nNumberingMode), ModelOptions("HF_PagetoPrint"))
            .Label(IDC_NUMBERING_PAGES_LABEL)
            .IconItems()
            .Commits(Commit::Unchecked)
            .EnabledIf(numbering)
            .Help(firstType ? 5420 : 5530),
        Unshown(DOC_FIELD(nNumberingDensity)),
    };
}

// Kept apart from NumberingRows so that the first popup can place the stamp lists between the
// numbering's lists and this number.
Number NumberingStart(bool firstType) {
    return StampNumber(IDC_NUMBERING_START, IDC_NUMBERING_START_SPINNER, IDC_NUMBERING_START_LABEL,
                       IDC_NUMBERING_START_RANGE, "HF_StartNumber", "HF_PageStartNumRange",
                       DOC_FIELD(nNumberingStartNum), IsOn(DOC_FIELD(bNumbering)), firstType ? 5430 : 5540);
}

// The date list and the page list each follow their own check box, so one stamp can be set up
// while the other is off.
Rows StampChoices() {
    const Condition date = IsOn(DOC_FIELD(bDateStamp));
    const Condition page = IsOn(DOC_FIELD(bPageStamp));
    return {
        Caption(IDC_HF_DATE_GROUP, "HF_DateGroup").Help(5460),
        Check(IDC_HF_DATE, "HF_DateTime", DOC_FIELD(bDateStamp)).Help(5460),
        StampList(IDC_HF_DATE_PAGES, IDC_HF_DATE_PAGES_LABEL, "HF_DatePagetoPrint", DOC_FIELD(nDateStampMode), date,
                  5470),
        Caption(IDC_HF_PAGE_GROUP, "HF_PageGroup").Help(5480),
        Check(IDC_HF_PAGE, "HF_PageNumber", DOC_FIELD(bPageStamp)).Help(5480),
        StampList(IDC_HF_PAGE_PAGES, IDC_HF_PAGE_PAGES_LABEL, "HF_PrintPage", DOC_FIELD(nPageStampMode), page, 5490),
    };
}

// Both numbers belong to the page stamp and follow its switch; the date stamp has none.
Rows StampNumbers() {
    const Condition page = IsOn(DOC_FIELD(bPageStamp));
    return {
        StampNumber(IDC_HF_START_PAGE, IDC_HF_START_PAGE_SPINNER, IDC_HF_START_PAGE_LABEL, IDC_HF_START_PAGE_RANGE,
                    "HF_StartPage", "HF_StartPageRange", DOC_FIELD(nPageStampStartPage), page, 5500),
        StampNumber(IDC_HF_FIRST_NUMBER, IDC_HF_FIRST_NUMBER_SPINNER, IDC_HF_FIRST_NUMBER_LABEL,
                    IDC_HF_FIRST_NUMBER_RANGE, "HF_PageStartNumber", "HF_PageStartNumRange",
                    DOC_FIELD(nPageStampStartNum), page, 5510),
    };
}

// Every list is read at OK, whether the model shows it and its switch is on or not.
bool HiddenListsHold(Dialog& dialog) {
    // Both popups share these ids, although the second builds no rows for the two stamp lists.
    // Number fields are not lists and stay out.
    return HiddenChoicesHold(
        dialog, {IDC_NUMBERING_TYPE, IDC_NUMBERING_COLOR, IDC_NUMBERING_PAGES, IDC_HF_DATE_PAGES, IDC_HF_PAGE_PAGES});
}

// The numbering's type and colour, when the model lacks them, leave no gap between the rows that it has.
void FoldMissingLists(Dialog& dialog) {
    // Collects the combos that the model lacks: without a type but with a colour, it holds
    // IDC_NUMBERING_TYPE alone. It stays empty when both are offered.
    std::vector<int> missing;
    if (!OffersType(dialog)) missing.push_back(IDC_NUMBERING_TYPE);
    if (!OffersColour(dialog)) missing.push_back(IDC_NUMBERING_COLOR);
    FoldRowsWithStopIcons(dialog.Window(), missing);
}

INT_PTR CALLBACK HeaderFooterType1DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(HeaderFooterPopupType1, window, message, wParam, lParam);
}

INT_PTR CALLBACK HeaderFooterType2DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(HeaderFooterPopupType2, window, message, wParam, lParam);
}

}  // namespace

// The four groups of rows are joined in the order in which OK is to read them, so a new list
// belongs in one of the first two and a new number in one of the last two.
const DialogDescriptor& HeaderFooterPopupType1() {
    static const DialogDescriptor popup{
        .id = IDD_HEADER_FOOTER_T1,
        .texts = "Dlg_HeaderFooter",
        .helpTopic = 5400,
        // OK reads the lists before the numbers.
        .rows = NumberingRows(true) + StampChoices() + Rows{NumberingStart(true)} + StampNumbers(),
        .checkAfterDefaults = false,
        .onOpen = FoldMissingLists,
        .onDefaults = CheckTakenDefaults,
        .onAccept = HiddenListsHold,
    };
    return popup;
}

// The numbering alone, without stamps. Its single number still comes after the lists, and opening,
// defaults and OK use the same handlers as the first type.
const DialogDescriptor& HeaderFooterPopupType2() {
    static const DialogDescriptor popup{
        .id = IDD_HEADER_FOOTER_T2,
        .texts = "Dlg_HeaderFooter",
        .helpTopic = 5401,
        .rows = NumberingRows(false) + Rows{NumberingStart(false)},
        .checkAfterDefaults = false,
        .onOpen = FoldMissingLists,
        .onDefaults = CheckTakenDefaults,
        .onAccept = HiddenListsHold,
    };
    return popup;
}

// The template and the dialog procedure have to be chosen as a pair: the descriptor behind each
// procedure names the same template id that RunPopup gets here.
INT_PTR OpenDriverHeaderFooterDlg(HWND parent, const PageContext* context, bool firstType) {
    return firstType ? RunPopup(parent, IDD_HEADER_FOOTER_T1, HeaderFooterType1DlgProc, context)
                     : RunPopup(parent, IDD_HEADER_FOOTER_T2, HeaderFooterType2DlgProc, context);
}

}  // namespace orbelis::ui
