/*
 * Joins features, option lists and dialog controls into one table, and looks them up by feature
 * name or control id. The constructor collects the features first, then the controls that follow
 * them, and links the two by pointer once neither vector grows any more. Bind() points the
 * features at the values of one set of settings for a pass, and Unbind() drops those links again.
 * In between, the per-page columns can be pointed at one list entry after another.
 */
#include "dproc/mfp/uni/constraints/constraint_table.h"

#include <algorithm>
#include <ranges>

#include "common/paper/orientation.h"
#include "dproc/mfp/uni/constraints/feature_options.h"

namespace orbelis::ui {
namespace {

constexpr std::string_view kBindingEdge = "BindingEdge";
constexpr std::string_view kPositionName = "BindingEdge_MFP";
constexpr std::string_view kPortraitEdgeName = "BindingEdge_PRN_Portrait";
constexpr std::string_view kLandscapeEdgeName = "BindingEdge_PRN_Landscape";

/// The binding edge goes by the name of the list from which it is chosen.
std::string_view CanonicalName(std::string_view feature) {
    // Anything that starts with BindingEdge, such as BindingEdge_PRN_Portrait, becomes plain
    // BindingEdge, so that controls with different lists share one feature.
    return feature.starts_with(kBindingEdge) ? kBindingEdge : feature;
}

/// A model that names its edges by their length offers those of the way the sheet lies; any other, positions.
std::string_view BindingEdgeName(const BindingSource& source) {
    if (!source.capabilities.bBindingEdge) return kPositionName;
    return GetSheetOrientationClassCore(source.settings) == SheetOrientation::Landscape ? kLandscapeEdgeName
                                                                                        : kPortraitEdgeName;
}

auto WithId(const std::multimap<int, ConstraintControl*>& controls, int controlId) {
    const auto [first, last] = controls.equal_range(controlId);
    return std::ranges::subrange(first, last) | std::views::values;
}

}  // namespace

bool ConstraintControl::IsOfDialog(int dialogId) const {
    return dialogId == 0 || std::ranges::count(dialogIds, dialogId) > 0;
}

const OptionRecord* ConstraintFeature::FindOption(std::string_view keyword) const {
    for (const OptionList& list : lists) {
        if (const OptionRecord* option = orbelis::FindOption(list, keyword)) return option;
    }
    return nullptr;
}

bool ConstraintFeature::IsRestricted() const {
    return std::ranges::any_of(controls, &ConstraintControl::restricted);
}

bool ConstraintFeature::IsMarked(int value) const {
    // A list that lacks the value counts as unmarked.
    const auto isMarkedIn = [value](const OptionList& list) {
        const OptionRecord* option = FindOptionByValue(list, value);
        return option && option->bMarked;
    };
    return std::ranges::any_of(lists, isMarkedIn) || isMarkedIn(sheetList);
}

void ConstraintFeature::SetMark(int value, bool mark) const {
    const auto markIn = [=](const OptionList& list) {
        if (OptionRecord* option = FindOptionByValue(list, value)) option->bMarked = mark;
    };
    std::ranges::for_each(lists, markIn);
    markIn(sheetList);
}

void ConstraintFeature::MarkOption(std::string_view keyword, bool mark) const {
    const OptionRecord* option = FindOption(keyword);
    // Setting a mark is open to any caller, but clearing one is refused while the value is in
    // ruleMarked. An unknown keyword changes nothing.
    if (option && (mark || !ruleMarked.contains(option->nValue))) SetMark(option->nValue, mark);
}

ConstraintTable::ConstraintTable(ModelContext& model, std::span<const ConstraintItemTemplate> templates) {
    // Bindings go in before the templates because the first entry of a name wins. A feature that
    // came only from a template has no bind function and no column.
    for (FeatureBinding& binding : ListFeatureBindings(model)) AddFeature(model, std::move(binding));
    for (const ConstraintItemTemplate& item : templates) {
        if (item.feature != kAnyDeviceOption) AddFeature(model, {.feature = CanonicalName(item.feature)});
    }
    // Here at() throws if neither a binding nor a template has supplied BindingEdge. The names
    // below are aliases: they hold the same index, so a rule reaches the one feature through any
    // of them.
    const size_t bindingEdge = featureByName_.at(kBindingEdge);
    featureByName_[kPositionName] = bindingEdge;
    if (model.pCapabilities->bBindingEdge) {
        for (const std::string_view name : {kPortraitEdgeName, kLandscapeEdgeName, kAnySheetBindingEdgeName}) {
            featureByName_[name] = bindingEdge;
        }
    }

    for (const ConstraintItemTemplate& item : templates) {
        if (item.feature == kAnyDeviceOption) {
            // The one control gets an entry for each device option that the table knows as a
            // feature. They share a control id but have different owners.
            for (const DeviceOptionEntry& option : *model.pDeviceOptions) AddControl(model, item, option.szKeyword);
        } else {
            AddControl(model, item, CanonicalName(item.feature));
        }
    }
    // Pointers into controls_ are taken only now, since a later push_back could move the elements.
    // For the same reason all features must exist before the first AddControl(), which stores a
    // pointer to the owner.
    for (ConstraintControl& control : controls_) {
        control.owner->controls.push_back(&control);
        controlsById_.emplace(control.controlId, &control);
    }
    for (ConstraintFeature& feature : features_) {
        if (feature.column) columns_.push_back(&feature);
    }
}

void ConstraintTable::AddFeature(ModelContext& model, FeatureBinding binding) {
    const std::string_view name = binding.feature;
    // The map keeps an index, which stays right while features_ still grows. It is the size before
    // the new element is appended.
    if (IsFeatureLeftOut(*model.pCapabilities, name) || !featureByName_.emplace(name, features_.size()).second) return;
    ConstraintFeature& feature = features_.emplace_back();
    static_cast<FeatureBinding&>(feature) = std::move(binding);
    feature.lists = FindOptionLists(model, name);
}

void ConstraintTable::AddControl(const ModelContext& model, const ConstraintItemTemplate& item,
                                 std::string_view feature) {
    ConstraintFeature* owner = Find(feature);
    // A control whose feature the model lacks gets no entry, so lookups by its id do not find it
    // here.
    if (!owner) return;
    controls_.push_back({item, owner});
    if (LacksStopIcon(*model.pCapabilities, feature)) controls_.back().stopIconId = 0;
}

ConstraintFeature* ConstraintTable::Find(std::string_view name) {
    const auto found = featureByName_.find(name);
    return found == featureByName_.end() ? nullptr : &features_[found->second];
}

ConstraintFeature& ConstraintTable::operator[](std::string_view name) {
    ConstraintFeature* feature = Find(name);
    return feature ? *feature : absent_;
}

ConstraintControl* ConstraintTable::FindControl(int dialogId, int controlId) {
    const auto candidates = WithId(controlsById_, controlId);
    for (ConstraintControl* control : candidates) {
        if (control->IsOfDialog(dialogId)) return control;
    }
    // Entries of equal id keep the order in which they were inserted, so the front one is the
    // first in the templates.
    return candidates.empty() ? nullptr : candidates.front();
}

// There is no fallback to another dialog here, unlike in FindControl(): a control of that id
// elsewhere does not count.
bool ConstraintTable::IsRestricted(int dialogId, int controlId) const {
    return std::ranges::any_of(WithId(controlsById_, controlId), [dialogId](const ConstraintControl* control) {
        return control->restricted && control->IsOfDialog(dialogId);
    });
}

void ConstraintTable::Bind(const BindingSource& source) {
    // A feature without a bind function gets an empty field, so nothing is left over from an
    // earlier pass.
    for (ConstraintFeature& feature : features_) feature.field = feature.bind ? feature.bind(source) : ValueField();
    features_[featureByName_.at(kBindingEdge)].sheetName = BindingEdgeName(source);
}

// Marks and restricted flags outlive the pass; only what refers to its settings or sheet is
// dropped.
void ConstraintTable::Unbind() {
    for (ConstraintFeature& feature : features_) {
        feature.field = {};
        feature.sheetList = {};
        feature.sheetName = {};
    }
}

void ConstraintTable::BindPerPageColumns(ISPerPage& entry) {
    // This replaces whatever Bind() gave these features, and unbinding leaves them empty instead
    // of restoring it.
    for (ConstraintFeature* feature : columns_) feature->field = ValueField(feature->column, entry);
}

void ConstraintTable::UnbindPerPageColumns() {
    for (ConstraintFeature* feature : columns_) feature->field = {};
}

}  // namespace orbelis::ui
