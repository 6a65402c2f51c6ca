#include "common/stores/user_switches.h"

#include "tests/common/stores/store_test.h"

namespace orbelis::test {
namespace {

using UserSwitches = StoreTest;

// The sheets make the user's key of a printer; a switch is written only into a key that is there.
TEST_F(UserSwitches, AreWrittenOnlyIntoTheUsersKeyOfThePrinter) {
    const auto keyExists = [&] {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, installed.UserKeyPath().c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
            return false;
        }
        RegCloseKey(key);
        return true;
    };
    RegDeleteTreeW(HKEY_CURRENT_USER, installed.UserKeyPath().c_str());
    ASSERT_FALSE(keyExists());
    EXPECT_FALSE(SetExcelJobCtrl(printer, 1));
    EXPECT_FALSE(SetAuthUseEngine(printer, 1));
    EXPECT_FALSE(keyExists());
    EXPECT_EQ(GetExcelJobCtrl(printer), model->pCapabilities->nExcelJobCtrlDefault);

    Key();
    const DWORD other = model->pCapabilities->nExcelJobCtrlDefault ? 0 : 1;
    EXPECT_TRUE(SetExcelJobCtrl(printer, other));
    EXPECT_EQ(GetExcelJobCtrl(printer), other);
}

}  // namespace
}  // namespace orbelis::test
