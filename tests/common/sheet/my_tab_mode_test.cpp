#include "common/sheet/my_tab_mode.h"

#include <gmock/gmock.h>

namespace orbelis::test {
namespace {

using enum MyTabMode;
using Who = MyTabAccessKind;

TEST(MyTabMode, EachKindOfUserHasItsOwnEditModeUnlessTheAdministratorDecides) {
    ModelCapabilities capabilities;
    capabilities.nMyTab_Edit = On;
    capabilities.nMyTab_Edit_User = Only;
    capabilities.nMyTab_Edit_Client = Off;
    struct Case {
        const char* what;
        bool managed;
        DevOption options;
        Who who;
        MyTabMode edit;
    };
    const auto managing = [](uint8_t open, uint8_t share, uint8_t edit) {
        DevOption options{};
        options.MT_MngOpen = open;
        options.MT_MngShare = share;
        options.MT_MngEdit = edit;
        return options;
    };
    const Case cases[] = {
        {"administrator", false, {}, Who::Administrator, On},
        {"user", false, {}, Who::User, Only},
        {"connection", false, {}, Who::Client, Off},
        {"managed, own layouts", true, managing(1, 0, 2), Who::Client, Only},
        {"managed, shared: not for a user", true, managing(1, 1, 1), Who::User, Off},
        {"managed, shared: for its administrator", true, managing(1, 1, 1), Who::Administrator, On},
        {"management that is not open", true, managing(0, 1, 2), Who::User, Only},
    };
    for (const Case& test : cases) {
        capabilities.bMyTab_Management = test.managed;
        EXPECT_EQ(GetMyTabEditMode(capabilities, test.options, test.who), test.edit) << test.what;
    }
}

TEST(MyTabMode, TheLayoutMayBeCustomisedBesideTheOtherTabsOrAloneWithOnly) {
    struct Case {
        MyTabMode open, edit;
        bool may;
    };
    const Case cases[] = {{On, On, true},     {On, Only, true},   {On, Off, false},  {Only, On, false},
                          {Only, Only, true}, {Off, Only, false}, {Only, Off, false}};
    for (const Case& test : cases) {
        EXPECT_EQ(MayCustomise({test.open, test.edit}), test.may)
            << static_cast<int>(test.open) << " " << static_cast<int>(test.edit);
    }
}

}  // namespace
}  // namespace orbelis::test
