#include "dproc/mfp/uni/frame/control_menu.h"

namespace orbelis::ui {
namespace {

ControlMenu installed = nullptr;

}  // namespace

void SetControlMenu(ControlMenu menu) {
    installed = menu;
}

bool OfferControlMenu(Dialog& dialog, HWND control, POINT screen) {
    return installed && installed(dialog, control, screen);
}

}  // namespace orbelis::ui
