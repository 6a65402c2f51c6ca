// The document boxes that the device keeps for the job's user, asked of its web interface page after page, in the
// name of the user whom the job's settings log in.
//
// The model of the printer must be bound to the calling thread. The fetch blocks it, within the waits of the
// web-interface library, for one session and at most one call a page; nothing is shown here: the caller shows its
// wait window around it and its message after a failure.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/device/oapi_com.h"
#include "common/device/single_sign_on.h"
#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"

namespace orbelis {

/// What the user may keep: the device lists no more, and each page has at most a page's worth.
inline constexpr size_t kMaxUserBoxes = 1000;
inline constexpr size_t kUserBoxPageSize = 100;

#pragma pack(push, 1)
/// One box as the device describes it.
struct UserBoxEntry {
    int32_t number;
    uint8_t reserved1[5];
    char name[32];  ///< UTF-8, zero-padded; not terminated when it fills the field
    uint8_t reserved2[11];
    int32_t attribute;  ///< 0-7, as the dialog's attribute texts are ordered
    uint8_t reserved3[372];
};

/// What the device is asked for: the kind of list and its scope, which the device reads, the first box of the page
/// (counted from 1), which the fetch moves on, and the size of a page.
struct UserBoxListRequest {
    uint8_t reserved[12] = {};
    uint32_t kind = 6;
    uint32_t scope = 3;
    uint32_t reserved2 = 0;
    uint32_t first = 1;
    uint32_t pageSize = kUserBoxPageSize;
    uint8_t reserved3[20] = {};
};

/// A page as the device answers: its count, then the boxes.
struct UserBoxPage {
    uint16_t count;
    uint16_t reserved;
    UserBoxEntry entries[kUserBoxPageSize];
};
#pragma pack(pop)
static_assert(sizeof(UserBoxEntry) == 428 && offsetof(UserBoxEntry, name) == 9 &&
              offsetof(UserBoxEntry, attribute) == 52);
static_assert(sizeof(UserBoxListRequest) == 52 && offsetof(UserBoxListRequest, kind) == 12 &&
              offsetof(UserBoxListRequest, first) == 24 && offsetof(UserBoxListRequest, pageSize) == 28);
static_assert(sizeof(UserBoxPage) == 42804 && offsetof(UserBoxPage, entries) == 4);

struct UserBoxFetch {
    HANDLE printer = nullptr;
    OAPICom* com = nullptr;  ///< the job's or the sheet's record; may be null
    const DevOption* devOption = nullptr;
    DocDMode* settings = nullptr;  ///< whose user logs in; a user of account track alone becomes a registered one
    bool useEngine = false;        ///< the user's "AuthUseEngine"
    /// For single sign-on; null for the system's.
    const SecurityProvider* provider = nullptr;
};

/// Appends the user's boxes to `boxes`, never beyond kMaxUserBoxes, moving `request` on page by page; a page of
/// fewer than a page's worth is the last. True when the device answered every page. A kept session of the record
/// is taken over and closed.
bool FetchUserBoxList(const UserBoxFetch& fetch, UserBoxListRequest& request, std::vector<UserBoxEntry>& boxes);

}  // namespace orbelis
