#include "dproc/mfp/uni/dialog_catalog.h"

#include "dproc/mfp/uni/popups/bind_shift.h"
#include "dproc/mfp/uni/popups/print_position.h"

namespace orbelis::ui {

std::vector<const DialogDescriptor*> AllDialogs() {
    return {
        &BindShiftPopup(),
        &PrintPositionPopup(),
    };
}

}  // namespace orbelis::ui
