#include "cps/umode/job/job_paper.h"

#include "common/paper/paper_codes.h"
#include "common/records/option_values.h"
#include "tests/cps/umode/commands/job_fixture.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using namespace render;

#define F DOC_FIELD

class JobPaperTest : public JobFixture {
protected:
    /// With a public DEVMODE that names `named`.
    const Job& StartNamed(int paper, short named) {
        publicDevMode_ = {.dmSize = sizeof(DEVMODEW), .dmFields = DM_PAPERSIZE};
        publicDevMode_.dmPaperSize = named;
        settings = model.DocDModeDefault;
        settings.nPaperSize = static_cast<std::int16_t>(paper);
        const DEVOBJ device{
            .pdevOEM = &state, .hPrinter = printer.Handle(), .pPublicDM = &publicDevMode_, .pOEMDM = &settings};
        return named_.emplace(&device, Occasion::DocumentEvent);
    }

    int CodeOf(const PaperSizeEntry* paper) const { return paper ? paper->nValue : 0; }

private:
    DEVMODEW publicDevMode_{};
    std::optional<Job> named_;
};

TEST_F(JobPaperTest, TheJobsPaperIsTheOneThePublicDevmodeNames) {
    ASSERT_TRUE(FindPaperSizeEntry(*model.pCapabilities, kPaperUser));
    const struct {
        bool multifunction;
        int paper;
        short named;
        int expected;
    } cases[] = {
        {true, kPaperFirstCustom + 3, DMPAPER_A4, kPaperUser},
        {true, kPaperFirstCustom + 10, DMPAPER_A4, DMPAPER_A4},
        {false, kPaperFirstCustom + 10, DMPAPER_A4, kPaperUser},
        {false, DMPAPER_A3, DMPAPER_A4, DMPAPER_A4},
        {false, DMPAPER_A3, 9999, DMPAPER_A3},
        {false, 9998, 9999, 0},
    };
    for (const auto& [multifunction, paper, named, expected] : cases) {
        const VariantSwitch variants({{"_PRP_QUALTY_MFP_C", multifunction}, {"_PRP_QUALTY_MFP_M", false}});
        const Job& job = StartNamed(paper, named);
        EXPECT_EQ(CodeOf(GetJobPaperEntry(job)), expected) << paper << " " << named;
    }
}

TEST_F(JobPaperTest, TheOutputPaperFollowsTheOutputSize) {
    const PaperSizeEntry& a3 = *FindPaperSizeEntry(*model.pCapabilities, DMPAPER_A3);
    const PaperSizeEntry* fallback = FindPaperSizeEntry(*model.pCapabilities, model.DocDModeDefault.nPaperSize);
    ASSERT_TRUE(fallback);
    const auto size = [](const std::optional<SIZE>& size) {
        return size ? std::pair(size->cx, size->cy) : std::pair(-1L, -1L);
    };
    const Size16 document{1234, 2345};
    const Size16 oversized{30000, 30000};
    const struct {
        int output, paper;
        Size16 userSize;
        std::pair<long, long> expected;
    } cases[] = {
        {kOutPaperTwice, DMPAPER_A4, document, {document.cx, document.cy}},
        {kOutPaperSameAsOriginal, DMPAPER_A4, document, {document.cx, document.cy}},
        {kOutPaperAuto, kPaperUser, oversized, {fallback->nWidth, fallback->nLength}},
        {DMPAPER_A3, DMPAPER_A4, document, {a3.nWidth, a3.nLength}},
        {9999, DMPAPER_A4, document, {-1, -1}},
    };
    for (const auto& [output, paper, userSize, expected] : cases) {
        Job& job = StartJob({{F(nOutPaperSize), output}, {F(nPaperSize), paper}});
        settings.sizPaper = document;
        settings.sizInUserDefPaperMM = userSize;
        EXPECT_EQ(size(GetOutputPaperDimensions(job)), expected) << output;
    }
}

}  // namespace
}  // namespace orbelis::test
