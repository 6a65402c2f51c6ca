#include "dproc/mfp/uni/dialog_catalog.h"

#include "dproc/mfp/uni/popups/bind_shift.h"
#include "dproc/mfp/uni/popups/booklet_style.h"
#include "dproc/mfp/uni/popups/copy_protect_colours.h"
#include "dproc/mfp/uni/popups/copy_protect_pattern.h"
#include "dproc/mfp/uni/popups/custom_size.h"
#include "dproc/mfp/uni/popups/date_time_format.h"
#include "dproc/mfp/uni/popups/image_shift.h"
#include "dproc/mfp/uni/popups/mono_image_adjust.h"
#include "dproc/mfp/uni/popups/nup_style.h"
#include "dproc/mfp/uni/popups/print_position.h"
#include "dproc/mfp/uni/popups/start_number.h"
#include "dproc/mfp/uni/popups/user_paper_list.h"
#include "dproc/mfp/uni/tabs/basic_page.h"
#include "dproc/mfp/uni/tabs/layout_page.h"

namespace orbelis::ui {

std::vector<const DialogDescriptor*> AllDialogs() {
    std::vector<const DialogDescriptor*> dialogs{
        &BasicPage(),          &LayoutPage(),           &CustomSizePopup(),
        &NupStylePopup(),      &BookletStylePopup(),    &BindShiftPopup(),
        &ImageShiftPrnPopup(), &ImageShiftMfpPopup(),   &ImageShiftMfpBasicPopup(),
        &PrintPositionPopup(), &MonoImageAdjustPopup(), &UserPaperListPopup(),
    };
    // Opened for one of two records each.
    for (const DateTimeTarget target : {DateTimeTarget::CopyProtect, DateTimeTarget::DateStamp})
        dialogs.push_back(&DateTimeFormatPopup(target));
    for (const StartNumberTarget target : {StartNumberTarget::CopyProtect, StartNumberTarget::HeaderFooter})
        dialogs.push_back(&StartNumberPopup(target));
    dialogs.insert(dialogs.end(), {&CopyProtectColorPopup(), &StampColorPopup(), &CopySecurityColorPopup(),
                                   &CopyProtectPatternPopup()});
    return dialogs;
}

}  // namespace orbelis::ui
