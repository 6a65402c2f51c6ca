/*
 * Gathers the version texts from the settings of two data files, the command file and the model's
 * constraints. ReadDataFileVersions fills one record from them and puts a default where a version
 * is not found, so a caller cannot tell a default from a stated version. DataFiles then joins five
 * of the six texts, leaving out the driver's.
 */
#include "dproc/mfp/uni/frame/versions.h"

#include "base/encoding.h"
#include "common/commands/command_file.h"
#include "common/datafile/sections.h"
#include "common/model/model_registry.h"
#include "dproc/mfp/uni/settings/settings_header.h"

namespace orbelis::ui {
namespace {

constexpr size_t kMaxVersionLength = 31;
constexpr std::wstring_view kModelFileVersion = L"6";
constexpr std::wstring_view kRuleFileVersion = L"5";

std::wstring Shown(std::string_view version) {
    return FromAnsi(version.substr(0, kMaxVersionLength));
}

// A file that is not there and a file without the item both give `absent`.
std::wstring ReadVersion(const std::optional<DataFileReader>& file, std::string_view item,
                         std::wstring_view absent = kModelFileVersion) {
    const auto version = file ? FindSetting(ReadSettings(*file, "Version"), item) : std::nullopt;
    return version ? Shown(*version) : std::wstring(absent);
}

// The first entry with this name wins, across the groups in their order, whatever the case of its
// letters.
std::wstring CommandVersion(ModelContext& model) {
    for (const JobCommandGroup& group : LoadCommandFile(model).versions) {
        for (const JobCommandEntry& entry : group.entries) {
            if (EqualsNoCase(entry.name, "Ver_Command")) return Shown(entry.text);
        }
    }
    return std::wstring(kModelFileVersion);
}

}  // namespace

std::wstring DataFileVersions::DataFiles() const {
    return basic + L'.' + uiSetup + L'.' + localize + L'.' + commands + L'.' + rules;
}

DataFileVersions ReadDataFileVersions(ModelContext& model) {
    const std::string_view rules = model.constraints.version;
    return {.driver = ReadVersion(OpenDataFile(DriverFilePath(kVersionFileName), model.wszModelName), "Ver_driver",
                                  kDriverVersion),
            .basic = ReadVersion(model.dataFile, "Ver_Basic"),
            .uiSetup = ReadVersion(model.dataFile, "Ver_UISetup"),
            .localize = ReadVersion(model.dataFile, "Ver_Localize"),
            .commands = CommandVersion(model),
            .rules = rules.empty() ? std::wstring(kRuleFileVersion) : Shown(rules)};
}

}  // namespace orbelis::ui
