#include "common/paper/server_forms.h"

#include <algorithm>

#include "base/text.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr int kCustomPaperTypeWidthLimited = 3;

/// The limits are in 0.1 mm, the size in micrometres.
bool IsWithin(SIZEL size, int64_t minWidth, int64_t maxWidth, int64_t minLength, int64_t maxLength) {
    return size.cx >= minWidth * kMicronsPerTenthMm && size.cx <= maxWidth * kMicronsPerTenthMm &&
           size.cy >= minLength * kMicronsPerTenthMm && size.cy <= maxLength * kMicronsPerTenthMm;
}

bool IsModelPaperSize(const ModelCapabilities& model, SIZEL size) {
    return std::ranges::any_of(model.pPaperSizeList, [&](const PaperSizeEntry& paper) {
        return IsWithin(size, paper.nWidth, paper.nWidth, paper.nLength, paper.nLength);
    });
}

FormFit FitOfSize(const ModelCapabilities& model, SIZEL size) {
    if (IsWithinUserPaperLimits(model, size)) {
        if (IsWithin(size, model.nUserPaper_WidthMin, model.nUserPaper_WidthMax, model.nUserPaper_LengthMin,
                     model.nUserPaper_LengthMax) ||
            (model.bUseLongLengthPaper &&
             IsWithin(size, model.nUserLongLengthPaper_WidthMin, model.nUserLongLengthPaper_WidthMax,
                      model.nUserLongLengthPaper_LengthMin, model.nUserLongLengthPaper_LengthMax))) {
            return FormFit::CustomRange;
        }
        if (model.bUseLargeCustomPaper && IsWithin(size, model.nUserLargePaper_WidthMin, model.nUserLargePaper_WidthMax,
                                                   model.nUserLargePaper_LengthMin, model.nUserLargePaper_LengthMax)) {
            return FormFit::Accepted;
        }
    }
    return IsModelPaperSize(model, size) ? FormFit::Accepted : FormFit::Refused;
}

bool IsNameTaken(const ModelCapabilities& capabilities, const CustomPaperData* userPapers, std::wstring_view name) {
    return std::ranges::any_of(capabilities.pPaperSizeList, [&](const auto& paper) { return paper.szText == name; }) ||
           (userPapers &&
            std::ranges::any_of(userPapers->Used(), [&](const auto& paper) { return TextOf(paper.name) == name; }));
}

bool IsTooWide(const ModelCapabilities& capabilities, const FORM_INFO_1W& form, int printableWidth) {
    return capabilities.nCustomPaperType == kCustomPaperTypeWidthLimited &&
           form.Size.cx > int64_t{printableWidth} * kMicronsPerTenthMm &&
           (form.ImageableArea.left != 0 || form.ImageableArea.right == form.Size.cx);
}

}  // namespace

bool IsWithinUserPaperLimits(const ModelCapabilities& model, SIZEL size) {
    return IsWithin(size, model.nUserPaperMinWidth, model.nUserPaperMaxWidth, model.nUserPaperMinLength,
                    model.nUserPaperMaxLength);
}

FormFit ValidateUserPaper(const ModelCapabilities& capabilities, const CustomPaperData* userPapers,
                          const FORM_INFO_1W& form) {
    if (capabilities.bPaper_L_LargerThan_W && form.Size.cy < form.Size.cx) return FormFit::Refused;
    if (!form.pName || IsNameTaken(capabilities, userPapers, form.pName)) return FormFit::Refused;
    return FitOfSize(capabilities, form.Size);
}

bool IsTicketUserPaperForm(const ModelCapabilities& model, const FORM_INFO_1W& form) {
    if (model.pPaperSizeList.empty() || !form.pName || IsNameTaken(model, nullptr, form.pName)) return false;
    const SIZEL size = form.Size;
    return IsWithin(size, model.nUserPaper_WidthMin, model.nUserPaper_WidthMax, model.nUserPaper_LengthMin,
                    model.nUserPaper_LengthMax) ||
           IsModelPaperSize(model, size) ||
           (model.bUseLargeCustomPaper && IsWithin(size, model.nUserLargePaper_WidthMin, model.nUserLargePaper_WidthMax,
                                                   model.nUserLargePaper_LengthMin, model.nUserLargePaper_LengthMax)) ||
           (model.bUseLongLengthPaper &&
            IsWithin(size, model.nUserLongLengthPaper_WidthMin, model.nUserLongLengthPaper_WidthMax,
                     model.nUserLongLengthPaper_LengthMin, model.nUserLongLengthPaper_LengthMax));
}

std::vector<ServerForm> ListServerForms(const ModelCapabilities& capabilities, HANDLE printer,
                                        const ServerFormFilter& filter) {
    return ListServerForms(capabilities, QueryForms(printer), filter);
}

std::vector<ServerForm> ListServerForms(const ModelCapabilities& capabilities,
                                        const SpoolerRecords<FORM_INFO_1W>& forms, const ServerFormFilter& filter) {
    std::vector<ServerForm> listed;
    int number = 0;
    for (const FORM_INFO_1W& form : forms) {
        if (++number == kPaperFormFlag) break;  // later forms have no code
        if (!filter.allForms && form.Flags != FORM_USER) continue;
        if (filter.printableWidth && IsTooWide(capabilities, form, *filter.printableWidth)) continue;
        const FormFit fit = ValidateUserPaper(capabilities, filter.userPapers, form);
        if (fit == FormFit::Refused) continue;
        listed.push_back({number | kPaperFormFlag, form.pName, MicronsToTenthMm(form.Size.cx),
                          MicronsToTenthMm(form.Size.cy), fit == FormFit::CustomRange});
    }
    return listed;
}

}  // namespace orbelis
