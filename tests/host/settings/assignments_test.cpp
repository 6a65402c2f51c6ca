// What "--set KEY=VALUE" takes: what the model and the settings file allow, and nothing that the ticket would change.
#include "host/settings/assignments.h"

#include <gmock/gmock.h>

#include "tests/support/road/workplace.h"

namespace orbelis::test {
namespace {

using namespace testing;

std::string RefusalOf(Workplace& workplace, const Assignments& settings) {
    try {
        workplace.Ticket(settings);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(Assignments, TakeValuesOnlyInTheirRangeAndForm) {
    Workplace workplace;
    const struct {
        Assignments settings;
        std::string refusal;  // a part of it
    } cases[] = {
        {{L"nScale=32767"}, "--set nScale=32767: the printer takes a value from 25 to 400"},
        {{L"nScale=24"}, "--set nScale=24: the printer takes a value from 25 to 400"},
        {{L"bCollate=2"}, "--set bCollate=2: the printer does not take this value"},
        {{L"bStopBlankPaper=255"}, "--set bStopBlankPaper=255: the printer does not take this value"},
        {{L"nNup=1", L"nNup=2"}, "--set nNup=2: nNup is given more than once"},
        {{L"szChapterPage=a=b"}, "--set szChapterPage=a=b: the value must be pages and ranges of pages"},
        {{L"szChapterPage=[OEMDEV]"}, "the value must be pages and ranges of pages"},
        {{L"nScale=25"}, ""},
        {{L"nScale=400"}, ""},
        {{L"bCollate=1", L"bStopBlankPaper=1"}, ""},
        {{L"bChapterMode=1", L"szChapterPage=3, 5-9,12"}, ""},
        {{L"szChapterPage="}, ""},
    };
    for (const auto& [settings, refusal] : cases) {
        const std::string refused = RefusalOf(workplace, settings);
        if (refusal.empty()) {
            EXPECT_EQ(refused, "");
        } else {
            EXPECT_THAT(refused, HasSubstr(refusal));
        }
    }
}

// The plug-in takes a watermark's text from the printer's lists alone, which the settings file's key must not leave.
TEST(Assignments, GiveTheWatermarkItsTextAndLeaveTheListsAsTheyWere) {
    Workplace workplace;
    const std::string before = workplace.Ticket({L"bWmk=1"});
    EXPECT_THAT(workplace.Ticket({L"bWmk=1", L"WmkInfo.szWmkStr=SECRET"}), HasSubstr(">SECRET<"));
    EXPECT_THAT(workplace.Ticket({L"WmkInfo.szWmkStr=SECRET", L"WmkInfo.szWmkTitle=Mine", L"bWmk=1"}),
                AllOf(HasSubstr(">SECRET<"), HasSubstr(">Mine<")));
    EXPECT_EQ(workplace.Ticket({L"bWmk=1"}), before);
}

}  // namespace
}  // namespace orbelis::test
