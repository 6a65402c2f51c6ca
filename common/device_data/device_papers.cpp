/*
 * Turns the paper records of a data file into option lists and into sizes and margins in dots,
 * kept by keyword for 600 and for 1200 dpi. The constructor works in a fixed order: the
 * resolutions first, since they decide whether input and folded papers get 1200 dpi metrics, then
 * the input papers with their folds, and the output papers last, since these copy names and
 * metrics from input papers. Metrics are stored with emplace, so the first measured record of a
 * keyword sets them, while later ones still add an option.
 */
#include "common/device_data/device_papers.h"

#include "common/commands/namespace_macros.h"
#include "common/datafile/sections.h"
#include "common/paper/length_units.h"

namespace orbelis {
namespace {

constexpr std::string_view kOutputPrefix = "Out";
constexpr int kPointsPerInch = 72;
// One sixth of an inch at 1200 dpi, the same distance as the 100 dots of kDefaultMarginDots at
// 600.
constexpr qpd::Margins kDefaultHighMarginDots{200, 200, 200, 200};

// The sets of dot metrics in a paper's record.
constexpr size_t kStandardSet = 0;
constexpr size_t kHighSet = 1;

struct PaperSize {
    int width = 0;  // 0.1 mm
    int length = 0;
    // Points into the file's record, so a PaperSize must not outlive the record it was made from.
    const qpd::DotSize* dots = nullptr;  // when the file states them
};

struct MarginDots {
    qpd::Margins margins;
    int dpi = kStandardDpi;
};

PaperSize SizeOf(const auto& paper, size_t set) {
    return {paper.width, paper.length, paper.hasDotSizes ? &paper.dotSizes[set] : nullptr};
}

// Goes by way of thousandths of an inch and cuts the rest: 2100, or 210 mm, gives 4960 dots at 600
// dpi. HighMetrics takes rounded dots from MeasurePaper instead.
int ToDots(int tenthMm, int dpi = kStandardDpi) {
    return static_cast<int>(int64_t{ConvertMetricToInch(tenthMm)} * dpi / 1000);
}

// Margins of 0 count as stated; one negative side discards the whole set.
bool IsStated(int flag, const qpd::Margins& margins) {
    return flag != 0 && std::min({margins.left, margins.top, margins.right, margins.bottom}) >= 0;
}

qpd::Margins Convert(const qpd::Margins& margins, auto toDots) {
    return {toDots(margins.left), toDots(margins.top), toDots(margins.right), toDots(margins.bottom)};
}

// Dot margins come first, and a resolution of 0 with them means 600 dpi; then margins in 0.1 mm,
// which become dots at 600.
std::optional<MarginDots> MetricMargins(const qpd::PaperHead& paper) {
    const auto& [dpi, dots] = paper.dotMargins[kStandardSet];
    if (IsStated(paper.hasDotMargins, dots)) return MarginDots{dots, dpi != 0 ? dpi : kStandardDpi};
    if (!IsStated(paper.hasMargins, paper.margins)) return std::nullopt;
    return MarginDots{Convert(paper.margins, [](int tenthMm) { return ToDots(tenthMm); })};
}

// Margins in points come after the two metric kinds, 18 points giving 150 dots, and 100 dots on
// each side stand in when the record states none.
MarginDots MarginsOf(const qpd::PaperHead& paper) {
    if (const auto margins = MetricMargins(paper)) return *margins;
    if (!IsStated(paper.hasPointMargins, paper.pointMargins)) return {kDefaultMarginDots};
    return {Convert(paper.pointMargins, [](int points) { return points * kStandardDpi / kPointsPerInch; })};
}

PaperMetrics StandardMetrics(const PaperSize& size, const MarginDots& margins) {
    const auto at = [&](int dpi) {
        return PaperMetrics{size.width * 10, size.length * 10, size.dots ? size.dots->width : ToDots(size.width, dpi),
                            size.dots ? size.dots->length : ToDots(size.length, dpi)};
    };
    // The printable size counts in the dots of the margins.
    PaperMetrics metrics = at(margins.dpi).WithMargins(margins.margins);
    // Set after WithMargins, so that the sheet counts in 600 dpi while the printable size keeps
    // the margins' resolution. A sheet 210 mm wide without stated dots and with margins of 50 dots
    // at 300 dpi prints on 2480 - 100 = 2380 dots, and widthDot ends as 4960.
    metrics.widthDot = at(kStandardDpi).widthDot;
    metrics.heightDot = at(kStandardDpi).heightDot;
    return metrics;
}

PaperMetrics HighMetrics(const PaperSize& size, const qpd::PaperHead& paper, int dpi = kHighDpi) {
    PaperMetrics metrics = MeasurePaper(size.width * 10, size.length * 10, dpi);
    if (size.dots) {
        metrics.widthDot = size.dots->width;
        metrics.heightDot = size.dots->length;
    }
    return metrics.WithMargins(paper.dotMargins[kHighSet].margins);
}

// Of "A,B" the first name is A and the second B; a text without a comma gives both names alike,
// which GetFullBleedName takes as having no second name.
CTicketOptionItem WithSchemaNames(CTicketOptionItem item, std::string_view names) {
    const size_t comma = names.find(',');
    item.schemaName = names.substr(0, comma);
    item.schemaName2 = comma == names.npos ? names : names.substr(comma + 1);
    return item;
}

// The custom size has no folds in the file.
qpd::HalfPaper FoldOfUserPaper(const qpd::PaperItem& paper, int length) {
    // A sheet of 2100 by 2970 gives a half of 1485 by 2100 and, with `length` halved by the
    // caller, a quarter of 1485 by 1050. Both carry the code of the unfolded paper.
    qpd::HalfPaper fold{.value = paper.head.value, .width = paper.head.length / 2, .length = length};
    CopyText(fold.key, kUserPaperKeyword);
    CopyText(fold.names, TextOf(paper.names));
    return fold;
}

}  // namespace

PaperMetrics PaperMetrics::WithMargins(const qpd::Margins& margins) const {
    PaperMetrics metrics = *this;
    metrics.marginDots = margins;
    metrics.printableWidthDot = widthDot - margins.left - margins.right;
    metrics.printableHeightDot = heightDot - margins.top - margins.bottom;
    return metrics;
}

PaperMetrics MeasurePaper(int width, int height, int dpi) {
    return {width, height, MmHundredthsToDots(width, dpi), MmHundredthsToDots(height, dpi)};
}

DevicePapers::DevicePapers(const DataFileReader& file) {
    supports1200_ =
        std::ranges::any_of(ReadSectionItems<qpd::ResolutionItem>(file, "Resolution"),
                            [](const auto& each) { return each.horizontal == kHighDpi && each.vertical == kHighDpi; });
    // A record that the file does not hold is no paper.
    for (const auto& slot : ReadSectionSlots<qpd::PaperItem>(file, "PaperSize")) {
        if (!slot) continue;
        const qpd::PaperItem& paper = *slot;
        const qpd::PaperHead& head = paper.head;
        const CTicketOptionItem item = ReadOptionItem(file, head, head.value);
        AddInputPaper(WithSchemaNames(item, TextOf(paper.names)), head);
        if (item.keyword == kUserPaperKeyword) {
            AddFoldedPaper(PaperList::Half, head, FoldOfUserPaper(paper, head.width));
            AddFoldedPaper(PaperList::Quarter, head, FoldOfUserPaper(paper, head.width / 2));
        } else {
            AddFoldedPaper(PaperList::Half, head, paper.half);
            AddFoldedPaper(PaperList::Quarter, head, paper.quarter);
        }
    }
    for (const auto& paper : ReadSectionSlots<qpd::OutPaperItem>(file, "OutPaperSize")) {
        if (paper) AddOutputPaper(ReadOptionItem(file, paper->head, paper->head.value), paper->head);
    }
}

void DevicePapers::AddInputPaper(CTicketOptionItem item, const qpd::PaperHead& paper) {
    List& list = At(PaperList::Input);
    const std::string& keyword = list.options.emplace_back(std::move(item)).keyword;
    // A paper whose keyword cannot be read is still offered, but no option can be measured by its record.
    if (keyword.empty() || paper.width <= 0 || paper.length <= 0) return;
    list.standard.emplace(keyword, StandardMetrics(SizeOf(paper, kStandardSet), MarginsOf(paper)));
    if (supports1200_ && paper.dotMargins[kHighSet].resolution == kHighDpi) {
        list.high.emplace(keyword, HighMetrics(SizeOf(paper, kHighSet), paper));
    }
}

void DevicePapers::AddOutputPaper(CTicketOptionItem item, const qpd::PaperHead& paper) {
    List& list = At(PaperList::Output);
    const std::string keyword = item.keyword;
    const size_t prefix = keyword.find(kOutputPrefix);
    const std::string input = prefix == keyword.npos ? "" : keyword.substr(prefix + kOutputPrefix.size());

    // "OutA4" takes both schema names of the input paper "A4". Without such a paper the two names
    // are made equal.
    const auto* twin = prefix == 0 ? FindBy(Options(PaperList::Input), &CTicketOptionItem::keyword, input) : nullptr;
    item.schemaName = twin ? twin->schemaName : std::string(kProductMacro) + keyword;
    item.schemaName2 = twin ? twin->schemaName2 : item.schemaName;
    list.options.push_back(std::move(item));
    if (keyword.empty()) return;

    if (!input.empty()) {
        if (const auto* same = FindMetrics(PaperList::Input, input, kStandardDpi))
            list.standard.emplace(keyword, *same);
        if (const auto* same = FindMetrics(PaperList::Input, input, kHighDpi)) list.high.emplace(keyword, *same);
        // A keyword with a part after "Out" is not measured by its own record, even when no input
        // paper of that name has metrics.
        return;
    }
    const bool hasSize = paper.width > 0 && paper.length > 0;
    list.standard.emplace(keyword, hasSize ? StandardMetrics(SizeOf(paper, kStandardSet), MarginsOf(paper))
                                           : PaperMetrics{.marginDots = kDefaultMarginDots});
    if (keyword == "UsePaperSize") {
        list.high.emplace(keyword, PaperMetrics{.marginDots = kDefaultHighMarginDots});
    } else if (paper.dotMargins[kHighSet].resolution > 0) {
        list.high.emplace(keyword, HighMetrics(SizeOf(paper, kHighSet), paper, paper.dotSizes[kHighSet].resolution));
    }
}

template <class Fold>
void DevicePapers::AddFoldedPaper(PaperList which, const qpd::PaperHead& paper, const Fold& fold) {
    const std::string keyword(TextOf(fold.key));
    if (keyword.empty()) return;
    List& list = At(which);
    list.options.push_back(WithSchemaNames({.keyword = keyword, .value = fold.value}, TextOf(fold.names)));

    // A fold measures by its dots where the file gives no size for it, but dots of no size measure nothing either.
    const PaperSize size = SizeOf(fold, kStandardSet);
    const bool hasSize = size.width > 0 && size.length > 0;
    if (!hasSize && !(size.dots && size.dots->width > 0 && size.dots->length > 0)) return;
    // A fold takes the dot or 0.1 mm margins of the unfolded sheet, and otherwise none: points and
    // the 100-dot default are not used here.
    list.standard.emplace(keyword, StandardMetrics(size, {MetricMargins(paper).value_or(MarginDots{}).margins}));
    // The folds of the custom size have its own code, so there is nothing to map.
    if (keyword != kUserPaperKeyword) list.codeByInputCode.emplace(paper.value, fold.value);
    if (supports1200_ && paper.dotMargins[kHighSet].resolution == kHighDpi) {
        list.high.emplace(keyword, HighMetrics({size.width, size.length}, paper));
    }
}

// The pointer leads into the maps, and stays good while this object does.
const PaperMetrics* DevicePapers::FindMetrics(PaperList list, std::string_view keyword, int dpi) const {
    if (dpi != kStandardDpi && dpi != kHighDpi) return nullptr;
    const MetricsByKeyword& metrics = dpi == kHighDpi ? At(list).high : At(list).standard;
    const auto found = metrics.find(keyword);
    return found == metrics.end() ? nullptr : &found->second;
}

std::optional<int> DevicePapers::GetFoldedPaperCode(PaperList list, int code) const {
    const auto found = At(list).codeByInputCode.find(code);
    return found == At(list).codeByInputCode.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> DevicePapers::GetFullBleedName(PaperList list, int code) const {
    for (const CTicketOptionItem& item : Options(list)) {
        // An item whose two names are alike is passed over, and a later one with the same code can
        // still answer.
        if (item.value == code && item.schemaName != item.schemaName2) return item.schemaName2;
    }
    return std::nullopt;
}

}  // namespace orbelis
