// Stands in for the constraint engine, so that a test says what each pass does.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "dproc/mfp/uni/frame/constraint_checker.h"

namespace orbelis::test {

class ScriptedChecker : public ui::ConstraintChecker {
public:
    /// It lives as long as the model.
    static ScriptedChecker& Install(ModelContext& model) {
        ui::SetConstraintChecker(model, std::make_unique<ScriptedChecker>());
        return static_cast<ScriptedChecker&>(ui::GetConstraintChecker(model));
    }

    ui::CheckResult Run(HWND dialog, int changedControl, int) override {
        passes.push_back(changedControl);
        if (duringPass) duringPass(dialog);
        return changedControl == 0 ? ui::CheckResult::Completed : result;
    }
    bool IsRestricted(int, int controlId) const override { return restricted.contains(controlId); }
    std::wstring FindOptionTipText(int, int) const override { return optionTip; }

    ui::CheckResult result = ui::CheckResult::Completed;
    std::function<void(HWND)> duringPass;
    std::set<int> restricted;
    std::wstring optionTip;
    std::vector<int> passes;  ///< the changed control of each
};

}  // namespace orbelis::test
