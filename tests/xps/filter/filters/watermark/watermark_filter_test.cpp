#include <gmock/gmock.h>

#include "tests/support/road/workplace.h"

namespace orbelis::test {
namespace {

using namespace testing;

constexpr double kPrintableWidth = 761.6;
constexpr double kPrintableHeight = 1090.4;

// The plug-in takes a watermark from the printer's list, so the look is changed there.
class Watermark : public Test {
protected:
    PrintRun Print(const TestJob& job, const std::function<void(WatermarkRecord&)>& change) {
        return PrintRun(job, L"B", workplace_.Request(workplace_.UseWatermark(change)));
    }

    Box Ink(const std::function<void(WatermarkRecord&)>& change) {
        return Print(JobOf({Page("")}), change).Render(1).Ink().value();
    }

    Workplace workplace_;
};

TEST_F(Watermark, StandsWhereTheSettingsPutIt) {
    const Box centred = Ink([](WatermarkRecord&) {});
    EXPECT_NEAR(centred.CentreX(), kA4Width / 2, 8);
    EXPECT_NEAR(centred.CentreY(), kA4Height / 2, 8);

    const Box moved = Ink([](WatermarkRecord& mark) { mark.ptWmkPos = {-50, 50}; });
    EXPECT_NEAR(centred.left - moved.left, kPrintableWidth / 4, 2);
    EXPECT_NEAR(centred.top - moved.top, kPrintableHeight / 4, 2);

    const Box upright = Ink([](WatermarkRecord& mark) { mark.nAngle = 90; });
    EXPECT_NEAR(upright.Height(), centred.Width(), 2);

    for (const int frame : {kWatermarkCircle, kWatermarkSquare}) {
        const Box framed = Ink([&](WatermarkRecord& mark) { mark.wFrame = frame; });
        EXPECT_GT(framed.Width(), 1.4 * centred.Width());
        EXPECT_NEAR(framed.CentreX(), kA4Width / 2, 4);
    }
    EXPECT_GT(Ink([](WatermarkRecord& mark) { mark.bMultiStamp = 1; }).Height(), 0.9 * kA4Height);
}

TEST_F(Watermark, MayKeepToTheFirstPageOfEachDocumentAndIsEmbeddedOnce) {
    TestJob job = JobOf({Page(""), Page("")});
    job.documents.push_back(job.documents[0]);
    job.documents[1].pages[0].markup = AsUtf16(job.documents[1].pages[0].markup);
    const PrintRun run = Print(job, [](WatermarkRecord& mark) { mark.bFstPg = 1; });
    for (const int page : {1, 2, 3, 4}) EXPECT_EQ(run.Render(page).Ink().has_value(), page % 2 == 1) << page;
    EXPECT_EQ(run.Output().Page(1).resources, run.Output().Page(3).resources);
}

}  // namespace
}  // namespace orbelis::test
