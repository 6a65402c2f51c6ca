// Compiles a folder of model sources (docs/model-sources.md) into the driver's four data files.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/qpdc/block.h"

namespace orbelis::qpdc {

struct CompiledFamily {
    std::map<std::string, Bytes> dataFiles;  ///< by their names
    std::string textIds;                     ///< the C++ header of the texts' names (tools/qpdc/text_ids.h)
};

/// Throws SourceError at the first mistake.
CompiledFamily CompileFamily(const std::filesystem::path& folder);

}  // namespace orbelis::qpdc
