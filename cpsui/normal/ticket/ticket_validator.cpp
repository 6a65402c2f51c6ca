/*
 * Brings a ticket's private features into line with its standard ones. Each step takes a command
 * group from the model's data, maps what the ticket selects through it to a private value, and
 * rewrites the private feature where the two disagree. A value that cannot be mapped travels as an
 * empty optional, which Select ignores. The steps share the ticket, which they change in memory
 * and the caller saves, and a working copy of the settings, from which the converter works. Later
 * steps read what earlier ones wrote, so their order matters.
 */
#include "cpsui/normal/ticket/ticket_validator.h"

#include "base/encoding.h"
#include "common/paper/length_units.h"
#include "common/paper/paper_codes.h"

namespace orbelis::plugin {
namespace {

constexpr size_t kGroupSuffixLength = 4;
constexpr std::string_view kUserFormMark = "UserForm";
constexpr std::string_view kPaperFeature = "PageQVdmPaperSize";
constexpr std::string_view kOutputPaperFeature = "PageQVdmOutputPaperSize";
constexpr std::string_view kHalfPaperFeature = "PageQVdmOutputHalfPaperSize";
constexpr std::string_view kQuarterPaperFeature = "PageQVdmOutputQuarterPaperSize";
constexpr std::string_view kDuplexFeature = "PageQVdmDuplexType";
constexpr std::string_view kColorFeature = "JobQVdmPrintQualityColorMode";
constexpr std::string_view kResolutionFeature = "JobQVdmPrintQualityResolution";

using Meaning = std::pair<std::string_view, int>;

constexpr Meaning kOrientations[] = {{"Portrait", kOrientationPortrait}, {"Landscape", kOrientationLandscape}};
constexpr Meaning kCollations[] = {{"CollateOFF", 0}, {"CollateON", 1}};
// Both edges give the same value, so the binding edge does not reach the private duplex from here.
constexpr Meaning kSides[] = {
    {"OneSided", kDuplexOneSided}, {"TwoSidedShortEdge", kDuplexTwoSided}, {"TwoSidedLongEdge", kDuplexTwoSided}};
constexpr Meaning kColors[] = {{"Color8bit", kColorModeFull},
                               {"Color1bit", kColorModeFull},
                               {"Gray8bit", kColorModeGrayscale},
                               {"Gray1bit", kColorModeGrayscale}};
constexpr Meaning kNups[] = {{"2up", kNup2}, {"4up", kNup4}, {"6up", kNup6}, {"9up", kNup9}, {"16up", kNup16}};

// An empty keyword, which is what MapOption gives when there is no option, stands in none of the
// tables and so gives nothing.
std::optional<int> ValueOf(std::string_view keyword, std::span<const Meaning> meanings) {
    const Meaning* meaning = FindBy(meanings, &Meaning::first, keyword);
    return meaning ? std::optional(meaning->second) : std::nullopt;
}

// The exact length keeps out longer names that merely begin alike: "Nup" matches a group name of
// seven characters that starts with it. What the last four characters are is not checked.
bool IsNamed(const JobCommandGroup& group, std::string_view name) {
    return group.name.size() == name.size() + kGroupSuffixLength && group.name.starts_with(name);
}

/// An entry without a text pairs nothing, so that an option without a name is none of them.
std::string_view FindEntryNameByText(const JobCommandGroup& group, std::string_view text) {
    for (const JobCommandEntry& entry : group.entries) {
        // The first match wins. The result points into the group's own data, so it outlives the
        // temporary text that callers pass in.
        if (!entry.text.empty() && entry.text == text) return entry.name;
    }
    return {};
}

PaperMetrics UserPaperMetrics(Size16 size, std::optional<PaperList> fold, FigureType figure) {
    const auto dots = [&](int tenthMm) {
        // Rounds to hundredths of an inch before scaling to dots, with 127 as half the divisor:
        // 2100 tenths of a millimetre give 210127 / 254 = 827 hundredths. Scaling first would
        // round at another place and give other dots.
        if (figure == FigureType::Printer) return (tenthMm * 100 + 127) / 254 * (kStandardDpi / 100);
        return ConvertMetricToInch(tenthMm) * kStandardDpi / 1000;
    };
    const auto [width, height] = FoldedSize(fold, size.cx * 10, size.cy * 10);
    // The fold is applied to dots that are already rounded, so half and quarter sheets derive from
    // the same figures as the full sheet.
    const auto [widthDot, heightDot] = FoldedSize(fold, dots(size.cx), dots(size.cy));
    return PaperMetrics{width, height, widthDot, heightDot}.WithMargins(kDefaultMarginDots);
}

}  // namespace

// The settings are copied because ApplyPaperSize changes them, while the caller goes on using its
// own record. The converter works on settings_ itself, so what a step stores there shows in the
// options built afterwards.
CPrintTicketValidator::CPrintTicketValidator(const ConversionSources& sources, const JobCommandTable& groups,
                                             const DocDMode& base, CPrintTicketDom& ticket)
    : groups_(groups),
      ticket_(ticket),
      writer_(ticket),
      settings_(base),
      converter_(sources, devMode_, settings_),
      catalog_(sources.catalog) {}

void CPrintTicketValidator::Validate() {
    using Self = CPrintTicketValidator;
    // The resolution comes before the paper, whose dots depend on it.
    static constexpr std::pair<std::string_view, void (Self::*)(Group)> kSteps[] = {
        {"Orientation", &Self::ApplyOrientation},     {"XPS_Resolution", &Self::ApplyResolution},
        {"OutPaperSize", &Self::ApplyPaperSize},      {"InTray", &Self::ApplyInputTray},
        {"XPS_Copies", &Self::ApplyCopies},           {"Collate", &Self::ApplyCollate},
        {"MediaType_cb", &Self::ApplyMediaType},      {"XPS_Duplex", &Self::ApplyDuplex},
        {"XPS_OutputColor", &Self::ApplyOutputColor}, {"Nup", &Self::ApplyNup},
    };
    // Runs even when no group matches, so the ticket comes out with that prefix in any case.
    ticket_.UseUsualDevmodePrefix();
    // The steps form the outer loop, so their order holds whatever order the groups have in the
    // model's data. A step whose group is absent is skipped.
    for (const auto& [name, apply] : kSteps) {
        for (const JobCommandGroup& group : groups_) {
            if (IsNamed(group, name)) (this->*apply)(group);
        }
    }
}

void CPrintTicketValidator::ApplyOrientation(Group group) {
    Select("PageQVdmPaperOrientation", ValueOf(MapOption(group, StandardOption(group)), kOrientations));
}

// Writes the original's paper first and then the papers that follow from it. When the private
// paper already agrees, nothing is touched.
void CPrintTicketValidator::ApplyPaperSize(Group group) {
    const auto paper = FindDeviceValue(group, catalog_[kPaperFeature]);
    if (!paper) return;
    if (paper == kPaperUser) {
        const auto size = ReadCustomSize(group);
        // A ticket that already selects the user-defined paper privately keeps its private size,
        // even if the standard parameters give another. Otherwise both dimensions are needed.
        if (!size || SelectedValue(kPaperFeature) == kPaperUser) return;
        // Must be stored before WritePaper runs, which computes the properties of a user-defined
        // paper from it.
        settings_.sizInUserDefPaperMM = *size;
        SetParameter("PageQVdmOrgUserPaperSettingWidthMM", size->cx);
        SetParameter("PageQVdmOrgUserPaperSettingLengthMM", size->cy);
    } else if (SelectedValue(kPaperFeature) == paper) {
        return;
    }
    settings_.nPaperSize = *paper;
    // Read from the ticket, where ApplyResolution has already put any new resolution; the base
    // settings may still hold an earlier one.
    settings_.byResolution = SelectedValue(kResolutionFeature).value_or(settings_.byResolution);
    WritePaper(kPaperFeature, paper);

    // An output paper that was chosen for itself stays. One that follows the original is worked
    // out anew, together with its half and its quarter.
    if (SelectedValue(kOutputPaperFeature) != kOutPaperSameAsOriginal) return;
    // settings_ began as a copy of the base, which may name another output paper than the ticket
    // does, and the converter goes by settings_.
    settings_.nOutPaperSize = kOutPaperSameAsOriginal;
    const PaperOptions& papers = converter_.Papers();
    WritePaper(kOutputPaperFeature, papers.GetOutputPaper());
    // The quarter is the half of the half: without a half, the quarter of the earlier paper is left for none.
    if (!WritePaper(kHalfPaperFeature, papers.GetFoldedOutputPaper(PaperList::Half))) {
        return ticket_.RemoveFeature(kQuarterPaperFeature);
    }
    WritePaper(kQuarterPaperFeature, papers.GetFoldedOutputPaper(PaperList::Quarter));
}

void CPrintTicketValidator::ApplyInputTray(Group group) {
    const FeatureInfo& feature = catalog_["PageQVdmInputTray"];
    Select(feature.name, FindDeviceValue(group, feature));
}

// Copies are a parameter, so there is no option to map. The texts are compared as they stand, and
// a missing private value differs from any text, so it gets written.
void CPrintTicketValidator::ApplyCopies(Group group) {
    const auto text = ticket_.ReadParameterInit(ticket_.KeywordName(group.Text("Feature")));
    if (text && text != ticket_.ReadParameterValue("PageQVdmCopies")) SetParameter("PageQVdmCopies", LeadingInt(*text));
}

void CPrintTicketValidator::ApplyCollate(Group group) {
    const auto collate = ValueOf(MapOption(group, StandardOption(group)), kCollations);
    const OptionEntry* option = collate ? catalog_["JobQVdmCollate"].FindByValue(*collate) : nullptr;
    Select("JobQVdmCollate", collate);
    // Checked apart from Select, so that the filter's feature is corrected even when the private
    // collation already agreed and Select changed nothing.
    if (option && ticket_.ReadSelectedOption("JobQVdmCollateForFilter") != option->name) {
        ticket_.ReplaceOptions(writer_.WriteTicketFeature("JobQVdmCollateForFilter", {option->name}));
    }
}

void CPrintTicketValidator::ApplyMediaType(Group group) {
    const FeatureInfo& feature = catalog_["PageQVdmMediaType"];
    Select(feature.name, FindDeviceValue(group, feature));
}

void CPrintTicketValidator::ApplyDuplex(Group group) {
    const SchemaElement* option = StandardOption(group);
    // The product's feature of the same name stands in when the standard one selects no option.
    const auto sides = ValueOf(MapOption(group, option ? option : ProductOption(group)), kSides);
    const auto selected = SelectedValue(kDuplexFeature);
    // The standard features cannot tell a booklet that the driver makes, or one with combined pages, from two-sided
    // printing. Under adhesive binding they say one-sided whatever the private one says. Where the ticket has no
    // private duplex, or no booklet border and binding, the standard one is all there is: it counts. Rewriting the
    // duplex keeps the sub-features that it holds.
    const bool isUnreliable = catalog_.Device().IsValue("BookletPrint", "Driver") ||
                              SelectedValue("PageQVdmAdhesiveBind") == 1 ||
                              (IsBookletDuplex(selected.value_or(0)) && SelectedValue("JobQVdmCombination") == 1);
    if (!sides || (selected && isUnreliable)) return;
    // In a booklet layout it no longer matters which sides were mapped, just that some were: even
    // "OneSided" leads to a booklet here. A booklet without reduction stays as it is.
    if (!IsBookletLayout()) return Select(kDuplexFeature, sides);
    if (selected != kDuplexBookletNoReduction) Select(kDuplexFeature, kDuplexBooklet);
}

void CPrintTicketValidator::ApplyOutputColor(Group group) {
    auto mode = ValueOf(MapOption(group, StandardOption(group)), kColors);
    if (mode == kColorModeFull) {
        // The standard option does not tell the kinds of colour printing apart.
        if (SelectedValue(kColorFeature).value_or(kColorModeGrayscale) != kColorModeGrayscale) return;
        const bool canForce = catalog_.Device().HasOption("SelectColor", "ForcedFullColor");
        // Forced full colour needs both the device option and a catalog entry. If either is
        // missing, plain full colour is written.
        if (canForce && catalog_[kColorFeature].FindByValue(kColorModeForcedFull)) mode = kColorModeForcedFull;
    }
    Select(kColorFeature, mode);
}

void CPrintTicketValidator::ApplyResolution(Group group) {
    // The link is the keyword: the group turns the property values into one, and the catalog entry
    // with the same keyword supplies the private value.
    const auto* option =
        FindBy(catalog_[kResolutionFeature].entries, &OptionEntry::keyword, MapScoredProperties(group));
    if (option) Select(kResolutionFeature, option->value);
}

// The models' data maps the standard N-up as well. Without this a ticket that asks for pages per sheet through the
// standard feature alone would print one page on each.
void CPrintTicketValidator::ApplyNup(Group group) {
    const std::string_view keyword = MapScoredProperties(group);
    const bool isPoster = IsPosterNup(SelectedValue("PageQVdmNin1Type").value_or(0));
    // A selected poster survives "1up", which kNups does not list, so the step ends just below.
    // "4up" turns PageQVdmNin1 on and sets its type to kNup4, even over a poster.
    if (keyword == "1up" && !isPoster) Select("PageQVdmNin1", 0);
    const auto nup = ValueOf(keyword, kNups);
    if (!nup) return;
    Select("PageQVdmNin1", 1);
    Select("PageQVdmNin1Type", nup);
}

// The group's texts are matched without namespace prefixes: "psk:Landscape" is looked up as
// "Landscape", and the name of the entry with that text is the keyword.
std::string_view CPrintTicketValidator::MapOption(Group group, const SchemaElement* option) const {
    return option ? FindEntryNameByText(group, ToAnsi(StripNamespaces(option->name, ticket_.Prefixes()))) : "";
}

// For an option that is known by its properties: their values, with commas between them, are what the group maps.
std::string_view CPrintTicketValidator::MapScoredProperties(Group group) const {
    const std::wstring feature = ticket_.KeywordName(group.Text("Feature"));
    std::wstring values;
    for (const auto& [name, property] : group.entries) {
        if (!name.starts_with("ScoredPropertyKey_")) continue;
        const auto value = ticket_.ReadScoredPropertyValue(feature, ticket_.KeywordName(property));
        // One missing property spoils the whole key, since a shorter list of values could match an
        // entry meant for something else.
        if (!value) return {};
        // The values are joined in the order of the group's entries: 600 and 600 give "600,600".
        // Trim is needed because a Value keeps its surrounding white space when it is read.
        values.append(values.empty() ? L"" : L",").append(Trim(*value));
    }
    return FindEntryNameByText(group, ToAnsi(values));
}

// Null when the ticket lacks the feature or the feature selects no option; MapOption and
// FindDeviceValue both accept that.
const SchemaElement* CPrintTicketValidator::StandardOption(Group group) const {
    return ticket_.FindSelectedOption(ticket_.KeywordName(group.Text("Feature")));
}

// By the product's namespace, under whatever prefix the ticket declares it, not by a fixed prefix.
const SchemaElement* CPrintTicketValidator::ProductOption(Group group) const {
    return ticket_.FindSelectedOption(ticket_.Prefixes().product + FromAnsi(group.Text("Feature")));
}

// Several private options may go by one standard name: the selected one stays.
std::optional<int> CPrintTicketValidator::FindDeviceValue(Group group, const FeatureInfo& feature) const {
    const SchemaElement* option = StandardOption(group);
    if (!option || option->name.empty()) return std::nullopt;
    const std::string name = ToAnsi(CollapsePrefixes(option->name, ticket_.Prefixes()));
    const auto selected = SelectedValue(feature.name);
    const OptionEntry* entry = selected ? feature.FindByValue(*selected) : nullptr;
    // If two entries share a schemaName and the ticket selects the second, the second is returned,
    // and the caller sees no difference to write. Without such a selection the first entry of that
    // name counts.
    if (!entry || entry->schemaName != name) entry = FindBy(feature.entries, &OptionEntry::schemaName, name);
    if (entry) return entry->value;

    const size_t mark = name.find(kUserFormMark);
    const int form = mark == name.npos ? -1 : LeadingInt(name.substr(mark + kUserFormMark.size()));
    // A name ending in "UserForm3" gives form 3 and the code 4 | kPaperFormFlag. The sum is made
    // in 64 bits so that the largest int cannot overflow, and it must stay below the flag for the
    // two to remain separate.
    if (form < 0 || form + 1LL >= kPaperFormFlag) return std::nullopt;
    return (form + 1) | kPaperFormFlag;
}

std::optional<Size16> CPrintTicketValidator::ReadCustomSize(Group group) const {
    Size16 size{};
    for (const auto& [name, parameter] : group.entries) {
        if (!name.starts_with("ParameterDefKey_")) continue;
        const auto microns = ticket_.ReadParameterInit(ticket_.KeywordName(parameter));
        // 210000 microns become 2100 tenths of a millimetre. A length that ends up as zero or
        // less, or above INT16_MAX, rejects the whole size rather than one side of it.
        const int length = LeadingInt(microns.value_or(L"")) / kMicronsPerTenthMm;
        if (length <= 0 || length > INT16_MAX) return std::nullopt;
        if (parameter.find("Width") != parameter.npos) size.cx = length;
        if (parameter.find("Height") != parameter.npos) size.cy = length;
    }
    // Both sides start at zero, so a zero here means that the group named no parameter for that
    // side.
    return size.cx != 0 && size.cy != 0 ? std::optional(size) : std::nullopt;
}

// The first Layout group decides, and it is read through the product's feature, not the standard
// one.
bool CPrintTicketValidator::IsBookletLayout() const {
    const auto layout = std::ranges::find_if(groups_, [](Group group) { return IsNamed(group, "Layout"); });
    return layout != groups_.end() && MapOption(*layout, ProductOption(*layout)) == "LayoutBooklet4in1";
}

// An absent feature and an option that the converter does not know both give nothing. Select takes
// either as different from the wanted value and writes the feature.
std::optional<int> CPrintTicketValidator::SelectedValue(std::string_view feature) const {
    const auto option = ticket_.ReadSelectedOption(feature);
    return option ? converter_.GetOptionValue(catalog_[feature], *option) : std::nullopt;
}

// The comparison keeps a ticket that already agrees unchanged, so that Save can leave the caller's
// document alone. If the converter has no option for the value, the private feature stays as it
// was, unlike in WritePaper.
void CPrintTicketValidator::Select(std::string_view feature, std::optional<int> value) {
    if (!value || SelectedValue(feature) == value) return;
    const auto option = converter_.GetOption(catalog_[feature], *value);
    if (option) ticket_.ReplaceOptions(writer_.WriteTicketFeature(feature, *option));
}

// Writes without comparing first, so callers decide beforehand whether a change is due.
void CPrintTicketValidator::SetParameter(std::string_view feature, int value) {
    ticket_.ReplaceOptions(writer_.WriteParameter(feature, value));
}

// No code, or a code without an option, means that there is no such paper: the feature is removed,
// so that none from the earlier paper lingers, and false tells the caller.
bool CPrintTicketValidator::WritePaper(std::string_view feature, std::optional<int> code) {
    const FeatureInfo& info = catalog_[feature];
    auto option = code ? converter_.GetOption(info, *code) : std::nullopt;
    if (!option) {
        ticket_.RemoveFeature(feature);
        return false;
    }
    // The test is on the original's paper because the output, half and quarter papers written here
    // derive from it. Their properties come from the size in settings_, folded according to the
    // feature's paper list.
    if (settings_.nPaperSize == kPaperUser) {
        const FigureType figure = catalog_.Device().GetFigureType();
        option->properties =
            PaperProperties(UserPaperMetrics(settings_.sizInUserDefPaperMM, PaperListOf(info), figure));
    }
    ticket_.ReplaceOptions(writer_.WriteTicketFeature(feature, *option));
    return true;
}

}  // namespace orbelis::plugin
