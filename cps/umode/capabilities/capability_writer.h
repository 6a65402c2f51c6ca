// Writes what the "PC_" templates of the command file add to a PrintCapabilities document. The export
// OutputPC_StartCommand stands with it.
//
// A placeholder that names a list of options starts a loop: it becomes the name of the first option, and the templates
// up to one that is just the end tag of an Option are repeated for each further one. A template with a placeholder that
// has no value is left out.
#pragma once

#include <string>

#include "common/commands/command_file.h"
#include "common/commands/namespace_macros.h"
#include "common/model/model_context.h"

namespace orbelis::render {

/// In UTF-8.
std::string WriteCapabilities(const JobCommandTable& groups, ModelContext& model, HANDLE printer,
                              const NamespacePrefixes& prefixes);

}  // namespace orbelis::render
