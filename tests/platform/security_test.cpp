/*
 * Formats SIDs as text and compares the result with the strings that Windows itself converts, then
 * with one whose authority is too wide for decimal.
 */
#include "platform/security.h"

#include <windows.h>
#include <gtest/gtest.h>
#include <sddl.h>

#include "base/owner.h"

namespace orbelis::test {
namespace {

TEST(SidText, IsMadeByHandAsTheSystemMakesIt) {
    for (const wchar_t* text :
         {L"S-1-5-18", L"S-1-5-21-3623811015-3361044348-30300820-1013", L"S-1-0-0", L"S-1-16-12288"}) {
        SCOPED_TRACE(text);
        PSID sid = nullptr;
        ASSERT_TRUE(ConvertStringSidToSidW(text, &sid));
        const UniqueLocal<void> owner(sid);
        EXPECT_EQ(FormatSidText(sid), text);
    }

    // An authority of more than 32 bits is written in hexadecimal.
    SID_IDENTIFIER_AUTHORITY wide{{1, 2, 3, 4, 5, 6}};
    PSID sid = nullptr;
    // The count of 1 makes 7 the sole sub-authority; the zeros after it are not used.
    ASSERT_TRUE(AllocateAndInitializeSid(&wide, 1, 7, 0, 0, 0, 0, 0, 0, 0, &sid));
    EXPECT_EQ(FormatSidText(sid), L"S-1-0x010203040506-7");
    // A SID from AllocateAndInitializeSid is released with FreeSid, not with LocalFree.
    FreeSid(sid);
}

}  // namespace
}  // namespace orbelis::test
