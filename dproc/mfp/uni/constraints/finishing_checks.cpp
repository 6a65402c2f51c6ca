/*
 * Keeps staples and punched holes at the edge where the job is bound. EdgeRuleOf looks up a
 * position in the capability list and picks its rule for the current binding edge, which can carry
 * a refusal, or a replacement with a question. RefuseFinishingPosition uses the refusal when the
 * user picks a position, and FollowBindingPosition uses the replacement when the binding edge may
 * have moved. The latter has to run after the rules have filled the pending values, because it
 * skips a position that is already there.
 */
#include "dproc/mfp/uni/constraints/finishing_checks.h"

#include <algorithm>

#include "common/exports/device_exports.h"
#include "common/exports/sibling.h"
#include "common/paper/binding.h"
#include "common/records/option_values.h"

namespace orbelis::ui {
namespace {

constexpr int kStapleRelatedControls[] = {1000, 1020, 1023, 1025, 1040, 1046, 1296, 1779};
constexpr int kControlsThatDoublePaper[] = {1230, 1286, 1296};

/// The device library may veto. One that lacks a procedure has no objection.
struct FinisherHooks {
    decltype(&DDProc_Chk_AvailableStaple) canStaple = SIBLING_EXPORT(Sibling::Device, DDProc_Chk_AvailableStaple);
    decltype(&DDProc_Chk_AvailablePunch) canPunch = SIBLING_EXPORT(Sibling::Device, DDProc_Chk_AvailablePunch);
    decltype(&DDProc_Chk_ChangeMessage_Staple) tellsOfStaple =
        SIBLING_EXPORT(Sibling::Device, DDProc_Chk_ChangeMessage_Staple);
    decltype(&DDProc_Chk_ChangeMessage_Punch) tellsOfPunch =
        SIBLING_EXPORT(Sibling::Device, DDProc_Chk_ChangeMessage_Punch);
};

// A value that the list lacks, or an edge for which the entry has no rule, yields a default rule,
// so callers need no null check.
BindingEdgeRule EdgeRuleOf(const Pass& pass, const std::vector<FinishingEntry>& positions, int value) {
    const FinishingEntry* position = FindOptionByValue(positions, value);
    // Counts the edges from kBindingLeft as 0. A binding position below that becomes a huge
    // size_t, so the size test in the next statement rejects it too.
    const size_t edge = GetBindingPosition(pass.capabilities, pass.settings.nOrientation, pass.settings) - kBindingLeft;
    return position && edge < position->edgeRules.size() ? position->edgeRules[edge] : BindingEdgeRule();
}

BindingEdgeRule StapleRule(const Pass& pass) {
    return EdgeRuleOf(pass, pass.capabilities.pStapleList, pass.settings.nStapleMode);
}

BindingEdgeRule PunchRule(const Pass& pass) {
    return EdgeRuleOf(pass, pass.capabilities.pHolePunchList, pass.settings.nPunchNum);
}

/// 0 for a value that is no position, such as "same as the body".
int PerPageStapleValueToPosition(int value) {
    // 257 and 258 become 1 and 2, and 261 to 267 become 3 to 9. The values 259 and 260 lie in the
    // gap and give 0.
    if (value == 257 || value == 258) return value - 256;
    return value >= 261 && value <= 267 ? value - 258 : 0;
}

bool MayDoublePaper(const Pass& pass) {
    const DocDMode& settings = pass.settings;
    // Without a PaperSizeTwice option the answer is false whatever the layout. With one, either
    // the control just changed or a setting already in force is enough.
    return FindOption(pass.capabilities.pOutPaperSizeList, "PaperSizeTwice") &&
           (std::ranges::count(kControlsThatDoublePaper, pass.changedId) > 0 || settings.bLayout ||
            settings.bMusenToji || settings.nDuplex == kDuplexBookletNoReduction);
}

bool IsAnyPagePunched(const Pass& pass) {
    const InterSheetList* list = pass.PerPageListInUse();
    return list && std::ranges::any_of(list->pages, [](const ISPerPage& entry) {
               return entry.nHolePunch != 0 && entry.nHolePunch != kFinishAsBody;
           });
}

// Puts the replacement into pending and leaves the settings as they are. The question depends on
// bStaple, but the move does not: with staples off the position changes without a word.
void MoveStaples(const Pass& pass, PendingValues& pending, ConstraintMessage& question) {
    const ConstraintFeature& position = pass.table["Staple_op"];
    const BindingEdgeRule rule = StapleRule(pass);
    if (pending.Has(position) || !rule.replaces || rule.changeMessage == 0) return;

    const FinisherHooks& hooks = pass.model.State<FinisherHooks>();
    const DocDMode& settings = pass.settings;
    // The library is asked about the present position, not the replacement. Its veto ends the move
    // altogether, while a missing procedure lets it go on.
    if (hooks.canStaple && !hooks.canStaple(settings.nStapleMode, pass.window, pass.changedId, &settings)) return;
    // Unlike the veto, this drops just the question; the position is still replaced below. Where
    // paper cannot be doubled the library is not asked, and the question stands.
    const bool quiet = MayDoublePaper(pass) && hooks.tellsOfStaple &&
                       !hooks.tellsOfStaple(pass.window, pass.changedId, &settings, &pass.devOption, rule.replacement);
    if (settings.bStaple && !quiet) question.Add(rule.changeMessage);
    pending.Set(position, rule.replacement);
}

void MoveHoles(const Pass& pass, PendingValues& pending, ConstraintMessage& question) {
    const ConstraintFeature& position = pass.table["HolePunch_op"];
    const BindingEdgeRule rule = PunchRule(pass);
    if (pending.Has(position) || !rule.replaces || rule.changeMessage == 0) return;

    const FinisherHooks& hooks = pass.model.State<FinisherHooks>();
    const DocDMode& settings = pass.settings;
    if (hooks.canPunch && !hooks.canPunch(settings.nPunchNum, pass.window, pass.changedId, &settings, &pass.devOption,
                                          &pass.capabilities))
        return;
    const bool quiet = MayDoublePaper(pass) && hooks.tellsOfPunch &&
                       !hooks.tellsOfPunch(pass.window, pass.changedId, &settings, &pass.devOption);
    // Holes on a single page of the per-page list are enough to ask, even when bPunch is off for
    // the body.
    if ((settings.bPunch || IsAnyPagePunched(pass)) && !quiet) question.Add(rule.changeMessage);
    pending.Set(position, rule.replacement);
}

}  // namespace

bool MovesBindingPosition(const Pass& pass) {
    return !pass.roles.edgeLengthBinding && std::ranges::count(kStapleRelatedControls, pass.changedId) > 0;
}

int GetPerPageStapleRefusal(const Pass& pass, const ISPerPage& entry) {
    // Position 0 ends here without a lookup, so an entry that takes its staples from the body is
    // never refused.
    const int position = PerPageStapleValueToPosition(entry.nStaple);
    return position == 0 ? 0 : EdgeRuleOf(pass, pass.capabilities.pStapleList, position).refusalMessage;
}

void RefuseFinishingPosition(const Pass& pass, ConstraintMessage& refusal) {
    int reason = 0;
    // Where the edges are named by their length, a position says nothing of the binding edge.
    const bool followsBinding = !pass.roles.edgeLengthBinding;
    if (pass.IsChangeOf("Staple_op") && followsBinding) reason = StapleRule(pass).refusalMessage;
    if (pass.IsChangeOf("HolePunch_op") && followsBinding) reason = PunchRule(pass).refusalMessage;
    if (pass.IsChangeOf("PerPageListStaple") && pass.perPageRules && pass.facts.perPage) {
        // Tests the entry as it stands in the working copy, so the refusal concerns the value
        // being edited.
        reason = GetPerPageStapleRefusal(pass, pass.facts.perPage->workingCopy);
    }
    if (reason != 0) refusal.Add(reason);
}

void FollowBindingPosition(const Pass& pass, PendingValues& pending, ConstraintMessage& question) {
    // A binding edge that the user has fixed moves only through its own control. With
    // kBindingAuto, a change of another control may have moved it, so both positions are looked up
    // again.
    if (!pass.IsChangeOf("BindingEdge") && pass.settings.nBinding != kBindingAuto) return;
    MoveStaples(pass, pending, question);
    MoveHoles(pass, pending, question);
}

}  // namespace orbelis::ui
