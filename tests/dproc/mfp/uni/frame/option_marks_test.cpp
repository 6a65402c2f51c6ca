#include "dproc/mfp/uni/frame/option_marks.h"

#include <gmock/gmock.h>

#include "common/records/option_values.h"

namespace orbelis::test {
namespace {

std::vector<bool> Marks(const OptionTable& options) {
    std::vector<bool> marks;
    for (const OptionRecord& option : options) marks.push_back(option.bMarked);
    return marks;
}

// A per-page staple position is marked where the job's own position of that name would have to move.
TEST(PerPageStapleMarks, FollowTheFinishingPositionsOfTheBinding) {
    const OptionTable staples{{"PPSStapleSameAsBody", 255},
                              {"PPSOneStapleLTop", 261},
                              {"PPSOneStapleRTop", 262},
                              {"PPSTwoStaplesL", 263},
                              {"PPSTwoStaplesTop", 265}};
    for (const auto& [binding, marked] : {std::pair(kBindingLeft, std::vector{false, false, true, false, true}),
                                          {kBindingRight, {false, true, false, true, true}},
                                          {kBindingTop, {false, false, false, true, false}},
                                          {0, {false, false, false, false, false}}}) {
        OptionTable options = staples;
        ui::MarkPerPageStapleConflicts(options, binding);
        EXPECT_EQ(Marks(options), marked) << binding;
    }
}

}  // namespace
}  // namespace orbelis::test
