/*
 * Describes the popup for the date and page number stamps in two layouts, and a smaller popup for
 * the page number's format, chapter and first number. The popups edit the same DateTimePageNo
 * record, so what the smaller one stores shows in the sample of the fuller layout. Both layouts
 * share the rows of DateRows and PageRows; the fuller one adds colours, positions, samples and
 * format buttons. The model's nDateTimePage_DlgType picks the layout, and the template and the
 * descriptor must be picked by the same test.
 */
#include "dproc/mfp/uni/popups/date_time_page.h"

#include "base/text.h"
#include "common/devmode/mono_driver.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/item_painting.h"
#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/sample_texts.h"
#include "dproc/mfp/uni/frame/units.h"
#include "dproc/mfp/uni/frame/value_ranges.h"
#include "dproc/mfp/uni/popups/date_time_format.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/date_time_page.h"
#include "resources/list_bitmap_ids.h"

namespace orbelis::ui {
namespace {

constexpr int kColourItemHeight = 20;
// The page number's format is chosen in its own popup: the first number is shown as a sample there.
constexpr int kNumberThroughPopup = 2;

// The shared rows are built without knowing their popup, so their conditions tell the layout by
// the descriptor's id.
bool IsFullLayout(Dialog& dialog) {
    return dialog.Descriptor().id == IDD_DATE_TIME_PAGE_T1;
}

// In the fuller layout a model may have the first number chosen with the format, in the page-number popup.
bool NumbersThroughPopup(Dialog& dialog) {
    // The plain layout keeps its own field for the first number whatever the model says, as it has
    // no button to the other popup.
    return IsFullLayout(dialog) && dialog.Capabilities().nPageNumberType == kNumberThroughPopup;
}

// A mono variant never offers colours. Of the others, just the variant with this key asks the
// model; the rest offer them without asking.
bool OffersColours(Dialog& dialog) {
    if (IsMonoVariant()) return false;
    return !IsUiVariantKey("_PRP_QUALTY_MFP_C") || dialog.Capabilities().nDateTimePageColor != 0;
}

// These two read the record each time they are asked, so they serve as row conditions and can also
// be called inside larger ones.
const Condition kDateOn = IsOn(DOC_FIELD(DateTimePageNo.bDateTime));
const Condition kPageOn = IsOn(DOC_FIELD(DateTimePageNo.bPageNo));

// Greys the colour lists, whereas OffersColours decides whether they are there at all.
bool IsColourPrinter(Dialog& dialog) {
    return !IsMonoDriver(dialog.Printer());
}

// A colour that has no chip of its own shows black, the first of them.
void PaintColour(Dialog&, const DRAWITEMSTRUCT& item, const OptionRecord& option) {
    // A marked option carries its own system icon, which takes the place of the colour chip.
    if (option.bMarked) return DrawSystemIconText(item, option.wIconId, option.szText);
    const BitmapPair chip = StampColourChip(option.nValue);
    DrawIconBitmapText(item, kNoIcon, {chip == BitmapPair{} ? bitmaps::kBlackChip : chip}, option.szText,
                       kIconItemHeight);
}

ItemPicture PositionPicture(Dialog&, const OptionRecord& position) {
    // Each position takes up two pictures in the strip: position 1 starts at 0, position 2 at 2,
    // position 3 at 4. A value of 0 would give -2 and is held at 0.
    return {bitmaps::kStampPositionStrip, std::max(position.nValue * 2 - 2, 0)};
}

// The typed number, when the whole text is one.
std::optional<int64_t> TypedNumber(HWND dialog, int editId) {
    // Reads the edit itself and not the record, so that text which is no valid number can be
    // noticed too.
    const std::wstring text = DlgItemText(dialog, editId);
    // A sign, a space or an empty field makes it no number. Ten digits at most keep stoll from
    // overflowing, but 9999999999 is already past 32 bits, hence the 64-bit result.
    if (text.empty() || text.find_first_not_of(L"0123456789") != std::wstring::npos || text.size() > 10) {
        return std::nullopt;
    }
    return std::stoll(text);
}

// Switched off, the page number drops a start that it could not print, for the default one.
void DropUnprintableStarts(Dialog& dialog) {
    DateAndPageStamps& stamps = dialog.Settings().DateTimePageNo;
    // With the stamp on, the starts are left as they are, and the range check of their own rows
    // deals with them.
    if (stamps.bPageNo) return;
    const DateAndPageStamps& defaults = dialog.Defaults().settings.DateTimePageNo;
    // Text that is no number counts as outside, just like a number beyond the bounds: with a range
    // from 1, both an empty field and 0 bring the default back.
    const auto outside = [&](int editId, ValueRange range) {
        const auto typed = TypedNumber(dialog.Window(), editId);
        return !typed || *typed < range.min || *typed > range.max;
    };
    if (outside(IDC_START_PAGE, GetPageNumStartPageRange())) stamps.nPN_StartPage = defaults.nPN_StartPage;
    // The first number is judged only while its field can be seen. Where it is chosen through the
    // other popup the field is hidden, and its text must not overwrite the number stored there.
    // The start page has no such case, as its row is never hidden.
    if (dialog.Control(IDC_FIRST_NUMBER) && IsWindowVisible(dialog.Control(IDC_FIRST_NUMBER)) &&
        outside(IDC_FIRST_NUMBER, GetPageNumStartNumRange())) {
        stamps.nPN_StartNum = defaults.nPN_StartNum;
    }
}

void ShowDefaultStarts(Dialog& dialog) {
    // The edits may still hold the text that DropUnprintableStarts turned down. Showing both rows
    // again puts the record's values into them; with the stamp on, the user's typing is left
    // alone.
    if (dialog.Settings().DateTimePageNo.bPageNo) return;
    dialog.Show(IDC_START_PAGE);
    dialog.Show(IDC_FIRST_NUMBER);
}

// Fixes the target, since a popup button passes just the parent and the context.
INT_PTR OpenDateStampFormat(HWND parent, const PageContext* context) {
    return OpenDateTimeFormatDlg(parent, context, DateTimeTarget::DateStamp);
}

// Reads DPE_DateTime, the record that the date stamp's format popup edits, so the sample follows
// that popup's result.
std::wstring DateSample(Dialog& dialog) {
    return FormatDateTimeSample(dialog.Model(), dialog.Settings().DPE_DateTime).value_or(L"");
}

// The date rows that both layouts have; the fuller one adds the rest after them.
Rows DateRows() {
    return {
        Check(IDC_DATE_STAMP, "DPE_DateTime", DOC_FIELD(DateTimePageNo.bDateTime))
            .StopIcon(IDC_DATE_STAMP_STOP)
            .CheckedAs(2113)
            .Help(4410),
        Caption(IDC_DATE_GROUP, "DPE_DateTimeGroup").Help(kNoHelp),
        Combo(IDC_DATE_PAGES, "DPE_DateTimePagetoPrint", DOC_FIELD(DateTimePageNo.nDT_PagetoPrint),
              ModelOptions("DPE_DateTimePagetoPrint"))
            .Label(IDC_DATE_PAGES_LABEL)
            .Commits(Commit::AtEnd)
            .EnabledIf(kDateOn)
            .Help(4440),
    };
}

// Both layouts store the cover choice in the same field but offer different options for it, so the
// caller names the table. The first number's row is part of both and hides itself where the number
// is chosen through the other popup.
Rows PageRows(TableName covers) {
    return {
        Check(IDC_PAGE_STAMP, "DPE_PageNumber", DOC_FIELD(DateTimePageNo.bPageNo))
            .StopIcon(IDC_PAGE_STAMP_STOP)
            .CheckedAs(2114)
            .OnStored(DropUnprintableStarts)
            .OnChanged(ShowDefaultStarts)
            .Help(4500),
        Caption(IDC_PAGE_GROUP, "DPE_PageNumberGroup").Help(kNoHelp),
        Number(IDC_START_PAGE, "DPE_PageNumStartPage", DOC_FIELD(DateTimePageNo.nPN_StartPage),
               GetPageNumStartPageRange)
            .Label(IDC_START_PAGE_LABEL)
            .Spinner(IDC_START_PAGE_SPINNER)
            .RangeLabel(IDC_START_PAGE_RANGE, "DPE_PageNumStartPageRange")
            .RangeMessage(kMessageStartPageRange)
            .EnabledIf(kPageOn)
            .Help(4510),
        Number(IDC_FIRST_NUMBER, "DPE_PageNumStartNum", DOC_FIELD(DateTimePageNo.nPN_StartNum), GetPageNumStartNumRange)
            .Label(IDC_FIRST_NUMBER_LABEL)
            .Spinner(IDC_FIRST_NUMBER_SPINNER)
            .RangeLabel(IDC_FIRST_NUMBER_RANGE, "DPE_PageNumStartNumRange")
            .RangeMessage(kMessageFirstNumberRange)
            .ShownIf(std::not_fn(NumbersThroughPopup))
            .DefaultsIf(std::not_fn(NumbersThroughPopup))
            .EnabledIf(kPageOn)
            .Help(4520),
        Combo(IDC_PAGE_COVERS, "DPE_PageNumPrintCover", DOC_FIELD(DateTimePageNo.nPN_PrintCover), ModelOptions(covers))
            .StopIcon(IDC_COVER_STOP)
            .Commits(Commit::AtEnd)
            .EnabledIf([](Dialog& dialog) {
                // In the fuller layout the list also waits for the tick at the covers. The plain
                // layout has no such tick, so there the page stamp alone enables the list; asking
                // for the tick would leave it grey with no way to change that.
                return dialog.Settings().DateTimePageNo.bPageNo &&
                       (!IsFullLayout(dialog) || dialog.Settings().DateTimePageNo.bPN_PrintCoverCK);
            })
            .Help(4530),
    };
}

// Without permission the stamps' settings are locked; the buttons of the formats still open their popups, which lock
// their own.
std::vector<int> LockedStamps() {
    // One list serves both layouts, so it also names controls whose rows only the fuller one has,
    // such as the colours and positions. A control added to a layout has to be entered here too,
    // or it stays open to users without permission.
    return {IDC_DATE_GROUP,           IDC_DATE_STAMP,         IDC_DATE_SAMPLE_LABEL,
            IDC_DATE_SAMPLE,          IDC_DATE_PAGES_LABEL,   IDC_DATE_PAGES,
            IDC_DATE_COLOR_LABEL,     IDC_DATE_COLOR,         IDC_DATE_POSITION_LABEL,
            IDC_DATE_POSITION,        IDC_PAGE_GROUP,         IDC_PAGE_STAMP,
            IDC_START_PAGE_LABEL,     IDC_START_PAGE,         IDC_START_PAGE_SPINNER,
            IDC_START_PAGE_RANGE,     IDC_FIRST_NUMBER_LABEL, IDC_FIRST_NUMBER,
            IDC_FIRST_NUMBER_SPINNER, IDC_FIRST_NUMBER_RANGE, IDC_COVER_NUMBERED,
            IDC_PAGE_COVERS,          IDC_PAGE_COLOR_LABEL,   IDC_PAGE_COLOR,
            IDC_PAGE_POSITION_LABEL,  IDC_PAGE_POSITION,      IDC_DEFAULTS};
}

}  // namespace

// The fuller layout. Its colour lists answer to two conditions: OffersColours hides them, while a
// stamp that is off or a mono printer just greys them. The first number appears either as a field
// from PageRows or as a sample with a button; opposite conditions on NumbersThroughPopup keep the
// two from showing together.
const DialogDescriptor& DateTimePagePopupType1() {
    static const DialogDescriptor popup{
        .id = IDD_DATE_TIME_PAGE_T1,
        .texts = "Dlg_DateTimePageEdit",
        .helpTopic = 4400,
        .rows = DateRows() +
                Rows{
                    Combo(IDC_DATE_COLOR, "DPE_DateTimeColor", DOC_FIELD(DateTimePageNo.nDT_Color),
                          ModelOptions("DPE_DateTimeColor"))
                        .Label(IDC_DATE_COLOR_LABEL)
                        .PaintedItems(kColourItemHeight, PaintColour)
                        .ShownIf(OffersColours)
                        .EnabledIf([](Dialog& dialog) { return kDateOn(dialog) && IsColourPrinter(dialog); })
                        .Help(4450),
                    Combo(IDC_DATE_POSITION, "DPE_DateTimePosition", DOC_FIELD(DateTimePageNo.nDT_Position),
                          ModelOptions("DPEDateTimePositionOptions"))
                        .Label(IDC_DATE_POSITION_LABEL)
                        .PictureItems(PositionPicture)
                        .Commits(Commit::AtEnd)
                        .EnabledIf(kDateOn)
                        .Help(4460),
                    Readout(IDC_DATE_SAMPLE, DateSample)
                        .Label(IDC_DATE_SAMPLE_LABEL, "DPE_DateTimeFormat")
                        .EnabledIf(kDateOn)
                        .Help(4420),
                    PopupButton(IDC_DATE_FORMAT, "DPE_DateTimeEdit", OpenDateStampFormat).EnabledIf(kDateOn).Help(4430),
                } +
                PageRows("DPEPageNumCoverOptions") +
                Rows{
                    Readout(IDC_PAGE_SAMPLE, [](Dialog& dialog) { return FormatPageNumberText(dialog.Settings()); })
                        .Label(IDC_PAGE_SAMPLE_LABEL, "DPE_PageNumStartNum2")
                        .ShownIf(NumbersThroughPopup)
                        .EnabledIf(kPageOn)
                        .Help(4521),
                    PopupButton(IDC_PAGE_FORMAT, "DPE_PageNumStartNum2Edit", OpenPageNumStartNumDlg)
                        .ShownIf(NumbersThroughPopup)
                        .EnabledIf(kPageOn)
                        .Help(4522),
                    // Ticked, the list says which covers are numbered; the tick itself asks the rules nothing.
                    Check(IDC_COVER_NUMBERED, "DPE_PageNumPrintCoverCK", DOC_FIELD(DateTimePageNo.bPN_PrintCoverCK))
                        .Commits(Commit::Unchecked)
                        .EnabledIf(kPageOn)
                        .Help(4530),
                    Combo(IDC_PAGE_COLOR, "DPE_PageNumColor", DOC_FIELD(DateTimePageNo.nPN_PrintNumColor),
                          ModelOptions("DPE_PageNumColor"))
                        .Label(IDC_PAGE_COLOR_LABEL)
                        .PaintedItems(kColourItemHeight, PaintColour)
                        .ShownIf(OffersColours)
                        .EnabledIf([](Dialog& dialog) { return kPageOn(dialog) && IsColourPrinter(dialog); })
                        .Help(4540),
                    Combo(IDC_PAGE_POSITION, "DPE_PageNumPosition", DOC_FIELD(DateTimePageNo.nPN_PrintNumPos),
                          ModelOptions("DPEPageNumPositionOptions"))
                        .Label(IDC_PAGE_POSITION_LABEL)
                        .PictureItems(PositionPicture)
                        .Commits(Commit::AtEnd)
                        .EnabledIf(kPageOn)
                        .Help(4550),
                },
        .checkAfterDefaults = false,
        .locked = LockedStamps(),
    };
    return popup;
}

// The plain layout: the shared rows and one caption. Its cover list takes its choices from the
// skip options, and without a format button the date's format cannot be changed from here.
const DialogDescriptor& DateTimePagePopup() {
    static const DialogDescriptor popup{
        .id = IDD_DATE_TIME_PAGE,
        .texts = "Dlg_DateTimePageEdit",
        .helpTopic = 4400,
        .rows = DateRows() + PageRows("DPEPageNumSkipOptions") +
                Rows{Caption(IDC_PAGE_SKIP_LABEL, "DPE_PageNumSkipPages").EnabledIf(kPageOn).Help(4530)},
        .checkAfterDefaults = false,
        .locked = LockedStamps(),
    };
    return popup;
}

namespace {

// The chapter's own message: MessageStr 447 is the password's.
void ShowChapterRangeMessage(Dialog& dialog, const NumberScale& scale) {
    // Joins the general out-of-range message and, after a blank line, the chapter's own text with
    // the two bounds filled in.
    const std::wstring text =
        GetMessageStr(kMessageOutOfRange) + L"\n\n" +
        FormatOrKeep(dialog.Text("DPE_ChapterNumRangeMessage"), {scale.range.min, scale.range.max});
    MessageBoxW(dialog.Window(), text.c_str(), GetMessageStr(kMessageInputErrorCaption).c_str(), MB_ICONWARNING);
}

// Asks by dialog and control id, so the answer does not depend on which dialog is passed, only on
// its model. The chapter pages use it twice, for their text and for their enabling, which keeps
// the two in step.
bool ChapterIsRestricted(Dialog& dialog) {
    return GetConstraintChecker(dialog.Model()).IsRestricted(IDD_PAGE_NUMBER_START, IDC_CHAPTER);
}

// The first number's label and range are those of the stamp popup, where the data file gives them there.
const std::wstring& FirstNumberText(std::string_view key) {
    // The result refers to the model's own texts and is no copy. When the stamp popup's text is
    // empty this popup's own is returned, and that may be empty as well, so both callers test for
    // it.
    auto& texts = CurrentModel().texts.dialogs;
    const std::wstring& stamp = texts["Dlg_DateTimePageEdit"][key];
    return stamp.empty() ? texts["Dlg_PageNumStartNum"][key] : stamp;
}

void TakeStampPopupTexts(Dialog& dialog) {
    // With no text in either place the label keeps what it already shows.
    if (const std::wstring& text = FirstNumberText("DPE_PageNumStartNum"); !text.empty()) {
        SetDlgItemTextW(dialog.Window(), IDC_FIRST_NUMBER_LABEL, text.c_str());
    }
}

std::wstring FirstNumberRange(const NumberScale& scale) {
    // A text from the data file gets the lower and upper bound filled in, in that order. Without
    // one, the range is written in the general form for its unit.
    const std::wstring& format = FirstNumberText("DPE_PageNumStartNumRange");
    return format.empty() ? FormatRange(scale.range, scale.unit)
                          : FormatOrKeep(format, {scale.range.min, scale.range.max});
}

}  // namespace

// Edits the same first number as the stamp popup's field, within the same range and with the same
// message. The sample comes from FormatPageNumberText, as in the fuller layout, so both popups
// show the number alike.
const DialogDescriptor& PageNumberStartPopup() {
    static const DialogDescriptor popup{
        .id = IDD_PAGE_NUMBER_START,
        .texts = "Dlg_PageNumStartNum",
        .helpTopic = 4560,
        .rows =
            {
                Combo(IDC_PAGE_NUMBER_FORMAT, "DPE_PN_PageNumFormat", DOC_FIELD(DateTimePageNo.bPN_PageNumFormat),
                      ModelOptions("DPE_PN_PageNumFormat"))
                    .Label(IDC_PAGE_NUMBER_FORMAT_LABEL)
                    .IconItems()
                    .StopIcon(IDC_PAGE_NUMBER_FORMAT_STOP)
                    .Help(4562),
                Number(IDC_CHAPTER, "DPE_PN_ChapterNum", DOC_FIELD(DateTimePageNo.nPN_ChapterNum),
                       GetPageNumChapterRange)
                    .Label(IDC_CHAPTER_LABEL)
                    .Spinner(IDC_CHAPTER_SPINNER)
                    .RangeLabel(IDC_CHAPTER_RANGE, "DPE_PN_ChapterNumRange")
                    .StopIcon(IDC_CHAPTER_STOP)
                    .OnOutOfRange(ShowChapterRangeMessage)
                    .Help(4564),
                Number(IDC_FIRST_NUMBER, "DPE_PageNumStartNum", DOC_FIELD(DateTimePageNo.nPN_StartNum),
                       GetPageNumStartNumRange)
                    .Label(IDC_FIRST_NUMBER_LABEL)
                    .Spinner(IDC_FIRST_NUMBER_SPINNER)
                    .RangeLabel(IDC_FIRST_NUMBER_RANGE, FirstNumberRange)
                    .RangeMessage(kMessageFirstNumberRange)
                    .Help(4566),
                Readout(IDC_PAGE_NUMBER_SAMPLE, [](Dialog& dialog) { return FormatPageNumberText(dialog.Settings()); })
                    .Label(IDC_PAGE_NUMBER_SAMPLE_LABEL, "DPE_PN_Preview")
                    .Help(4568),
                // The chapters' pages are set on the Layout tab; a rule that restricts the chapter leaves them out.
                Readout(IDC_CHAPTER_PAGES,
                        [](Dialog& dialog) {
                            // A restricted chapter leaves the readout empty as well as grey, so
                            // pages from the Layout tab do not seem to apply.
                            return ChapterIsRestricted(dialog) ? std::wstring{}
                                                               : std::wstring(TextOf(dialog.Settings().szChapterPage));
                        })
                    .Label(IDC_CHAPTER_PAGES_LABEL, "DPE_PN_ChapterPreview")
                    .EnabledIf(std::not_fn(ChapterIsRestricted))
                    .Help(4569),
            },
        .opening = {.hint = false},
        .checkAfterDefaults = false,
        .onOpen = TakeStampPopupTexts,
    };
    return popup;
}

namespace {

INT_PTR CALLBACK DateTimePageEditDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Chosen again for each message, so the model's layout type must not change while the popup is
    // open. Any type but 1 means the plain layout.
    const auto descriptor =
        CurrentModel().pCapabilities->nDateTimePage_DlgType == 1 ? DateTimePagePopupType1 : DateTimePagePopup;
    return RunDialogMessage(descriptor, window, message, wParam, lParam);
}

// This popup has a single layout, so its descriptor needs no choice by model.
INT_PTR CALLBACK PageNumStartNumDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(PageNumberStartPopup, window, message, wParam, lParam);
}

}  // namespace

INT_PTR OpenDateTimePageDlg(HWND parent, const PageContext* context) {
    // Must agree with the test in DateTimePageEditDlgProc: a template of one layout with the
    // descriptor of the other would leave rows without their controls. The type comes from the
    // current model, as no dialog exists yet to ask.
    const int templateId =
        CurrentModel().pCapabilities->nDateTimePage_DlgType == 1 ? IDD_DATE_TIME_PAGE_T1 : IDD_DATE_TIME_PAGE;
    return RunPopup(parent, templateId, DateTimePageEditDlgProc, context);
}

// Has the form that a popup button calls, so the fuller layout's page format row uses it directly.
INT_PTR OpenPageNumStartNumDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_PAGE_NUMBER_START, PageNumStartNumDlgProc, context);
}

}  // namespace orbelis::ui
