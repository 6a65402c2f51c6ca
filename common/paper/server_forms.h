// The forms of the spooler that a model can print on. `userPapers`, the printer's own, may be null; a form that has the
// name of one of them, or of a paper of the model, is left out.
#pragma once

#include <windows.h>
#include <winspool.h>

#include <optional>
#include <string>
#include <vector>

#include "common/model/capabilities/device_options.h"
#include "common/paper/paper_codes.h"
#include "common/records/custom_paper_data.h"
#include "platform/spooler.h"

namespace orbelis {

enum class FormFit {
    Refused,
    Accepted,     ///< as large paper, or for having the size of a paper of the model
    CustomRange,  ///< in the ordinary or the long-length range, and so fit to be an output paper too
};

FormFit ValidateUserPaper(const ModelCapabilities& capabilities, const CustomPaperData* userPapers,
                          const FORM_INFO_1W& form);

/// Whether a size in micrometres lies within the overall limits of the model's custom size, which ValidateUserPaper
/// waives for a form that has the size of a paper of the model.
bool IsWithinUserPaperLimits(const ModelCapabilities& capabilities, SIZEL size);

/// Whether a form stands for a user paper of the tickets: it has none of the names of the model's papers (a model
/// without papers has none to tell it from), and its size lies within the ordinary range, within the large or the
/// long-length range where the model has that, or is that of one of its papers. Neither the overall limits of the
/// custom size nor the rule against papers that lie across apply: those are the property sheets' (ValidateUserPaper).
bool IsTicketUserPaperForm(const ModelCapabilities& capabilities, const FORM_INFO_1W& form);

struct ServerForm {
    int code = 0;
    std::wstring name;
    int width = 0;  ///< 0.1 mm
    int length = 0;
    bool inCustomRange = false;
};

struct ServerFormFilter {
    bool allForms = false;  ///< the built-in forms and those of printers as well as the users'
    const CustomPaperData* userPapers = nullptr;

    /// With a width (machine_info.h), a model of custom paper type 3 leaves out the wider forms, unless their imageable
    /// area starts at the left edge and stops short of the right.
    std::optional<int> printableWidth;
};

/// In the spooler's order. Empty when the forms cannot be read.
std::vector<ServerForm> ListServerForms(const ModelCapabilities& capabilities, HANDLE printer,
                                        const ServerFormFilter& filter);

/// The same of forms that have been read.
std::vector<ServerForm> ListServerForms(const ModelCapabilities& capabilities,
                                        const SpoolerRecords<FORM_INFO_1W>& forms, const ServerFormFilter& filter);

}  // namespace orbelis
