#include "dproc/mfp/uni/settings/fixed_settings.h"

#include "base/encoding.h"
#include "base/file.h"
#include "base/text.h"
#include "common/devmode/public_fields.h"
#include "common/model/model_context.h"
#include "common/stores/dev_option_store.h"
#include "common/stores/fix_setting_list.h"
#include "dproc/mfp/uni/settings/ini_file.h"
#include "dproc/mfp/uni/settings/printer_settings.h"

namespace orbelis::ui {
namespace {

constexpr std::string_view kGrayscale = "Grayscale";

struct FixedSwitch {
    std::string_view key;
    DevOptionField field;
    std::array<std::string_view, 3> on = {"ON"};
    std::array<std::string_view, 3> off = {"OFF"};
};

constexpr FixedSwitch kSwitches[] = {
    {"ChangeUserNotPermit", DEV_OPTION_FIELD(ChkFixUserName)},
    {"ChkFixUserName", DEV_OPTION_FIELD(ChkFixUserName)},
    {"ChangePassNotPermit", DEV_OPTION_FIELD(ChkFixPassword)},
    {"ChkFixPassword", DEV_OPTION_FIELD(ChkFixPassword)},
    {"FixSecurePrint", DEV_OPTION_FIELD(FixSecurePrint)},
    {"SecurePrintModeChoice",
     DEV_OPTION_FIELD(SecurePrintModeChoice),
     {"ON", "FULL", "SecurePrintModeFull"},
     {"OFF", "ID", "SecurePrintModeID"}},
};

FixSettingRecord ReadEntries(const IniSection& section) {
    FixSettingRecord list{};
    const auto add = [&](std::wstring_view key, std::wstring_view value) {
        if (value.empty() || list.count == std::size(list.entries)) return;
        FixSetting& entry = list.entries[list.count++];
        CopyText(entry.key, ToAnsi(key));
        CopyText(entry.value, ToAnsi(value));
    };
    for (const std::wstring& key : section.Keys()) {
        const std::wstring value = section.Value(key);
        add(key, value);
        // The same choice, on the models that show it as radio buttons.
        if (EqualsNoCase(key, L"SelectColor")) add(L"SelectColor_RB", value);
    }
    return list;
}

bool Choose(const OptionRecord* option, uint8_t& field) {
    if (option) field = static_cast<uint8_t>(option->nValue);
    return option != nullptr;
}

bool ApplySwitch(const FixedSwitch& setting, std::string_view value, DevOption& options) {
    const auto isValue = [&](std::string_view word) { return EqualsNoCase(word, value); };
    const bool on = std::ranges::any_of(setting.on, isValue);
    if (!on && std::ranges::none_of(setting.off, isValue)) return false;
    setting.field.Set(options, on);
    return true;
}

// False for a value that the key does not know. Other keys only lock their control.
bool Apply(std::string_view key, std::string_view value, DocDMode& settings, DevOption& options) {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    if (EqualsNoCase(key, "OutputMethod"))
        return Choose(FindOption(capabilities.pOutputMethodList, value), settings.nOutputMethod);
    if (EqualsNoCase(key, "SelectColor_RB")) return EqualsNoCase(value, kGrayscale);
    if (EqualsNoCase(key, "SelectColor")) {
        return EqualsNoCase(value, kGrayscale) &&
               Choose(FindOption(capabilities.pSelectColorList, kGrayscale), settings.nColorMode);
    }
    for (const FixedSwitch& setting : kSwitches) {
        if (EqualsNoCase(key, setting.key)) return ApplySwitch(setting, value, options);
    }
    return true;
}

}  // namespace

void ImportFixedSettings(const std::wstring& printerName, const std::wstring& path) {
    PrinterSettings printer(printerName, PrinterSettings::Access::Administrator);
    // A file that is not there is a failure, not a section without entries: the caller is told that nothing was fixed.
    Require(FileExists(path), SettingsResult::CannotReadFile);
    FixSettingRecord list = ReadEntries(IniSection(path, L"FixSetting"));
    if (list.count == 0) return;

    const ModelContext& model = CurrentModel();
    DevOption options = ReadDevOptionRecord(printer.Handle()).value_or(model.DevOptionDefault);
    for (FixSetting& entry : std::span(list.entries, list.count)) {
        if (!Apply(TextOf(entry.key), TextOf(entry.value), printer.Settings(), options)) CopyText(entry.key, "");
    }
    // The next merge would put the colour back from the public field.
    SyncDevModeColor(*model.pCapabilities, printer.Settings(), printer.DevMode());
    printer.WriteBackDevMode();
    printer.WriteDevOptionData(options);
    Require(WriteFixSettingList(printer.Handle(), list), SettingsResult::CannotWriteFixedSettings);
}

}  // namespace orbelis::ui
