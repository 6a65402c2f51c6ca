// The table that joins a model's features, their values and the controls that show them.
//
// Rules speak of features. A feature is there whether or not a dialog shows it, and every control that carries its
// name follows it. Features and controls keep their addresses for as long as the table lives.
#pragma once

#include <map>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "dproc/mfp/uni/constraints/feature_bindings.h"
#include "dproc/mfp/uni/frame/constraint_checker.h"

namespace orbelis::ui {

/// The feature of the one control that edits whichever device option is selected.
inline constexpr std::string_view kAnyDeviceOption = "OptionSetting";

/// On a model that names its binding edges by their length, the name by which a rule speaks of the binding edge
/// whichever way the sheet lies.
inline constexpr std::string_view kAnySheetBindingEdgeName = "BindingEdge_PS";

struct ConstraintFeature;

struct ConstraintControl : ConstraintItemTemplate {
    /// Dialog 0 stands for any.
    bool IsOfDialog(int dialogId) const;

    ConstraintFeature* owner = nullptr;
    bool restricted = false;  ///< as of the last pass over a dialog that has the control
};

struct ConstraintFeature : FeatureBinding {
    const OptionRecord* FindOption(std::string_view keyword) const;

    /// Whether any of its controls is.
    bool IsRestricted() const;

    /// An option is marked as prohibited in all lists at once.
    bool IsMarked(int value) const;
    void SetMark(int value, bool mark) const;

    /// For the built-in checks, which may not clear the mark of an option that rules look after.
    void MarkOption(std::string_view keyword, bool mark) const;

    /// Whether a rule that names it so speaks of it in this pass: the binding edge answers to the name of the list
    /// that the sheet offers and to the name that stands for any sheet, and to no other.
    bool GoesBy(std::string_view name) const {
        return sheetName.empty() || name == feature || name == sheetName || name == kAnySheetBindingEdgeName;
    }

    std::vector<OptionList> lists;
    std::vector<ConstraintControl*> controls;
    std::set<int> ruleMarked;  ///< the values that rules have judged since the last pass without a change

    // During a pass only.
    ValueField field;
    OptionList sheetList;        ///< the sheet's own list of the options, if it has one
    std::string_view sheetName;  ///< empty for a feature that answers to all of its names
};

class ConstraintTable {
public:
    ConstraintTable(ModelContext& model, std::span<const ConstraintItemTemplate> templates);
    ConstraintTable(const ConstraintTable&) = delete;
    ConstraintTable& operator=(const ConstraintTable&) = delete;

    /// Null when the model has no such feature. Names are compared exactly.
    ConstraintFeature* Find(std::string_view name);

    /// In place of one that the model lacks, a feature without value, options or controls.
    ConstraintFeature& operator[](std::string_view name);

    std::span<ConstraintFeature> Features() { return features_; }
    std::span<ConstraintControl> Controls() { return controls_; }

    /// The dialog's own control of that id or else, as a popup may speak for its page, the first of any dialog.
    ConstraintControl* FindControl(int dialogId, int controlId);

    bool IsRestricted(int dialogId, int controlId) const;

    void Bind(const BindingSource& source);
    void Unbind();

    /// Points the features of the per-page list at one entry.
    void BindPerPageColumns(ISPerPage& entry);
    void UnbindPerPageColumns();

private:
    void AddFeature(ModelContext& model, FeatureBinding binding);
    void AddControl(const ModelContext& model, const ConstraintItemTemplate& item, std::string_view feature);

    std::vector<ConstraintFeature> features_;
    std::vector<ConstraintControl> controls_;
    std::map<std::string_view, size_t> featureByName_;
    std::multimap<int, ConstraintControl*> controlsById_;
    std::vector<ConstraintFeature*> columns_;
    ConstraintFeature absent_;
};

}  // namespace orbelis::ui
