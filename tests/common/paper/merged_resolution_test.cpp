#include <gtest/gtest.h>

#include <tuple>

#include "common/devmode/merge_fields.h"

namespace orbelis::test {
namespace {

// A model may list one pair twice, as two qualities of one resolution. The combined value is the first entry's either
// way; which entry names the resolution is the caller's choice.
TEST(MergedResolution, OfOnePairListedTwiceTheCallerNamesTheEntry) {
    ModelCapabilities model;
    for (const auto& [value, third, x] : {std::tuple(3, 9, 600), {7, 5, 2400}, {4, 1, 1200}, {8, 6, 2400}}) {
        ResolutionEntry& entry = model.pResolutionList.emplace_back();
        entry.nValue = value, entry.nThird = third, entry.nHorizontal = x, entry.nVertical = 600;
    }
    DEVMODEW input{};
    input.dmPrintQuality = 2400;
    input.dmYResolution = 600;
    for (const auto& [choice, named] : {std::pair(SamePair::First, 7), {SamePair::Last, 8}}) {
        DocDMode settings{};
        settings.nResoH = settings.nResoV = 600;
        MergeResolution(model, input, settings, choice);
        EXPECT_EQ(std::tuple(settings.nResoH, settings.nResoV, settings.nResoHV, settings.byResolution),
                  std::tuple(2400, 600, 5, named));

        // The pair that the settings hold already changes nothing, whatever entry they name.
        settings.byResolution = 3;
        MergeResolution(model, input, settings, choice);
        EXPECT_EQ(settings.byResolution, 3);
    }
}

}  // namespace
}  // namespace orbelis::test
