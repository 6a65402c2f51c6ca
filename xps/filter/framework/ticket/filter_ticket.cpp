/*
 * Turns ticket features into typed settings and typed settings back into features. A reader
 * fetches an option or property as text and maps an option to its enumerator by the place it has
 * in a table. Papers are read and written through one table of measures, so both directions use
 * the same names. GetPagePaperInfo combines the other paper readers and checks what pages are
 * placed by, while the writers store measures as given. CFilterTicket adds no fields to its base,
 * so each setting is looked up in the ticket at every call.
 */
#include "xps/filter/framework/ticket/filter_ticket.h"

#include "base/exception.h"
#include "base/format.h"
#include "base/text.h"
#include "platform/error_description.h"

namespace orbelis::xps {
namespace {

// In this table and the next two, a name's index is the value of its enumerator: L"1200dpi" at
// index 1 is Resolution::Dpi1200. Reordering either side alone would silently change the meaning.
constexpr std::array<std::wstring_view, 2> kResolutionOptions{L"600dpi", L"1200dpi"};
constexpr std::array<std::wstring_view, 2> kOrientationOptions{L"Landscape", L"Portrait"};
constexpr std::array<std::wstring_view, 3> kInsertPageTypeOptions{L"SeparatorPage", L"BlankPage", L"CoverPage"};

constexpr std::wstring_view kDeviceNameProperty = L"QVDevicePrintTicketName";
constexpr std::wstring_view kMediaSizeFeature = L"PageMediaSize";
constexpr std::wstring_view kInsertPageTypeFeature = L"PageFilterInsertPageType";

// A measure's property is named after its feature, followed by this word.
constexpr struct {
    std::wstring_view word;
    int PaperSizeInfo::*field;
} kMeasures[] = {
    {L"Width", &PaperSizeInfo::Width},
    {L"Height", &PaperSizeInfo::Height},
    {L"WidthDot", &PaperSizeInfo::WidthDot},
    {L"HeightDot", &PaperSizeInfo::HeightDot},
    {L"PrintableWidthDot", &PaperSizeInfo::PrintableWidthDot},
    {L"PrintableHeightDot", &PaperSizeInfo::PrintableHeightDot},
    {L"MarginDotX", &PaperSizeInfo::MarginDotX},
    {L"MarginDotY", &PaperSizeInfo::MarginDotY},
};

// A custom size holds these in parameters, any other size in the properties themselves.
constexpr struct {
    std::wstring_view property;
    std::wstring_view parameter;
    int PaperSize::*field;
} kMediaSizeLengths[] = {
    {L"MediaSizeWidth", L"PageMediaSizeMediaSizeWidth", &PaperSize::width},
    {L"MediaSizeHeight", L"PageMediaSizeMediaSizeHeight", &PaperSize::height},
};

template <class Enum, size_t Count>
std::wstring_view OptionOf(Enum value, const std::array<std::wstring_view, Count>& options) {
    // A negative value becomes huge in the cast, so this one comparison guards both ends of the
    // table. With the 14 input bins, 13 is the last value that passes.
    if (static_cast<size_t>(value) >= Count) throw CXDException(E_INVALIDARG);
    return options[static_cast<size_t>(value)];
}

template <class Enum>
std::optional<Enum> MatchOrPreset(const std::optional<std::wstring>& option, std::span<const std::wstring_view> options,
                                  Enum preset) {
    // Keeps a missing option apart from an unknown one: no option gives nothing, L"300dpi" gives
    // the preset, and L"1200dpi" gives its enumerator even when the preset differs.
    return option ? std::optional(MatchOption<Enum>(option, options).value_or(preset)) : std::nullopt;
}

}  // namespace

std::optional<Resolution> CFilterTicket::GetPrintQualityResolution(Resolution preset) const {
    return MatchOrPreset(GetFeatureOption(L"JobQVdmPrintQualityResolutionForFilter"), kResolutionOptions, preset);
}

std::optional<Orientation> CFilterTicket::GetPaperOrientation(Orientation preset) const {
    return MatchOrPreset(GetFeatureOption(kPaperOrientationFeature), kOrientationOptions, preset);
}

DuplexSettings CFilterTicket::GetDuplexType(DuplexType preset) const {
    DuplexSettings duplex{
        MatchOrPreset(GetFeatureOption(kDuplexTypeFeature), kDuplexTypeOptions, preset).value_or(DuplexType::Simplex)};
    // BookletNoreduction does not enter here and keeps the defaults, Left and no border, whatever
    // the ticket holds.
    if (duplex.type == DuplexType::Booklet) {
        const auto binding = GetSubFeatureOption(kDuplexTypeFeature, L"PageQVdmBookletBindingType");
        duplex.bookletBinding =
            MatchOption<BookletBinding>(binding, kBookletBindingOptions).value_or(BookletBinding::Left);
        // The comparison is also false for a missing option, so a border needs the exact text
        // "ON".
        duplex.bookletBorder = GetSubFeatureOption(kDuplexTypeFeature, L"PageQVdmBookletBorder") == L"ON";
    }
    return duplex;
}

namespace {

// Whatever places content by such a paper would put it off the sheet, or nowhere.
void RequirePossiblePaper(std::wstring_view feature, const PaperSizeInfo& paper) {
    // The margin is subtracted from the whole rather than added to the printable length, because a
    // sum of two large unchecked ints could overflow. The earlier conditions keep the subtraction
    // in range. A default A4 passes across its width: 4760 <= 4960 - 100.
    const auto fits = [](int margin, int printable, int whole) {
        return margin >= 0 && printable > 0 && whole > 0 && printable <= whole - margin;
    };
    if (paper.Width > 0 && paper.Height > 0 && fits(paper.MarginDotX, paper.PrintableWidthDot, paper.WidthDot) &&
        fits(paper.MarginDotY, paper.PrintableHeightDot, paper.HeightDot)) {
        return;
    }
    ThrowDescribed(E_INVALIDARG, Format(L"the ticket's %s is impossible: a printable area of %d by %d dots at %d,%d "
                                        L"on a paper of %d by %d dots, %d by %d hundredths of a millimetre",
                                        feature, paper.PrintableWidthDot, paper.PrintableHeightDot, paper.MarginDotX,
                                        paper.MarginDotY, paper.WidthDot, paper.HeightDot, paper.Width, paper.Height));
}

}  // namespace

std::optional<PaperSizeInfo> CFilterTicket::ReadPaperSizeInfo(std::wstring_view feature) const {
    PaperSizeInfo paper;
    for (const auto& [word, field] : kMeasures) {
        // For PageQVdmPaperSize the first name is PageQVdmPaperSizeWidth. One missing measure
        // gives up the whole paper, since its field would otherwise keep the A4 default and mix
        // two papers.
        const auto measure = GetScoredPropertyInt(feature, std::wstring(feature).append(word));
        if (!measure) return std::nullopt;
        paper.*field = *measure;
    }
    const auto option = GetFeatureOption(feature);
    if (!option) return std::nullopt;
    paper.optionName = *option;
    // An empty device name does not reject the paper; ToPaperSize then names it by its option.
    paper.deviceName = GetDeviceName(feature);
    return paper;
}

// A paper that cannot be fails the job, and says why.
std::optional<PaperSizeInfo> CFilterTicket::ReadPlacingPaperSizeInfo(std::wstring_view feature) const {
    auto paper = ReadPaperSizeInfo(feature);
    // A paper that could not be read in full is no error here; only a complete one can throw.
    if (paper) RequirePossiblePaper(feature, *paper);
    return paper;
}

std::optional<PagePaperInfo> CFilterTicket::GetPagePaperInfo() const {
    const auto paper = ReadPlacingPaperSizeInfo(kPaperSizeFeature);
    if (!paper) return std::nullopt;
    const auto outputOption = GetFeatureOption(kOutputPaperSizeFeature);
    // Tested before the output paper is read, so a ticket with this option needs no output
    // measures. The output is not doubled here: the flag alone tells the caller to do so.
    if (outputOption == L"PaperSizeTwice")
        return PagePaperInfo{.paper = *paper, .output = *paper, .paperSizeTwice = true};

    const auto output = ReadPaperSizeInfo(kOutputPaperSizeFeature);
    if (!output) return std::nullopt;
    // The output measures must be present even for this option, but their values are dropped in
    // favour of the paper's, which is why the check for an impossible paper comes only after it.
    if (outputOption == L"UsePaperSize") return PagePaperInfo{.paper = *paper, .output = *paper, .usePaperSize = true};
    RequirePossiblePaper(kOutputPaperSizeFeature, *output);
    return PagePaperInfo{.paper = *paper, .output = *output};
}

SchemaName CFilterTicket::GetDeviceName(std::wstring_view feature) const {
    const std::wstring text = GetScoredPropertyString(feature, kDeviceNameProperty).value_or(L"");
    const std::wstring_view name = Trim(text);
    return {GetNamespaceKindOfName(name), std::wstring(StripNamespacePrefix(name))};
}

std::optional<InputBinChoice> CFilterTicket::GetInputBin(std::wstring_view feature,
                                                         const std::optional<std::wstring>& option) const {
    const auto tray = MatchOption<InputBin>(option, kInputBinOptions);
    SchemaName deviceName = GetDeviceName(feature);
    // Either source is enough. L"TRAY3" is found at index 4, which is InputBin::Tray3, and needs
    // no device name; an unknown option is accepted only with one.
    if (!tray && deviceName.local.empty()) return std::nullopt;
    return InputBinChoice{tray.value_or(InputBin::AutoSelect), std::move(deviceName)};
}

std::wstring CFilterTicket::GetDeviceFunction(std::wstring_view name) const {
    // IsFunctionByDriver answers true for the empty text, so a missing parameter leaves the
    // function to the driver.
    return GetDevmodePropertyString(name).value_or(L"");
}

void CFilterTicket::WritePaperSizeInfo(std::wstring_view feature, const PaperSizeInfo& paper) {
    std::vector<NodePtr> properties;
    for (const auto& [word, field] : kMeasures) {
        properties.push_back(CreateNamed(NodeKind::ScoredProperty, DevmodeName(std::wstring(feature).append(word)),
                                         CreateValue(paper.*field)));
    }
    // The property is left out rather than written empty; GetDeviceName reads its absence as an
    // empty local name, so the paper reads back the same.
    if (!paper.deviceName.local.empty()) {
        properties.push_back(CreateNamed(NodeKind::ScoredProperty, DevmodeName(kDeviceNameProperty),
                                         CreateValue(L"QName", Qualify(paper.deviceName))));
    }
    SetFeature(DevmodeName(feature), DevmodeName(paper.optionName), std::move(properties));
}

void CFilterTicket::SetPagePaperInfo(const PagePaperInfo& info) {
    WritePaperSizeInfo(kPaperSizeFeature, info.paper);
    WritePaperSizeInfo(kOutputPaperSizeFeature, info.output);
}

void CFilterTicket::SetMediaSize(const PaperSize& size) {
    const bool custom = size.option.local == kCustomMediaSize;
    std::vector<NodePtr> properties;
    for (const auto& [property, parameter, field] : kMediaSizeLengths) {
        // For a custom size the property only refers to a parameter, and the number goes into a
        // ParameterInit at the root below. A width of 210000 is thus stored under
        // PageMediaSizeMediaSizeWidth, not in MediaSizeWidth itself.
        const NodePtr content =
            custom ? CreateNamed(NodeKind::ParameterRef, KeywordName(parameter)) : CreateValue(size.*field);
        properties.push_back(CreateNamed(NodeKind::ScoredProperty, KeywordName(property), content));
    }
    NodePtr feature = CreateFeature(KeywordName(kMediaSizeFeature), size.option, std::move(properties));
    // Must come before the appends, which add nodes without replacing any. It also clears the
    // parameters of an earlier custom size, which nothing would refer to once a named size is set.
    RemoveMediaSize();
    AppendToRoot(std::move(feature));
    if (!custom) return;
    for (const auto& length : kMediaSizeLengths) {
        AppendToRoot(
            CreateNamed(NodeKind::ParameterInit, KeywordName(length.parameter), CreateValue(size.*length.field)));
    }
}

void CFilterTicket::RemoveMediaSize() {
    RemoveFeatures(KeywordName(kMediaSizeFeature));
    // The parameters are appended to the root and not to the feature, so removing the feature does
    // not take them along.
    for (const auto& length : kMediaSizeLengths) RemoveAll(NodeKind::ParameterInit, KeywordName(length.parameter));
}

void CFilterTicket::SetInputBin(const InputBinChoice& choice) {
    // Looked up even when the device name is going to win, so a tray out of range throws
    // E_INVALIDARG in either case.
    const std::wstring_view option = OptionOf(choice.tray, kInputBinOptions);
    // Relies on the order of InputBin: AutoSelect and Manual, the values 0 and 1, are keywords,
    // and everything from Tray1 on is a product name. A new bin placed before Manual would change
    // namespace.
    const SchemaName trayName = choice.tray <= InputBin::Manual ? KeywordName(option) : ProductName(option);
    SetFeature(KeywordName(L"PageInputBin"), choice.deviceName.local.empty() ? trayName : choice.deviceName);
}

void CFilterTicket::SetOrientation(Orientation orientation) {
    // Fetched before the first write, so that an invalid value throws while both features are
    // still untouched. GetPaperOrientation reads only the private one.
    const std::wstring_view option = OptionOf(orientation, kOrientationOptions);
    SetFeature(KeywordName(L"PageOrientation"), KeywordName(option));
    SetFeature(DevmodeName(kPaperOrientationFeature), DevmodeName(option));
}

void CFilterTicket::SetInsertPageType(InsertPageType type) {
    SetFeature(ProductName(kInsertPageTypeFeature), ProductName(OptionOf(type, kInsertPageTypeOptions)));
}

bool CFilterTicket::IsInsertedPage() const {
    // Any option counts, even one that is not in kInsertPageTypeOptions. The lookup is limited to
    // the product namespace, where SetInsertPageType puts the feature.
    return GetFeatureOptionOfKind(NamespaceKind::Product, kInsertPageTypeFeature).has_value();
}

void CFilterTicket::RemoveInsertPageType() {
    RemoveFeatures(ProductName(kInsertPageTypeFeature));
}

}  // namespace orbelis::xps
