// All that the commands of one ticket are made from. It is gathered once for each call of an export, from the caller's
// DEVOBJ, the printer's data and the user's key.
//
// Making one brings the caller's settings up to date with what the user has stored; rules and placeholders may change
// them further. Their checksum is renewed when the job ends: the caller sees the changes, and with a stale checksum it
// would take the whole record for a damaged one.
#pragma once

#include <string_view>
#include <vector>

#include "common/commands/command_file.h"
#include "common/model/model_context.h"
#include "common/records/user_auth.h"
#include "cps/umode/hooks/render_job_state.h"
#include "cps/umode/job/page_lists.h"
#include "platform/registry.h"

namespace orbelis::render {

enum class Occasion {
    Conversion,     ///< a DEVMODE becomes a ticket
    DocumentEvent,  ///< the job starts, and the user has just been asked who they are
};

/// The user's per-page list, from the first group that writes it until the last command.
struct PerPageRun {
    std::vector<PageSetting> settings;
    std::size_t current = 0;
    int tabCount = 0;
};

struct Job {
    /// Throws CXDException when the DEVOBJ lacks something, or its printer has no model.
    Job(const DEVOBJ* device, Occasion occasion);
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job();

    bool OptionIs(std::string_view option, std::string_view value) const;

    const InterimUIEntry& CurrentControl() const { return middleServer.entries[controlIndex]; }

    /// Makes the user's per-page list, without its conflicts, the one that per-page values read; empty while per-page
    /// settings are off. The current entry stays where it was.
    void UsePerPageList();

    ModelContext& model;
    const ModelCapabilities& capabilities;
    const CommandFile& commands;
    const HANDLE printer;
    const DEVMODEW* const devMode;  ///< may be null
    DocDMode& settings;
    RenderJobState& state;
    const RegistryKey userKey;

    /// The printer's record, with the option values that the plug-in left for this user.
    DevOption devOption{};

    /// Who prints: as the plug-in verified it when `userWasVerified`, else as the settings say.
    UserAuth user{};
    InterimUIFields middleServer{};
    bool userWasVerified = false;

    std::size_t controlIndex = 0;  ///< into the middle server's entries
    PerPageRun perPage;
};

}  // namespace orbelis::render
