// A row for a control of a popup that the device library fills, reads and draws. The frame knows it only for the
// constraints, which may restrict it, and for its texts; it leaves it as shown or hidden as the device library has it.
#pragma once

#include <string_view>

#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/row.h"

namespace orbelis::ui {

// Holds while the device library shows the control, so that the frame never shows what it hid.
inline Condition ShownByDevice(int controlId) {
    return [controlId](Dialog& dialog) { return IsControlShown(dialog.Control(controlId)); };
}

// Holds while the device library leaves the control enabled.
inline Condition EnabledByDevice(int controlId) {
    return [controlId](Dialog& dialog) { return IsWindowEnabled(dialog.Control(controlId)) != FALSE; };
}

class DeviceDrawn : public RowOf<DeviceDrawn> {
public:
    DeviceDrawn(int controlId, ControlType type, std::string_view feature) : RowOf(controlId, type, feature) {
        shownIf = ShownByDevice(controlId);
    }
};

}  // namespace orbelis::ui
