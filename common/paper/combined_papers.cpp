#include "common/paper/combined_papers.h"

#include "common/stores/custom_paper_store.h"

namespace orbelis {

std::vector<Paper> ListPapers(const ModelCapabilities& capabilities, HANDLE printer, const DocDMode& settings,
                              bool withForms) {
    std::vector<Paper> papers;
    for (const PaperSizeEntry& paper : capabilities.pPaperSizeList) {
        if (paper.nValue == 0) break;
        const Size16 size =
            paper.nValue == kPaperUser ? settings.sizInUserDefPaperMM : MakeSize16(paper.nWidth, paper.nLength);
        papers.push_back({paper.nValue, paper.szText, size, paper.margins});
    }
    if (!printer) return papers;

    const CustomPaperData userPapers = ReadCustomPaperData(printer).value_or(CustomPaperData());
    for (const CustomPaper& paper : userPapers.Used()) {
        const Size16 size = MakeSize16(MicronsToTenthMm(paper.width), MicronsToTenthMm(paper.length));
        papers.push_back({paper.paper, paper.name, size, capabilities.rcUserPaperArea});
    }
    if (!withForms) return papers;

    for (const ServerForm& form :
         ListServerForms(capabilities, printer, {.allForms = true, .userPapers = &userPapers})) {
        papers.push_back({form.code, form.name, MakeSize16(form.width, form.length), capabilities.rcUserPaperArea});
    }
    return papers;
}

}  // namespace orbelis
