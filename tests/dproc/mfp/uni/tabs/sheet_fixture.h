// The real printing preferences: the built libraries behind the stand-in core, for a printer of the test's own.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "common/records/doc_dmode.h"
#include "common/records/option_values.h"
#include "host/core/plugin_sheet.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/basic.h"
#include "resources/dialogs/finishing.h"
#include "resources/dialogs/layout.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {

/// By its template.
enum Tab {
    kMyTab = IDD_MY_TAB,
    kBasicTab = IDD_BASIC,
    kLayoutTab = IDD_LAYOUT,
    kFinishingTab = IDD_FINISHING,
    kCoverTab = IDD_COVER,
    kOtherTab = IDD_OTHER,
};

template <const host::PrinterModel& kModel>
class SheetTest : public testing::Test {
protected:
    /// Closes the sheet that was open, and opens one on `input_`.
    DialogUser Open(Tab tab, DWORD mode = DM_IN_PROMPT | DM_USER_DEFAULT) {
        window_ = sheet_.emplace(core_, input_, mode).Open();
        return GoTo(tab);
    }

    DialogUser GoTo(Tab tab) {
        PropSheet_SetCurSelByID(window_, tab);
        PumpMessages();
        return DialogUser(PropSheet_GetCurrentPageHwnd(window_));
    }

    /// Whether the settings have been applied.
    bool Press(int button) {
        SendMessageW(window_, PSM_PRESSBUTTON, button, 0);
        return sheet_->Applied().has_value();
    }

    /// Runs `script` in the popup that `open` leads to.
    static void Within(const std::function<void()>& open, const std::function<void(DialogUser)>& script) {
        InPopup([&] { return open(), 0; }, script);
    }

    DocDMode& Input() { return input_.PluginRecord<DocDMode>(); }
    DocDMode& Settings() { return sheet_->Settings().template PluginRecord<DocDMode>(); }
    DEVMODEW& Public() { return sheet_->Settings().Public(); }

    const OPTITEM& CoreItem(BYTE publicId) {
        return *std::ranges::find(sheet_->CoreItems(), publicId, &OPTITEM::DMPubID);
    }

    TestPrinter printer_{kModel};
    host::DriverCore core_{printer_.Name()};
    host::DevMode input_ = core_.DocumentDevMode();
    MessageBoxes boxes_;
    std::optional<host::PluginSheet> sheet_;
    HWND window_ = nullptr;
};

}  // namespace orbelis::test
