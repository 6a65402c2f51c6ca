#include "common/device_data/custom_paper_source.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/model/model_context.h"
#include "common/stores/custom_paper_store.h"
#include "common/stores/dev_option_store.h"
#include "tests/cpsui/normal/ticket/bound_provider.h"

namespace orbelis::test {
namespace {

CustomPaperData StoredPapers(std::initializer_list<CustomPaper> papers) {
    CustomPaperData data{.PaperCount = static_cast<int16_t>(papers.size())};
    std::ranges::copy(papers, data.papers);
    return data;
}

// A model that prints neither PostScript nor XPS keeps its user papers in the printer's data.
TEST(CustomPaperSource, StoredPapersAreMeasuredWholeAndFolded) {
    const TestPrinter printer;
    ASSERT_TRUE(WriteCustomPaperData(
        printer.Handle(), StoredPapers({{L"Form A", 210000, 297000, {}, 512}, {L"Form B", 100050, 148099, {}, 513}})));
    const CCustomPaperSource source(printer.Handle(), "PCL");
    const auto papers = source.ListUserPapers();
    ASSERT_EQ(papers.size(), 2u);
    EXPECT_EQ(std::tuple(papers[0].code, papers[0].name, papers[0].width, papers[0].length),
              std::tuple(512, L"Form A", 210000, 297000));

    const auto measured = [&](int code, PaperList fold) {
        const auto size = source.GetPaperSize(code, fold, kStandardDpi).value_or(PaperMetrics{});
        return std::array{size.width, size.height, size.widthDot, size.heightDot};
    };
    EXPECT_EQ(measured(512, PaperList::Input), (std::array{21000, 29700, 4961, 7016}));
    EXPECT_EQ(measured(512, PaperList::Half), (std::array{14850, 21000, 3508, 4961}));
    EXPECT_EQ(measured(512, PaperList::Quarter), (std::array{14850, 10500, 3508, 2480}));
    // Sizes are cut to 0.1 mm before they are counted in dots.
    EXPECT_EQ(measured(513, PaperList::Input), (std::array{10000, 14800, 2362, 3496}));
    EXPECT_FALSE(source.GetPaperSize(514, PaperList::Input, kStandardDpi));

    ASSERT_TRUE(WriteCustomPaperData(printer.Handle(), StoredPapers({})));
    EXPECT_TRUE(source.ListUserPapers().empty());
    EXPECT_FALSE(source.GetPaperSize(512, PaperList::Input, kStandardDpi));
}

// A PostScript or XPS model offers the spooler's forms, which Wine has built in: only those that its administrator
// allows.
TEST(CustomPaperSource, FormsAreOfferedByTheirNamesAndCodedByTheirPlaceInTheSpooler) {
    const BoundProvider bound;
    const HANDLE printer = bound.printer.Handle();
    const auto offered = [&](bool allForms) {
        DevOption options = ReadDevOptionRecord(printer).value_or(DevOption{});
        options.UseServerForm = allForms;
        EXPECT_TRUE(WriteDevOptionRecord(printer, options));
        std::map<std::wstring, int> codes;
        for (const UserPaperEntry& paper : CCustomPaperSource(printer, "PS").ListUserPapers())
            codes.emplace(paper.name, paper.code);
        return codes;
    };
    EXPECT_TRUE(offered(false).empty()) << "the spooler has forms of its own, and no user's";
    const auto all = offered(true);
    EXPECT_FALSE(all.contains(L"Letter")) << "the model has a paper of that name";
    EXPECT_EQ(all.at(L"Letter Small"), kPaperFormFlag | 2) << "the size of a paper of the model, under another name";

    const CCustomPaperSource source(printer, "XPS");
    const auto first = source.GetPaperSize(kPaperFormFlag | 1, PaperList::Input, kStandardDpi).value();
    EXPECT_EQ(std::tuple(first.width, first.height, first.widthDot, first.heightDot),
              std::tuple(21590, 27940, 5100, 6600));
    EXPECT_FALSE(source.GetPaperSize(kPaperFormFlag, PaperList::Input, kStandardDpi));
}

// The ticket offers a form that the model can print on by its size alone: the overall limits of the custom size and a
// rule against papers lying across do not apply to it, as they do to the paper list of the property sheets.
TEST(CustomPaperSource, AFormIsOfferedForASizeWithinTheModelsRangesOrOfOneOfItsPapers) {
    const BoundProvider bound;
    const HANDLE printer = bound.printer.Handle();
    DevOption options = ReadDevOptionRecord(printer).value_or(DevOption{});
    options.UseServerForm = true;
    ASSERT_TRUE(WriteDevOptionRecord(printer, options));
    ModelCapabilities& model = *CurrentModel().pCapabilities;
    const ModelCapabilities original = model;
    const auto offered = [&](const auto& change) {
        model = original;
        change(model);
        std::set<std::wstring> names;
        for (const UserPaperEntry& paper : CCustomPaperSource(printer, "PS").ListUserPapers()) names.insert(paper.name);
        model = original;
        return names;
    };
    const auto unchanged = [](ModelCapabilities&) {};

    // Wine's forms, in 0.1 mm: "A4 Rotated" 2970 x 2100, "Legal Extra" 2413 x 3810, "C size sheet" 4318 x 5588,
    // "Letter Small" 2159 x 2794 like the model's Letter.
    EXPECT_TRUE(offered(unchanged).contains(L"A4 Rotated"));
    EXPECT_TRUE(offered([](ModelCapabilities& m) { m.bPaper_L_LargerThan_W = true; }).contains(L"A4 Rotated"));
    EXPECT_TRUE(offered([](ModelCapabilities& m) { m.nUserPaperMaxLength = 3000; }).contains(L"Legal Extra"));
    EXPECT_FALSE(offered([](ModelCapabilities& m) { m.nUserPaper_LengthMax = 3000; }).contains(L"Legal Extra"));
    EXPECT_TRUE(offered([](ModelCapabilities& m) { m.nUserPaper_LengthMax = 2000; }).contains(L"Letter Small"));

    EXPECT_FALSE(offered(unchanged).contains(L"C size sheet"));
    const auto large = [](ModelCapabilities& m) {
        m.bUseLargeCustomPaper = true;
        m.nUserLargePaper_WidthMin = 4000;
        m.nUserLargePaper_WidthMax = 4500;
        m.nUserLargePaper_LengthMin = 5000;
        m.nUserLargePaper_LengthMax = 6000;
    };
    EXPECT_TRUE(offered(large).contains(L"C size sheet"));

    // Without papers of its own a model has none to tell a form from.
    EXPECT_TRUE(offered([](ModelCapabilities& m) { m.pPaperSizeList.clear(); }).empty());
}

}  // namespace
}  // namespace orbelis::test
