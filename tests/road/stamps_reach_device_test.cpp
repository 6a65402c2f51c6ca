// What the stamp, header and footer and copy protection popups set reaches the device: the plug-in's ticket carries
// it as private settings, the job commands carry it to the device, which prints it, and no filter draws it itself.
#include <gmock/gmock.h>

#include "resources/dialog_ids.h"
#include "resources/dialogs/copy_security.h"
#include "resources/dialogs/date_time_page.h"
#include "resources/dialogs/watermarks_stamps.h"
#include "tests/road/sheet_rows.h"

namespace orbelis::test {
namespace {

using namespace testing;

// Builds the exact run of markup from a feature's name to the end of its option, to be looked for
// as a substring. The closing quotes make both names match whole, so "qv:JobDateStamp" is not
// found in "qv:JobDateStampPosition". Nothing stands between the two elements, so a ticket written
// with spaces or line breaks there would not match.
std::string Feature(std::string_view name, std::string_view option) {
    return "name=\"" + std::string(name) + "\"><psf:Option name=\"" + std::string(option) + "\"/>";
}

// The same for a property. The value is typed as a string even when it is a number, and the
// closing element right behind it keeps "3" from matching "30".
std::string Property(std::string_view name, std::string_view value) {
    return "name=\"" + std::string(name) + "\"><psf:Value xsi:type=\"xsd:string\">" + std::string(value) +
           "</psf:Value>";
}

// The settings go in as assignments, with no dialog opened, and each case hands the same ones to
// the ticket and to the print run.
TEST(StampsReachTheDevice, InThePrivateSettingsAndTheJobCommands) {
    const struct {
        const char* what;
        Assignments settings;
        std::vector<std::string> privateSettings, commands;
    } cases[] = {
        {"date stamp",
         {L"DateTimePageNo.bDateTime=1", L"DateTimePageNo.nDT_Position=9"},
         {Feature("ns0000:JobQVdmDateTime", "ns0000:ON")},
         {Feature("qv:JobDateStamp", "qv:On"), Feature("qv:JobDateStampPosition", "qv:BottomRight")}},
        {"page number",
         {L"DateTimePageNo.bPageNo=1", L"DateTimePageNo.nPN_StartPage=3", L"DateTimePageNo.nPN_StartNum=7"},
         {},
         {Property("qv:JobPageNumberStartPage", "3"), Property("qv:JobPageNumberStart", "7")}},
        {"header and footer",
         {L"bHeadFooter=1", L"nHFE_DevSetting=2", L"bHFE_PrintHeader=1"},
         {Feature("ns0000:JobQVdmHeaderFooterList", "ns0000:List02")},
         {Feature("qv:JobHeaderFooter", "qv:On"), Property("qv:JobHeaderFooterSetting", "2")}},
        {"copy protection with a background pattern",
         {L"bCopyProtect=1", L"nCSE_CopyProtectOp=3", L"bStamp=1", L"bCompositeMethod=1", L"nBackPattern=2"},
         {Feature("ns0000:JobQVdmCopyProtect", "ns0000:ON")},
         {Feature("qv:JobCopyProtection", "qv:On"), Feature("qv:JobCopyProtectionKind", "qv:CopyProtect"),
          Feature("qv:JobCopyProtectionBackground", "qv:Pattern2")}},
    };
    Workplace workplace(host::kTarvosC650);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string ticket = workplace.Ticket(c.settings);
        // The page number case lists no private settings, so this loop checks nothing for it and
        // only its commands count.
        for (const std::string& setting : c.privateSettings) EXPECT_THAT(ticket, HasSubstr(setting));
        const PrintRun run = workplace.Print(NumberedJob(1), c.settings);
        // A run without a job ticket becomes an empty text, so the expected commands fail as plain
        // mismatches. Each case lists at least one command, so an empty ticket cannot slip through
        // on the check for private names alone.
        const std::string jobTicket = run.Output().JobTicket().value_or("");
        for (const std::string& command : c.commands) EXPECT_THAT(jobTicket, HasSubstr(command));
        EXPECT_THAT(jobTicket, Not(HasSubstr("QVdm")));
        // The device prints them: the sheet holds the page alone.
        ASSERT_EQ(run.Text().size(), 1u);
        // The list must match exactly: a date or page number that a filter drew as text would be a
        // further entry. The size check before it ends the test on a mismatch, so there is a sheet
        // to read here.
        EXPECT_THAT(run.Text().at(0).Texts(), ElementsAre("PAGE-1"));
    }
}

// The same, set on the Watermarks/Forms tab and in its popups.
TEST(StampsReachTheDevice, FromTheTabAndItsPopups) {
    // Shared by all rows. Two numbered pages must give two sheets with one text each; a stamp
    // drawn as text would be joined to its page's text and break the equality.
    const auto asTheyCome = SheetsAre(ElementsAre("PAGE-1", "PAGE-2"));
    const Row rows[] = {
        {"date stamp",
         On(IDD_WATERMARKS,
            [](auto& page) {
                page.Click(IDC_DATE_TIME);
                Through(page, IDC_DATE_TIME_PAGE_DETAIL, [](DialogUser popup) {
                    // Position 9 is the number that the test above assigns to nDT_Position, and
                    // both expect it to arrive as BottomRight.
                    popup.Choose(IDC_DATE_POSITION, 9);
                    popup.Click(IDOK);
                });
            }),
         NumberedJob(2),
         AllOf(asTheyCome, Sends("qv:JobDateStamp", "qv:On"), Sends("qv:JobDateStampPosition", "qv:BottomRight"))},
        {"page number",
         On(IDD_WATERMARKS,
            [](auto& page) {
                page.Click(IDC_PAGE_NUMBER);
                Through(page, IDC_DATE_TIME_PAGE_DETAIL, [](DialogUser popup) {
                    // The start page and the first number differ, so a mix-up of the two fields
                    // would show in the commands.
                    TypeNumber(popup, IDC_START_PAGE, L"2");
                    TypeNumber(popup, IDC_FIRST_NUMBER, L"7");
                    popup.Click(IDOK);
                });
            }),
         NumberedJob(2),
         AllOf(asTheyCome, Sends("qv:JobPageNumber", "qv:WithoutCovers"), Sends("qv:JobPageNumberStartPage", "2"),
               Sends("qv:JobPageNumberStart", "7"))},
        {"header and footer",
         On(IDD_WATERMARKS,
            [](auto& page) {
                page.Click(IDC_HEADER_FOOTER);
                page.Choose(IDC_HEADER_FOOTER_SETTING, 2);
            }),
         NumberedJob(2),
         AllOf(asTheyCome, Sends("qv:JobHeaderFooter", "qv:On"), Sends("qv:JobHeaderFooterSetting", "2"))},
        // The device prints the protection only with something to print: here the date and time.
        {"copy protection",
         On(IDD_WATERMARKS,
            [](auto& page) {
                page.Click(IDC_COPY_PROTECT);
                Through(page, IDC_COPY_PROTECT_DETAIL, [](DialogUser popup) {
                    popup.Choose(IDC_CS_OPERATION, 3);
                    // The shown page is asked for after the operation is chosen, so the click goes
                    // to the child page that the popup shows at that moment.
                    popup.ShownPage().Click(IDC_CS_DATE_TIME);
                    popup.Click(IDOK);
                });
            }),
         NumberedJob(2),
         AllOf(asTheyCome, Sends("qv:JobCopyProtection", "qv:On"),
               Sends("qv:JobCopyProtectionKind", "qv:CopyProtect"))},
    };
    // Each row gets a workplace of its own, so no row sees the settings of the one before.
    ExpectPrinted(host::kTarvosC650, rows);
}

}  // namespace
}  // namespace orbelis::test
