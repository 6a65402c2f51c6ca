#include "cps/umode/capabilities/capability_writer.h"

#include <algorithm>

#include "base/guard.h"
#include "common/exports/render_exports.h"
#include "cps/umode/capabilities/capability_values.h"
#include "cps/umode/document/command_elements.h"
#include "cps/umode/render_library.h"

namespace orbelis::render {
namespace {

using Entries = std::span<const JobCommandEntry>;

constexpr std::string_view kCapabilityEntry = "PC_";
constexpr std::string_view kFirstTicketEntry = "PT_01";
constexpr std::string_view kEndOfPass = "</%s{NS(mspsf)}Option>";
constexpr std::string_view kNumberPlaceholder = "%s{UI";
constexpr std::size_t kMaxExpandedSize = 2048;

/// It has parameters in place of a size, and so a template of its own.
constexpr std::string_view kCustomSizeOption = "%s{NS(mspsk)}CustomMediaSize";

class OptionLoop {
public:
    explicit OptionLoop(OptionItems options = {}) : options_(std::move(options)) {}

    bool IsRunning() const { return !options_.empty(); }
    const CTicketOptionItem* Current() const { return current_ ? &options_[*current_] : nullptr; }

    /// The option of this pass; null when that has been taken already.
    const CTicketOptionItem* Take() {
        if (taken_ || next_ >= options_.size()) return nullptr;
        taken_ = true;
        current_ = next_++;
        if (next_ < options_.size() && options_[next_].schemaName == kCustomSizeOption) ++next_;
        return Current();
    }

    /// Answers whether another pass follows. A pass that took no option ends the loop: the next one would take none
    /// either, and the loop would never end.
    bool EndPass() {
        if (std::exchange(taken_, false) && next_ < options_.size()) return true;
        *this = OptionLoop();
        return false;
    }

private:
    OptionItems options_;
    std::optional<std::size_t> current_;
    std::size_t next_ = 0;
    bool taken_ = false;
};

/// Where a further pass of a loop begins.
enum class Repeat { FromOption, WholeBlock };

class TemplateExpander {
public:
    explicit TemplateExpander(CapabilityValues values) : values_(std::move(values)) {}

    std::string ExpandAll(Entries entries, Repeat repeat) {
        std::string text;
        std::size_t loopStart = 0;
        for (std::size_t index = 0; index < entries.size();) {
            const std::string command = UnquoteCommandText(entries[index].text).command;
            if (repeat == Repeat::FromOption && !loop_.IsRunning()) loopStart = index;
            text += ExpandCapabilityEntry(command);
            index = command == kEndOfPass && loop_.EndPass() ? loopStart : index + 1;
        }
        loop_ = OptionLoop();
        return text;
    }

    /// The block once for each number from 0, which stands in for the placeholder "UI" of its first template.
    ///
    /// The number goes where that placeholder stands, and the template's other placeholders, on either side of it,
    /// are filled as in every other template: a namespace macro behind the number, left as it stands, would reach
    /// each numbered copy unfilled, and the names in them would belong to no namespace.
    std::string ExpandNumbered(Entries block, int highestNumber) {
        const std::string first = UnquoteCommandText(block.front().text).command;
        const std::size_t opening = first.find(kNumberPlaceholder);
        const std::size_t closing = first.find('}', opening);
        if (closing == first.npos) return {};
        const std::string before = ExpandCapabilityEntry(first.substr(0, opening));
        std::string behind = ExpandCapabilityEntry(first.substr(closing + 1));
        behind += ExpandAll(block.subspan(1), Repeat::FromOption);

        std::string text;
        for (int number = 0; number <= highestNumber; ++number) text += before + std::to_string(number) + behind;
        return text;
    }

private:
    std::string ExpandCapabilityEntry(std::string_view rest) {
        std::string text;
        while (const auto piece = TakePlaceholder(rest)) {
            const auto call = piece->closed ? SplitPlaceholder(piece->placeholder) : std::nullopt;
            const auto value = call ? ValueOf(*call) : std::nullopt;
            if (!value || text.append(piece->before).append(*value).size() > kMaxExpandedSize) return {};
        }
        return text.append(rest);
    }

    std::optional<std::string> ValueOf(const PlaceholderCall& call) {
        if (auto value = values_.ResolveCapabilityPlaceholder(call, loop_.Current())) return value;
        if (!loop_.IsRunning()) loop_ = OptionLoop(values_.LoadOptions(call));
        const CTicketOptionItem* option = loop_.Take();
        return option ? std::optional(values_.SchemaName(*option)) : std::nullopt;
    }

    CapabilityValues values_;
    OptionLoop loop_;
};

std::vector<JobCommandEntry> CapabilityTemplates(const JobCommandGroup& group) {
    std::vector<JobCommandEntry> templates;
    for (const JobCommandEntry& entry : group.entries) {
        if (entry.name.starts_with(kFirstTicketEntry)) break;
        if (entry.name.starts_with(kCapabilityEntry)) templates.push_back(entry);
    }
    return templates;
}

/// Each block runs from a template that "FeatureName" lists to the next one, and the last to the ticket's templates.
std::vector<Entries> BlocksOf(const JobCommandGroup& group) {
    std::vector<const JobCommandEntry*> starts;
    for (const JobCommandEntry& entry : group.entries) {
        if (entry.name.starts_with(kFirstTicketEntry)) {
            starts.push_back(&entry);
            break;
        }
        if (!entry.name.starts_with(kElementListEntry)) continue;
        for (const std::string_view name : Split(entry.text, ',')) {
            const auto* start = name.starts_with(kCapabilityEntry) ? FindEntryByStart(group.entries, name) : nullptr;
            if (start) starts.push_back(start);
        }
    }
    std::vector<Entries> blocks;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        if (starts[i - 1] < starts[i]) blocks.emplace_back(starts[i - 1], starts[i]);
    }
    return blocks;
}

}  // namespace

std::string WriteCapabilities(const JobCommandTable& groups, ModelContext& model, HANDLE printer,
                              const NamespacePrefixes& prefixes) {
    TemplateExpander expander({model, printer, prefixes});
    const int editLineCount = DeviceDataOf(model).GetEditLineCount();
    std::string text;
    for (const JobCommandGroup& group : groups) {
        const int highestNumber = HighestElementNumber(group, editLineCount).value_or(0);
        if (highestNumber == 0) {
            text += expander.ExpandAll(CapabilityTemplates(group), Repeat::FromOption);
            continue;
        }
        for (const Entries block : BlocksOf(group)) {
            const bool numbered = block.front().text.find(kNumberPlaceholder) != std::string::npos;
            text += numbered ? expander.ExpandNumbered(block, highestNumber)
                             : expander.ExpandAll(block, Repeat::WholeBlock);
        }
    }
    return text;
}

// The product's namespace is declared only where the root lacks it: a second declaration of the same prefix would make
// the document ill-formed, and the provider could not load it back.
extern "C" HRESULT WINAPI OutputPC_StartCommand(IXMLDOMDocument2* capabilities, HANDLE printer) {
    return GuardResult([&] {
        ModelContext& model = AttachModel(printer);
        DocumentText text(capabilities);
        text.Append(WriteCapabilities(LoadCommandFile(model).startCommands, model, printer, text.Prefixes()));
        text.Store();
    });
}

}  // namespace orbelis::render
