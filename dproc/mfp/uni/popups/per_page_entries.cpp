/*
 * Turns the entries of a per-page list into what its rows show, and hands out the session that the
 * dialogs of a sheet share. The row helpers keep no state: they work on the entries, model and tab
 * count passed in, except that FieldOfKind asks for the current model. Tab numbers take two steps:
 * NumberTabs needs the whole list to let one tab sheet follow another, and TabNumberCell words the
 * result for one row.
 */
#include "dproc/mfp/uni/popups/per_page_entries.h"

#include <algorithm>
#include <limits>

#include "base/format.h"
#include "common/dialogs/locals.h"
#include "dproc/mfp/uni/constraints/feature_fields.h"
#include "dproc/mfp/uni/frame/dialog.h"

namespace orbelis::ui {
namespace {

// Of the entry list's icons.
constexpr int kBlankImage = 0;
constexpr int kOneSidedImage = 1;
constexpr int kTwoSidedImage = 2;
constexpr int kBlankTabImage = 3;
constexpr int kPrintedTabImage = 4;

constexpr int kDuplexOneSided = 1;
constexpr int kDuplexTwoSided = 2;

// The kinds that no list box line shows: the tab number and the sheets to insert have controls of their own.
constexpr int kTabNumberKind = 8;

// The page that an entry's text begins with, for a tab sheet; none otherwise.
std::optional<int> FirstPageOfTab(const ISPerPage& entry) {
    if (!entry.fgUseTabPaper) return std::nullopt;
    int page = 0;
    for (const wchar_t* digit = entry.szPageNumber; *digit >= L'0' && *digit <= L'9'; ++digit) {
        page = page * 10 + (*digit - L'0');
        // The cap keeps a long run of digits from overflowing the int. The digits read so far
        // still count: "1234567" gives 123456.
        if (page > 99999) break;
    }
    // Only the leading digits are read, so "12-15" gives 12. A text that starts with anything
    // else, or with the number 0, leaves no page, and NumberTabs then gives the entry no number.
    return page > 0 ? std::optional(page) : std::nullopt;
}

bool IsKindListed(const ModelCapabilities& capabilities, int kind) {
    switch (kind) {
        case 1: return true;
        case 6: return capabilities.nPPS_TabPaperSetting == 1;
        case 2: return capabilities.bPPS_PaperSrc;
        case 3: return capabilities.bPPS_Staple;
        case 4: return capabilities.bPPS_FinishStapling;
        case 5: return capabilities.bPPS_HolePunch;
        default: return false;
    }
}

}  // namespace

PerPageSession& PerPageSessionOf(const PageContext* context) {
    return SheetLocal<PerPageSession>(context);
}

void FacePerPageSession(Dialog& dialog) {
    PerPageSession& session = PerPageSessionOf(dialog.Context());
    // Points at the sheet's own session, not at a copy, so the dialogs work on one set of edits.
    // Without an open session this stores null, which also clears an earlier pointer.
    dialog.Local<DialogFacts>().perPage = session.open ? &session : nullptr;
}

std::vector<size_t> RowOrder(std::span<const ISPerPage> entries) {
    std::vector<size_t> order(entries.size());
    for (size_t index = 0; index < order.size(); ++index) order[index] = index;
    // Stable, so entries with the same nIndex keep their array order: nIndex 3, 1, 1 gives the
    // order 1, 2, 0.
    std::ranges::stable_sort(order, {}, [&](size_t index) { return entries[index].nIndex; });
    return order;
}

std::vector<int> NumberTabs(std::span<const ISPerPage> entries, int tabCount) {
    std::vector<int> numbers(entries.size(), 0);
    if (tabCount < 1) return numbers;
    std::vector<std::optional<int>> firstPages;
    for (const ISPerPage& entry : entries) firstPages.push_back(FirstPageOfTab(entry));
    // The entries with tabs by first page, those of one page in array order.
    std::vector<size_t> order;
    for (size_t index = 0; index < entries.size(); ++index) {
        if (firstPages[index]) order.push_back(index);
    }
    std::ranges::stable_sort(order, {}, [&](size_t index) { return *firstPages[index]; });
    int previous = 0;
    for (size_t at = 0; at < order.size(); ++at) {
        // The sort puts equal first pages side by side, so a match two places back means that two
        // entries of this page came before. A skipped entry keeps 0 and does not move `previous`:
        // pages 3, 3, 3, 7 with five tabs and nothing chosen get 1, 2, 0, 3.
        const bool third = at >= 2 && *firstPages[order[at]] == *firstPages[order[at - 2]];
        if (third) continue;
        const ISPerPage& entry = entries[order[at]];
        // A chosen number also moves the sequence: with five tabs, a chosen 4 is followed by 4 % 5
        // + 1 = 5, then by 5 % 5 + 1 = 1.
        const int number = entry.TabText.nTabPos != 0 ? entry.TabText.nTabPos : previous % tabCount + 1;
        numbers[order[at]] = previous = number;
    }
    return numbers;
}

std::wstring TabLabel(int number, int tabCount) {
    return Format(L"%d/%d", number, tabCount);
}

std::wstring TabNumberCell(const ISPerPage& entry, int number, int tabCount) {
    if (!entry.fgUseTabPaper || number <= 0 || tabCount < 1) return {};
    return (entry.TabText.nTabPos == 0 ? L"*" : L"") + TabLabel(number, tabCount);
}

OptionTable TabPositionOptions(const ModelContext& model, int tabCount) {
    OptionTable options;
    const OptionTable& continued = model.options["TabContinueOptions"];
    options.push_back(continued.empty() ? OptionRecord{"TabContinue", 0} : continued.front());
    for (int number = 1; number <= tabCount; ++number) {
        options.push_back({"DATASET", number, TabLabel(number, tabCount), false, false, 0});
    }
    return options;
}

std::vector<const OptionListRecord*> ListedKinds(const ModelContext& model) {
    std::vector<const OptionListRecord*> kinds;
    for (const OptionListRecord& kind : model.PerPageListItems) {
        // The result points into the model's own table, so it is good only while PerPageListItems
        // stays unchanged.
        if (IsKindListed(*model.pCapabilities, kind.nValue)) kinds.push_back(&kind);
    }
    return kinds;
}

FieldRef<ISPerPage> FieldOfKind(int kind) {
    const ModelContext& model = CurrentModel();
    const OptionRecord* item = FindOptionByValue(model.PerPageListItems, kind);
    if (!item || kind == kTabNumberKind) return {};
    const auto column = std::ranges::find(kPerPageColumns, item->szKeyword, &FeatureField<ISPerPage>::feature);
    return column == std::end(kPerPageColumns) ? FieldRef<ISPerPage>{} : column->field;
}

std::wstring KindOptionText(const ModelContext& model, int kind, const ISPerPage& entry) {
    const auto* item = FindOptionByValue(model.PerPageListItems, kind);
    const FieldRef<ISPerPage> field = FieldOfKind(kind);
    if (!item || !field) return {};
    const OptionRecord* option = FindOptionByValue(item->pValues, field.Get(entry));
    return option ? option->szText : std::wstring();
}

int EntryImage(const ISPerPage& entry, int duplex) {
    const int type = entry.nPrintType;
    const bool blank = type == kPageBlank || type == kPageBlankFirst;
    if (entry.fgUseTabPaper) {
        // There is no two-sided icon for tab paper, so a two-sided entry on it gets -1.
        return blank ? kBlankTabImage : type == kPageOneSided || type == kPageAsBody ? kPrintedTabImage : -1;
    }
    if (blank) return kBlankImage;
    if (type == kPageOneSided) return kOneSidedImage;
    if (type == kPageTwoSided) return kTwoSidedImage;
    if (type == kPageAsBody) {
        // Here a duplex value other than one- or two-sided gives no icon, while BodyImage shows it
        // as two-sided.
        return duplex == kDuplexOneSided ? kOneSidedImage : duplex == kDuplexTwoSided ? kTwoSidedImage : -1;
    }
    return -1;
}

int BodyImage(int duplex) {
    return duplex == kDuplexOneSided ? kOneSidedImage : kTwoSidedImage;
}

}  // namespace orbelis::ui
