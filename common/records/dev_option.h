// DevOption: what is installed in a printer and how its administrator set the driver up; printer data "DevOption".
//
// Every offset is part of the stored format. A stored record may hold anything: check counts and indexes at use.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "common/records/doc_dmode_groups.h"
#include "common/records/field_ref.h"

namespace orbelis {

inline constexpr size_t kMaxDeviceOptions = 64;
inline constexpr size_t kCustomMediaCount = 20;

/// Values of DevOption::CustomAcquisition: where the device's address comes from.
inline constexpr int kAddressFromPort = 0;
inline constexpr int kAddressStored = 2;

/// Bits of DevOption::OverlayFolderState
inline constexpr uint32_t kOverlayFolderReachable = 0x01;
inline constexpr uint32_t kOverlayFolderWritable = 0x10;

#pragma pack(push, 1)
/// The paper that is loaded in one tray. The first record with an empty key ends the list.
struct TrayPaper {
    char szKey[32];
    int32_t nValue;  // tray code
    int16_t PaperSize;
    int16_t PaperDir;
    int16_t PaperType;
    int16_t PaperWeight;
    int16_t PaperColor;
    uint8_t PaperPrePunched;
    uint8_t reserved;
};

struct CustomMedia {
    wchar_t name[128];
    int16_t media;  // the media type that it is based on
};

struct DevOption {
    TrayPaper Trays[kTrayCount];

    // The passphrase for job encryption, enciphered
    int16_t EncryptionKey;  // whether the user defined one
    uint8_t EncryptionKeyData[73];
    uint8_t reserved555;
    int16_t EncryptionKeyLen;

    // Asking the device
    uint8_t Lumeview;
    uint8_t reserved559;
    int16_t AutoAcquisition;
    uint8_t CustomAcquisition;
    uint8_t reserved563;
    wchar_t IPAddress[64];

    // For each entry of the model's device-option list, the position of its current value
    uint32_t OptionCount;
    uint32_t OptionIndex[kMaxDeviceOptions];

    int16_t EMFSpool;
    int16_t DisplayConstMsg;
    int16_t UseServerForm;  // all of the spooler's forms are offered, not only the user's
    int16_t FirstSheetAll;
    int16_t HardSecurityMode;
    int16_t VerifyAuthentic;
    int16_t PopupAuthenticDlg;
    int16_t ConfirmFaxNumber;
    int16_t FixSecurePrint;
    int16_t PopupUserSettingDlg;
    int16_t SecurePrintModeChoice;  // a secure print needs a password as well as an ID
    int16_t ChkFixUserName;
    int16_t ChkFixPassword;
    int16_t OutputMethodPreserve;

    // The custom tab
    uint8_t MT_MngOpen;
    uint8_t MT_MngShare;
    uint8_t MT_MngEdit;
    uint8_t MT_MngGuide;

    int16_t Overlay_Shared;
    wchar_t OverlaySharedFolder[261];
    uint32_t OverlayFolderState;

    int16_t ChkWakeUpDevice;
    CustomMedia CustomMediaList[kCustomMediaCount];
    uint8_t reserved6674[2];

    // OptionCount, as far as OptionIndex reaches.
    size_t UsedOptionCount() const { return std::min<size_t>(OptionCount, kMaxDeviceOptions); }
};
#pragma pack(pop)
static_assert(sizeof(DevOption) == 6676);

using DevOptionField = FieldRef<DevOption>;
#define DEV_OPTION_FIELD(member) RECORD_FIELD(::orbelis::DevOption, member)

/// What a model's default record starts from.
const DevOption& BuiltInDevOption();

}  // namespace orbelis
