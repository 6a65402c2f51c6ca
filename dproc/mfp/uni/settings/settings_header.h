// What a settings text says of itself and of the printer that it was made for: its sections "DriverInfo" and
// "EasySetName". The record also stands in front of every stored favourite setting, so its layout is fixed.
#pragma once

#include <optional>

#include "common/device/language_tag.h"
#include "common/settings/oem_dev_section.h"

namespace orbelis::ui {

inline constexpr int32_t kSettingsFormatVersion = 1;
inline constexpr std::wstring_view kDriverVersion = L"1.2.6";

struct SettingsFileHeader {
    char tag[4] = {'Q', 'V', 'E', 'S'};
    int32_t versionnum = 0;
    wchar_t name[32] = {};
    wchar_t comment[256] = {};
    wchar_t model[37] = {};  // the driver's name
    wchar_t version[16] = {};
    wchar_t system[32] = {};
    wchar_t language[8] = {};
    PresetSectionSwitches switches;
    uint16_t defaultPreset = 0;
    uint16_t showsIcon = 0;
    uint16_t iconNumber = 0;  // in the presets' icon strip
    uint8_t reserved[4] = {};
    uint32_t textSize = 0;  // in bytes; only while it is stored

    bool IsOurs() const;
    /// Fills in a name or a comment that is empty, and answers whether either was: the header then leaves its wording
    /// to the fallbacks, even where those are empty too.
    bool Complete(std::wstring_view fallbackName, std::wstring_view fallbackComment);
};
static_assert(sizeof(SettingsFileHeader) == 792 && offsetof(SettingsFileHeader, switches) == 770 &&
              offsetof(SettingsFileHeader, iconNumber) == 782);

/// The sections that a preset made now carries: every one that the current model has. A preset's colour profiles are
/// never taken, so it does not claim them.
PresetSectionSwitches ModelPresetSwitches();

/// For a text made for this printer, of the thread's current model, with the model's section switches.
SettingsFileHeader MakeSettingsHeader(HANDLE printer, std::wstring_view name, std::wstring_view comment = {});

void SerializeDriverInfoSection(SectionMapper& mapper, SettingsFileHeader& header);
SettingsFileHeader ReadSettingsHeader(const SettingsTextStore& store);

/// The groups that a favourite applies go with it into a file, so that the favourite comes back from there applying
/// what it applied. A stored favourite keeps them in its header, and a settings file of the printer has none.
void WritePresetSwitches(SettingsTextStore& store, const PresetSectionSwitches& switches);
/// Nothing for a text without them.
std::optional<PresetSectionSwitches> ReadPresetSwitches(const SettingsTextStore& store);
void WriteSettingsHeader(SettingsTextStore& store, SettingsFileHeader header);

/// The system and processor that the printer's driver is for, such as "Windows NT x86 Version-3"; empty when the
/// spooler does not tell.
std::wstring GetDriverEnvironment(HANDLE printer);

}  // namespace orbelis::ui
