#include "dproc/mfp/uni/frame/constraint_checker.h"

#include <algorithm>

#include "dproc/mfp/uni/frame/dialog.h"

namespace orbelis::ui {
namespace {

class AcceptAll : public ConstraintChecker {
    CheckResult Run(HWND, int, int) override { return CheckResult::NotRun; }
    bool IsRestricted(int, int) const override { return false; }
    std::wstring FindOptionTipText(int, int) const override { return {}; }
};

struct InstalledChecker {
    std::unique_ptr<ConstraintChecker> checker = std::make_unique<AcceptAll>();
};

ConstraintItemTemplate ItemOf(const Row& row, const RowControl& input) {
    ConstraintItemTemplate item{.controlId = input.id,
                                .type = row.type,
                                .feature = row.feature,
                                .option = input.option,
                                .stopIconId = row.StopIconId()};
    // The label of a group of radio buttons belongs to none of them.
    if (row.type == ControlType::RadioButton) return item;
    for (const RowControl& control : row.controls) {
        if (control.role == RowControl::Role::Label || control.role == RowControl::Role::Companion) {
            item.extraControlIds.push_back(control.id);
        }
    }
    return item;
}

void AddItem(std::vector<ConstraintItemTemplate>& items, ConstraintItemTemplate item, int dialogId) {
    auto known = std::ranges::find_if(items, [&](const ConstraintItemTemplate& other) {
        return other.controlId == item.controlId && other.feature == item.feature;
    });
    if (known == items.end()) known = items.insert(items.end(), std::move(item));
    if (std::ranges::count(known->dialogIds, dialogId) == 0) known->dialogIds.push_back(dialogId);
}

}  // namespace

void SetConstraintChecker(ModelContext& model, std::unique_ptr<ConstraintChecker> checker) {
    model.State<InstalledChecker>().checker = checker ? std::move(checker) : std::make_unique<AcceptAll>();
}

ConstraintChecker& GetConstraintChecker(ModelContext& model) {
    return *model.State<InstalledChecker>().checker;
}

std::vector<ConstraintItemTemplate> CollectConstraintItems(std::span<const DialogDescriptor* const> dialogs) {
    std::vector<ConstraintItemTemplate> items;
    for (const DialogDescriptor* dialog : dialogs) {
        for (const Row* row : dialog->RowsWithHosted()) {
            if (row->type == ControlType::None || row->feature.empty()) continue;
            for (const RowControl& control : row->controls) {
                if (control.role == RowControl::Role::Input) AddItem(items, ItemOf(*row, control), dialog->id);
            }
        }
    }
    return items;
}

int GetDialogId(HWND dialog) {
    const Dialog* open = Dialog::Of(dialog);
    return open ? open->Descriptor().id : 0;
}

}  // namespace orbelis::ui
