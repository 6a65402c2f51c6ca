#include "common/paper/paper_lists.h"

#include <gmock/gmock.h>

#include "platform/spooler.h"
#include "tests/common/paper/paper_model.h"

namespace orbelis {

// Takes the spooler's place, to which no form can be added under Wine.
SpoolerRecords<FORM_INFO_1W> QueryForms(HANDLE) {
    const auto form = [](DWORD flags, const wchar_t* name, LONG width, LONG length, LONG rightMargin = 0) {
        return FORM_INFO_1W{flags, const_cast<wchar_t*>(name), {width, length}, {0, 0, width - rightMargin, length}};
    };
    const FORM_INFO_1W forms[] = {form(FORM_BUILTIN, L"Built in", 150000, 200000),
                                  form(FORM_USER, L"A4", 150000, 200000),
                                  form(FORM_USER, L"Label", 150000, 200000),
                                  form(FORM_USER, L"Card", 100049, 150050),
                                  form(FORM_USER, L"Same as A3", 297000, 420000),
                                  form(FORM_USER, L"Too large", 297001, 420000),
                                  form(FORM_USER, L"Across", 200000, 150000),
                                  form(FORM_USER, L"Wide", 240000, 300000),
                                  form(FORM_USER, L"Wide with margin", 240000, 300000, 5000)};
    const ByteView bytes = BytesOfRecord(forms);
    return SpoolerRecords<FORM_INFO_1W>(Bytes(bytes.begin(), bytes.end()), std::size(forms));
}

namespace test {
namespace {

using testing::ElementsAre;

const CustomPaperData kUserPapers{1, {{L"Label", 100099, 150000, {4000, 5000, 95099, 144000}, 512, kUnitInch}}};

PaperSizeList Papers(const ModelCapabilities& model, bool allForms) {
    return BuildPaperSizeList(model, {}, {}, nullptr, &kUserPapers, allForms);
}

std::vector<int> Codes(const PaperSizeList& list, std::size_t first) {
    const auto codes = list | std::views::drop(first) | std::views::transform(&PaperSizeItem::nValue);
    return {codes.begin(), codes.end()};
}

TEST(PaperLists, OfferTheUserPapersAndTheFormsThatFit) {
    ModelCapabilities model = PaperModel();
    const PaperSizeList papers = Papers(model, false);
    EXPECT_THAT(Codes(papers, 3), ElementsAre(kPaperUser, 512, 0x1004, 0x1005, 0x1007, 0x1008, 0x1009));
    const PaperSizeItem& label = papers[4];
    EXPECT_EQ(std::tie(label.szKeyword, label.nWidth, label.nExactWidth, label.margins.right, label.margins.bottom),
              std::tuple("CustomPaper", 1000, 100099, 50, 60));
    EXPECT_EQ(std::tie(papers[5].szText, papers[5].nWidth, papers[5].nLength), std::tuple(L"Card", 1000, 1501));
    // A form that only has the size of a paper of the model is no output paper.
    EXPECT_THAT(Codes(BuildOutPaperSizeList(model, &kUserPapers, papers), 0),
                ElementsAre(512, 0x1004, 0x1007, 0x1008, 0x1009));

    model.bPaper_L_LargerThan_W = true;
    model.nCustomPaperType = 3;
    model.nPrintableWidth = 2300;
    EXPECT_THAT(Codes(Papers(model, true), 5), ElementsAre(0x1001, 0x1004, 0x1009));
}

}  // namespace
}  // namespace test
}  // namespace orbelis
