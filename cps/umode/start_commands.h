// The commands that start a job, as XML for its ticket. The exports OutputPJL_StartCommand and
// OutputPJL_WPFDocEvent stand with these.
#pragma once

#include <string>

#include "common/commands/namespace_macros.h"
#include "cps/umode/job/job.h"

namespace orbelis::render {

/// What the groups write for the job, in their order and in UTF-8.
std::string WriteStartCommands(Job& job, const JobCommandTable& groups, const NamespacePrefixes& prefixes);

}  // namespace orbelis::render
