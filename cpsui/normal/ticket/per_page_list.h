// The entries of the selected per-page list, which are not in the DEVMODE but in the user's store. Each is a tree of
// features whose names carry its number: "JobQVdmPerPageSettingListElement3", "...Element3TabText".
#pragma once

#include "cpsui/normal/ticket/converter/print_schema_converter.h"
#include "cpsui/normal/ticket/schema/element_writer.h"

namespace orbelis::plugin {

inline constexpr std::string_view kPerPageElement = "JobQVdmPerPageSettingListElement";

std::list<SchemaElement> WritePerPageListToTicket(const CPrintSchemaConverter& converter, ElementWriter& ticket);

/// As many entries as a list can have.
std::list<SchemaElement> WritePerPageListToCapabilities(const CPrintSchemaConverter& converter,
                                                        ElementWriter& capabilities);

}  // namespace orbelis::plugin
