#include "cps/umode/document/command_elements.h"

#include <algorithm>
#include <span>

#include "base/encoding.h"
#include "base/text.h"
#include "cps/umode/document/command_text.h"

namespace orbelis::render {
namespace {

constexpr std::string_view kPerPageGroup = "Embeded_2";
constexpr int kUsualEditLineCount = 20;
constexpr int kMaxElementNumber = 999;

std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t begin = 0; (begin = text.find_first_not_of(separators, begin)) != text.npos;) {
        begin += pieces.emplace_back(text.substr(begin, text.find_first_of(separators, begin) - begin)).size();
    }
    return pieces;
}

/// The element with which a template starts. A placeholder in its name is not part of it.
std::optional<NamedElement> ElementOf(const JobCommandEntry& entry) {
    // The pieces of <psf:Feature name="qv:X">.
    enum { kElementPrefix, kKind, kAttribute, kPrefix, kName };
    static const NamespacePrefixes kAnyPrefixes{.keywords = L"psk:", .framework = L"psf:", .devmode = L"qvdm:"};

    const std::string text = UnquoteCommandText(ReplaceNamespaceMacros(entry.text, kAnyPrefixes)).command;
    const auto pieces = SplitAtAny(text, "< :'\\\"%}");
    if (pieces.size() <= kName) return std::nullopt;
    return NamedElement{pieces[kPrefix].starts_with("qv") ? Vocabulary::Product : Vocabulary::Keywords,
                        FromUtf8(pieces[kName]), FromUtf8(pieces[kKind])};
}

std::vector<std::string_view> ListedNames(const JobCommandGroup& group, std::string_view listName) {
    const JobCommandEntry* list = FindEntryByStart(group.entries, listName);
    return list ? SplitAtAny(list->text, ",") : std::vector<std::string_view>();
}

void AddElements(const JobCommandGroup& group, std::optional<int> highestNumber, NamedElements& elements) {
    std::span<const JobCommandEntry> remaining = group.entries;
    for (const std::string_view name : ListedNames(group, kElementListEntry)) {
        const JobCommandEntry* entry = FindEntryByStart(remaining, name);
        if (!entry) return;
        remaining = remaining.subspan(entry - remaining.data() + 1);
        const auto highest = std::exchange(highestNumber, std::nullopt);
        const auto element = ElementOf(*entry);
        if (!element) continue;
        if (!highest) elements.insert(*element);
        for (int number = 0; number <= highest.value_or(-1); ++number) {
            elements.insert({element->vocabulary, element->name + std::to_wstring(number), element->kind});
        }
    }
}

NamedElements TicketElementsOf(const JobCommandGroup& group, std::span<const std::string_view> names) {
    NamedElements elements;
    for (const std::string_view name : names) {
        const JobCommandEntry* entry = name.find("PT_") != name.npos ? FindEntryByStart(group.entries, name) : nullptr;
        if (auto element = entry ? ElementOf(*entry) : std::nullopt) elements.insert(std::move(*element));
    }
    return elements;
}

}  // namespace

std::optional<int> HighestElementNumber(const JobCommandGroup& group, int editLineCount) {
    const auto bounded = [](int number) { return std::clamp(number, 0, kMaxElementNumber); };
    if (group.name == kPerPageGroup) return editLineCount > 0 ? bounded(editLineCount) : kUsualEditLineCount;
    for (const auto& [name, text] : group.entries) {
        if (name.starts_with("PC_01")) break;
        if (name.starts_with("MAX")) return bounded(LeadingInt(text));
    }
    return std::nullopt;
}

// A group's repeat count serves the first element of that group and no other. Carried on into a later group, a count
// that its own group did not use would number that group's first element, and the element as the commands write it
// would stay in the document beside the new one.
NamedElements ListCommandElements(const JobCommandTable& groups, int editLineCount) {
    NamedElements elements;
    for (const JobCommandGroup& group : groups)
        AddElements(group, HighestElementNumber(group, editLineCount), elements);
    return elements;
}

NamedElements ListTicketElements(const JobCommandGroup& group) {
    return TicketElementsOf(group, ListedNames(group, kElementListEntry));
}

NamedElements ListJobIdElement(const JobCommandGroup& group) {
    const auto names = ListedNames(group, "DriverJobId");
    return TicketElementsOf(group, std::span(names).first(names.empty() ? 0 : 1));
}

}  // namespace orbelis::render
