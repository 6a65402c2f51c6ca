/*
 * Turns a placeholder of a capability template into text, or names the options that the template
 * is repeated for. ResolveCapabilityPlaceholder picks a source by how the placeholder's name
 * starts. An empty optional from it sends the caller on to LoadOptions, to put in the SchemaName
 * of an option; an empty string is a value like any other. LoadOptions also fills userPapers_,
 * where PaperSize finds the sizes of user forms, so a loop's papers must be loaded before their
 * sizes are asked for.
 */
#include "cps/umode/capabilities/capability_values.h"

#include "base/encoding.h"
#include "base/format.h"
#include "base/xml_escape.h"
#include "common/paper/length_units.h"
#include "common/paper/paper_codes.h"
#include "common/stores/dev_option_store.h"
#include "cps/umode/job/job_paper.h"
#include "cps/umode/values/placeholders.h"
#include "platform/spooler.h"

namespace orbelis::render {
namespace {

constexpr int kMicronsPerHundredthMm = 10;
constexpr std::string_view kMediaOptions = "PJLValue";

/// Of a media attribute's bytes, no more are written.
constexpr std::size_t kMaxMediaAttributeLength = 128;

/// A paper as it lies for an orientation, in 0.1 mm.
struct Area {
    // Width and height are those of the whole sheet; origin is the corner of the printable part
    // and extent its size.
    int width, height, originX, originY, extentX, extentY;
};

constexpr std::pair<std::string_view, int Area::*> kAreaValues[] = {
    {"ImageableSizeWidth", &Area::width}, {"ImageableSizeHeight", &Area::height}, {"OriginWidth", &Area::originX},
    {"OriginHeight", &Area::originY},     {"ExtentWidth", &Area::extentX},        {"ExtentHeight", &Area::extentY},
};

constexpr std::pair<std::string_view, std::int32_t DataRange::*> kRangeValues[] = {
    {"DefaultValue", &DataRange::defaultValue}, {"MinValue", &DataRange::minimum}, {"MaxValue", &DataRange::maximum}};

// Landscape turns the sheet so that its bottom edge lies at the left and its left edge at the top.
// A sheet of 2100 x 2970 with margins of 40 left, 60 right, 50 top and 70 bottom becomes 2970 x
// 2100, with its origin at 70, 40 and an extent of 2850 x 2000.
Area AreaOf(const PaperSizeEntry& paper, bool landscape) {
    const qpd::Margins& margins = paper.margins;
    const int across = paper.nWidth - margins.left - margins.right;
    const int down = paper.nLength - margins.top - margins.bottom;
    return landscape ? Area{paper.nLength, paper.nWidth, margins.bottom, margins.left, down, across}
                     : Area{paper.nWidth, paper.nLength, margins.left, margins.top, across, down};
}

/// Without the "(&X)" that names the access key in some languages.
std::string_view CutAtAccessKey(std::string_view label) {
    // Without the mark, find gives npos and the label stays whole; "Plain(&P)" becomes "Plain".
    return label.substr(0, label.find("(&"));
}

}  // namespace

CapabilityValues::CapabilityValues(ModelContext& model, HANDLE printer, const NamespacePrefixes& prefixes)
    : model_(model), device_(DeviceDataOf(model)), printer_(printer), prefixes_(prefixes) {}

std::optional<std::string> CapabilityValues::ResolveCapabilityPlaceholder(const PlaceholderCall& call,
                                                                          const CTicketOptionItem* option) {
    const auto [name, parameter, rest] = call;
    // The rest still begins with its separator: ",MinValue" gives "MinValue". The test for empty
    // is needed because substr(1) on an empty text throws.
    const std::string_view argument = rest.substr(rest.empty() ? 0 : 1);
    if (name.starts_with("NS")) {
        const std::wstring* prefix = FindNamespacePrefix(prefixes_, parameter);
        // An unknown macro gives an empty text, since an empty optional would send the caller
        // looking for options.
        return prefix ? ToUtf8(*prefix) : std::string();
    }
    if (name.starts_with("PaperSize") && parameter.starts_with("SizeWidth")) {
        return PaperSize(option, &PaperMetrics::width, &UserPaperEntry::width);
    }
    if (name.starts_with("PaperSize") && parameter.starts_with("SizeHeight")) {
        return PaperSize(option, &PaperMetrics::height, &UserPaperEntry::length);
    }
    if (name.starts_with("PD")) return FormatParameterRange(parameter, argument);
    if (name.starts_with("ImageableSize")) return ImageableArea(parameter);
    if (name.starts_with("DN")) return DisplayName(parameter, argument, option);
    if (name.starts_with("MediaType") && !parameter.starts_with(kMediaOptions)) {
        return GetMediaAttributeText(option, parameter);
    }
    return std::nullopt;
}

OptionItems CapabilityValues::LoadOptions(const PlaceholderCall& call) {
    std::string_view feature = call.source;
    // With no options the caller drops the template. ImageableSize gets this far when
    // ImageableArea had no value for it.
    if (feature.starts_with("UI") || feature.starts_with("ImageableSize")) return {};
    // The trays of the inserted covers are listed under the cover's own name.
    if (feature == "PIFrontCoverTray" || feature == "PIBackCoverTray")
        feature = feature.substr(0, feature.rfind("Tray"));

    OptionItems options = device_.GetFeatureOptions(feature);
    if (feature.starts_with("PaperSize")) AddUserPapers(options);
    if (feature.starts_with("MediaType") && device_.IsValue("CustomMediaType", "Enable")) NameCustomMedia(options);
    return options;
}

std::string CapabilityValues::SchemaName(const CTicketOptionItem& option) const {
    return ReplaceNamespaceMacros(option.schemaName, prefixes_);
}

// The device's papers are searched by keyword, and a size of 21000 there is written as 210000.
// User forms are searched by code in userPapers_, and their sizes are written without conversion.
// A paper found in neither gives an empty text.
std::string CapabilityValues::PaperSize(const CTicketOptionItem* option, int PaperMetrics::*ofPaper,
                                        int UserPaperEntry::*ofForm) const {
    if (!option) return {};
    if (const PaperMetrics* paper = device_.Papers().FindMetrics(PaperList::Input, option->keyword, kStandardDpi)) {
        return std::to_string(paper->*ofPaper * kMicronsPerHundredthMm);
    }
    const UserPaperEntry* form = FindBy(userPapers_, &UserPaperEntry::code, option->value);
    return form ? std::to_string(form->*ofForm) : std::string();
}

// A missing range counts as a default DataRange, and an unknown selector gives 0. Limits of the
// user paper size are held in mils and written in microns by way of whole tenths of a millimetre:
// 8268 becomes 2100 and then 210000.
std::string CapabilityValues::FormatParameterRange(std::string_view section, std::string_view selector) const {
    const DataRange range = device_.GetParameterRange(section, true).value_or(DataRange());
    int value = 0;
    for (const auto& [name, member] : kRangeValues) {
        if (selector.starts_with(name)) value = range.*member;
    }
    const bool isPaperSize = section.starts_with("UserPaper_Width") || section.starts_with("UserPaper_Length");
    return std::to_string(isPaperSize ? MilToTenthMmRound(value) * kMicronsPerTenthMm : value);
}

std::optional<std::string> CapabilityValues::ImageableArea(std::string_view parameter) const {
    // Must outlive the pointer to the default settings, which leads into it.
    const auto printer = QueryPrinter(printer_);
    const DEVMODEW* defaults = printer ? printer->pDevMode : nullptr;
    const PaperSizeEntry* paper = defaults ? FindPaperSizeEntry(*model_.pCapabilities, defaults->dmPaperSize) : nullptr;
    // A default paper that the model does not list gives zeros, while a printer without default
    // settings gives no value at all.
    const Area area = paper ? AreaOf(*paper, defaults->dmOrientation == DMORIENT_LANDSCAPE) : Area{};
    for (const auto& [name, member] : kAreaValues) {
        if (defaults && parameter.starts_with(name)) return std::to_string(area.*member * kMicronsPerTenthMm);
    }
    return std::nullopt;
}

std::string CapabilityValues::DisplayName(std::string_view feature, std::string_view keyword,
                                          const CTicketOptionItem* option) const {
    // Declared outside the branch because the option found there points into it until the return.
    OptionItems options;
    if (!option || option->label.empty()) {
        options = device_.GetFeatureOptions(feature);
        option = FindBy(options, &CTicketOptionItem::keyword, keyword);
    }
    return option ? ToUtf8(EscapeXmlText(FromAnsi(CutAtAccessKey(option->label)))) : std::string();
}

std::string CapabilityValues::GetMediaAttributeText(const CTicketOptionItem* option, std::string_view attribute) const {
    // No option, no group for its keyword and no such entry all end in the text of
    // UnknownMediaAttribute.
    const JobCommandGroup* group =
        option ? FindCommandGroup(LoadCommandFile(model_).beginPage, option->keyword) : nullptr;
    const JobCommandEntry* entry = group ? group->FindCommandEntry(attribute) : nullptr;
    const std::string_view text = entry ? std::string_view(entry->text) : UnknownMediaAttribute(attribute);
    // As in the job's commands: the attribute reads the same in both, and its 8-bit text does not break the document.
    return WithLineBreaks(text.substr(0, kMaxMediaAttributeLength));
}

void CapabilityValues::AddUserPapers(OptionItems& papers) {
    userPapers_ = LoadUserPapers(printer_);
    for (const UserPaperEntry& form : userPapers_) {
        // The code serves as the option's value, by which PaperSize finds the form again. Code 7
        // gets the keyword UserPaper0007.
        papers.push_back(
            {Format("UserPaper%04d", form.code), ToAnsi(form.name), form.code, FormatUserFormName(form.code)});
    }
}

void CapabilityValues::NameCustomMedia(OptionItems& types) const {
    const DevOption options = ReadDevOptionRecord(printer_).value_or(DevOption{});
    // A keyword that is not among the types is passed over; none is added for it.
    const auto label = [&](const std::string& keyword, const std::string& name) {
        if (CTicketOptionItem* type = FindBy(types, &CTicketOptionItem::keyword, keyword)) type->label = name;
    };
    for (std::size_t index = 0; index < kCustomMediaCount; ++index) {
        const std::wstring name(TextOf(options.CustomMediaList[index].name));
        // A slot that the user has not named keeps the data file's label: an empty one would list the medium without
        // a name, and its second side by the suffix alone.
        if (name.empty()) continue;
        // Slots count from 0 and keywords from 1: index 0 names CustomMedia01 and, for its second
        // side, CustomMedia01_2nd.
        const std::string keyword = Format("CustomMedia%02d", index + 1);
        label(keyword, ToAnsi(name));
        label(keyword + "_2nd", ToAnsi(name) + device_.GetCustomMediaLabel());
    }
}

}  // namespace orbelis::render
