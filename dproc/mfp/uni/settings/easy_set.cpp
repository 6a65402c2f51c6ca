#include "dproc/mfp/uni/settings/easy_set.h"

#include "base/text.h"
#include "common/devmode/mono_driver.h"
#include "common/model/model_context.h"
#include "common/model/resource_libraries.h"
#include "common/settings/default_settings.h"
#include "platform/spooler.h"

namespace orbelis::ui {
namespace {

EasySetPreset Render(SettingsTextStore store, const SettingsFileHeader& header) {
    WriteSettingsHeader(store, header);
    return {header, store.BuildSettingsText()};
}

}  // namespace

std::wstring_view EasySetPreset::Name() const {
    return TextOf(header.name);
}

EasySetPreset BuildEasySetFromSettings(const SettingsFileHeader& header, const DocDMode& settings,
                                       const PrinterLists& lists) {
    SettingsBundle bundle{header, settings, lists.Carried()};
    SettingsTextStore store;
    SerializePresetSections(SectionMapper::Writer(store), bundle);
    return {header, store.BuildSettingsText()};
}

EasySetPreset MakeEasySetFromStore(SettingsTextStore store, std::wstring_view name, std::wstring_view comment) {
    SettingsFileHeader header = ReadSettingsHeader(store);
    header.switches = ReadPresetSwitches(store).value_or(ModelPresetSwitches());
    if (!name.empty()) CopyText(header.name, name);
    if (!comment.empty()) CopyText(header.comment, comment);
    return Render(std::move(store), header);
}

std::optional<EasySetPreset> LoadEasySetFromFile(const std::wstring& path, std::wstring_view name,
                                                 std::wstring_view comment) {
    auto store = SettingsTextStore::ReadSettingsTextFile(path);
    return store ? std::optional(MakeEasySetFromStore(std::move(*store), name, comment)) : std::nullopt;
}

std::optional<SettingsFileHeader> ReadEasySetFileHeader(const std::wstring& path) {
    const auto store = SettingsTextStore::ReadSettingsTextFile(path);
    return store ? std::optional(ReadSettingsHeader(*store)) : std::nullopt;
}

EasySetPreset LoadDefaultEasySet(HANDLE printer) {
    SettingsFileHeader header = MakeSettingsHeader(printer, CurrentModel().texts.szDefaultName);
    header.defaultPreset = 1;
    const Bytes stored = ReadPrinterData(printer, kDefaultEasySet).bytes;
    auto store = SettingsTextStore::ParseSettingsText(AsWideChars(stored));
    EasySetPreset preset =
        store ? Render(std::move(*store), header)
              : BuildEasySetFromSettings(header, ReadDefaultSettings(printer), PrinterLists::ModelDefaults());
    preset.isDefault = true;
    return preset;
}

bool RefreshEasySetText(EasySetPreset& preset) {
    auto store = SettingsTextStore::ParseSettingsText(preset.text);
    if (store) preset.text = Render(std::move(*store), preset.header).text;
    return store.has_value();
}

std::optional<SettingsBundle> LoadSettingsBundleFromPreset(HANDLE printer, const EasySetPreset& preset,
                                                           const DocDMode& settings, const FixSettingRecord& fixed) {
    const auto store = SettingsTextStore::ParseSettingsText(preset.text);
    SettingsBundle bundle{preset.header, settings};
    if (!store || !SerializePresetSections(SectionMapper::Reader(*store), bundle, fixed)) return std::nullopt;
    ApplyMonoDriverSettings(*CurrentModel().pCapabilities, printer, bundle.settings);
    return bundle;
}

int GetEasySetIconCount() {
    constexpr int kIconStrip = 480;
    constexpr int kIconSize = 16;
    const UniqueBitmap strip(LoadBitmapW(GetImageResourceModule(), MAKEINTRESOURCEW(kIconStrip)));
    BITMAP size{};
    return strip && GetObjectW(strip.Get(), sizeof size, &size) ? std::max(size.bmWidth, size.bmHeight) / kIconSize : 0;
}

}  // namespace orbelis::ui
