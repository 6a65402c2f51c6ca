#include "dproc/mfp/uni/popups/printer_option_rules.h"

#include <optional>

#include "common/stores/fix_setting_list.h"

namespace orbelis::ui {
namespace {

struct FixedSettings {
    bool read = false;
    std::optional<FixSettingRecord> list;
};

}  // namespace

bool IsFixedSetting(Dialog& dialog, std::string_view name) {
    auto& fixed = dialog.Local<FixedSettings>();
    if (!fixed.read) fixed = {true, ReadFixSettingList(dialog.Printer())};
    return fixed.list && IsInFixSettingList(*fixed.list, name);
}

bool SpoolsMetafiles(Dialog& dialog) {
    return IsKind0Page(dialog.Context()) && dialog.Capabilities().bEMFSpool && dialog.DeviceOptions().EMFSpool != 0;
}

void StoreAsChecked(Dialog& dialog, std::initializer_list<int16_t DevOption::*> words) {
    for (const auto word : words) dialog.DeviceOptions().*word = dialog.DeviceOptions().*word != 0;
}

}  // namespace orbelis::ui
