// A favourite setting ("EasySet"): a named snapshot of the document settings and their lists, kept as a settings text
// of the thread's current model.
#pragma once

#include "dproc/mfp/uni/settings/settings_bundle.h"

namespace orbelis::ui {

struct EasySetPreset {
    SettingsFileHeader header;
    std::wstring text;
    bool isDefault = false;  // the printer's default one, which is never stored with the others
    bool perUser = false;

    std::wstring_view Name() const;
};

/// `header` comes from MakeSettingsHeader, with the switches of the groups that the preset is to apply.
EasySetPreset BuildEasySetFromSettings(const SettingsFileHeader& header, const DocDMode& settings,
                                       const PrinterLists& lists);

/// With none of the switches set. An empty name or comment keeps the text's own.
EasySetPreset MakeEasySetFromStore(SettingsTextStore store, std::wstring_view name = {},
                                   std::wstring_view comment = {});
std::optional<EasySetPreset> LoadEasySetFromFile(const std::wstring& path, std::wstring_view name = {},
                                                 std::wstring_view comment = {});

/// Nothing for a file that cannot be read.
std::optional<SettingsFileHeader> ReadEasySetFileHeader(const std::wstring& path);

/// From the administrator's default settings if there are any, else from the model's.
EasySetPreset LoadDefaultEasySet(HANDLE printer);

/// Writes a changed header into the text.
bool RefreshEasySetText(EasySetPreset& preset);

/// `settings` with the preset laid over them, and the lists that its switches ask for. Nothing for a damaged preset.
std::optional<SettingsBundle> LoadSettingsBundleFromPreset(HANDLE printer, const EasySetPreset& preset,
                                                           const DocDMode& settings, const FixSettingRecord& fixed);

/// How many icons a favourite setting can choose from.
int GetEasySetIconCount();

}  // namespace orbelis::ui
