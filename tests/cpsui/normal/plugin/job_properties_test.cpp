#include "base/encoding.h"
#include "base/text.h"
#include "cpsui/normal/ticket/schema/schema_document.h"
#include "host/core/ticket_provider.h"
#include "tests/cpsui/normal/plugin/plugin_fixture.h"

namespace orbelis::test {
namespace {

class JobProperties : public PluginTest {};

// The settings name the program that printed; without that, the program that converts them is named by its file,
// which counts only with its extension. This program can stand for any program.
TEST_F(JobProperties, TheProgramIsNamedByItsFileAndExtensionOrNotAtAll) {
    const struct {
        std::wstring_view recorded, process;
        std::optional<std::wstring_view> named;
    } cases[] = {
        {L"", L"Writer.exe", L"Writer.exe"},
        {L"EXCEL.EXE", L"Writer.exe", L"EXCEL.EXE"},
        {L"", L"Writer", std::nullopt},
        {L"", L".exe", std::nullopt},
    };
    const host::TicketProvider provider(core);
    for (const auto& [recorded, process, named] : cases) {
        SCOPED_TRACE(ToUtf8(std::wstring(recorded) + L" in " + std::wstring(process)));
        doubles.processName = process;
        const auto document =
            provider.ToTicket(Settings([&](DocDMode& settings) { CopyText(settings.szProcessName, recorded); }));
        const plugin::CPrintTicketDom ticket(*document.Get());
        const auto* property = ticket.Find(plugin::ElementKind::Property, ticket.PrivateName("QVdmParentProcessName"));
        ASSERT_EQ(property != nullptr, named.has_value());
        if (named) {
            EXPECT_EQ(property->children.front().text, *named);
        }
    }
}

}  // namespace
}  // namespace orbelis::test
