#include "cpsui/normal/plugin/devmode/paper_merge.h"

#include <algorithm>

#include "base/encoding.h"
#include "common/commands/namespace_macros.h"
#include "common/devmode/merge_fields.h"
#include "common/paper/server_forms.h"
#include "platform/os_version.h"
#include "platform/spooler.h"

namespace orbelis::plugin {
namespace {

template <class Form>
const Form* FormNumbered(const SpoolerRecords<Form>& forms, int number) {
    return number >= 1 && number <= std::ssize(forms) && number < kPaperFormFlag ? &forms[number - 1] : nullptr;
}

/// A form that the settings may name by its code. Unlike the paper lists, a form of a model paper's size must lie
/// within the overall limits of the custom size as well: outside them the code gives way to the model's paper of that
/// size.
bool IsFormUsable(const ModelCapabilities& capabilities, const FORM_INFO_1W& form) {
    return IsWithinUserPaperLimits(capabilities, form.Size) &&
           ValidateUserPaper(capabilities, nullptr, form) != FormFit::Refused;
}

/// The size of a paper of the model or of a form that is on offer; nothing for a code that is not usable.
std::optional<Size16> SizeOfPaper(const BoundPrinter& printer, int code) {
    if (const PaperSizeEntry* paper = FindPaperSizeEntry(printer.capabilities, code)) {
        return MakeSize16(paper->nWidth, paper->nLength);
    }
    if (!IsServerFormCode(code)) return std::nullopt;
    const auto forms = QueryForms(printer.handle);
    const FORM_INFO_1W* form = FormNumbered(forms, code - kPaperFormFlag);
    const bool offered = form && (form->Flags == FORM_USER || printer.devOption.UseServerForm != 0);
    if (!offered || !IsFormUsable(printer.capabilities, *form)) return std::nullopt;
    return MakeSize16(MicronsToTenthMm(form->Size.cx), MicronsToTenthMm(form->Size.cy));
}

/// Other drivers give a form its plain number as its code.
bool IsNumberOfUserForm(const BoundPrinter& printer, const DEVMODEW& input) {
    const auto forms = QueryForms(printer.handle);
    const FORM_INFO_1W* form = FormNumbered(forms, input.dmPaperSize);
    return form && form->Flags == FORM_USER && form->Size.cx / kMicronsPerTenthMm == input.dmPaperWidth &&
           form->Size.cy / kMicronsPerTenthMm == input.dmPaperLength && IsFormUsable(printer.capabilities, *form);
}

/// The core registers the model's own papers as forms whose keyword is "NAME:VENDOR...".
const PaperSizeEntry* FindPaperOfPrinterForm(const BoundPrinter& printer, int number) {
    if (!QueryOsVersion().IsVistaOrLater()) return nullptr;
    const auto forms = QueryKeywordForms(printer.handle);
    const FORM_INFO_2W* form = FormNumbered(forms, number);
    if (!form || form->Flags != FORM_PRINTER || !form->pKeyword) return nullptr;
    std::string_view keyword = form->pKeyword;
    keyword = keyword.substr(0, keyword.find(':' + ToAnsi(printer.model.szMakerName)));
    const auto& papers = printer.capabilities.pPaperSizeList;
    const auto paper = std::ranges::find_if(papers, [&](const PaperSizeEntry& entry) {
        return entry.szKeyword == keyword || entry.szName == keyword || RemoveNamespaceMacros(entry.szName) == keyword;
    });
    return paper == papers.end() ? nullptr : &*paper;
}

int FindPaperCodeForDevMode(const BoundPrinter& printer, const DEVMODEW& input) {
    if (IsNumberOfUserForm(printer, input)) return input.dmPaperSize | kPaperFormFlag;
    const PaperSizeEntry* paper = FindPaperOfPrinterForm(printer, input.dmPaperSize);
    if (!paper) paper = FindPaperOfSize(printer.capabilities, input.dmPaperWidth, input.dmPaperLength);
    return paper ? paper->nValue : kPaperUser;
}

int PaperCodeOfSize(const ModelCapabilities& capabilities, const DEVMODEW& input) {
    const auto* paper = FindPaperOfSize(capabilities, input.dmPaperWidth, input.dmPaperLength, kPaperSizeTolerance);
    return paper ? paper->nValue : kPaperUser;
}

}  // namespace

void MergePaper(const BoundPrinter& printer, const DEVMODEW& input, DEVMODEW& output, DocDMode& settings) {
    if (input.dmPaperSize == 0 || SizeOfPaper(printer, input.dmPaperSize)) {
        output.dmPaperSize = input.dmPaperSize;
    } else if (output.dmPaperSize != 0) {
        output.dmPaperSize = FindPaperCodeForDevMode(printer, input);
    }
    // The public code 0 stays, and goes on saying that the size decides.
    settings.nPaperSize = output.dmPaperSize != 0 ? output.dmPaperSize : PaperCodeOfSize(printer.capabilities, input);

    Size16 size{output.dmPaperWidth, output.dmPaperLength};
    // A user size comes from the input and is held to the model's range, also when the public code 0 found no paper
    // of that size: the output's own size could lie outside what the device can print.
    if (settings.nPaperSize == kPaperUser) {
        size = ClampUserPaperSize(printer.capabilities, printer.options, input);
        SetUserPaperSize(printer.capabilities, size, settings);
    } else if (output.dmPaperSize != 0) {
        size = SizeOfPaper(printer, output.dmPaperSize).value_or(size);
    }
    settings.sizPaper = size;
    output.dmPaperWidth = size.cx;
    output.dmPaperLength = size.cy;
    output.dmFields |= DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
}

}  // namespace orbelis::plugin
