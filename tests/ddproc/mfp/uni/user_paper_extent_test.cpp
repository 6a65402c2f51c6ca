// The user paper sizes that the device library's DeviceCapabilities answers and those that its merge keeps.
#include <gtest/gtest.h>

#include "common/exports/device_exports.h"
#include "common/model/model_context.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

// A model whose large custom paper reaches beyond its other ranges: the extents are those of all of them.
TEST(UserPaperExtent, IsTheSizeThatAMergeOfAUserPaperKeeps) {
    const AttachedModel model(kDriverModel, {.kind = LibraryKind::Device});
    ModelCapabilities& capabilities = *model->pCapabilities;
    // The two sets of limits differ in all four values, so a result shows which set it came from.
    // A width of 5000, for instance, can only be the large paper's maximum, as the other one is
    // 9000.
    capabilities.nUserPaperMinWidth = 100;
    capabilities.nUserPaperMaxWidth = 9000;
    capabilities.nUserPaperMinLength = 100;
    capabilities.nUserPaperMaxLength = 20000;
    capabilities.bUseLargeCustomPaper = true;
    capabilities.nUserLargePaper_WidthMin = 500;
    capabilities.nUserLargePaper_WidthMax = 5000;
    capabilities.nUserLargePaper_LengthMin = 600;
    capabilities.nUserLargePaper_LengthMax = 15000;

    const TestPrinter printer;
    const wchar_t* name = printer.Name().c_str();
    DevDMode device;
    DocDMode settings{};
    DEVMODEW devMode{};
    ASSERT_TRUE(Prc_ResetDevDMode(&device, nullptr, name));
    ASSERT_TRUE(Prc_ResetDocDMode(&devMode, &settings, nullptr, name));
    // One lies below and the other above all the limits set here, so the merge has to move both.
    // 30000 still fits the short fields of DEVMODEW.
    constexpr short kTiny = 1, kHuge = 30000;
    // The maximum comes second, and settings carries over from pass to pass, so the check after
    // the loop sees the largest size.
    for (const auto& [size, extent] : {std::pair{kTiny, DC_MINEXTENT}, std::pair{kHuge, DC_MAXEXTENT}}) {
        DEVMODEW input{
            .dmFields = DM_PAPERSIZE, .dmPaperSize = DMPAPER_USER, .dmPaperLength = size, .dmPaperWidth = size};
        // The merge has to come first: it puts the limited size into settings, which the
        // capability's answer is then compared with.
        ASSERT_TRUE(Prc_MergeDMode(&devMode, &settings, nullptr, &input, name, &device.devOption));
        ASSERT_EQ(settings.nPaperSize, DMPAPER_USER);
        POINT answer{};
        const DWORD packed =
            Prc_DeviceCapabilities(&devMode, &settings, &device, nullptr, extent, &answer, printer.Handle());
        EXPECT_EQ(std::pair(answer.x, answer.y), std::pair(LONG{settings.sizPaper.cx}, LONG{settings.sizPaper.cy}))
            << extent;
        // The return value packs the same extent, with the width in the low word and the length in
        // the high word.
        EXPECT_EQ(packed, DWORD(MAKELONG(answer.x, answer.y)));
    }
    EXPECT_EQ(settings.sizPaper.cx, 5000) << "the large paper's maximum counts";
}

}  // namespace
}  // namespace orbelis::test
