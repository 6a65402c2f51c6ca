/*
 * Answers which paper, size, media type and names a job's commands are to use, without changing
 * the job. Paper codes come in several kinds (the model's own papers, user-defined and custom
 * sizes, and forms of the print server), and most functions first sort out the kind, because each
 * has its size in another place. The model's papers are looked up in its list, forms are asked of
 * the spooler, and the other sizes are read from the settings.
 */
#include "cps/umode/job/job_paper.h"

#include <algorithm>

#include "base/format.h"
#include "common/commands/namespace_macros.h"
#include "common/paper/output_paper.h"
#include "common/paper/tray_media.h"
#include "platform/spooler.h"

namespace orbelis::render {
namespace {

// The flag itself names no form; the code after it stands for the form with index 0.
constexpr int kFirstFormCode = kPaperFormFlag + 1;

/// The kind of custom paper that is never wider than what can be printed.
constexpr int kCustomPaperWithinPrintableWidth = 2;

SIZE SizeOf(Size16 size) {
    return {size.cx, size.cy};
}

std::optional<SIZE> SizeOfPaper(const ModelCapabilities& capabilities, int code) {
    const PaperSizeEntry* paper = FindPaperSizeEntry(capabilities, code);
    return paper ? std::optional(SIZE{paper->nWidth, paper->nLength}) : std::nullopt;
}

UserPaperSizeRange UserPaperRange(const Job& job) {
    return GetUserPaperSizeRange(nullptr, *job.model.pDeviceOptions, job.capabilities, LargePaper::Included);
}

// The spooler gives form sizes in thousandths of a millimetre and the range is in tenths, so the
// limits are scaled up: 3200 is compared as 320000. Only forms that a user defined can be over.
bool IsFormOver(HANDLE printer, int code, const UserPaperSizeRange& range) {
    const auto forms = QueryForms(printer);
    // A code below the first form's wraps to a huge index and fails the bounds test.
    const std::size_t index = code - kFirstFormCode;
    return index < forms.size() && forms[index].Flags == FORM_USER &&
           (forms[index].Size.cx > range.maxWidth * kMicronsPerTenthMm ||
            forms[index].Size.cy > range.maxLength * kMicronsPerTenthMm);
}

bool IsPaperOverUserMaximum(const Job& job) {
    const int code = job.settings.nPaperSize;
    const UserPaperSizeRange range = UserPaperRange(job);
    if (IsServerFormCode(code)) return IsFormOver(job.printer, code, range);
    const auto size =
        code == kPaperUser ? SizeOf(job.settings.sizInUserDefPaperMM) : SizeOfPaper(job.capabilities, code);
    // A paper of unknown size counts as within the maximum.
    return size && (size->cx > range.maxWidth || size->cy > range.maxLength);
}

}  // namespace

// The job's paper is found whatever its output paper is: an output paper that the model's list lacks leaves only the
// output size unknown, and is no reason to leave the document's paper unnamed or its size out of the job.
const PaperSizeEntry* GetJobPaperEntry(const Job& job) {
    const int own = job.settings.nPaperSize;
    // User-defined codes are all looked up as kPaperUser. For others the public DEVMODE has
    // precedence, if there is one.
    const int named = IsUserPaperCode(own) ? kPaperUser : job.devMode ? job.devMode->dmPaperSize : own;
    const PaperSizeEntry* paper = FindPaperSizeEntry(job.capabilities, named);
    // Reached when the DEVMODE names a paper that the model lacks.
    return paper ? paper : FindPaperSizeEntry(job.capabilities, own);
}

int GetJobPaperCode(const Job& job) {
    // Must precede the lookup: a form is known to the spooler, and the search would answer with
    // some paper of the model or with 0.
    if (IsServerFormCode(job.settings.nPaperSize)) return job.settings.nPaperSize;
    const PaperSizeEntry* paper = GetJobPaperEntry(job);
    return paper ? paper->nValue : 0;
}

std::optional<UserPaperEntry> FindJobForm(const Job& job) {
    if (!IsServerFormCode(job.settings.nPaperSize)) return std::nullopt;
    const auto forms = LoadUserPapers(job.printer);
    const UserPaperEntry* form = FindBy(forms, &UserPaperEntry::code, int{job.settings.nPaperSize});
    // Copied out, since the list that the pointer leads into ends with this function.
    return form ? std::optional(*form) : std::nullopt;
}

// The order of the cases matters: double size and then layout paper are settled before the output
// code is read as a paper.
std::optional<SIZE> GetOutputPaperDimensions(const Job& job) {
    const DocDMode& settings = job.settings;
    const int output = settings.nOutPaperSize;
    if (output == kOutPaperTwice) return SizeOf(settings.sizPaper);
    if (const auto half = GetLayoutPaperInfo(job.capabilities, settings)) return SIZE{half->width, half->length};
    if (IsOutPaperSameAsOriginal(output)) {
        // An original within the user maximum is its own output size. A larger one goes out on the
        // model's default paper; if that is not listed either, the original size stands.
        if (!IsPaperOverUserMaximum(job)) return SizeOf(settings.sizPaper);
        return SizeOfPaper(job.capabilities, job.model.DocDModeDefault.nPaperSize).value_or(SizeOf(settings.sizPaper));
    }
    if (IsCustomPaperCode(output)) return SizeOf(settings.sizOutPaper);
    return output == kPaperUser ? SizeOf(settings.sizOutUserDefPaperMM) : SizeOfPaper(job.capabilities, output);
}

UserPaperSizeRange GetCustomPaperRange(const Job& job) {
    UserPaperSizeRange range = UserPaperRange(job);
    const ModelCapabilities& model = job.capabilities;
    // A printable width of 0 means that none is given and must not cap the range. Otherwise the
    // smaller width wins: 3300 against a printable 3200 gives 3200. The length is not touched.
    if (model.nCustomPaperType == kCustomPaperWithinPrintableWidth && model.nPrintableWidth > 0) {
        range.maxWidth = std::min(range.maxWidth, model.nPrintableWidth);
    }
    return range;
}

bool IsPrintPositionAllowed(const Job& job) {
    const int output = GetOutputPaperSize(job.capabilities, job.settings);
    if (output == kPaperUser || IsCustomPaperCode(output)) return true;
    const PaperSizeEntry* paper = FindPaperSizeEntry(job.capabilities, output);
    // Only a listed paper can forbid it; one that the model does not know is allowed.
    return !paper || paper->bPrintPosition;
}

int GetJobMediaType(const Job& job) {
    if (!job.capabilities.bMediaTypeDetail) return job.settings.nMediaType;
    // Such models keep a media type for each tray, so the job's paper source decides.
    return GetTrayMediaType(job.capabilities, job.settings.nDefaultSource, job.settings);
}

std::string GetTrayName(const ModelCapabilities& capabilities, int tray) {
    const auto trays = capabilities.inputTrays.Trays();
    const auto found = std::ranges::find(trays, tray, &InputTray::bin);
    return found == trays.end() ? std::string() : found->text;
}

std::vector<UserPaperEntry> LoadUserPapers(HANDLE printer) {
    return CCustomPaperSource(printer, {}).ListUserPapers();
}

// Expects the code of a form. The number is the form's index, so kFirstFormCode + 2 ends in
// "UserForm2".
std::string FormatUserFormName(int code) {
    return Format("%sUserForm%d", kDevmodeMacro, code - kFirstFormCode);
}

std::string_view UnknownMediaAttribute(std::string_view attribute) {
    return attribute == "Weight" ? "Undefined" : "None";
}

}  // namespace orbelis::render
