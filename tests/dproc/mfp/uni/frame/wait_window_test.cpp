/*
 * Tests the wait window, the queries that run while it is up, the lookup of a device's address and
 * the building of port names. Show and Hide are counted: the first Show makes the window on
 * another thread and the last Hide destroys it. AskWhileWaiting runs its query on a thread other
 * than the caller's with the owner disabled, and gives up after a time limit. The address test
 * puts a port of its own into the registry and reads the outcome from the sheet's state.
 */
#include "dproc/mfp/uni/frame/wait_window.h"

#include "base/text.h"
#include "common/model/model_context.h"
#include "dproc/mfp/uni/frame/blocking_query.h"
#include "dproc/mfp/uni/frame/device_identity.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "generated/text_ids.h"
#include "platform/registry.h"
#include "platform/spooler_ports.h"
#include "resources/dialogs/wait_window.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/files.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using namespace ui;

std::wstring TextOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, std::size(text));
    return text;
}

POINT CentreOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

class WaitWindowTest : public testing::Test {
protected:
    WaitWindowTest() { ShowWindow(owner_.get(), SW_SHOW); }

    AttachedModel model_;
    TestPrinter printer_;
    // HWND is a pointer to HWND__, so a shared_ptr can own the window, with DestroyWindow as its
    // deleter.
    std::shared_ptr<HWND__> owner_{CreateWindowExW(0, L"STATIC", L"Owner", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200,
                                                   nullptr, nullptr, nullptr, nullptr),
                                   DestroyWindow};
};

TEST_F(WaitWindowTest, ShowsTheMessageOverItsOwnerUntilTheLastHide) {
    CWaitAnimation wait(printer_.Handle());
    EXPECT_FALSE(wait.Hide()) << "not shown";

    wait.Show(owner_.get());
    const HWND window = wait.Window();
    ASSERT_TRUE(IsWindow(window));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_NE(GetWindowThreadProcessId(window, nullptr), GetCurrentThreadId()) << "it moves while the caller waits";
    EXPECT_EQ(TextOf(window), printer_.Name());
    EXPECT_EQ(TextOf(GetDlgItem(window, IDC_WAIT_MESSAGE)), GetMessageStr(kMessageGettingInformation));
    EXPECT_NE(GetMessageStr(kMessageGettingInformation), L"");
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    EXPECT_TRUE((style & WS_EX_TOOLWINDOW) && (style & WS_EX_TOPMOST) && !(style & WS_EX_APPWINDOW));
    const POINT centre = CentreOf(window);
    const POINT ownerCentre = CentreOf(owner_.get());
    // Halving the sum of the edges drops a half, so the two centres may differ by a pixel: edges
    // 10 and 311 give 160, not 160.5.
    EXPECT_LE(std::abs(centre.x - ownerCentre.x), 1);
    EXPECT_LE(std::abs(centre.y - ownerCentre.y), 1);

    wait.Show(owner_.get());
    EXPECT_EQ(wait.Window(), window) << "a nested show makes no second window";
    // After two shows both hides answer true, but it is the second that destroys the window; a
    // further Hide finds nothing shown and answers false.
    EXPECT_TRUE(wait.Hide());
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(wait.Hide());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(wait.Window());
    EXPECT_EQ(GetForegroundWindow(), owner_.get());
    EXPECT_FALSE(wait.Hide());
}

TEST_F(WaitWindowTest, GoesWithItsObject) {
    HWND window = nullptr;
    {
        CWaitAnimation wait(printer_.Handle());
        // Without an owner the window is centred on the desktop. Neither show is matched by a
        // Hide, so the destructor has to take the window down whatever the count.
        wait.Show(nullptr);
        wait.Show(nullptr);
        window = wait.Window();
        ASSERT_TRUE(IsWindow(window));
        const POINT centre = CentreOf(window);
        const POINT desktop = CentreOf(GetDesktopWindow());
        EXPECT_LE(std::abs(centre.x - desktop.x), 1);
        EXPECT_LE(std::abs(centre.y - desktop.y), 1);
    }
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(WaitWindowTest, AQueryRunsBesideTheCallerWhoWaitsOnlySoLong) {
    const DWORD caller = GetCurrentThreadId();
    const HWND owner = owner_.get();
    // The query reports from inside, because the caller is held up in this call and cannot look at
    // the owner meanwhile.
    const auto seen = AskWhileWaiting<std::pair<DWORD, bool>>(
        printer_.Handle(), owner, [owner] { return std::pair(GetCurrentThreadId(), IsWindowEnabled(owner) != 0); });
    ASSERT_TRUE(seen);
    EXPECT_NE(seen->first, caller);
    EXPECT_FALSE(seen->second) << "the owner takes no input meanwhile";
    EXPECT_TRUE(IsWindowEnabled(owner));

    // Shared, because the query outlives the call that gives up on it: the lambda's copy keeps the
    // event open for the thread that still waits on it, even once the test has returned.
    const auto release = std::make_shared<UniqueHandle>(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    const ULONGLONG start = GetTickCount64();
    const auto stuck = AskWhileWaiting<int>(
        printer_.Handle(), owner,
        [release] {
            WaitForSingleObject(release->Get(), INFINITE);
            return 1;
        },
        300);
    EXPECT_FALSE(stuck) << "a query that does not answer in time gives nothing";
    // The limit is 300 ms; a bound of 5 seconds leaves room for a slow machine and still shows
    // that the caller did not wait for the event.
    EXPECT_LT(GetTickCount64() - start, 5'000u);
    EXPECT_TRUE(IsWindowEnabled(owner));
    // Ends the abandoned query, which would otherwise wait for ever.
    SetEvent(release->Get());
}

TEST(DeviceAddress, IsAskedOfThePortBesideTheSheet) {
    const AttachedModel model;
    const RegistryKey ports = RegistryKey::Create(
        HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\Print\\Monitors\\LPR Port\\Ports");
    const std::wstring port = UniqueName(L"Port");
    // Declared after the key and the name that it captures by reference, and before the printer,
    // so that the printer goes first and its port's key after it.
    const ScopeExit remove([&] { ports.DeleteSubkey(port); });
    RegistryKey::Create(ports.Get(), port).Write(L"Server Name", StoredValue::Text(L"192.0.2.9"));
    const TestPrinter printer({.portName = port});
    TestSheet sheet(printer.Handle());
    sheet.block.devOption.CustomAcquisition = kAddressFromPort;
    UpdateDeviceAddress(nullptr, sheet.Context());
    EXPECT_STREQ(GetSheetState(sheet.Context())->deviceAddress, "192.0.2.9");

    // The port still has its server name, so this shows that the stored address is taken in its
    // place.
    sheet.block.devOption.CustomAcquisition = kAddressStored;
    CopyText(sheet.block.devOption.IPAddress, L"mfp-7");
    UpdateDeviceAddress(nullptr, sheet.Context());
    EXPECT_STREQ(GetSheetState(sheet.Context())->deviceAddress, "mfp-7");
}

// The server and a backslash come first if there is a server, then a comma, the type and the port.
// The type is XcvPort when none is given, and an empty port leaves no trailing space.
TEST(XcvPortName, HoldsTheServerOnlyWhenThereIsOne) {
    EXPECT_EQ(BuildXcvPortName(L"", L"IP_10.0.0.5"), L",XcvPort IP_10.0.0.5");
    EXPECT_EQ(BuildXcvPortName(L"\\\\host", L"LPT1:"), L"\\\\host\\,XcvPort LPT1:");
    EXPECT_EQ(BuildXcvPortName(L"\\\\host", L"", L"XcvMonitor Standard TCP/IP Port"),
              L"\\\\host\\,XcvMonitor Standard TCP/IP Port");
}

}  // namespace
}  // namespace orbelis::test
