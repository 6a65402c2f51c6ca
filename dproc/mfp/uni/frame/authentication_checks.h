// What the dialogs ask of the printer's authentication: which device option the user has selected, the word that
// asks for the authentication popup at print time, and the texts that tell the user how a verification went.
//
// Whether authentication is on at all is the driver core's (common/model/capabilities/authentication.h), since the
// plug-in asks it too when a job starts.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "common/device/key_source.h"
#include "common/records/dev_option.h"

namespace orbelis::ui {

// Whether the option selected in the device-option list of `dialog` is that of the current model's list. False
// without a selection.
bool IsSelectedDeviceOption(HWND dialog, std::string_view option);

// "DevUserAuthentication" or "DevAccountTrack".
bool IsAuthOptionSelected(HWND dialog);
bool IsPublicUserOptionSelected(HWND dialog);

bool IsPopupAuthenticDlgOn(const DevOption& options);

// The text of the verification's outcome, for the result of a login check and the device's name of its error, if it
// gave one. Stands in for what the model lacks with the text that the user could not be verified.
std::wstring FindAuthErrorText(int result, std::string_view deviceErrorName);

// One of the texts of the verification, such as 8, the caption of its outcome. Empty for a number that is none of
// them, or that the model lacks.
std::wstring GetAuthErrorText(int number);

}  // namespace orbelis::ui
