// Questions that a device library may answer differently for each model, and that have one answer in this family.
#include "base/guard.h"
#include "common/exports/device_exports.h"
#include "common/model/model_registry.h"
#include "common/stores/device_info_cache.h"

using namespace orbelis;

namespace {

using Unread = const void*;

/// Like every export, these leave the caller's model attached.
BOOL Answer(BOOL answer) {
    Guard([] { AttachModelContext(); });
    return answer;
}

}  // namespace

extern "C" {

/// The number of the device-communication library's groups of requests.
int WINAPI DDProc_BdcGroupTableCnt() {
    return Answer(static_cast<int>(kRenewalGroupCount));
}

// Also exported as DDProc_Chk_ChangeMessage_Punch: the two questions have one answer and one entry.
BOOL WINAPI DDProc_Chk_AvailableStaple(int, HWND, int, const DocDMode*) {
    return Answer(TRUE);
}

BOOL WINAPI DDProc_Chk_AvailablePunch(int, HWND, int, const DocDMode*, const DevOption*, const ModelCapabilities*) {
    return Answer(TRUE);
}

BOOL WINAPI DDProc_Chk_ChangeMessage_Staple(HWND, int, const DocDMode*, const DevOption*, int) {
    return Answer(TRUE);
}

BOOL WINAPI DDProc_CheckPPSSettingChangeCBTray(Unread) {
    return Answer(FALSE);
}

BOOL WINAPI DDProc_CheckStopEntryPaper(Unread, Unread, Unread, Unread, Unread, Unread, Unread) {
    return Answer(FALSE);
}

BOOL WINAPI DDProc_CheckStopPBCoverTray(Unread, Unread, Unread, Unread, Unread, Unread, Unread, Unread, Unread, Unread,
                                        Unread, Unread, Unread) {
    return Answer(FALSE);
}

BOOL WINAPI DDProc_FeatureNameItemTable(Unread) {
    return Answer(FALSE);
}

BOOL WINAPI DDProc_FeatureNameValuePtr(Unread, Unread, Unread, Unread) {
    return Answer(FALSE);
}

BOOL WINAPI DDProc_InfinitePaperStatus(Unread, Unread, Unread) {
    return Answer(FALSE);
}

BOOL WINAPI DDProc_lGetMaxCheckValue(Unread, Unread) {
    return Answer(FALSE);
}
}
