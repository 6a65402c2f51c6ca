// Compiles a folder of model sources (docs/model-sources.md) into the driver's four data files.
#pragma once

#include <filesystem>
#include <map>

#include "tools/qpdc/block.h"

namespace orbelis::qpdc {

/// The files' contents by their names. Throws SourceError at the first mistake.
std::map<std::string, Bytes> CompileFamily(const std::filesystem::path& folder);

}  // namespace orbelis::qpdc
