#include "tools/qpdc/paper_sections.h"

#include "tools/qpdc/measure.h"

namespace orbelis::qpdc {
namespace {

constexpr int kResolutions[] = {600, 1200};
constexpr int kPointsPerInch = 72;

qpd::Margins AllAround(std::int32_t margin) {
    return {margin, margin, margin, margin};
}

std::int32_t CodeOf(const Node& paper) {
    const Node& code = paper.Get("code");
    if (code.Integer() <= 0) code.Fail("a paper code is above 0");
    return code.Integer();
}

/// For a paper's head and for its folded sizes.
template <typename Record>
void SetSize(Record& record, const Node& paper) {
    const Size size = ParseSize(paper.Get("size"));
    record.value = CodeOf(paper);
    record.width = size.width.TenthsOfMm();
    record.length = size.length.TenthsOfMm();
    record.hasDotSizes = 1;
    std::ranges::transform(kResolutions, record.dotSizes, [&](int dpi) {
        return qpd::DotSize{dpi, size.width.WholeDots(dpi), size.length.WholeDots(dpi)};
    });
}

void SetMargins(qpd::PaperHead& head, Length margin) {
    head.margins = AllAround(margin.TenthsOfMm());
    head.pointMargins = AllAround(margin.NearestDots(kPointsPerInch));
    std::ranges::transform(kResolutions, head.dotMargins, [&](int dpi) {
        return qpd::DotMargins{dpi, AllAround(margin.NearestDots(dpi))};
    });
    head.hasMargins = head.hasDotMargins = head.hasPointMargins = 1;
}

ListItem MakePaperItem(DeviceSections& sections, const std::string& key, const Node& paper) {
    return sections.MakeItem(key, paper.Get("text").Text(), kMaxOptionText, paper);
}

qpd::PaperHead NamedHead(Block& block, const ListItem& item, const Node& paper) {
    const std::string shortText = paper.TextOr("short", paper.Get("text").Text());
    return {.key = item.strings.key,
            .label = item.strings.label,
            .text = item.strings.text,
            .value = CodeOf(paper),
            .secondText = block.String(ToWide(shortText, kMaxOptionText, paper))};
}

qpd::PaperHead MeasuredHead(Block& block, const ListItem& item, const Node& paper, const Node& papers) {
    qpd::PaperHead head = NamedHead(block, item, paper);
    SetSize(head, paper);
    const Node* const margin = paper.Find("margin");
    SetMargins(head, ParseLength(margin ? *margin : papers.Get("$margin")));
    if (const Node* largest = paper.Find("largest")) {
        head.maxWidth = ParseSize(*largest).width.TenthsOfMm();
        head.maxLength = ParseSize(*largest).length.TenthsOfMm();
    }
    return head;
}

qpd::PaperFeed FeedOf(const Node& paper) {
    return {.feedDirection = paper.IsSet("short_edge_feed"), .printPosition = paper.IsSet("print_position")};
}

void CopySchemaNames(std::span<char> field, const Node& paper) {
    CopyInto(field, WithNamespaceMacros(paper.Get("schema").Text()), paper);
}

/// Describes the half of `paper` in `folded` and returns it; null when it has none.
template <typename Folded>
const Node* Fold(const Node& paper, const Node& papers, Folded& folded) {
    const Node* const name = paper.Find("half");
    if (!name) return nullptr;
    const Node* const half = papers.Find(name->Text());
    if (!half) name->Fail("there is no paper '" + name->Text() + "'");
    CopyInto(folded.key, half->Key(), *half);
    CopySchemaNames(folded.names, *half);
    SetSize(folded, *half);
    return half;
}

void SetCountries(qpd::PaperItem& record, const Node& countries) {
    if (countries.Elements().size() > qpd::kMaxPaperCountries) {
        countries.Fail("a paper lists at most 47 countries");
    }
    std::ranges::transform(countries.Elements(), record.countries, &Node::Integer);
}

auto PapersOf(const Node& papers) {
    return papers.Items({"$default", "$margin"});
}

void CheckCodeIsFree(const Node& paper, const Node& papers) {
    for (const Node& other : PapersOf(papers)) {
        if (&other == &paper) return;
        if (CodeOf(other) == CodeOf(paper)) paper.Fail("'" + other.Key() + "' has the same code");
    }
}

}  // namespace

void AddPapers(DeviceSections& sections, const Node& papers) {
    sections.Begin("PaperSize", papers);
    std::vector<ListItem> items;
    for (const Node& paper : PapersOf(papers)) {
        paper.ExpectFields({"code", "size", "largest", "margin", "text", "short", "schema", "half", "countries",
                            "short_edge_feed", "print_position"});
        CheckCodeIsFree(paper, papers);
        ListItem& item = items.emplace_back(MakePaperItem(sections, paper.Key(), paper));
        qpd::PaperItem record{.head = MeasuredHead(sections, item, paper, papers), .feed = FeedOf(paper)};
        CopySchemaNames(record.names, paper);
        if (const Node* half = Fold(paper, papers, record.half)) Fold(*half, papers, record.quarter);
        if (const Node* countries = paper.Find("countries")) SetCountries(record, *countries);
        item.record = sections.Append(record);
    }
    sections.EndList(items, papers);
}

void AddOutputPapers(DeviceSections& sections, const Node& choices, const Node* papers) {
    sections.Begin("OutPaperSize", choices);
    std::vector<ListItem> items;
    for (const Node& choice : choices.Items({"$default"})) {
        choice.ExpectFields({"code", "text", "short"});
        ListItem& item = items.emplace_back(MakePaperItem(sections, choice.Key(), choice));
        item.record = sections.Append(qpd::OutPaperItem{.head = NamedHead(sections, item, choice)});
    }
    if (papers) {
        for (const Node& paper : PapersOf(*papers)) {
            ListItem& item = items.emplace_back(MakePaperItem(sections, "Out" + paper.Key(), paper));
            item.record =
                sections.Append(qpd::OutPaperItem{MeasuredHead(sections, item, paper, *papers), FeedOf(paper)});
        }
    }
    sections.EndList(items, choices);
}

}  // namespace orbelis::qpdc
