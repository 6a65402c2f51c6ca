// The help topics that a dialog's rows give their controls, as the frame answers help on them.
#pragma once

#include <map>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::test {

/// By control id; a control that no row lists is absent.
inline std::map<int, int> HelpTopicsOf(const ui::DialogDescriptor& descriptor) {
    std::map<int, int> topics;
    for (const ui::Row* row : descriptor.RowsWithHosted()) {
        for (const ui::RowControl& control : row->controls) {
            topics[control.id] = control.helpTopic.value_or(row->helpTopic);
        }
    }
    return topics;
}

}  // namespace orbelis::test
