// The paper of a job as its commands name it. Lengths are in 0.1 mm.
#pragma once

#include <optional>
#include <string>

#include "common/device_data/custom_paper_source.h"
#include "common/model/capabilities/user_paper_limits.h"
#include "cps/umode/job/job.h"

namespace orbelis::render {

/// The model's paper that the public DEVMODE names, else that of the settings; null when it has neither.
const PaperSizeEntry* GetJobPaperEntry(const Job& job);

/// That paper's code, or the code of a form.
int GetJobPaperCode(const Job& job);

/// Nothing unless the settings name a form that the model can print on.
std::optional<UserPaperEntry> FindJobForm(const Job& job);

/// The size of one output page. Nothing when the model lacks the output paper.
std::optional<SIZE> GetOutputPaperDimensions(const Job& job);

UserPaperSizeRange GetCustomPaperRange(const Job& job);

bool IsPrintPositionAllowed(const Job& job);

int GetJobMediaType(const Job& job);

/// The print-schema name of a tray, with its macro. Empty for an unknown code.
std::string GetTrayName(const ModelCapabilities& capabilities, int tray);

/// The spooler's forms that are offered as papers.
std::vector<UserPaperEntry> LoadUserPapers(HANDLE printer);

/// The print-schema name of a form, with its macro.
std::string FormatUserFormName(int code);

/// The value of a media type's attribute that the command file does not give.
std::string_view UnknownMediaAttribute(std::string_view attribute);

}  // namespace orbelis::render
