// The job's paper and trays, and where its pages lie on the sheet.
#include <algorithm>

#include "common/commands/namespace_macros.h"
#include "common/device_data/device_data_model.h"
#include "common/paper/binding.h"
#include "common/paper/length_units.h"
#include "common/paper/output_paper.h"
#include "common/paper/tray_media.h"
#include "cps/umode/document/command_text.h"
#include "cps/umode/job/job_paper.h"
#include "cps/umode/values/placeholders.h"

namespace orbelis::render {
namespace {

using Model = ModelCapabilities;

constexpr DocField kTray = DOC_FIELD(nDefaultSource);

/// What the two directions of a paper are called in each place.
struct Axis {
    LONG SIZE::*ofSize;
    int PaperSizeEntry::*ofPaper;
    int UserPaperEntry::*ofForm;  ///< in micrometres
    int UserPaperSizeRange::*least;
    int UserPaperSizeRange::*most;
};

constexpr Axis kWidth{&SIZE::cx, &PaperSizeEntry::nWidth, &UserPaperEntry::width, &UserPaperSizeRange::minWidth,
                      &UserPaperSizeRange::maxWidth};
constexpr Axis kLength{&SIZE::cy, &PaperSizeEntry::nLength, &UserPaperEntry::length, &UserPaperSizeRange::minLength,
                       &UserPaperSizeRange::maxLength};

int WithinCustomRange(const Job& job, const Axis& axis, SIZE size) {
    const UserPaperSizeRange range = GetCustomPaperRange(job);
    return std::min(std::max<int>(size.*axis.ofSize, range.*axis.least), range.*axis.most);
}

Choice CustomSizeInMicrons(const Axis& axis) {
    return [&axis](const Job& job) {
        if (!job.devMode) return std::string();
        const SIZE size{job.devMode->dmPaperWidth, job.devMode->dmPaperLength};
        return std::to_string(WithinCustomRange(job, axis, size) * kMicronsPerTenthMm);
    };
}

Choice CustomSizeInInches(const Axis& axis) {
    constexpr int kUnitsPerMil = 100;
    return Decimal([&axis](const Job& job) {
        const SIZE size = GetOutputPaperDimensions(job).value_or(SIZE{});
        return ConvertMetricToInch(WithinCustomRange(job, axis, size)) * kUnitsPerMil;
    });
}

Choice MediaSizeInMicrons(const Axis& axis) {
    return Decimal([&axis](const Job& job) {
        const PaperSizeEntry* paper = FindPaperSizeEntry(job.capabilities, GetJobPaperCode(job));
        return paper ? paper->*axis.ofPaper * kMicronsPerTenthMm
                     : FindJobForm(job).value_or(UserPaperEntry()).*axis.ofForm;
    });
}

/// A paper's text may give, behind a comma, the name of its full-bleed variant: one name is written, never both, and
/// the variant only where the device prints to the edge.
std::string PaperName(const Job& job) {
    if (const PaperSizeEntry* paper = GetJobPaperEntry(job)) {
        const auto names = Split(paper->szName, ',');
        const bool fullBleed = job.settings.bFullBleed && DeviceDataOf(job.model).IsValue("FullBleed", "Enable");
        return WithLineBreaks(fullBleed ? names.back() : names.front());
    }
    const auto form = FindJobForm(job);
    return form ? FormatUserFormName(form->code) : std::string();
}

template <class Option>
Choice OptionName(std::vector<Option> Model::*options, Number value, std::string_view missing = {}) {
    return [=](const Job& job) { return NameOfOption(job.capabilities.*options, value(job), missing); };
}

template <class Value>
Number InTray(DocField tray, Value PaperTypeInfo::*property) {
    return [=](const Job& job) {
        const PaperTypeInfo* media = FindTrayMedia(job.capabilities, tray.Get(job.settings), job.settings);
        return media ? int{media->*property} : 0;
    };
}

Choice CoverMediaType(DocField tray) {
    const auto type = [=](const Job& job) {
        return GetTrayMediaType(job.capabilities, tray.Get(job.settings), job.settings);
    };
    return OptionName(&Model::pMediaTypeList, type, "NOSET");
}

Choice MediaWeight(DocField tray, std::string_view missing = {}) {
    return OptionName(&Model::pMediaWeightList, InTray(tray, &PaperTypeInfo::nPaperWeight), missing);
}

Choice MediaColor(DocField tray, std::string_view missing = {}) {
    return OptionName(&Model::pMediaColorList, InTray(tray, &PaperTypeInfo::nPaperColor), missing);
}

Choice PrePunched(DocField tray) {
    return OnOff(IsAbove(InTray(tray, &PaperTypeInfo::nPaperPrePunched), 0));
}

Choice TrayName(DocField tray) {
    return [tray](const Job& job) { return WithLineBreaks(GetTrayName(job.capabilities, tray.Get(job.settings))); };
}

Choice CoverTrayName(DocField tray) {
    return If(Is(tray, kTraySameAsBody), TrayName(kTray), TrayName(tray));
}

Choice CarbonCopyTray(DocField used, std::string_view keyword) {
    return If(used, [keyword](const Job& job) {
        const auto trays = job.capabilities.inputTrays.Trays();
        return RemoveNamespaceMacros(WithLineBreaks(std::ranges::find(trays, keyword, &InputTray::keyword)->text));
    });
}

Placeholder MediaAttribute(std::string_view name) {
    return {name, [name](const Job& job) {
                const auto* type = FindOptionByValue(job.capabilities.pMediaTypeList, GetJobMediaType(job));
                const auto* group = type ? FindCommandGroup(job.commands.beginPage, type->szKeyword) : nullptr;
                const auto* entry = group ? FindEntryByStart(group->entries, name) : nullptr;
                return WithLineBreaks(entry ? entry->text : UnknownMediaAttribute(name));
            }};
}

int ResolveJobBinding(const Job& job) {
    const DocDMode& settings = job.settings;
    if (settings.nBinding != kBindingAuto) return settings.nBinding;
    const bool portrait = (settings.nOrientation == kOrientationPortrait) != (settings.bLayout != 0);
    return ResolveAutoBinding(job.capabilities, GetOutputPaperSize(job.capabilities, settings),
                              portrait ? kOrientationPortrait : kOrientationLandscape, settings);
}

/// The first kind of dialog keeps a signed amount of its own. The others keep a direction, of which left and up count
/// as negative.
Choice ImageShift(DocField ofFirstDialog, DocField amount, DocField direction = {}) {
    const auto directed = [=](const Job& job) {
        return direction && direction.Get(job.settings) == 0 ? -amount.Get(job.settings) : amount.Get(job.settings);
    };
    return If(UiVariant("_DLG_IMGSHIFT_TYPE1"), Decimal(ofFirstDialog), Decimal(directed));
}

#define FRONT(member) DOC_FIELD(ImgShiftFronSide.member)
#define BACK(member) DOC_FIELD(ImgShiftBackSide.member)

}  // namespace

Placeholders PaperPlaceholders() {
    const Condition inPrintSchema = Not(UiVariant("_PRP_COVER_TYPE3"));
    const DocField frontTray = DOC_FIELD(nFrontCoverTray);
    const DocField backTray = DOC_FIELD(nBackCoverTray);
    return {
        {"OutPaperSize", PaperName},
        {"MediaSizeWidth", If(inPrintSchema, MediaSizeInMicrons(kWidth))},
        {"MediaSizeHeight", If(inPrintSchema, MediaSizeInMicrons(kLength))},
        {"CustomPaperWidthM", CustomSizeInMicrons(kWidth)},
        {"CustomPaperHeightM", CustomSizeInMicrons(kLength)},
        {"CustomPaperWidthI", CustomSizeInInches(kWidth)},
        {"CustomPaperHeightI", CustomSizeInInches(kLength)},

        {"InTray", OptionName(&Model::pInTrayList, kTray)},
        {"OutputTray", OptionName(&Model::pOutputTrayList, DOC_FIELD(nOutBin))},
        {"PaperArrangement", OptionName(&Model::pPaperArrangementList, DOC_FIELD(bPaperArrangement))},
        {"MediaType", OptionName(&Model::pMediaTypeList, GetJobMediaType)},
        {"MediaWeight", If(&Model::bMediaTypeDetail, MediaWeight(kTray))},
        {"MediaColor", If(&Model::bMediaTypeDetail, MediaColor(kTray))},
        MediaAttribute("BackCoating"),
        MediaAttribute("FrontCoating"),
        MediaAttribute("Material"),
        MediaAttribute("PrePrinted"),
        MediaAttribute("PrePunched"),
        MediaAttribute("Recycled"),
        MediaAttribute("Weight"),

        {"FrontCoverTray", CoverTrayName(frontTray)},
        {"FCTrayMediaType", CoverMediaType(frontTray)},
        {"FCTrayMediaWeight", MediaWeight(frontTray, "NOSET")},
        {"FCTrayMediaColor", MediaColor(frontTray, "NOSET")},
        {"FCTrayMediaPrePunched", PrePunched(frontTray)},
        {"BackCoverTray", CoverTrayName(backTray)},
        {"BCTrayMediaType", CoverMediaType(backTray)},
        {"BCTrayMediaWeight", MediaWeight(backTray, "NOSET")},
        {"BCTrayMediaColor", MediaColor(backTray, "NOSET")},
        {"BCTrayMediaPrePunched", PrePunched(backTray)},
        {"OHPOpTray", TrayName(DOC_FIELD(nOHPTray))},
        {"CarbonCopy_Tray",
         {CarbonCopyTray(DOC_FIELD(CarbonCopyTBL.bCopyTray1), "InTray1"),
          CarbonCopyTray(DOC_FIELD(CarbonCopyTBL.bCopyTray2), "InTray2"),
          CarbonCopyTray(DOC_FIELD(CarbonCopyTBL.bCopyTray3), "InTray3"),
          CarbonCopyTray(DOC_FIELD(CarbonCopyTBL.bCopyTray4), "InTray4"),
          CarbonCopyTray(DOC_FIELD(CarbonCopyTBL.bCopyTray5), "InTray5"),
          CarbonCopyTray(DOC_FIELD(CarbonCopyTBL.bCopyTrayLCT), "InTrayLCT"),
          CarbonCopyTray(DOC_FIELD(CarbonCopyTBL.bCopyTrayManual), "InTrayManual")},
         ValueForm::List},

        {"Duplex", OnOff(PrintsDuplex)},
        {"Binding", BindingSide(ResolveJobBinding, "LEFT", "RIGHT", "TOP", "LEFT")},
        {"ImgShiftMFP_FrontH", ImageShift(DOC_FIELD(nFrontImgShiftX), FRONT(nX), FRONT(byHShift))},
        {"ImgShiftMFP_FrontV", ImageShift(DOC_FIELD(nFrontImgShiftY), FRONT(nY), FRONT(byVShift))},
        {"ImgShiftMFP_FrontI", ImageShift(DOC_FIELD(nFrontImgShiftGap), FRONT(nInterval))},
        {"ImgShiftMFP_FrontO", ImageShift(DOC_FIELD(nFrontImgShiftOutOfs), FRONT(nOffset))},
        {"ImgShiftMFP_BackH", ImageShift(DOC_FIELD(nBackImgShiftX), BACK(nX), BACK(byHShift))},
        {"ImgShiftMFP_BackV", ImageShift(DOC_FIELD(nBackImgShiftY), BACK(nY), BACK(byVShift))},
        {"ImgShiftMFP_BackI", ImageShift(DOC_FIELD(nBackImgShiftGap), BACK(nInterval))},
        {"ImgShiftMFP_BackO", ImageShift(DOC_FIELD(nBackImgShiftOutOfs), BACK(nOffset))},
        {"TISInfo", If(DOC_FIELD(bTABImageShift), Decimal(DOC_FIELD(nTABWidth_mm)))},
    };
}

}  // namespace orbelis::render
