#include "cpsui/normal/ticket/ticket_validator.h"

#include <gtest/gtest.h>

#include "cpsui/normal/ticket/converter/font_list.h"
#include "cpsui/normal/ticket/user_registry_source.h"
#include "tests/cpsui/normal/ticket/bound_provider.h"

namespace orbelis::test {
namespace {

// The validator over a table of the test's own, as a model's command file might give it.
class TicketValidator : public testing::Test, protected BoundProvider {
protected:
    std::string Validated(const JobCommandTable& groups, std::string_view content, std::string_view feature) {
        const Document document = TicketOf(content);
        plugin::CPrintTicketDom ticket(*document.Get());
        plugin::CPrintTicketValidator(sources, groups, Defaults(), ticket).Validate();
        return ticket.ReadSelectedOption(feature).value_or("-");
    }

    plugin::CUserRegistrySource lists{printer.Handle()};
    plugin::FontList fonts;
    const plugin::ConversionSources sources{catalog, lists, fonts};
};

// An entry without a text pairs nothing, and the pairs behind it still count.
TEST_F(TicketValidator, AnEntryWithoutATextLeavesThePairsBehindItInUse) {
    const JobCommandTable groups = {
        {"Orientation_Map",
         {{"Feature", "PageOrientation"}, {"Unused", ""}, {"Portrait", "Portrait"}, {"Landscape", "Landscape"}}}};
    const std::string portrait = R"(<psf:Feature name="ns0000:PageQVdmPaperOrientation">)"
                                 R"(<psf:Option name="ns0000:Portrait"/></psf:Feature>)";
    EXPECT_EQ(Validated(groups, Feature("psk:PageOrientation", "psk:Landscape") + portrait, "PageQVdmPaperOrientation"),
              "Landscape");
    // An option without a name is none of the entries, not the one without a text.
    EXPECT_EQ(Validated(groups, Feature("psk:PageOrientation", "") + portrait, "PageQVdmPaperOrientation"), "Portrait");
}

}  // namespace
}  // namespace orbelis::test
