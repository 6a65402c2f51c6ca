#include "dproc/mfp/uni/settings/settings_header.h"

#include "base/format.h"
#include "base/text.h"
#include "common/model/model_context.h"
#include "platform/spooler.h"

namespace orbelis::ui {

std::wstring GetDriverEnvironment(HANDLE printer) {
    const auto driver = QueryDriver(printer);
    const bool known = driver && (driver->cVersion == 2 || driver->cVersion == 3);
    return known ? Format(L"Windows NT x86 Version-%u", driver->cVersion) : L"";
}

bool SettingsFileHeader::IsOurs() const {
    return TextOf(tag) == "QVES" && versionnum == kSettingsFormatVersion;
}

bool SettingsFileHeader::Complete(std::wstring_view fallbackName, std::wstring_view fallbackComment) {
    const bool takesName = name[0] == 0 && !fallbackName.empty();
    const bool takesComment = comment[0] == 0 && !fallbackComment.empty();
    if (takesName) CopyText(name, fallbackName);
    if (takesComment) CopyText(comment, fallbackComment);
    return takesName || takesComment;
}

PresetSectionSwitches ModelPresetSwitches() {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    return {.paper = 1,
            .copies = 1,
            .paperTypes = 1,
            .overlayForms = capabilities.bOverlay,
            .interSheetLists = capabilities.bPerPageSetting,
            .watermarks = 1,
            .publicWatermarks = 1};
}

SettingsFileHeader MakeSettingsHeader(HANDLE printer, std::wstring_view name, std::wstring_view comment) {
    SettingsFileHeader header{.versionnum = kSettingsFormatVersion, .switches = ModelPresetSwitches()};
    CopyText(header.name, name);
    CopyText(header.comment, comment);
    CopyText(header.model, DriverNameOf(printer));
    CopyText(header.version, kDriverVersion);
    CopyText(header.system, GetDriverEnvironment(printer));
    CopyText(header.language, GetModelLanguageTag());
    return header;
}

void SerializeDriverInfoSection(SectionMapper& mapper, SettingsFileHeader& header) {
    mapper.Enter(L"DriverInfo");
    mapper.Map(L"model", header.model);
    mapper.Map(L"version", header.version);
    mapper.Map(L"versionnum", header.versionnum);
    mapper.Map(L"system", header.system);
    mapper.Map(L"language", header.language);
    mapper.Enter(L"EasySetName");
    mapper.Map(L"name", header.name);
    mapper.Map(L"comment", header.comment);
}

SettingsFileHeader ReadSettingsHeader(const SettingsTextStore& store) {
    SettingsFileHeader header;
    SectionMapper reader = SectionMapper::Reader(store);
    SerializeDriverInfoSection(reader, header);
    return header;
}

void WriteSettingsHeader(SettingsTextStore& store, SettingsFileHeader header) {
    SectionMapper writer = SectionMapper::Writer(store);
    SerializeDriverInfoSection(writer, header);
}

}  // namespace orbelis::ui
