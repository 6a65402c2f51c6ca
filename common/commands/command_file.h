// A model's command file, VELDRW_M.QPD: sections of named groups of named texts. The rendering library makes the job
// commands from it, and the ticket validator takes from it how standard options map to private ones.
//
// Groups and entries keep their file order and are found by their exact names. Whatever is missing or damaged reads as
// empty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/datafile/data_file.h"

namespace orbelis {

struct ModelContext;

struct JobCommandEntry {
    std::string name;
    std::string text;
};

struct JobCommandGroup {
    std::string name;
    std::vector<JobCommandEntry> entries;

    const JobCommandEntry* FindCommandEntry(std::string_view entryName) const;

    /// Empty when the group has no such entry.
    std::string_view Text(std::string_view entryName) const;
};

using JobCommandTable = std::vector<JobCommandGroup>;

const JobCommandGroup* FindCommandGroup(const JobCommandTable& table, std::string_view name);

struct CommandFile {
    JobCommandTable beginPage;      ///< the attributes of each media type
    JobCommandTable startCommands;  ///< "PJL_StartCommand"
    JobCommandTable endCommands;    ///< "PJL_EndCommand"
    JobCommandTable versions;

    // Which built-in key enciphers command values.
    std::int32_t keyId = 1;
    std::int32_t modelId = 0;
};

/// `file` must have been opened with SectionFormat::Command.
CommandFile ReadCommandFile(const DataFileReader& file);

/// The model's command file, read on the first call and kept with the model, even when there was nothing to read.
const CommandFile& LoadCommandFile(ModelContext& model);

}  // namespace orbelis
