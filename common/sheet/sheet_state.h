// SheetState: the working record that all pages of one property sheet share with the plug-in.
//
// It is zero when the sheet starts, is copied bytewise and is read by several libraries, so it
// owns nothing. What only the pages need, and whatever owns memory, is kept with SheetLocal.
#pragma once

#include <cstdint>
#include <type_traits>

#include "common/device/oapi_session.h"
#include "common/records/doc_dmode.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/user_auth_store.h"

namespace orbelis {

// Why the user-settings popup is open; its hint says so.
enum class UserSettingReason : uint8_t { Requested, SecurePrintIncomplete, BoxIncomplete };

struct SheetState {
    // Set by the plug-in when it builds the sheet.
    void* oapiCom;
    DrvUserPassRecord drvUserPass;
    wchar_t drvUserPassText[74];
    uint32_t excelJobCtrl;   // the user's "ExcelJobCtrl"
    uint32_t authUseEngine;  // the user's "AuthUseEngine"
    bool myTabShown;
    bool myTabOnly;

    // The device.
    char deviceAddress[64];
    bool deviceAddressRead;
    bool deviceReached;  // the Device Options tab has read the device since it was last activated
    wchar_t macAddress[33];
    wchar_t macAddressBackup[33];

    // While the constraints check a change, and may show a question over the pictures: the
    // settings as they were before it.
    const DocDMode* settingsBeforeChange;

    bool printerViewShown;     // in place of the page preview
    bool editsOutPaper;        // the custom size popup is open for the output paper
    bool registeredPaperMode;  // rules compare registered custom papers by their own sizes
    UserSettingReason userSettingReason;
    bool overlayHintSuppressed;
    // The constraints have written a number into an edit of a window outside the dialog frame, whose change notice is
    // then theirs and not the user's. Whoever handles that notice clears it.
    bool numberEditForced;

    // What the first page does for the whole sheet.
    bool pendingChangeNotice;
    bool frameRepaintWanted;
    bool startupRepaintPosted;
    bool authWarningDone;
    bool userSettingsPromptDone;

    // What the device told the sheet: when it opened, and whenever a page asked again. A record is the device's
    // answer as it came, valid while its flag is set.
    bool usbConnected;
    bool userSettingsLoaded;    // the user's stored values, once a sheet
    bool interimCopied;         // "InterimUI" into "InterimUITmp", once a sheet
    uint32_t lastUpdateCount;   // the "UpdateCount" at which `interimUI` was read
    InterimUIRecord interimUI;  // the user's copy of what the middle server asks
    bool headerFooterFetched;
    uint8_t headerFooter[kHeaderFooterSize];
    bool overlayListFetched;
    uint8_t overlayList[kOverlayListSize];
};
static_assert(std::is_trivially_copyable_v<SheetState>);

}  // namespace orbelis
