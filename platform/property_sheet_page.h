// The fourth version of a property page's description, which the toolchain's prsht.h stops short of: the third and the
// bitmap of a wizard page's header. The system copies as many bytes as dwSize says, so a page may carry this one.
#pragma once

#include <windows.h>
#include <prsht.h>

struct PROPSHEETPAGEW_V4 : PROPSHEETPAGEW_V3 {
    union {
        HBITMAP hbmHeader;
        LPCWSTR pszbmHeader;
    };
};
static_assert(sizeof(PROPSHEETPAGEW_V4) == sizeof(PROPSHEETPAGEW_V3) + sizeof(HBITMAP));
