/*
 * Plays a user's session with the printing preferences of one model and checks what comes of it:
 * the tabs and their tips, the settings, the ticket or the printed sheets. The two job tests
 * follow the same path: controls, applied DEVMODE, a second pass through the driver core, ticket,
 * and a numbered job whose texts tell which page landed where. What a test writes to Input() has
 * to be there before the sheet opens, because the sheet is built from that record.
 */
#include <commctrl.h>
#include <windowsx.h>

#include "base/com.h"
#include "base/encoding.h"
#include "host/core/ticket_provider.h"
#include "platform/msxml.h"
#include "resources/dialogs/bind_shift.h"
#include "tests/dproc/mfp/uni/tabs/sheet_fixture.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/xps/print_run.h"

namespace orbelis::test {
namespace {

using testing::SizeIs;
using Sheet = SheetTest<host::kTarvosC450>;

// Of the model's staple positions
constexpr int kTwoStaplesLeft = 5;

TEST_F(Sheet, ShowsOnlyTheTabsThatExist) {
    Open(kBasicTab);
    // The property sheet has a tab for each of its pages, opened or not, so the count does not
    // depend on which page is in front.
    EXPECT_EQ(TabCtrl_GetItemCount(PropSheet_GetTabControl(window_)), 7);
    EXPECT_THAT(boxes_.Take(), SizeIs(0));
}

// Each tab that the data file explains has a tip of its lines; a tab without an explanation has none, and a page that
// is opened later adds no second set.
TEST_F(Sheet, TabsWithAnExplanationHaveTheirTipsOnce) {
    Open(kBasicTab);
    GoTo(kLayoutTab);
    const HWND tabs = PropSheet_GetTabControl(window_);
    const HWND tooltip = TabCtrl_GetToolTips(tabs);
    ASSERT_NE(tooltip, nullptr);
    std::vector<std::wstring> tips;
    // The V2 size leaves out the structure's last member, which common controls before version 6
    // do not accept.
    TTTOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE};
    // The message returns FALSE for an index past the last tool, which ends the loop.
    for (int index = 0; SendMessageW(tooltip, TTM_ENUMTOOLSW, index, reinterpret_cast<LPARAM>(&tool)); ++index) {
        wchar_t text[1024]{};
        // The text is asked for separately, with a buffer of its own; window and ID name the tool,
        // and the ID serves below as the index of its tab.
        TTTOOLINFOW found{.cbSize = TTTOOLINFOW_V2_SIZE, .hwnd = tool.hwnd, .uId = tool.uId, .lpszText = text};
        SendMessageW(tooltip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&found));
        wchar_t title[64]{};
        TCITEMW item{.mask = TCIF_TEXT, .pszText = title, .cchTextMax = static_cast<int>(std::size(title))};
        TabCtrl_GetItem(tabs, static_cast<int>(tool.uId), &item);
        tips.push_back(std::wstring(title) + L": " + text);
    }
    // Exactly two tips may exist, so a tip for an unexplained tab or a second set made by the
    // Layout page would fail here.
    EXPECT_THAT(tips,
                testing::UnorderedElementsAre(
                    L"Basic: Paper size, orientation and zoom\r\nPaper tray and paper type\r\nCopies and output method",
                    testing::StartsWith(L"Layout: Several pages on a sheet, and posters\r\n")));
}

TEST_F(Sheet, FourUpWithABindingMarginReachesTheJob) {
    const DialogUser layout = Open(kLayoutTab);
    layout.Click(IDC_NUP_ON);
    layout.Choose(IDC_NUP, kNup4);
    layout.Click(IDC_BIND_SHIFT);
    Within([&] { layout.Click(IDC_BIND_SHIFT_DETAILS); },
           [](DialogUser popup) {
               // The unit comes first, so that the 25 typed next is in millimetres.
               popup.Click(IDC_UNIT_MM);
               popup.Type(IDC_FRONT_MARGIN, L"25");
               popup.Click(IDOK);
           });
    ASSERT_TRUE(Press(PSBTN_OK));

    // As an application would: the applied DEVMODE goes through the driver once more.
    host::DevMode applied = core_.DocumentDevMode(&sheet_->Applied()->Public());
    const DocDMode settings = applied.PluginRecord<DocDMode>();
    EXPECT_EQ(std::tuple(settings.bNup, settings.nNup, settings.bBinding, settings.nBindingUp),
              std::tuple(1, kNup4, 1, 25));

    ComPtr<IXMLDOMElement> ticket;
    host::TicketProvider(core_).ToTicket(applied)->get_documentElement(&ticket);
    // Eight pages, four to a sheet, fill two sheets: pages 1 to 4, then 5 to 8. The second shows
    // that the grouping goes on past the first sheet.
    const PrintRun run(NumberedJob(8, ToUtf8(XmlTextOf(ticket.Get()))), L"A");
    const auto sheets = run.Text();
    ASSERT_THAT(sheets, SizeIs(2));
    EXPECT_THAT(sheets[1].Texts(), testing::UnorderedElementsAre("PAGE-5", "PAGE-6", "PAGE-7", "PAGE-8"));
}

TEST_F(Sheet, StaplesAndCoversReachThePaper) {
    const DialogUser finishing = Open(kFinishingTab);
    EXPECT_FALSE(finishing.IsEnabled(IDC_STAPLE_MODE));
    // The list of staple positions is disabled until this switch is on, so the click has to
    // precede the choice.
    finishing.Click(IDC_STAPLE);
    finishing.Choose(IDC_STAPLE_MODE, kTwoStaplesLeft);
    const DialogUser cover = GoTo(kCoverTab);
    cover.Click(IDC_FRONT_COVER);
    cover.Click(IDC_BACK_COVER);
    ASSERT_TRUE(Press(PSBTN_OK));

    host::DevMode applied = core_.DocumentDevMode(&sheet_->Applied()->Public());
    const DocDMode settings = applied.PluginRecord<DocDMode>();
    EXPECT_EQ(std::tuple(settings.bStaple, settings.nStapleMode), std::tuple(1, kTwoStaplesLeft));
    ComPtr<IXMLDOMElement> ticket;
    host::TicketProvider(core_).ToTicket(applied)->get_documentElement(&ticket);
    host::Pipeline pipeline(BuiltFilters());
    const PrintRun run(NumberedJob(2, ToUtf8(XmlTextOf(ticket.Get()))), pipeline);
    std::vector<std::string> sheets;
    // A sheet without text counts as an empty string, which is how the covers appear: blank, page
    // 1, page 2, blank.
    for (const PageText& sheet : run.Text()) sheets.push_back(sheet.Texts().empty() ? "" : sheet.Texts()[0]);
    EXPECT_THAT(sheets, testing::ElementsAre("", "PAGE-1", "PAGE-2", ""));
    EXPECT_THAT(run.Output().JobTicket().value_or(""), testing::HasSubstr("psk:StapleDualLeft"));
}

// A host that asks for the settings to be applied unseen gets the whole sheet applied and ended, though the first
// page waits for the device's address as it opens, which pumps messages while the sheet is still making that page.
TEST_F(Sheet, AnApplyRequestAppliesAndEndsTheSheetUnseen) {
    Input().dwApplyRequest1 = 1;
    window_ = sheet_.emplace(core_, input_).Open();
    PumpMessages();
    ASSERT_TRUE(sheet_->Applied().has_value());
    EXPECT_EQ(PropSheet_GetCurrentPageHwnd(window_), nullptr) << "the sheet has ended";
    // The plus passes a copy of the value, since the macro would otherwise bind a reference to the
    // record's field.
    EXPECT_EQ(+Settings().dwApplyRequest1, 0u);
}

TEST_F(Sheet, CancelRestoresEveryByte) {
    const DocDMode stored = Input();
    const DialogUser layout = Open(kLayoutTab);
    layout.Click(IDC_NUP_ON);
    // Taken after the click, so the popup's Cancel must return to settings with N-up already on,
    // not to those the sheet opened with.
    const DocDMode beforePopup = Settings();
    Within([&] { layout.Click(IDC_NUP_DETAILS); },
           [](DialogUser popup) {
               popup.Choose(IDC_NUP, kNup9);
               popup.Click(IDC_NUP_BORDER);
               popup.Click(IDCANCEL);
           });
    EXPECT_TRUE(AreSame(Settings(), beforePopup));

    GoTo(kBasicTab).Type(IDC_COPIES, L"7");
    EXPECT_FALSE(Press(PSBTN_CANCEL));
    // The core is asked anew, so this compares what the printer would hand out next, not the
    // sheet's own copy.
    EXPECT_TRUE(AreSame(core_.DocumentDevMode().PluginRecord<DocDMode>(), stored));
}

}  // namespace
}  // namespace orbelis::test
