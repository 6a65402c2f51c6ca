#include "dproc/mfp/uni/frame/versions.h"

#include "base/encoding.h"
#include "common/commands/command_file.h"
#include "common/datafile/sections.h"
#include "common/model/model_registry.h"

namespace orbelis::ui {
namespace {

constexpr size_t kMaxVersionLength = 31;

std::wstring Shown(std::string_view version) {
    return FromAnsi(version.substr(0, kMaxVersionLength));
}

std::wstring ReadVersion(const std::optional<DataFileReader>& file, std::string_view item, const char* absent = "") {
    return Shown(file ? FindSetting(ReadSettings(*file, "Version"), item).value_or(absent) : absent);
}

std::wstring CommandVersion(ModelContext& model) {
    for (const JobCommandGroup& group : LoadCommandFile(model).versions) {
        for (const JobCommandEntry& entry : group.entries) {
            if (EqualsNoCase(entry.name, "Ver_Command")) return Shown(entry.text);
        }
    }
    return {};
}

}  // namespace

DataFileVersions ReadDataFileVersions(ModelContext& model) {
    return {.driver =
                ReadVersion(OpenDataFile(DriverFilePath(kVersionFileName), model.wszModelName), "Ver_driver", "1.2.6"),
            .basic = ReadVersion(model.dataFile, "Ver_Basic"),
            .uiSetup = ReadVersion(model.dataFile, "Ver_UISetup"),
            .localize = ReadVersion(model.dataFile, "Ver_Localize"),
            .commands = CommandVersion(model),
            .rules = Shown(model.constraints.version)};
}

}  // namespace orbelis::ui
