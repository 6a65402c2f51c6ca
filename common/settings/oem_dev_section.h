// The section "OEMDEV" of a settings text: the fields of a DocDMode under their keys (common/records/doc_keys.h).
// Reading lays the keys that are there over the record. The header and the checksum are never touched.
#pragma once

#include "common/model/capabilities/model_capabilities.h"
#include "common/records/doc_dmode.h"
#include "common/records/fix_setting_record.h"
#include "common/settings/section_mapper.h"

namespace orbelis {

inline constexpr std::wstring_view kOemDevSection = L"OEMDEV";

/// Which groups of settings a favourite setting applies. All are always written.
struct PresetSectionSwitches {
    uint8_t paper = 0;
    uint8_t copies = 0;
    uint8_t paperTypes = 0;
    uint8_t overlayForms = 0;
    uint8_t interSheetLists = 0;
    uint8_t watermarks = 0;
    uint8_t publicWatermarks = 0;  // only together with `watermarks`
    uint8_t colorProfiles = 0;     // never applied
};
static_assert(sizeof(PresetSectionSwitches) == 8);

inline constexpr PresetSectionSwitches kAllSections{1, 1, 1, 1, 1, 1, 1, 1};

enum class SettingsMode { File, Preset };

struct OemDevScope {
    SettingsMode mode = SettingsMode::File;
    PresetSectionSwitches switches = kAllSections;
    FixSettingRecord fixed{};  // a fixed colour mode is not read
};

/// Whether copies of the printout will need a password.
bool IsPasswordCopy(const ModelCapabilities& capabilities, const DocDMode& settings);

void SerializeOemDevSection(SectionMapper& mapper, DocDMode& settings, const ModelCapabilities& capabilities,
                            const OemDevScope& scope);

/// False when a value could not be taken; the others are.
bool ReadOemDevOnly(const SettingsTextStore& store, DocDMode& settings, const ModelCapabilities& capabilities,
                    const OemDevScope& scope = {});
void WriteOemDevOnly(SettingsTextStore& store, DocDMode settings, const ModelCapabilities& capabilities,
                     SettingsMode mode);

}  // namespace orbelis
