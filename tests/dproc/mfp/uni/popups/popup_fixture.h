#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <tuple>

#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/ui_library.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {

/// The windows of the thread, and the GDI and USER objects of the process.
inline std::tuple<int, DWORD, DWORD> HandlesInUse() {
    int windows = 0;
    EnumThreadWindows(
        GetCurrentThreadId(), [](HWND, LPARAM count) WINAPI { return ++*reinterpret_cast<int*>(count); },
        reinterpret_cast<LPARAM>(&windows));
    return {windows, GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS),
            GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)};
}

/// build/pictures/NAME.png, to be looked at.
inline void Photograph(DialogUser user, std::wstring_view name) {
    SavePicture(CaptureClientArea(user.Window()).Get(), name);
}

/// A control and the key of its text in its dialog's section of the model's data file.
struct KeyedText {
    int controlId;
    std::string_view key;
};

/// Every control shows the model's text of its key, and the model has one.
inline void ExpectModelTexts(DialogUser user, std::string_view section, std::initializer_list<KeyedText> controls) {
    const DialogTexts& texts = CurrentModel().texts.dialogs[section];
    for (const auto& [controlId, key] : controls) {
        EXPECT_FALSE(texts[key].empty()) << key;
        EXPECT_EQ(user.Text(controlId), texts[key]) << key;
    }
}

template <auto kLauncher>
class PopupTest : public testing::Test {
protected:
    INT_PTR Run(const std::function<void(DialogUser)>& script) {
        return InPopup([this] { return kLauncher(nullptr, sheet_.Context()); }, script);
    }

    /// Opens, paints and closes the popup `rounds` times after a first time, and expects nothing left behind.
    void ExpectNoLeaks(int rounds, const std::function<void(DialogUser)>& script = {}) {
        const auto use = [&](DialogUser user) {
            RedrawWindow(user.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            if (script) script(user);
        };
        Run(use);
        const auto before = HandlesInUse();
        for (int round = 0; round < rounds; ++round) Run(use);
        EXPECT_EQ(HandlesInUse(), before);
    }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestSheet sheet_;
    DocDMode& settings_ = sheet_.settings;
    MessageBoxes boxes_;
};

}  // namespace orbelis::test
