// All that a settings file carries, and its mapping to the file's sections, for the thread's current model.
// Reading touches nothing but the bundle, so a file can still be refused afterwards.
#pragma once

#include "base/bytes.h"
#include "common/records/custom_paper_data.h"
#include "common/records/dev_option.h"
#include "dproc/mfp/uni/settings/printer_lists.h"
#include "dproc/mfp/uni/settings/settings_header.h"

namespace orbelis::ui {

struct SettingsBundle {
    SettingsFileHeader header;
    DocDMode settings{};
    CarriedLists lists;

    // Not in a favourite setting
    DevOption devOption{};
    CustomPaperData customPapers{};
    int32_t excelJobCtrl = 0;
    int32_t authUseEngine = 0;
    // As the printer data holds them. No bytes clear the value; an absent one is left alone.
    std::optional<Bytes> driverPassword;
    std::optional<Bytes> community;
    std::optional<Bytes> macAddress;
};

/// False when a key could not be taken; all the others are.
bool SerializeSettingsFile(SectionMapper mapper, SettingsBundle& bundle);

/// The header, the settings and the lists, which are read as the header's switches allow.
bool SerializePresetSections(SectionMapper mapper, SettingsBundle& bundle, const FixSettingRecord& fixed = {});

}  // namespace orbelis::ui
