#include "tests/dproc/mfp/uni/tabs/sheet_fixture.h"

namespace orbelis::test {
namespace {

using Sheet = SheetTest<host::kTarvosC450>;

// Wine's GetGuiResources counts nothing, but it answers for every slot of the process's table of GDI handles.
std::pair<int, int> WindowsAndDrawingObjects() {
    int windows = 0;
    EnumThreadWindows(
        GetCurrentThreadId(), [](HWND, LPARAM count) WINAPI { return ++*reinterpret_cast<int*>(count); },
        reinterpret_cast<LPARAM>(&windows));
    int objects = 0;
    for (ULONG_PTR slot = 1; slot <= 0xFFFF; ++slot) objects += GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0;
    return {windows, objects};
}

TEST_F(Sheet, TwoHundredOpeningsLeakNoHandles) {
    const auto openAndClose = [this](int rounds) {
        for (int round = 0; round < rounds; ++round) Open(round % 10 == 0 ? kLayoutTab : kBasicTab);
        sheet_.reset();
        return WindowsAndDrawingObjects();
    };
    const auto before = openAndClose(3);
    const auto after = openAndClose(200);
    ASSERT_GT(before.second, 0);
    EXPECT_EQ(after.first, before.first);
    // The system keeps a few device contexts for reuse; the rarest leak would come twenty times.
    EXPECT_LT(after.second, before.second + 20);
}

}  // namespace
}  // namespace orbelis::test
