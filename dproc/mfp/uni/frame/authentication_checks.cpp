#include "dproc/mfp/uni/frame/authentication_checks.h"

#include <algorithm>

#include "base/text.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/capabilities/device_options.h"
#include "common/model/model_context.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "generated/text_ids.h"
#include "resources/dialogs/device_options.h"

namespace orbelis::ui {
namespace {

// The texts that the outcome of a verification may show, besides those of FindAuthErrorMessage: its caption, what
// the model cannot verify and whether to try again. The answers of a single sign-on are the job start's own.
constexpr int kAuthTexts[] = {kMessageUserVerified,      kMessageUserNotVerified,
                              kMessageUnknownUser,       kMessageUserDenied,
                              kMessageWrongPassword,     kMessageServerSettingsWrong,
                              kMessageServerNameUnknown, kMessageServerNotFound,
                              kMessageServerRefused,     kMessageServerBusy,
                              kMessageAuthWayRefused,    kMessageUnknownDepartment,
                              kMessageDepartmentDenied,  kMessageWrongDepartmentPassword,
                              kMessageUserNotAsked,      kMessageJobCaption,
                              kMessageJobCancelled,      kMessageTryAgainQuestion};

}  // namespace

bool IsSelectedDeviceOption(HWND dialog, std::string_view option) {
    const HWND list = GetDlgItem(dialog, IDC_DEVICE_OPTION_LIST);
    const LRESULT selected = list ? SendMessageW(list, LB_GETCURSEL, 0, 0) : LB_ERR;
    if (selected == LB_ERR) return false;
    const LRESULT position = SendMessageW(list, LB_GETITEMDATA, selected, 0);
    const DeviceOptionList& options = *CurrentModel().pDeviceOptions;
    const DeviceOptionEntry* wanted = FindOption(options, option);
    return wanted && position == wanted - options.data();
}

bool IsAuthOptionSelected(HWND dialog) {
    return IsSelectedDeviceOption(dialog, "DevUserAuthentication") || IsSelectedDeviceOption(dialog, "DevAccountTrack");
}

bool IsPublicUserOptionSelected(HWND dialog) {
    return IsSelectedDeviceOption(dialog, "DevPublicUser");
}

bool IsPopupAuthenticDlgOn(const DevOption& options) {
    return options.PopupAuthenticDlg != 0;
}

std::wstring FindAuthErrorText(int result, std::string_view deviceErrorName) {
    const std::wstring text = GetMessageStr(FindAuthErrorMessage(result, deviceErrorName));
    return text.empty() ? GetMessageStr(kMessageUserNotVerified) : text;
}

std::wstring GetAuthErrorText(int number) {
    return std::ranges::count(kAuthTexts, number) > 0 ? GetMessageStr(number) : L"";
}

}  // namespace orbelis::ui
