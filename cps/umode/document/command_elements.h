// Which elements the commands of a model write, and which must therefore leave a document before they are written
// again. Each group lists the templates that name them in its entry "FeatureName".
#pragma once

#include <optional>

#include "common/commands/command_file.h"
#include "cps/umode/document/document_text.h"

namespace orbelis::render {

/// For a group that writes its first element many times, with the numbers from 0 behind its name: the last number.
std::optional<int> HighestElementNumber(const JobCommandGroup& group, int editLineCount);

/// Those of all groups, in tickets and in capabilities.
NamedElements ListCommandElements(const JobCommandTable& groups, int editLineCount);

/// Those that one group writes into a ticket.
NamedElements ListTicketElements(const JobCommandGroup& group);

/// The one that holds the driver's job identifier.
NamedElements ListJobIdElement(const JobCommandGroup& group);

}  // namespace orbelis::render
