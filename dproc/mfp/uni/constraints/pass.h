// Pass: what the steps of one constraint pass over one dialog work with.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "common/dialogs/controls.h"
#include "common/model/model_context.h"
#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/constraints/constraint_table.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "dproc/mfp/uni/constraints/model_roles.h"
#include "dproc/mfp/uni/constraints/rule_index.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"

namespace orbelis::ui {

/// By control id and option value.
using OptionTips = std::map<std::pair<int, int>, std::wstring>;

struct Pass {
    bool IsChange() const { return changedId != 0; }
    bool IsChangeOf(std::string_view feature) const { return changed && changed->feature == feature; }
    bool IsOnPage(const ConstraintControl& control) const;

    /// Points the features at their fields. Again after a message box, during which another pass may have run.
    void Bind() const;

    /// Null when there is none, or none that this sheet may change.
    ConstraintFeature* TargetOf(const IndexedRule& rule) const {
        ConstraintFeature* target = rule.Target();
        return target && (!deviceSheet || target->deviceSetting) ? target : nullptr;
    }

    /// Stores a value and, in a window that does not follow the settings by itself, shows it.
    void Force(const ConstraintFeature& feature, int value) const;

    bool HasDeviceOption(std::string_view option, std::string_view value) const {
        return IsDeviceOptionValue(devOption, *model.pDeviceOptions, option, value);
    }

    /// Null while per-page settings are off.
    const InterSheetList* PerPageListInUse() const;

    /// Whether jobs are rendered on the print server, where the user's own data is out of reach.
    bool IsHosted() const { return host.ownBlock && roles.hosting && devOption.EMFSpool; }

    ModelContext& model;
    ModelCapabilities& capabilities;
    const ModelRoles& roles;
    ConstraintTable& table;
    const RuleIndex& rules;

    HWND window;
    const DialogControls& controls;  ///< of the window
    int dialogId;                    ///< 0 for a window that is not of the dialog frame
    const PageContext* context;
    DocDMode& settings;
    DevOption& devOption;
    const SheetState& sheet;
    SheetLists& lists;
    DialogFacts& facts;
    const HostEnvironment& host;
    bool deviceSheet;
    bool perPageRules;  ///< whether they apply

    int changedId;                                    ///< 0 for a refresh
    const ConstraintFeature* deviceOption = nullptr;  ///< the one for which the pass runs
    const ConstraintControl* changedControl = nullptr;
    const ConstraintFeature* changed = nullptr;
};

}  // namespace orbelis::ui
