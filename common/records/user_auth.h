// UserAuth: who prints a job, as the plug-in stores it for the rendering library. Members are named as those of
// DocDMode.
#pragma once

#include "common/records/doc_dmode.h"

namespace orbelis {

#pragma pack(push, 1)
struct UserAuth {
    uint8_t nUserType;
    wchar_t szUserName[81];
    SecretText<162> UserPassword;
    wchar_t szDepartmentName[13];
    SecretText<162> DepartmentPassword;
    int16_t nAuthServer;
    wchar_t szTreeDomainName[81];
    wchar_t szExpenseCode[9];
    SecretText<146> ExpenseCodePassword;
    uint8_t nMiddleServerUserType;
    uint8_t nSingleSignOn;
    uint32_t dwSecurityContextId;
    uint8_t MICToken[37];
    uint8_t reserved890[256];
};

/// One value that the user entered for the middle server.
struct InterimUIEntry {
    char szKey[32];
    uint8_t kind;
    uint8_t role;
    uint8_t reserved34[2];
    uint8_t value[401];  ///< of the text kinds: enciphered UTF-8
    uint8_t reserved437;
    int16_t length;  ///< of that cipher

    bool IsText() const { return kind == 1 || kind == 9 || kind == 10; }
};

/// What InterimUIEntry::value holds for a number or a yes/no choice: its decimal text, enciphered.
struct InterimNumberValue {
    uint8_t text[18];
    int16_t length;
};

/// What InterimUIEntry::value holds for a list: the chosen entry's 32-byte key and a byte, enciphered.
struct InterimSelectionValue {
    uint8_t key[34];
    int16_t length;
    uint8_t found;  // the current key was among the entries
};

/// What InterimUIEntry::value holds for a date and time: which parts it has, and each part's decimal text, enciphered.
struct InterimDateTimeValue {
    uint8_t dateKind;
    uint8_t year[17];
    int16_t yearLength;
    InterimNumberValue parts[6];  // month, day, hour, minute, zone hours, zone minutes
};

/// InterimUIEntry::role
inline constexpr int kInterimRoleUserName = 2;
inline constexpr int kInterimRolePassword = 3;

/// The fields of an InterimUIRecord.
struct InterimUIFields {
    uint32_t renewalCount;
    char szServerName[32];
    int16_t entryCount;
    uint8_t reserved38[2];
    InterimUIEntry entries[10];
    char szTail[32];
};
#pragma pack(pop)
static_assert(sizeof(UserAuth) == 1146 && offsetof(UserAuth, nMiddleServerUserType) == 847);
static_assert(sizeof(InterimUIEntry) == 440 && sizeof(InterimUIFields) == 4472);
static_assert(offsetof(InterimUIEntry, value) + offsetof(InterimNumberValue, length) == 54);
static_assert(offsetof(InterimUIEntry, value) + offsetof(InterimSelectionValue, found) == 72);
static_assert(offsetof(InterimUIEntry, value) + offsetof(InterimDateTimeValue, yearLength) == 54 &&
              offsetof(InterimUIEntry, value) + offsetof(InterimDateTimeValue, parts) + 5 * 20 + 18 == 174);

/// Who prints, as the settings say.
UserAuth UserAuthOf(const DocDMode& settings);

}  // namespace orbelis
