#include "common/paper/paper_lists.h"

#include <algorithm>
#include <iterator>

#include "base/text.h"
#include "common/model/capabilities/machine_info.h"

namespace orbelis {
namespace {

void AppendUserPapers(PaperSizeList& list, const CustomPaperData* userPapers, const char* keyword) {
    if (!userPapers) return;
    const auto tenthMm = [](int64_t microns) { return static_cast<int>(microns / kMicronsPerTenthMm); };
    for (const auto& paper : userPapers->Used()) {
        PaperSizeItem item{{keyword, paper.paper, std::wstring(TextOf(paper.name))}};
        item.nWidth = tenthMm(paper.width);
        item.nLength = tenthMm(paper.length);
        item.margins = {tenthMm(paper.image.left), tenthMm(paper.image.top),
                        tenthMm(int64_t{paper.width} - paper.image.right),
                        tenthMm(int64_t{paper.length} - paper.image.bottom)};
        item.nExactWidth = paper.width;
        item.nExactLength = paper.length;
        item.nUnit = paper.unit;
        list.push_back(std::move(item));
    }
}

}  // namespace

PaperSizeList BuildPaperSizeList(const ModelCapabilities& capabilities, const DeviceOptionList& options,
                                 const DevOption& devOption, HANDLE printer, const CustomPaperData* userPapers,
                                 bool allForms) {
    PaperSizeList list;
    for (const PaperSizeEntry& paper : capabilities.pPaperSizeList) {
        list.push_back({paper, paper.nWidth, paper.nLength, paper.margins});
    }
    AppendUserPapers(list, userPapers, "CustomPaper");
    const ServerFormFilter filter{allForms, userPapers, GetPrintableWidth(capabilities, options, devOption)};
    for (const ServerForm& form : ListServerForms(capabilities, printer, filter)) {
        PaperSizeItem item{{"ServerPaper", form.code, form.name.substr(0, kMaxOptionTextLength)},
                           form.width,
                           form.length,
                           capabilities.rcUserPaperArea};
        item.bInCustomRange = form.inCustomRange;
        list.push_back(std::move(item));
    }
    return list;
}

PaperSizeList BuildOutPaperSizeList(const ModelCapabilities& capabilities, const CustomPaperData* userPapers,
                                    const PaperSizeList& papers) {
    PaperSizeList list;
    for (const OutPaperSizeEntry& paper : capabilities.pOutPaperSizeList) list.push_back({paper});
    AppendUserPapers(list, userPapers, "OutCustomPaper");
    std::ranges::copy_if(papers, std::back_inserter(list), &PaperSizeItem::bInCustomRange);
    return list;
}

}  // namespace orbelis
