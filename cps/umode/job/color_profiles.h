// The RGB profiles that every device has built in.
#pragma once

#include <string_view>

namespace orbelis::render {

struct RgbProfile {
    int code;                  ///< in the settings
    std::string_view keyword;  ///< in the device data file, behind "Img_", "Text_" or "Graph_"
    std::string_view command;  ///< in the job language
};

/// What every unknown code and keyword stands for.
inline constexpr RgbProfile kStandardRgbProfile{1, "sRGB", "sRGB"};

/// The codes from here on are profiles that were downloaded.
inline constexpr int kFirstDownloadedRgbProfile = 256;

inline constexpr RgbProfile kRgbProfiles[] = {
    {0, "DeviceRGB", "DEVICE"},
    {128, "AdobeRGB1998", "AdobeRGB"},
    {129, "AppleRGB", "AppleRGB"},
    {130, "CIERGB", "CIERGB"},
    {131, "ColorMatchRGB", "ColorMatchRGB"},
    {132, "NTSC1953", "NTSC1953"},
    {133, "PAL", "PAL"},
    {134, "SMPTE_C", "SMPTE_C"},
    {135, "sRGB_MS", "sRGBWin"},
    {136, "WideGamutRGB", "WideGamutRGB"},
    {137, "SMPTE_240M", "SMPTE_240M"},
    {138, "EFIRGB", "EFIRGB"},
    {139, "sRGB_Standard", "sRGBStandard"},
    {140, "ProPhotoRGB", "ProPhotoRGB"},
    {141, "BlueAdjust", "BlueAdjustRGB"},
};

template <class Key>
const RgbProfile& FindRgbProfile(Key RgbProfile::*member, Key key) {
    for (const RgbProfile& profile : kRgbProfiles) {
        if (profile.*member == key) return profile;
    }
    return kStandardRgbProfile;
}

}  // namespace orbelis::render
