// The Watermarks/Forms tab of a favourite's summary: the watermark, copy protection, the overlay, numbering, the
// stamps of the device, header and footer, and the favourite's lists of watermarks and forms.
#include <algorithm>

#include "base/encoding.h"
#include "base/format.h"
#include "base/text.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "common/stores/form_list_store.h"
#include "common/stores/watermark_store.h"
#include "dproc/mfp/uni/frame/sample_texts.h"
#include "dproc/mfp/uni/popups/easy_set_summary.h"

namespace orbelis::ui {
namespace {

// Counts of wide characters that stamp and pattern texts, file names, form names and date texts
// are cut to. The asterisk in DeviceSlotText is put on after the cut, so a text of 47 can show as
// 48.
constexpr size_t kMaxStampTextLength = 47;
constexpr size_t kMaxFileNameLength = 259;
constexpr size_t kMaxFormNameLength = 63;
constexpr size_t kMaxDateTimeLength = 63;
// The nFixedStamp value at which StampText takes the text from szCPText instead of an option list;
// it has this meaning only where the driver does the copy protection.
constexpr int kFixedStampCustomText = 100;
// The nOverlay_Switch_op value that brings up the device's overlay rows; any other value brings up
// the form rows.
constexpr int kPrinterFormsSwitch = 3;
constexpr int kWatermarkDensityColor = 2;
// The one choice that does not narrow the colours. Every other value, zero included, counts as
// limited on a model with the MFP_C key.
constexpr int kLimitedColorFree = 1;

// An MFP colour model whose choice of colours the data file narrows.
bool IsLimitedColour(int choice) {
    // False for any variant without the MFP_C key, so callers that must also leave out monochrome
    // models test for those separately.
    return IsUiVariantKey("_PRP_QUALTY_MFP_C") && choice != kLimitedColorFree;
}

std::wstring Number(int value) {
    return Format(L"%d", value);
}

// An option's sample without the brackets around it.
std::wstring_view Unbracketed(std::wstring_view sample) {
    // Drops the first and last characters without looking at what they are: seven characters give
    // substr(1, 5). Shorter than two, the sample is returned as it is, because size() - 2 would
    // wrap round. The result is a view, so the option's text has to outlive it.
    return sample.size() < 2 ? sample : sample.substr(1, sample.size() - 2);
}

// The date and, where it is printed, the time, as their options show them; the summary has room for more than the
// popups' samples.
std::wstring DateTimeText(const DateTimeFormat& format) {
    const ModelContext& model = CurrentModel();
    const OptionRecord* date = FindOptionByValue(model.options["DateFormatOptions"], format.wDateFormat);
    const OptionRecord* time = FindOptionByValue(model.options["TimeFormatOptions"], format.wTimeFormat);
    // Both formats have to be found, even when the time is not printed; if either is missing from
    // its list, the value is empty.
    if (!date || !time) return {};
    std::wstring text(Unbracketed(date->szText));
    if (format.bTimeFormat) text.append(L" ").append(Unbracketed(time->szText));
    // The min makes this a pure cut. A plain resize to 63 would pad shorter texts with null
    // characters.
    text.resize(std::min(text.size(), kMaxDateTimeLength));
    return text;
}

// From the first option that `matches` on: a slot of the device that has told its name shows it behind an asterisk,
// and one without a name gives way to the next option.
std::wstring DeviceSlotText(OptionList options, auto matches) {
    // `matches` only picks the starting point. The loop then takes the options in list order
    // without asking it again, so the text shown can belong to an option with another value.
    auto option = std::ranges::find_if(options, matches);
    for (; option != options.end(); ++option) {
        std::wstring_view text = option->szText;
        text = text.substr(0, kMaxStampTextLength);
        // An ordinary option, or a slot that has not reported, ends the search at once with its
        // own text, even an empty one. Only a reported slot with no name lets the loop go on.
        if (!option->bDeviceSlot || !option->bReported) return std::wstring(text);
        if (!text.empty()) return L"*" + std::wstring(text);
    }
    // Reached when no option matches, or when every option from the match to the end is a reported
    // slot without a name.
    return {};
}

std::wstring StampText(const DocDMode& settings, bool copySecurity) {
    ModelContext& model = CurrentModel();
    // Comes before the option lists because custom text is in the settings themselves; with this
    // value no list is searched.
    if (model.pCapabilities->nCopyProtect == kCopyProtectByDriver && settings.nFixedStamp == kFixedStampCustomText)
        return std::wstring(TextOf(settings.szCPText).substr(0, kMaxStampTextLength));
    // Copy security has its own list, where the value alone finds the option, whether it is a
    // device slot or not.
    if (copySecurity) {
        return DeviceSlotText(model.options["CSE_String_op"],
                              [&](const OptionRecord& option) { return option.nValue == settings.nFixedStamp; });
    }
    // Here fixed texts and device slots share a list and may share values, so bDeviceSlot has to
    // agree as well. With nStampType 0 and nFixedStamp 3, a slot whose value is 3 is passed over;
    // with any other nStampType, nRecordStamp is looked up among the slots alone.
    return DeviceSlotText(model.options["CPEStringOptions"], [&](const OptionRecord& option) {
        if (settings.nStampType != 0) return option.bDeviceSlot && option.nValue == settings.nRecordStamp;
        return !option.bDeviceSlot && option.nValue == settings.nFixedStamp;
    });
}

// The search can start only at a device slot, so a pattern number that matches nothing but
// ordinary options gives an empty text.
std::wstring PatternText(OptionList patterns, int pattern) {
    return DeviceSlotText(patterns,
                          [&](const OptionRecord& option) { return option.bDeviceSlot && option.nValue == pattern; });
}

std::wstring FileNameOf(std::wstring_view path) {
    // Takes the last separator of either kind, so "forms\a/b.frm" gives "b.frm". A path without
    // one is kept whole, and a path that ends in one gives an empty name.
    const size_t slash = path.find_last_of(L"\\/");
    if (slash != std::wstring_view::npos) path.remove_prefix(slash + 1);
    return std::wstring(path.substr(0, kMaxFileNameLength));
}

// The name that a form file gives itself, whole; empty when it cannot be read.
std::wstring FormNameOf(std::wstring_view path) {
    const auto header = ReadFormFileHeader(std::wstring(path));
    // The qualification is needed: ordinary lookup of the bare name would stop at the function of
    // the same name in this scope, which takes a path and not a header.
    return header ? orbelis::FormNameOf(*header) : std::wstring();
}

std::wstring LocationText(int32_t location) {
    // The location list hangs on the model's capabilities and not on its options, unlike most
    // lists used here.
    return OptionText(CurrentModel().pCapabilities->pOvlForm_LocationList, location);
}

// The form that the settings choose, as the overlay row names it.
std::wstring ChosenFormText(const DocDMode& settings, const CarriedLists& lists) {
    // Tests the sign before the cast below, since a negative position would turn into a huge
    // unsigned one. With the overlay off nothing is named, even if a form is still chosen.
    if (!settings.bOverlay || settings.nFormListPos < 0 || !lists.forms) return {};
    const size_t position = static_cast<size_t>(settings.nFormListPos);
    // The position comes from the settings and the list is carried beside them, so the two may
    // disagree: with three forms, 0 to 2 are valid and 3 gives an empty text.
    if (position >= lists.forms->size()) return {};
    const OverlayFormRecord& form = (*lists.forms)[position];
    // The model's overlay type decides which part of the record is read: a path to a form file, or
    // the printer's own entry with its ANSI names.
    switch (CurrentModel().pCapabilities->nOverlay_DlgType) {
        case kSoftOverlay: {
            const std::wstring file = FileNameOf(TextOf(form.szPath));
            const std::wstring name = FormNameOf(TextOf(form.szPath));
            // A form that gives no name of its own shows just its file; otherwise the result looks
            // like "a.frm (Invoice)".
            return name.empty() ? file : Format(L"%s (%s)", file, name);
        }
        case kPrinterOverlay: {
            const std::wstring name = FromAnsi(TextOf(form.entry.szFname));
            const std::wstring second = FromAnsi(TextOf(form.entry.szFormName));
            const std::wstring location = LocationText(form.entry.dwSrcType);
            return second.empty() ? Format(L"%s %s", name, location) : Format(L"%s (%s) %s", name, second, location);
        }
        // Covers the combined overlay type too, for which AddOverlayRows adds no row that would
        // need this text.
        default: return {};
    }
}

void AddWatermarkRows(SummaryRows& rows, const DocDMode& settings, const CarriedLists& lists) {
    ModelContext& model = CurrentModel();
    const WatermarkRecord& watermark = settings.WmkInfo;
    // With the watermark off there is one unticked row and no details. Its value is the name at
    // the remembered list position, or empty when there is no list or the position lies past its
    // end.
    if (!settings.bWmk) {
        const auto& order = lists.watermarkOrder;
        const bool listed = order && settings.wWmkListPos < order->size();
        rows.Check("ES_Watermark", false)
            .Value(listed ? std::wstring(TextOf((*order)[settings.wWmkListPos].szName)) : std::wstring());
        return;
    }
    // From here on the values come from the copy of the watermark inside the settings, not from
    // the favourite's lists, so they hold even if no list entry matches.
    rows.Check("ES_Watermark", true).Value(TextOf(watermark.szWmkTitle));
    rows.Row("ES_WM_String", 1).Value(TextOf(watermark.szWmkStr));
    rows.Row("ES_WM_Font", 1).Value(TextOf(watermark.szFontName));
    rows.Row("ES_WM_Style", 1).Value(OptionText(model.options["WM_Style"], watermark.nStyle));
    // Monochrome models always show a density; colour models do so only if their data file asks
    // for it. The two rows exclude each other because both are read from crColor.
    const bool density =
        IsUiVariantKey("_PRP_QUALTY_MFP_M") ||
        (IsUiVariantKey("_PRP_QUALTY_MFP_C") && model.pCapabilities->nWatermarkColor == kWatermarkDensityColor);
    // Density is the lowest byte of the colour turned round, so that darker means higher: black,
    // with byte 0, gives 255, and a byte of 192 gives 63.
    if (density)
        rows.Row("ES_WM_TextDensity", 1).Value(Number(255 - (watermark.crColor & 0xFF)));
    else
        rows.Row("ES_WM_Color", 1).Value(OptionText(model.options["WM_Color"], watermark.crColor));
    rows.Row("ES_WM_Size", 1).Value(Number(watermark.wSize));
    rows.Row("ES_WM_Box", 1).Value(OptionText(model.options["WM_Box"], watermark.wFrame));
    // A heading without a value; the two coordinates stand one level below it.
    rows.Row("ES_WM_Position", 1);
    rows.Row("ES_WM_Pos_X", 2).Value(Number(watermark.ptWmkPos.x));
    rows.Row("ES_WM_Pos_Y", 2).Value(Number(watermark.ptWmkPos.y));
    rows.Row("ES_WM_Angle", 1).Value(Number(watermark.nAngle));
    rows.Check("ES_WM_Transparent", watermark.bBkGrnd, 1);
    rows.Check("ES_WM_FirstPage", watermark.bFstPg, 1);
    rows.Check("ES_WM_Repeat", watermark.bMultiStamp, 1);
}

void AddDriverCopyProtectRows(SummaryRows& rows, const DocDMode& settings) {
    ModelContext& model = CurrentModel();
    rows.Check("ES_CopyProtect", settings.bCopyProtect);
    // Unlike the rows for the device's copy protection, which list their details even when it is
    // off, these end with the unticked row.
    if (!settings.bCopyProtect) return;
    rows.Row("ES_CPDE_Effect", 1).Value(OptionText(model.options["CPEEffectOptions"], settings.nPattern));
    rows.Row("ES_CPDE_Placement", 1)
        .Value(OptionText(model.options["CPEPlacementOptions"], settings.nCPE_CP_Placement));
    rows.Row("ES_CPDE_Pattern", 1).Value(PatternText(model.options["CPEPatternOptions"], settings.nBackPattern));
    rows.Row("ES_CPDE_Color", 1).Value(OptionText(model.options["CPE_CP_Color"], settings.nCPE_CP_Color));
    // The driver's variant is the one in which StampText may return the custom text, so this row
    // shows either that or a fixed or device text.
    rows.Row("ES_CPDE_String", 1).Value(StampText(settings, false));
    rows.Row("ES_CPDE_Font", 1).Value(TextOf(settings.szCPFontName));
    rows.Row("ES_CPDE_TextSize", 1).Value(OptionText(model.options["CPETextSizeOptions"], settings.nPatternSize));
}

void AddFormRows(SummaryRows& rows, const DocDMode& settings) {
    ModelContext& model = CurrentModel();
    const bool pagesOfTwo = model.pCapabilities->nSoftOverlay_DlgType == 2;
    const OptionList pages = model.options["Ovl_Pages"];
    const OptionRecord* chosen = FindOptionByValue(pages, settings.nOverlay);
    // A value that is not in the list leaves the row in place with an empty text.
    std::wstring pagesText = chosen ? chosen->szText : std::wstring();
    // This dialog type words the first-page option differently, and its wording is the fifth entry
    // of the same list. The size check guards pages[4]: with four entries the option keeps its own
    // text.
    if (chosen && pagesOfTwo && EqualsNoCase(chosen->szKeyword, "Ovl_FirstPage") && pages.size() >= 5)
        pagesText = pages[4].szText;
    rows.Row("ES_Ovl_Pages", 1).Value(pagesText);
    rows.Row("ES_Ovl_Placement", 1).Value(OptionText(model.options["Ovl_Placement"], settings.nFormLaying));
    if (pagesOfTwo) rows.Check("ES_Ovl_OtherPages", settings.bEnable2p, 1);
}

void AddDeviceOverlayRows(SummaryRows& rows, const DocDMode& settings) {
    ModelContext& model = CurrentModel();
    const DeviceOverlaySettings& overlay = settings.DevOvlInfo;
    // Limited colour takes away only the two colour rows; density and placement stay for both
    // sides.
    const bool colours = !IsLimitedColour(model.pCapabilities->nPrinter2OverlayColor);
    // The rows below are shown whether or not the side is printed, as is also the case for the
    // back.
    rows.Check("ES_DevOvlSurfacePrint", overlay.bDevOvlSurfacePrint, 1);
    if (colours) {
        rows.Row("ES_DevOvlSurfaceSelColor", 2)
            .Value(OptionText(model.options["DevOvlSurfaceSelColor"], overlay.DevOvlSurface.nDevOvlColor));
    }
    rows.Row("ES_DevOvlSurfaceSelDensity", 2).Value(Number(overlay.DevOvlSurface.nDevOvlDensity));
    rows.Row("ES_DevOvlSurfaceSelPlacement", 2)
        .Value(OptionText(model.options["DevOvlSurfaceSelPlacement"], overlay.DevOvlSurface.nDevOvlPlacement));
    rows.Check("ES_DevOvlbackPrint", overlay.bDevOvlBackPrint, 1);
    if (colours) {
        rows.Row("ES_DevOvlbackSelColor", 2)
            .Value(OptionText(model.options["DevOvlBackSelColor"], overlay.DevOvlBack.nDevOvlColor));
    }
    rows.Row("ES_DevOvlbackSelDensity", 2).Value(Number(overlay.DevOvlBack.nDevOvlDensity));
    rows.Row("ES_DevOvlbackSelPlacement", 2)
        .Value(OptionText(model.options["DevOvlBackSelPlacement"], overlay.DevOvlBack.nDevOvlPlacement));
    rows.Row("ES_DevOvlPages", 1).Value(OptionText(model.options["DevOvlPages"], overlay.nDevOvlPages));
}

void AddOverlayRows(SummaryRows& rows, const DocDMode& settings, const CarriedLists& lists) {
    ModelContext& model = CurrentModel();
    const ModelCapabilities& capabilities = *model.pCapabilities;
    if (!capabilities.bOverlay) return;
    // Shared by the two types that have a plain overlay row. It holds references to this
    // function's parameters, so it must not be kept beyond the call.
    const auto overlayRow = [&] { rows.Check("ES_Overlay", settings.bOverlay).Value(ChosenFormText(settings, lists)); };
    switch (capabilities.nOverlay_DlgType) {
        case kSoftOverlay:
            rows.Check("ES_Ovl_Create", settings.bCreateForm);
            overlayRow();
            AddFormRows(rows, settings);
            return;
        case kPrinterOverlay: overlayRow(); return;
        // The combined type has no overlay tick of its own: the switch stands in its place and
        // picks one of two sets of rows, never both.
        case kSoftAndPrinter2Overlay:
            rows.Row("ES_Overlay_Switch")
                .Value(OptionText(model.options["Overlay_Switch"], settings.nOverlay_Switch_op));
            if (settings.nOverlay_Switch_op == kPrinterFormsSwitch)
                AddDeviceOverlayRows(rows, settings);
            else
                AddFormRows(rows, settings);
            return;
        default: return;
    }
}

void AddNumberingRows(SummaryRows& rows, const DocDMode& settings) {
    ModelContext& model = CurrentModel();
    ModelCapabilities& capabilities = *model.pCapabilities;
    // The model's data file decides whether numbering appears at all; the setting itself only
    // decides the tick, and the details follow even when it is off.
    if (!capabilities.bHeaderFooterNumber_Num) return;
    rows.Check("ES_Numbering", settings.bNumbering);
    if (capabilities.bNumberDlg_Type)
        rows.Row("ES_NME_Type", 2).Value(OptionText(model.options["HF_Type"], settings.nNumberingType));
    rows.Row("ES_NME_PagetoPrint", 2).Value(OptionText(model.options["NME_PagetoPrint"], settings.nNumberingMode));
    rows.Row("ES_NME_StartNumber", 2).Value(Number(settings.nNumberingStartNum));
    // Density and colour are the last rows, so returning here leaves out nothing else. A row added
    // below would be lost on models without this capability.
    if (!capabilities.bNumberDlg_Color) return;
    // The two branches use different fields and different lists: density from the capabilities,
    // colour from the options.
    if (IsUiVariantKey("_PRP_QUALTY_MFP_M"))
        rows.Row("ES_NME_Density", 2).Value(OptionText(capabilities.pNME_DensityList, settings.nNumberingDensity));
    else
        rows.Row("ES_NME_Color", 2).Value(OptionText(model.options["NME_Color"], settings.nNumberingColor));
}

// The distribution number of the device's stamps: the word for its start in the first value column, and the number,
// alone or with eight digits, beside it.
void AddStartNumberValues(SummaryRows& rows, const SummaryLabels& labels, const DocDMode& settings,
                          std::string_view key) {
    // Both values go to the row added last, so the call has to follow straight after the
    // distribution number's row.
    rows.Value(labels.Of(key)).Value(FormatStartNumber(settings.dwStartNumber, settings.bDigit != 0), 2);
}

void AddDeviceCopyProtectRows(SummaryRows& rows, const SummaryLabels& labels, const DocDMode& settings) {
    ModelContext& model = CurrentModel();
    // Type 1 adds the distribution number, the job number and the row that names the composite
    // method.
    const bool type1 = model.pCapabilities->nCopyProtect_DlgType == 1;
    const bool colour = !IsMonoVariant();
    // Matters only together with `colour`: it drops the colour row and leaves density and
    // contrast.
    const bool limited = IsLimitedColour(model.pCapabilities->nCopyProtectColor);
    rows.Check("ES_CopyProtect", settings.bCopyProtect);
    rows.Row("ES_CPE_PrintItem", 1);
    // The rows of this group are shown in full, ticked or not, and StampText gives the text even
    // while bStamp is off.
    rows.Check("ES_CPE_String", settings.bStamp, 3).Value(StampText(settings, false));
    rows.Check("ES_CPE_DateTime", settings.bTimeDate, 3).Value(DateTimeText(settings.CP_DateTime));
    rows.Check("ES_CPE_SerialNumber", settings.bSerialNo, 3);
    if (type1) {
        rows.Check("ES_CPE_DistributionNumber", settings.bDistributionNumber, 3);
        AddStartNumberValues(rows, labels, settings, "ES_CPE_StartNumber");
        rows.Check("ES_CPE_JobNumber", settings.bJobNumber, 3);
    }
    rows.Row("ES_CPE_TextSize", 3).Value(OptionText(model.options["CPETextSizeOptions"], settings.nPatternSize));
    if (colour)
        rows.Row("ES_CPE_TextAngle", 3).Value(OptionText(model.options["CPETextAngleOptions"], settings.nAngle));
    rows.Row("ES_CPE_CompositeMethod", 1);
    // The label itself is the information: the row has no value and names the method in use.
    if (type1) rows.Row(settings.bCompositeMethod ? "ES_CPE_CopyProtect" : "ES_CPE_Stamp", 3);
    // The copy protection and stamp methods have separate placement, colour and density fields.
    // Each branch shows its own, so values kept for the other method do not appear.
    if (settings.bCompositeMethod) {
        rows.Row("ES_CPE_CP_Effect", 3).Value(OptionText(model.options["CPEEffectOptions"], settings.nPattern));
        if (colour) {
            rows.Row("ES_CPE_CP_Placement", 3)
                .Value(OptionText(model.options["CPEPlacementOptions"], settings.nCPE_CP_Placement));
        }
        rows.Row("ES_CPE_CP_Pattern", 3).Value(PatternText(model.options["CPEPatternOptions"], settings.nBackPattern));
        // On monochrome models only effect and pattern are left for this method; for the stamp
        // method below, nothing is.
        if (!colour) return;
        if (!limited)
            rows.Row("ES_CPE_CP_Color", 3).Value(OptionText(model.options["CPE_CP_Color"], settings.nCPE_CP_Color));
        rows.Row("ES_CPE_CP_Density", 3).Value(Number(settings.nCPE_CP_Density));
        rows.Row("ES_CPE_CP_Contrast", 3).Value(Number(settings.nCPE_CP_Contrast));
        return;
    }
    if (!colour) return;
    rows.Row("ES_CPE_SS_Placement", 3)
        .Value(OptionText(model.options["CPESSPlacementOptions"], settings.nCPE_SS_Placement));
    if (!limited)
        rows.Row("ES_CPE_SS_Color", 3).Value(OptionText(model.options["CPE_SS_Color"], settings.nCPE_SS_Color));
    rows.Row("ES_CPE_SS_Density", 3).Value(Number(settings.nCPE_SS_Density));
}

void AddCopySecurityRows(SummaryRows& rows, const SummaryLabels& labels, const DocDMode& settings) {
    ModelContext& model = CurrentModel();
    const bool mono = IsUiVariantKey("_PRP_QUALTY_MFP_M");
    const bool limited = IsLimitedColour(model.pCapabilities->nCopyProtectColor);
    // A repeated stamp has no contrast, pattern or effect rows; the tests below leave these out
    // one by one to keep the order of the rows.
    const bool repeated = settings.nCSE_CopyProtectOp == kCopySecurityRepeatedStamp;
    // Copy security is stored in the same fields as copy protection, such as bCopyProtect, bStamp
    // and nPatternSize. Only labels and option lists differ, so a change to a field's meaning
    // touches both functions.
    rows.Check("ES_CopySecurity", settings.bCopyProtect)
        .Value(OptionText(model.options["CopyProtect_op"], settings.nCSE_CopyProtectOp));
    rows.Row("ES_CSE_Type", 1);
    rows.Check("ES_CSE_String", settings.bStamp, 3).Value(StampText(settings, true));
    rows.Check("ES_CSE_DateTime", settings.bTimeDate, 3).Value(DateTimeText(settings.CP_DateTime));
    rows.Check("ES_CSE_SerialNumber", settings.bSerialNo, 3);
    rows.Check("ES_CSE_DistributionNumber", settings.bDistributionNumber, 3);
    AddStartNumberValues(rows, labels, settings, "ES_CSE_StartNumber");
    rows.Check("ES_CSE_JobNumber", settings.bJobNumber, 3);
    rows.Row("ES_CSE_Detail", 1);
    rows.Row("ES_CSE_TextSize", 3).Value(OptionText(model.options["CSETextSizeOptions"], settings.nPatternSize));
    rows.Row("ES_CSE_TextAngle", 3).Value(OptionText(model.options["CSE_TextAngle"], settings.nAngle));
    // Three conditions thin out these rows. A colour model with limited colours and a repeated
    // stamp, for example, gets density and placement, but no colour and no contrast.
    if (!mono && !limited)
        rows.Row("ES_CSE_CP_Color", 3).Value(OptionText(model.options["CSE_CP_Color"], settings.nCPE_CP_Color));
    if (!mono) rows.Row("ES_CSE_CP_Density", 3).Value(Number(settings.nCPE_CP_Density));
    if (!mono && !repeated) rows.Row("ES_CSE_CP_Contrast", 3).Value(Number(settings.nCPE_CP_Contrast));
    rows.Row("ES_CSE_CP_Placement", 3).Value(OptionText(model.options["CSE_CP_Placement"], settings.nCPE_CP_Placement));
    // Pattern and effect have to stay last for this return to be right.
    if (repeated) return;
    rows.Row("ES_CSE_CP_Pattern", 3).Value(PatternText(model.options["CSEPatternOptions"], settings.nBackPattern));
    rows.Row("ES_CSE_CP_Effect", 3).Value(OptionText(model.options["CSE_CP_Effect"], settings.nPattern));
}

void AddDatePageRows(SummaryRows& rows, const DocDMode& settings) {
    ModelContext& model = CurrentModel();
    const ModelCapabilities& capabilities = *model.pCapabilities;
    const DateAndPageStamps& stamps = settings.DateTimePageNo;
    const bool type1 = capabilities.nDateTimePage_DlgType == 1;
    // Unlike in the copy protection rows, one flag covers both the monochrome and the limited
    // case, because there is no density row to keep.
    const bool colour = !IsMonoVariant() && !IsLimitedColour(capabilities.nDateTimePageColor);
    rows.Check("ES_DPE_DateTime", stamps.bDateTime);
    if (type1) rows.Row("ES_DPE_DateTimeFormat", 1).Value(DateTimeText(settings.DPE_DateTime));
    rows.Row("ES_DPE_DateTimePagetoPrint", 1)
        .Value(OptionText(model.options["DPE_DateTimePagetoPrint"], stamps.nDT_PagetoPrint));
    if (type1 && colour)
        rows.Row("ES_DPE_DateTimeColor", 1).Value(OptionText(model.options["DPE_DateTimeColor"], stamps.nDT_Color));
    if (type1) {
        rows.Row("ES_DPE_DateTimePosition", 1)
            .Value(OptionText(model.options["DPEDateTimePositionOptions"], stamps.nDT_Position));
    }
    rows.Check("ES_DPE_PageNumber", stamps.bPageNo);
    // Type 2 reads nPN_PrintCover as the choice of pages to skip; type 1 shows the same field
    // further down as the value beside the cover tick, through another list.
    if (capabilities.nDateTimePage_DlgType == 2) {
        rows.Row("ES_DPE_PageNumSkipPages", 1)
            .Value(OptionText(model.options["DPEPageNumSkipOptions"], stamps.nPN_PrintCover));
    }
    rows.Row("ES_DPE_PageNumStartPage", 1).Value(Number(stamps.nPN_StartPage));
    // Types other than 1 always show the plain start number. Type 1 goes by nPageNumberType: 1
    // gives the plain number, 2 the formatted text below, and any other value neither row.
    if (!type1 || capabilities.nPageNumberType == 1)
        rows.Row("ES_DPE_PageNumStartNum", 1).Value(Number(stamps.nPN_StartNum));
    if (type1 && capabilities.nPageNumberType == 2)
        rows.Row("ES_DPE_PageNumStartNum2", 1).Value(FormatPageNumberText(settings));
    // Cover, colour and position of the page number belong to type 1 alone.
    if (!type1) return;
    rows.Check("ES_DPE_PageNumPrintCover", stamps.bPN_PrintCoverCK, 1)
        .Value(OptionText(model.options["DPEPageNumCoverOptions"], stamps.nPN_PrintCover));
    if (colour) {
        rows.Row("ES_DPE_PageNumColor", 1)
            .Value(OptionText(model.options["DPE_PageNumColor"], stamps.nPN_PrintNumColor));
    }
    rows.Row("ES_DPE_PageNumPosition", 1)
        .Value(OptionText(model.options["DPEPageNumPositionOptions"], stamps.nPN_PrintNumPos));
}

void AddHeaderFooterRows(SummaryRows& rows, const SummaryLabels& labels, const DocDMode& settings) {
    ModelContext& model = CurrentModel();
    const ModelCapabilities& capabilities = *model.pCapabilities;
    const bool plain = settings.bHFE_Digit != 0;
    rows.Check("ES_HeaderFooter", settings.bHeadFooter);
    rows.Row("ES_HFE_SelectDevSetting", 1)
        .Value(OptionText(model.options["HFE_SelectDevSetting"], settings.nHFE_DevSetting));
    rows.Row("ES_HFE_DistributionNumber", 1);
    rows.Check("ES_HFE_PrintHeader", settings.bHFE_PrintHeader, 2);
    rows.Check("ES_HFE_PrintFooter", settings.bHFE_PrintFooter, 2);
    // Made unsigned to fit %u, so a start number with its top bit set does not come out negative.
    const auto number = static_cast<uint32_t>(settings.dwHFE_StartNumber);
    // The number 42 shows as "42" when bHFE_Digit is set and as "00000042" when it is not. Eight
    // is a minimum width: a longer number is printed whole. The second value says in words which
    // form applies.
    rows.Row("ES_HFE_StartNumber", 2)
        .Value(plain ? Format(L"%u", number) : Format(L"%08u", number))
        .Value(labels.Of(plain ? "ES_StartNumberRequireDigit" : "ES_StartNumber8DigitFix"), 2);
    rows.Row("ES_HFE_PagetoPrint", 1).Value(OptionText(model.options["HFE_PagetoPrint"], settings.nHFE_PagetoPrint));
    // Only the text colour depends on the colour model; the two position rows below each have a
    // capability of their own.
    if (!IsMonoVariant() && !IsLimitedColour(capabilities.nHeaderFooterColor))
        rows.Row("ES_HFE_TextColor", 1).Value(OptionText(model.options["HFE_TextColor"], settings.nHFE_TextColor));
    if (capabilities.bHeaderPosition) {
        rows.Row("ES_HFE_HeaderPosition", 1)
            .Value(OptionText(model.options["HFE_HeaderPosition"], settings.nHFE_HeaderPos));
    }
    if (capabilities.bFooterPosition) {
        rows.Row("ES_HFE_FooterPosition", 1)
            .Value(OptionText(model.options["HFE_FooterPosition"], settings.nHFE_FooterPos));
    }
}

void AddValue(SummaryRows& rows, std::wstring_view text, int column) {
    // Leaves the column untouched when there is nothing to show, instead of setting an empty text.
    if (!text.empty()) rows.Value(text, column);
}

void AddListRows(SummaryRows& rows, const SummaryLabels& labels, const CarriedLists& lists) {
    rows.Separator().Row("ES_WMList");
    // Stands in for a list that the favourite does not carry, so that the references below bind to
    // something that lives on and neither list is copied.
    static const std::vector<WatermarkRecord> kNone;
    const auto& publicList = lists.publicWatermarks ? *lists.publicWatermarks : kNone;
    const auto& privateList = lists.privateWatermarks ? *lists.privateWatermarks : kNone;
    // The order list, not the watermark lists, decides which rows appear and in what sequence.
    // value_or returns a copy, which the loop keeps alive until it ends.
    for (const WatermarkOrderRecord& entry : lists.watermarkOrder.value_or(std::vector<WatermarkOrderRecord>())) {
        const auto& watermarks = entry.bPublic ? publicList : privateList;
        // Looks only in the list that bPublic points to, so a public and a private watermark of
        // the same name are not mixed up.
        const auto found = std::ranges::find_if(
            watermarks, [&](const WatermarkRecord& watermark) { return IsSameItemName(entry, watermark); });
        rows.Row({}, 1, std::nullopt).Label(TextOf(entry.szName));
        // An entry whose watermark is missing from its list still gets a row with its name, just
        // without the watermark's text.
        if (found != watermarks.end()) AddValue(rows, TextOf(found->szWmkStr), 1);
        if (entry.bPublic) AddValue(rows, labels.Of("ES_WM_Sharing"), 2);
    }
    rows.Separator().Row("ES_OvlList");
    const int overlay = CurrentModel().pCapabilities->nOverlay_DlgType;
    // The combined type counts as files here, although ChosenFormText names no form for it. All
    // other types show the printer entry's names and location.
    const bool files = overlay == kSoftOverlay || overlay == kSoftAndPrinter2Overlay;
    for (const OverlayFormRecord& form : lists.forms.value_or(std::vector<OverlayFormRecord>())) {
        rows.Row({}, 1);
        if (files) {
            AddValue(rows, FileNameOf(TextOf(form.szPath)), 0);
            // The list has room for less of the name than the overlay row above it.
            AddValue(rows, FormNameOf(TextOf(form.szPath)).substr(0, kMaxFormNameLength), 1);
        } else {
            AddValue(rows, FromAnsi(TextOf(form.entry.szFname)), 0);
            AddValue(rows, FromAnsi(TextOf(form.entry.szFormName)), 1);
            AddValue(rows, LocationText(form.entry.dwSrcType), 2);
        }
    }
}

}  // namespace

void ShowWatermarkFormsTabSummary(HWND list, const SummaryLabels& labels, const SettingsBundle& summary) {
    // Declared before `rows` so that it is destroyed after it, and so spans the whole filling of
    // the list, Finish included.
    const SummaryRedraw redrawing(list);
    const DocDMode& settings = summary.settings;
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    const bool devicePanels = IsUiVariantKey("_PRP_SYNCMP_TYPE1");
    SummaryRows rows(list, labels);
    // The calls run in the order in which the rows are to appear; each function decides for itself
    // which of its rows the model has.
    AddWatermarkRows(rows, settings, summary.lists);
    // One capability selects the kind of copy protection: the driver's here, the device's for 1
    // and copy security for 2 or 3 below. Only the driver's does without the device panels.
    if (capabilities.nCopyProtect == kCopyProtectByDriver) AddDriverCopyProtectRows(rows, settings);
    AddOverlayRows(rows, settings, summary.lists);
    AddNumberingRows(rows, settings);
    if (devicePanels && capabilities.nCopyProtect == 1) AddDeviceCopyProtectRows(rows, labels, settings);
    if (devicePanels && (capabilities.nCopyProtect == 2 || capabilities.nCopyProtect == 3))
        AddCopySecurityRows(rows, labels, settings);
    if (devicePanels && capabilities.bDateTimePage) AddDatePageRows(rows, settings);
    // Header and footer depend on a variant key of their own and not on devicePanels.
    if (capabilities.bHeaderFooterNumber_HF && IsUiVariantKey("_DLG_HDRFTR_TYPE3"))
        AddHeaderFooterRows(rows, labels, settings);
    // The lists are shown for every model, under their headings even when the favourite carries
    // none.
    AddListRows(rows, labels, summary.lists);
    rows.Finish(true);
}

}  // namespace orbelis::ui
