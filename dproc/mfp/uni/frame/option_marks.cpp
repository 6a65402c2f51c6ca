/*
 * Sets, clears and reads the marks on the model's option lists, where a marked option is one that
 * conflicts with other settings. For staples and punches the binding edge becomes an index into
 * each position's edge rules, and a rule that replaces the position marks the option. The
 * functions work directly on the lists of the model, so marks last until something clears them,
 * and the order of clearing, constraint pass and marking matters.
 */
#include "dproc/mfp/uni/frame/option_marks.h"

#include <algorithm>
#include <span>

#include "base/text.h"
#include "common/model/finishing_positions.h"
#include "common/paper/binding.h"
#include "platform/os_version.h"

namespace orbelis::ui {
namespace {

// An option that the model lacks counts as unmarked, so the HasNo functions below answer true for
// it.
bool IsMarked(const OptionTable& options, std::string_view keyword) {
    const OptionRecord* option = FindOption(options, keyword);
    return option && option->bMarked;
}

// `edge` counts from 0, so callers subtract kBindingLeft first. An option without an entry among
// the positions keeps its mark as it is.
void MarkConflicts(OptionList options, std::span<const FinishingPositionEntry> positions, size_t edge) {
    for (OptionRecord& option : options) {
        const auto position = std::ranges::find(positions, option.szKeyword, &FinishingPositionEntry::szName);
        if (position != positions.end() && position->edgeRules[edge].replaces) option.bMarked = true;
    }
}

// The finishing positions that the per-page staple options stand for, by the start of their keywords.
constexpr std::pair<std::string_view, std::string_view> kPerPageStaplePositions[] = {
    {"PPSOneStapleLTop", "OneStapleLeftTop"},
    {"PPSOneStapleRTop", "OneStapleRightTop"},
    {"PPSTwoStaplesL", "TwoStaplesLeft"},
    {"PPSTwoStaplesR", "TwoStaplesRight"},
    {"PPSTwoStaplesTop", "TwoStaplesTop"},
    {"PPSTwoStaplesCenter", "TwoStaplesCenter"},
    {"PPSOneStapleLA0Top", "OneStapleLeftAngle0Top"},
};

}  // namespace

void MarkPerPageStapleConflicts(OptionList staples, int binding) {
    // The binding becomes an array index below, so a value outside the four-sided rules' range
    // must leave here.
    if (binding < kBindingLeft || binding > kBindingTop) return;
    for (OptionRecord& option : staples) {
        // Two lookups are needed: the per-page keyword leads to the name of a finishing position,
        // and that name to its edge rules. An option that fails either one is left unmarked. The
        // first match in the table wins.
        const auto mapped = std::ranges::find_if(
            kPerPageStaplePositions, [&](const auto& pair) { return StartsWithNoCase(pair.first, option.szKeyword); });
        if (mapped == std::end(kPerPageStaplePositions)) continue;
        const auto position = std::ranges::find_if(kStaplePositions, [&](const FinishingPositionEntry& entry) {
            return StartsWithNoCase(entry.szName, mapped->second);
        });
        if (position != std::end(kStaplePositions) && position->edgeRules[binding - kBindingLeft].replaces)
            option.bMarked = true;
    }
}

OptionTable& GetNupOptionList(const PageContext* context, bool withoutPosters) {
    FeatureTable& options = CurrentModel().options;
    // The separate NT 4 lists apply only where the page has a document block. The result is the
    // model's own table, not a copy, so what a caller changes in it is seen by all later readers.
    if (GetDocumentBlock(context) && QueryOsVersion().IsNt4()) {
        return withoutPosters ? options["NupOptionsNoPosterNT4"] : options["NupOptionsNT4"];
    }
    return withoutPosters ? options["NupOptionsNoPoster"] : options["Nup_op"];
}

bool HasNoBookletOption(const ModelContext& model) {
    return !IsMarked(model.options["DoubleSides"], "Booklet");
}

bool HasNoBookletNoReductionOption(const ModelContext& model) {
    return !IsMarked(model.options["DoubleSides"], "Booklet_Noreduction");
}

bool HasNoPosterNupOption(const ModelContext& model) {
    const OptionTable& options = model.options["Nup_op"];
    // One marked poster size is enough to make the answer false.
    return !IsMarked(options, "2x2") && !IsMarked(options, "3x3") && !IsMarked(options, "4x4");
}

void UpdateFinisherOptionFlags(ModelCapabilities& capabilities, const DocDMode& settings) {
    // With this capability set, no edge marks are made at all.
    if (capabilities.bBindingEdge) return;
    const int position = GetBindingPosition(capabilities, settings.nOrientation, settings);
    // A position outside the range has no edge rules to consult, and would index outside the
    // array.
    if (position < kBindingLeft || position > kBindingTop) return;
    MarkConflicts(capabilities.pStapleList, kStaplePositions, position - kBindingLeft);
    MarkConflicts(capabilities.pHolePunchList, kPunchPositions, position - kBindingLeft);
}

// Takes away every mark in both lists, including those that a constraint pass has set, so run it
// before the pass and not after.
void ClearFinisherOptionFlags(ModelCapabilities& capabilities) {
    for (OptionRecord& option : capabilities.pStapleList) option.bMarked = false;
    for (OptionRecord& option : capabilities.pHolePunchList) option.bMarked = false;
}

}  // namespace orbelis::ui
