#include "common/device/device_records.h"

#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

namespace orbelis {
namespace {

// The device library's record of what a device asks of its users, in the web interface's form.
TEST(DeviceRecords, TheAuthCapabilityTakesItsTextsFromBitsAndItsPublicUserOnlyFromOne) {
    const struct {
        uint32_t method, accountTrack, publicUser;
        std::string_view methodText, accountTrackText;
        uint8_t publicByte;
    } cases[] = {
        {1, 1, 1, "None", "None", 1},
        {32, 16, 0, "DeviceAndExtServer", "UserSelection", 0},
        {4, 8, 2, "Device", "OnWithUserAuthentication", 0},
        {3, 32, 0x101, "Kept", "Kept", 0},  // two bits, a bit beyond the table, and a flag that is not exactly 1
    };
    for (const auto& row : cases) {
        OAPIAuthCapability capability{.method = "Kept", .accountTrack = "Kept", .publicUser = 1};
        const DeviceAuthCapabilityRecord record{
            .method = row.method, .accountTrack = row.accountTrack, .publicUser = row.publicUser, .changeCounter = 9};
        ConvertAuthCapabilityRecord(capability, record);
        EXPECT_EQ(std::tuple(std::string_view(capability.method), std::string_view(capability.accountTrack),
                             capability.publicUser, capability.changeCounter),
                  std::tuple(row.methodText, row.accountTrackText, row.publicByte, 9u))
            << row.method << " " << row.publicUser;
    }
}

}  // namespace
}  // namespace orbelis
