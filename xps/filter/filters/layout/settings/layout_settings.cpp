/*
 * Turns a ticket into LayoutSettings in two stages. ReadLayoutSettings first reads paper,
 * orientation and input tray and gives up if one is unusable; then it reads the options, where a
 * missing one gets a default and an unknown one mostly keeps its value from `before`. The settings
 * are then reconciled in an order that matters: N-up booklet, binding at the fold, share of the
 * sheet, then bind shift and poster. Two comparisons at the end tell whether neighbouring pages
 * can share a sheet or a side.
 */
#include "xps/filter/filters/layout/settings/layout_settings.h"

#include <algorithm>

namespace orbelis::xps {
namespace {

constexpr std::wstring_view kNupFeature = L"PageQVdmNin1";
constexpr std::wstring_view kNupTypeFeature = L"PageQVdmNin1Type";
constexpr std::wstring_view kNupBorderFeature = L"PageQVdmNin1Border";
constexpr std::wstring_view kBindShiftFeature = L"PageQVdmBindShift";
constexpr std::wstring_view kBookletBindingFeature = L"PageQVdmBookletBindingType";

// The position in a table is the value of the setting, so these tables must keep the order of
// their enums: "9in1" is at index 3, which is NupType::Up9. "Booklet" is left out on purpose of
// the lookup: it gives no NupType, and ReadNupBooklet deals with it.
constexpr std::array<std::wstring_view, 8> kNupTypeOptions{L"2in1",  L"4in1",     L"6in1",     L"9in1",
                                                           L"16in1", L"Poster22", L"Poster33", L"Poster44"};
constexpr std::array<std::wstring_view, 8> kNupOrderOptions{
    L"LeftToRight",    L"RightToLeft",       L"TopToBottom",     L"BottomToTop",
    L"UpperLeft_Rows", L"UpperLeft_Columns", L"UpperRight_Rows", L"UpperRight_Columns"};
constexpr std::array<std::wstring_view, 2> kBorderOptions{L"Frame", L"Line"};
// Matched as bool, so OFF must stay at index 0 and ON at index 1.
constexpr std::array<std::wstring_view, 2> kSwitchOptions{L"OFF", L"ON"};

// The names without "edge" leave the kind Plain, and MakeSequenceTicket then leaves the job's
// duplex feature alone for N-up.
constexpr struct BindingOption {
    std::wstring_view name;
    BindingRef binding;
} kBindingOptions[] = {
    {L"Auto", {BindingEdge::Auto}},
    {L"Left", {BindingEdge::Left}},
    {L"Right", {BindingEdge::Right}},
    {L"Top", {BindingEdge::Top}},
    {L"Bottom", {BindingEdge::Bottom}},
    {L"LongedgeLeft", {BindingEdge::Left, BindingKind::LongEdge}},
    {L"LongedgeRight", {BindingEdge::Right, BindingKind::LongEdge}},
    {L"LongedgeTop", {BindingEdge::Top, BindingKind::LongEdge}},
    {L"LongedgeBottom", {BindingEdge::Bottom, BindingKind::LongEdge}},
    {L"ShortedgeLeft", {BindingEdge::Left, BindingKind::ShortEdge}},
    {L"ShortedgeRight", {BindingEdge::Right, BindingKind::ShortEdge}},
    {L"ShortedgeTop", {BindingEdge::Top, BindingKind::ShortEdge}},
    {L"ShortedgeBottom", {BindingEdge::Bottom, BindingKind::ShortEdge}},
};

// In the order of BookletBinding.
constexpr std::array kBookletEdges{BindingEdge::Left, BindingEdge::Right, BindingEdge::Top, BindingEdge::Bottom};

constexpr int kMaxBindShift = 1960;       // 1/1000 inch
constexpr int kMaxPaperDots = 1'200'000;  // 25 m at 1200 dpi

// 96.0 keeps the sum in floating point, so fractions survive: 250 gives 24, and the limit of 1960
// gives 188.16.
double ThousandthsToDip(int thousandths) {
    return thousandths * 96.0 / 1000;
}

std::optional<int> ReadNumber(const CFilterTicket& ticket, std::wstring_view feature) {
    return ticket.GetScoredPropertyInt(feature, L"Ref");
}

// There are three outcomes: a missing option gives `ifMissing`, by default the zero value and so
// the first entry of the table; a known one gives its position; an unknown one gives `ifUnknown`.
// With a border type of Line before, an unknown name gives Line, but a missing one gives Frame.
template <class Value>
Value Choose(const std::optional<std::wstring>& option, std::span<const std::wstring_view> options, Value ifUnknown,
             Value ifMissing = {}) {
    return option ? MatchOption<Value>(option, options).value_or(ifUnknown) : ifMissing;
}

// Scales are worked out from these measures, and none may come out as zero, negative or infinite.
bool HasUsableMeasures(const PaperSizeInfo& paper) {
    const auto [shortest, longest] =
        std::minmax({paper.WidthDot, paper.HeightDot, paper.PrintableWidthDot, paper.PrintableHeightDot});
    const auto [narrowMargin, wideMargin] = std::minmax({paper.MarginDotX, paper.MarginDotY});
    // The wider margin must be under half the shorter side, so that two of them still leave room
    // between: on 4960 x 7016 dots, 2479 passes and 2480 does not.
    return shortest > 0 && longest <= kMaxPaperDots && narrowMargin >= 0 &&
           wideMargin < std::min(paper.WidthDot, paper.HeightDot) / 2;
}

bool IsUsableOutput(const PaperSizeInfo& paper) {
    return IsValidOutputPaper(paper) && HasUsableMeasures(paper);
}

NupLayout ReadNup(const CFilterTicket& ticket, const NupLayout& before) {
    // With the feature off nothing is kept from `before`, not even the order or the border.
    if (!IsOn(ticket, kNupFeature)) return {};
    const auto option = [&ticket](std::wstring_view name) { return ticket.GetSubFeatureOption(kNupFeature, name); };
    // A type that is missing or not in the table leaves `type` empty. Both branches below are then
    // skipped and the page counts as one on one sheet.
    NupLayout nup{MatchOption<NupType>(option(kNupTypeFeature), kNupTypeOptions)};
    if (nup.IsPoster()) {
        nup.posterMarginLine = Choose(option(L"PageQVdmNin1PosterMarginLine"), kSwitchOptions, before.posterMarginLine);
    } else if (nup.IsNup()) {
        // UpperLeft_Rows is passed for a missing order because the zero value would be
        // LeftToRight.
        nup.order = Choose(option(L"PageQVdmNin1OrderType"), kNupOrderOptions, before.order, NupOrder::UpperLeft_Rows);
        // If the switch has an unknown option, there is a border just when there was one before.
        if (Choose(option(kNupBorderFeature), kSwitchOptions, before.border.has_value())) {
            nup.border = Choose(ticket.GetSubFeatureOption(kNupBorderFeature, L"PageQVdmNin1BorderType"),
                                kBorderOptions, before.border.value_or(NupBorder::Frame));
        }
    }
    return nup;
}

// A missing feature resets the binding to Auto and Plain; only an unknown name keeps `before`.
BindingRef ReadBinding(const CFilterTicket& ticket, std::wstring_view feature, BindingRef before) {
    const auto option = ticket.GetFeatureOption(feature);
    if (!option) return {};
    const auto row = std::ranges::find(kBindingOptions, *option, &BindingOption::name);
    return row != std::end(kBindingOptions) ? row->binding : before;
}

// A missing feature is a valid request for the default tray. An empty result means that the tray
// asked for could not be read, and ReadLayoutSettings then gives nothing at all.
std::optional<InputBinChoice> ReadInputTray(const CFilterTicket& ticket) {
    constexpr std::wstring_view kFeature = L"PageQVdmInputTray";
    const auto option = ticket.GetFeatureOption(kFeature);
    return option ? ReadRequestedTray(ticket, kFeature, option) : InputBinChoice{};
}

std::optional<int> ReadManualScale(const CFilterTicket& ticket) {
    constexpr std::wstring_view kFeature = L"PageQVdmScaling";
    if (ticket.GetFeatureOption(kFeature) != L"Manual") return std::nullopt;
    const auto percent = ReadNumber(ticket, kFeature);
    // An empty optional compares as less than any number, so a missing number is refused here
    // along with zero and negative ones, and the page is fitted instead.
    return percent > 0 ? percent : std::nullopt;
}

// The shift holds only if the "same" switch and the lengths it calls for are all there. With the
// switch ON, a front length of 500 gives 48 on both sides and the back length is not read. Lengths
// are clamped, so 3000 counts as 1960 and a negative one as 0. Any mode but Parallel, even a
// missing one, is Auto.
std::optional<BindShiftSettings> ReadBindShift(const CFilterTicket& ticket) {
    if (!IsOn(ticket, kBindShiftFeature)) return std::nullopt;
    const auto same = ticket.GetSubFeatureOption(kBindShiftFeature, L"PageQVdmBindShiftLengthSame");
    const auto front = ReadNumber(ticket, L"PageQVdmBindShiftLengthFront");
    const auto back = same == L"ON" ? front : ReadNumber(ticket, L"PageQVdmBindShiftLengthBack");
    if (!same || !front || !back) return std::nullopt;
    const bool parallel = ticket.GetSubFeatureOption(kBindShiftFeature, L"PageQVdmBindShiftMode") == L"Parallel";
    const auto length = [](int thousandths) { return ThousandthsToDip(std::clamp(thousandths, 0, kMaxBindShift)); };
    return BindShiftSettings{length(*front), length(*back), parallel ? BindShiftMode::Parallel : BindShiftMode::Auto};
}

// All four lengths are needed: if one is missing, neither side is shifted. Unlike the bind shift,
// these are not clamped and keep their sign.
ImageShiftSettings ReadImageShift(const CFilterTicket& ticket) {
    if (!IsOn(ticket, L"PageQVdmImageShift")) return {};
    const auto read = [&ticket](const std::wstring& side) -> std::optional<Point> {
        const auto x = ReadNumber(ticket, L"PageQVdmImageShiftLength" + side + L"Horizontal");
        const auto y = ReadNumber(ticket, L"PageQVdmImageShiftLength" + side + L"Vertical");
        return x && y ? std::optional(Point{ThousandthsToDip(*x), ThousandthsToDip(*y)}) : std::nullopt;
    };
    const auto front = read(L"Front");
    const auto back = read(L"Back");
    return front && back ? ImageShiftSettings{*front, *back} : ImageShiftSettings{};
}

// A binding that is missing is at the left; one that is not known makes no booklet of the feature that holds it.
bool HasKnownBookletBinding(const CFilterTicket& ticket, std::wstring_view feature) {
    const auto binding = ticket.GetSubFeatureOption(feature, kBookletBindingFeature);
    return !binding || MatchOption<BookletBinding>(binding, kBookletBindingOptions);
}

// The fold runs along the long edge of what is put on each half of the sheet.
void BindBookletAtFold(LayoutSettings& settings) {
    BookletBinding& binding = settings.duplex.bookletBinding;
    // Without sideways N-up, a half lies as the page does: portrait gives false != true, so
    // portrait halves. With 2 or 6 pages on a half the half is turned against them, so portrait
    // pages give landscape halves.
    const bool halvesArePortrait = settings.nup.IsSidewaysNup() != (settings.orientation == Orientation::Portrait);
    const bool boundAtSide = binding == BookletBinding::Left || binding == BookletBinding::Right;
    // Portrait halves can be bound only at left or right, landscape ones only at top or bottom. A
    // binding that fits is kept, such as Right on portrait halves; one that does not becomes Left
    // or Top.
    if (halvesArePortrait != boundAtSide) binding = halvesArePortrait ? BookletBinding::Left : BookletBinding::Top;
    // This replaces the edge that the ticket gave, Auto included, but leaves the kind as it was
    // read.
    settings.bindingForFilter.edge = kBookletEdges[static_cast<size_t>(binding)];
}

// False when the ticket does not have the smaller paper.
bool UseShareOfSheet(LayoutSettings& settings, const CFilterTicket& ticket, const JobSettings& job) {
    // Noted before the duplex settings are overwritten below, which would lose it.
    const bool noReduction = settings.duplex.type == DuplexType::BookletNoreduction;
    // In these cases the value is worked out afresh, whatever `before` held; otherwise the one set
    // by ReadLayoutSettings stands.
    if (noReduction || job.adhesiveBind || job.combination) settings.halfSizeOutput = !settings.paper.paperSizeTwice;
    // The pages are now sent as ordinary two-sided ones, so the booklet type goes, along with its
    // binding and border. A one-sided job stays one-sided.
    if ((noReduction || settings.halfSizeOutput) && settings.duplex.type != DuplexType::Simplex)
        settings.duplex = {DuplexType::Duplex};
    if (!settings.halfSizeOutput) return true;

    const auto share = ticket.ReadPlacingPaperSizeInfo(
        job.combination == CombinationType::Repeat4 ? kOutputQuarterPaperSizeFeature : kOutputHalfPaperSizeFeature);
    if (!share || !IsUsableOutput(*share)) return false;
    // From here on the output paper is the share, which is also what PrintPropsDiffer compares and
    // the ticket writers use.
    settings.paper.output = *share;
    return true;
}

}  // namespace

std::optional<InputBinChoice> ReadRequestedTray(const CFilterTicket& ticket, std::wstring_view feature,
                                                std::optional<std::wstring> option) {
    if (option == kInputBinOptions[static_cast<size_t>(InputBin::ManualDuplex)]) option.reset();
    return ticket.GetInputBin(feature, option);
}

// An unknown binding gives nothing, so the plain Duplex that the caller has read stands.
std::optional<DuplexSettings> ReadNupBooklet(const CFilterTicket& ticket) {
    const auto option = [&ticket](std::wstring_view name) { return ticket.GetSubFeatureOption(kNupFeature, name); };
    if (!IsOn(ticket, kNupFeature) || option(kNupTypeFeature) != L"Booklet" ||
        !HasKnownBookletBinding(ticket, kNupFeature))
        return std::nullopt;
    return DuplexSettings{DuplexType::Booklet,
                          Choose(option(kBookletBindingFeature), kBookletBindingOptions, BookletBinding::Left),
                          option(L"PageQVdmBookletBorder") == L"ON"};
}

DuplexSettings ReadDuplexType(const CFilterTicket& ticket, DuplexType before) {
    const DuplexSettings duplex = ticket.GetDuplexType(before);
    // BookletNoreduction is not checked, since UseShareOfSheet turns it into Duplex and drops its
    // binding.
    if (duplex.type == DuplexType::Booklet && !HasKnownBookletBinding(ticket, kDuplexTypeFeature)) return {};
    return duplex;
}

std::optional<LayoutSettings> ReadLayoutSettings(const CFilterTicket& ticket, const JobSettings& job,
                                                 const LayoutSettings& before) {
    const auto paper = ticket.GetPagePaperInfo();
    const auto orientation = ticket.GetPaperOrientation(before.orientation);
    const auto tray = ReadInputTray(ticket);
    if (!paper || !orientation || !tray || !HasUsableMeasures(paper->paper) || !IsUsableOutput(paper->output))
        return std::nullopt;

    // halfSizeOutput carries over: once it is set in `before` it stays set, unless UseShareOfSheet
    // works it out anew.
    LayoutSettings settings{
        .paper = *paper,
        .halfSizeOutput = before.halfSizeOutput || job.bookletByDevice,
        .fullBleed = IsOn(ticket, kFullBleedFeature),
        .orientation = *orientation,
        .manualScale = ReadManualScale(ticket),
        .nup = ReadNup(ticket, before.nup),
        .rotate180 = IsOn(ticket, L"PageQVdmRotate180"),
        .inputTray = *tray,
        .outputTray = Choose(ticket.GetFeatureOption(L"PageQVdmOutputTray"), kOutputTrayOptions, before.outputTray),
        .mediaType = Choose(ticket.GetFeatureOption(L"PageQVdmMediaType"), kMediaTypeOptions, before.mediaType),
        .duplex = ReadDuplexType(ticket, before.duplex.type),
        .bindingForFilter = ReadBinding(ticket, L"PageQVdmBindingForFilter", before.bindingForFilter),
        .binding = ReadBinding(ticket, L"PageQVdmBinding", before.binding),
        .bindShift = ReadBindShift(ticket),
        .imageShift = job.imageShiftByDriver ? ReadImageShift(ticket) : ImageShiftSettings{},
    };
    // An N-up booklet counts only in a two-sided job. It must be found before the next line, which
    // binds booklets.
    if (settings.duplex.type == DuplexType::Duplex) settings.duplex = ReadNupBooklet(ticket).value_or(settings.duplex);
    if (settings.duplex.type == DuplexType::Booklet && !job.bookletByDevice) BindBookletAtFold(settings);
    if (!UseShareOfSheet(settings, ticket, job)) return std::nullopt;
    // With no edge resolved there is no side to shift away from. This has to follow
    // BindBookletAtFold, which can replace Auto with a real edge.
    if (settings.bindingForFilter.edge == BindingEdge::Auto) settings.bindShift.reset();
    // Comes after UseShareOfSheet, because that can turn a booklet into Duplex, and the poster
    // must be dropped then too.
    if (settings.duplex.type == DuplexType::Duplex && settings.nup.IsPoster()) settings.nup = {};
    return settings;
}

bool PrintPropsDiffer(const LayoutSettings& a, const LayoutSettings& b) {
    // Compares the output paper, not the page's own, so pages of different sizes that go on the
    // same paper do not differ here.
    return a.inputTray.tray != b.inputTray.tray || a.outputTray != b.outputTray || a.mediaType != b.mediaType ||
           a.duplex.type != b.duplex.type || !SamePaper(a.paper.output, b.paper.output);
}

bool SheetBreakNeeded(const LayoutSettings& a, const LayoutSettings& b) {
    const bool sameGrid = a.nup.type == b.nup.type && a.nup.OrderClass() == b.nup.OrderClass();
    // Agreement on either edge is enough: two pages both set to Auto match even if one resolved to
    // Left and the other to Top.
    const bool sameEdge = a.bindingForFilter.edge == b.bindingForFilter.edge || a.binding.edge == b.binding.edge;
    return !sameGrid || !sameEdge || PrintPropsDiffer(a, b);
}

}  // namespace orbelis::xps
