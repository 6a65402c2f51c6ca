/*
 * Adds the plug-in's share to a model while it is built, and ties a printer handle to the current
 * model. BuildPluginModel, reached through kPluginLibrary, fills the skip list in the model's
 * state, and IsSkipListedApplication searches it later. Both that search and BoundPrinter use the
 * current model, so one has to be bound to the thread first.
 */
#include "cpsui/normal/plugin/plugin_model.h"

#include <commctrl.h>

#include <set>

#include "base/encoding.h"
#include "common/stores/dev_option_store.h"
#include "common/stores/fix_setting_list.h"
#include "platform/own_manifest.h"

namespace orbelis::plugin {
namespace {

// Stored names and the name looked up are both cut to this length, so a longer name still matches.
constexpr std::size_t kMaxImageNameLength = std::size(DocDMode{}.szProcessName) - 1;

struct SkipList {
    std::set<std::wstring, LessNoCase> imageNames;
};

void LoadSkipList(ModelContext& model) {
    const auto settings = ReadSettings(*model.dataFile, "NoCheckCreateDC", SettingLayout::Long);
    const std::wstring names = FromAnsi(FindSetting(settings, "AppFileName").value_or(""));
    for (std::wstring_view name : Split(names, L',')) {
        name = Trim(name);
        // For "a.exe" in quotes the closing quote is at 6, so 5 characters from 1 on are taken.
        // Without a closing quote the rest of the name is taken.
        if (name.starts_with(L'"')) name = name.substr(1, name.find(L'"', 1) - 1);
        if (!name.empty()) model.State<SkipList>().imageNames.emplace(name.substr(0, kMaxImageNameLength));
    }
}

void BuildPluginModel(ModelContext& model) {
    const OwnManifestScope manifest;
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    LoadSkipList(model);
}

}  // namespace

const ModelLibrary kPluginLibrary{.kind = LibraryKind::Plugin, .build = BuildPluginModel};

bool IsSkipListedApplication(std::wstring_view imageName) {
    return CurrentModel().State<SkipList>().imageNames.contains(imageName.substr(0, kMaxImageNameLength));
}

BoundPrinter::BoundPrinter(HANDLE printer)
    : handle(printer), devOption(ReadDevOptionRecord(printer).value_or(DevOption{})) {}

bool BoundPrinter::IsSecurePrintForced() const {
    return IsFixSecurePrintForPrinter(capabilities, devOption, options, handle);
}

bool BoundPrinter::AllowsPublicUser() const {
    return IsPublicUserAccessAllowed(devOption, options);
}

}  // namespace orbelis::plugin
