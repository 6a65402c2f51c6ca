#include "dproc/mfp/uni/constraints/pass.h"

#include "common/dialogs/locals.h"
#include "dproc/mfp/uni/constraints/foreign_controls.h"
#include "dproc/mfp/uni/constraints/per_page_rules.h"
#include "dproc/mfp/uni/constraints/sheet_papers.h"

namespace orbelis::ui {

bool Pass::IsOnPage(const ConstraintControl& control) const {
    const bool ofAnotherOption = control.feature == kAnyDeviceOption && control.owner != deviceOption;
    return !ofAnotherOption && control.IsOfDialog(dialogId) && controls.Find(control.controlId);
}

void Pass::Bind() const {
    table.Bind({capabilities, settings, devOption, facts, host.ownBlock, IsChange()});
    SheetPaperLists& papers = SheetLocal<SheetPaperLists>(context);
    table["PaperSize"].sheetList = papers.papers;
    table["OutPaperSize"].sheetList = papers.outPapers;
    BindCurrentEntry(*this);
}

const InterSheetList* Pass::PerPageListInUse() const {
    const size_t list = settings.CoverMFP.nPerPageList - 1;
    return settings.CoverMFP.bUsePerPageSet && list < kInterSheetListCount ? &lists.interSheetLists[list] : nullptr;
}

void Pass::Force(const ConstraintFeature& feature, int value) const {
    feature.field.Write(value);
    if (dialogId != 0) return;
    for (const ConstraintControl* control : feature.controls) {
        if (!IsOnPage(*control) || (deviceOption && deviceOption != &feature)) continue;
        if (control->type == ControlType::NumericEdit) GetSheetState(context)->numberEditForced = true;
        ShowForcedValue(window, *control, value);
    }
}

}  // namespace orbelis::ui
