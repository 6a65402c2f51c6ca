// The device library's say in where staples and holes move. This program stands in for the library's procedures.

#include "common/exports/device_exports.h"
#include "tests/dproc/mfp/uni/constraints/checked_page.h"
#include "tests/support/siblings/sibling_doubles.h"

namespace orbelis::test {
namespace {

ExportDoubles& doubles = SiblingDoubles();

constexpr int kTwoStaplesLeft = 5;
constexpr int kTwoStaplesTop = 7;

BOOL staplesAvailable = TRUE;
BOOL toldOfStaples = TRUE;

BOOL WINAPI CanStaple(int, HWND, int, const DocDMode*) {
    return staplesAvailable;
}

BOOL WINAPI TellsOfStaples(HWND, int, const DocDMode*, const DevOption*, int) {
    return toldOfStaples;
}

struct HookCase {
    const char* name;
    bool present;
    BOOL available;
    BOOL told;
    bool doublesPaper;  ///< the job may need paper of twice the size, where the library decides on the message
    int position;       ///< after the binding has moved
    bool asked;
};

std::ostream& operator<<(std::ostream& out, const HookCase& hook) {
    return out << hook.name;
}

// The last two rows give the same answers from the library and differ in the paper alone: with
// double paper the staples go from 5 to 7 without a box, without it the user is asked in spite of
// the FALSE. In the first row both entries are null, so its two FALSE answers are never given.
const HookCase kHookCases[] = {
    {"MissingProceduresObjectToNothing", false, FALSE, FALSE, true, kTwoStaplesTop, true},
    {"TheFinisherCannotMoveThem", true, FALSE, TRUE, false, kTwoStaplesLeft, false},
    {"TheMoveIsTold", true, TRUE, TRUE, true, kTwoStaplesTop, true},
    {"TheLibraryKeepsTheMoveQuiet", true, TRUE, FALSE, true, kTwoStaplesTop, false},
    {"OnlyForDoublePaperMayItBeQuiet", true, TRUE, FALSE, false, kTwoStaplesTop, true},
};

class DeviceHooks : public CheckedPage, public testing::WithParamInterface<HookCase> {
protected:
    ~DeviceHooks() override { doubles.clear(); }
};

TEST_P(DeviceHooks, DecideWhetherStaplesFollowTheBinding) {
    const HookCase& hook = GetParam();
    doubles["DDProc_Chk_AvailableStaple"] = hook.present ? reinterpret_cast<void*>(&CanStaple) : nullptr;
    doubles["DDProc_Chk_ChangeMessage_Staple"] = hook.present ? reinterpret_cast<void*>(&TellsOfStaples) : nullptr;
    staplesAvailable = hook.available;
    toldOfStaples = hook.told;
    // Double paper is ruled out twice over: the output size goes from the model, and the layout
    // setting below is switched off.
    if (!hook.doublesPaper)
        std::erase_if(model_->pCapabilities->pOutPaperSizeList,
                      [](const OptionRecord& paper) { return paper.szKeyword == "PaperSizeTwice"; });
    settings_.bLayout = hook.doublesPaper;
    settings_.nBinding = kBindingLeft;
    settings_.bStaple = 1;
    settings_.nStapleMode = kTwoStaplesLeft;
    // Has to be set before the binding changes, since the box is answered while Choose is still
    // running.
    boxes_.answer = IDYES;

    const DialogUser user = Open();
    user.Choose(IDC_T_BINDING, kBindingTop);
    EXPECT_EQ(user.Chosen(IDC_T_STAPLE_POSITION), hook.position);
    if (hook.asked) {
        EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("move to the top edge")));
    } else {
        EXPECT_THAT(Boxes(), IsEmpty());
    }
}

// The names become parts of test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Table, DeviceHooks, testing::ValuesIn(kHookCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbelis::test
