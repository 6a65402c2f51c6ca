#include "dproc/mfp/uni/ui_library.h"

#include "common/device/open_api_library.h"
#include "common/model/model_context.h"
#include "common/model/resource_libraries.h"
#include "dproc/mfp/uni/constraints/constraint_engine.h"
#include "dproc/mfp/uni/dialog_catalog.h"
#include "dproc/mfp/uni/frame/control_menu.h"
#include "dproc/mfp/uni/settings/settings_result.h"
#include "dproc/mfp/uni/tabs/my_tab_page.h"

namespace orbelis::ui {
namespace {

// The data is loaded by now. What a step keeps goes into model.State<T>(), which ends with the model.
void BuildUiModel(ModelContext& model) {
    GetImageResourceModule();
    GetDialogResourceModule();
    BindOpenApiLibrary();
    InstallConstraintEngine(model, AllDialogs());
    SetControlMenu(ShowMyTabMenu);
    LoadErrorMessages(*model.dataFile);
}

void ReleaseUiModel(ModelContext&) {
    FreeErrorMessages();
}

}  // namespace

const ModelLibrary kUiLibrary{.kind = LibraryKind::UserInterface, .build = BuildUiModel, .release = ReleaseUiModel};

}  // namespace orbelis::ui
