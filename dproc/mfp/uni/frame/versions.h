// The versions of the data files, as the version information shows them. One that a file does not state is empty.
#pragma once

#include <string>

#include "common/model/model_context.h"

namespace orbelis::ui {

struct DataFileVersions {
    std::wstring driver;
    std::wstring basic;
    std::wstring uiSetup;
    std::wstring localize;
    std::wstring commands;
    std::wstring rules;
};

// Opens two more files, so call it only to show the result.
DataFileVersions ReadDataFileVersions(ModelContext& model);

}  // namespace orbelis::ui
