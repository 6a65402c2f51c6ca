// The settings that an administrator has fixed for all users; printer data "DD-FixSetting".
#pragma once

#include <cstdint>

namespace orbelis {

struct FixSetting {
    char key[32];  // empty when the setting was refused
    char value[32];
};

struct FixSettingRecord {
    uint32_t count;  // as stored: bound it at use
    FixSetting entries[7];
};
static_assert(sizeof(FixSettingRecord) == 452);

}  // namespace orbelis
