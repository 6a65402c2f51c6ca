// The program that has loaded the driver, and the machine that it runs on.
#pragma once

#include <string>
#include <string_view>

namespace orbelis {

/// The program's file name with its extension.
const std::wstring& GetProcessImageName();

/// `imageName` is compared without case.
bool IsHostProcess(std::wstring_view imageName);

/// Version 3.0 or 3.5, which the preview application needs.
bool IsNetFramework3Installed();

}  // namespace orbelis
