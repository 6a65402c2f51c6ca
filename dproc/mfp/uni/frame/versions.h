// The versions of the driver and of its data files, as the version information shows them. A data file that does not
// state its version keeps the built-in one.
#pragma once

#include <string>
#include <string_view>

#include "common/model/model_context.h"

namespace orbelis::ui {

// Fixed in the code, not read from any file.
inline constexpr std::wstring_view kCoreVersion = L"2.06.30-0.12";
inline constexpr std::wstring_view kSubModuleVersion = L"1.0.0";

struct DataFileVersions {
    std::wstring driver;
    std::wstring basic;
    std::wstring uiSetup;
    std::wstring localize;
    std::wstring commands;
    std::wstring rules;

    // "basic.uiSetup.localize.commands.rules"
    std::wstring DataFiles() const;
};

// Opens two more files, so call it only to show the result.
DataFileVersions ReadDataFileVersions(ModelContext& model);

}  // namespace orbelis::ui
