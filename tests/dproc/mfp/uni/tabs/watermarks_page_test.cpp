/*
 * Follows watermarks, overlay forms and the device's overlays from where they are stored, through
 * the tab and its popups, into the applied settings and, in two tests, onto rendered sheets.
 * Stores, device options and Input() are prepared before OpenWatermarks(), which builds a new
 * sheet from them; results are read from Settings() or the stores after OK. Watermark records are
 * mostly compared byte by byte, so that a field that was not carried over shows. The first
 * fixture's model switches overlays on with a check box, the second one's chooses a mode.
 */
#include <cstring>

#include "base/com.h"
#include "base/encoding.h"
#include "base/text.h"
#include "common/records/option_values.h"
#include "common/stores/dev_option_store.h"
#include "common/stores/form_list_store.h"
#include "common/stores/watermark_store.h"
#include "host/core/ticket_provider.h"
#include "platform/msxml.h"
#include "resources/dialogs/device_overlays.h"
#include "resources/dialogs/overlay_forms.h"
#include "resources/dialogs/watermark_edit.h"
#include "resources/dialogs/watermarks.h"
#include "tests/dproc/mfp/uni/tabs/sheet_fixture.h"
#include "tests/support/device/simulated_device.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/files.h"
#include "tests/support/ticket_builder.h"
#include "tests/support/xps/print_run.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;

class WatermarksTab : public SheetTest<host::kTarvosC450> {
protected:
    // Opens a new sheet on each call, so a page from an earlier call is gone by then. The Basic
    // page comes first because the Watermarks template is not among the values of Tab; the sheet
    // is then moved on by template ID.
    DialogUser OpenWatermarks() {
        Open(kBasicTab);
        PropSheet_SetCurSelByID(window_, IDD_WATERMARKS);
        PumpMessages();
        return DialogUser(PropSheet_GetCurrentPageHwnd(window_));
    }

    // Reads the changed state from the Apply button itself, which a property sheet enables once a
    // page reports a change. It needs an open sheet, so tests ask before they press OK.
    bool IsApplyEnabled() const {
        constexpr int kApplyButton = 0x3021;
        return IsWindowEnabled(GetDlgItem(window_, kApplyButton));
    }
};

// Every field differs from the model's defaults, so that a field left behind shows.
WatermarkRecord StoredWatermark(std::wstring_view title) {
    // What is not set below, such as szKey, starts out empty. The tests compare these records with
    // memcmp, so the characters behind the end of each text count as well.
    WatermarkRecord watermark{};
    CopyText(watermark.szWmkTitle, title);
    CopyText(watermark.szWmkStr, L"PROOF ONLY");
    CopyText(watermark.szFontName, L"Arial");
    watermark.nStyle = 4;
    watermark.wSize = 33;
    // The value is too large for a signed 32-bit number; the cast keeps its bits, which then read
    // as -15584170.
    watermark.crColor = static_cast<int32_t>(0xFF123456);
    watermark.nAngle = -37;
    watermark.ptWmkPos = {12, -34};
    watermark.ptStrPOS = {56, 78};
    watermark.wFrame = 2;
    watermark.bBkGrnd = 1;
    watermark.bFstPg = 1;
    watermark.bMultiStamp = 1;
    return watermark;
}

TEST_F(WatermarksTab, PickingAWatermarkCopiesAllOfIt) {
    const WatermarkRecord stored[] = {StoredWatermark(L"Proof"), StoredWatermark(L"Second")};
    // The user's watermarks have to be stored before the page opens and fills its list.
    ASSERT_TRUE(WriteUserWatermarks(printer_.Handle(), stored));
    const DialogUser page = OpenWatermarks();
    EXPECT_FALSE(page.IsEnabled(IDC_WATERMARK_LIST));
    // The list takes no choice until the switch is on.
    page.Click(IDC_WATERMARK);
    const std::vector<std::wstring> lines = page.Lines(IDC_WATERMARK_LIST);
    // The line is looked up by its title, as the list may hold other watermarks before the stored
    // ones.
    const auto proof = std::ranges::find(lines, L"Proof");
    ASSERT_NE(proof, lines.end());
    page.Pick(IDC_WATERMARK_LIST, static_cast<int>(proof - lines.begin()));
    ASSERT_TRUE(Press(PSBTN_OK));
    EXPECT_EQ(Settings().bWmk, 1);
    // The settings hold the place in the list as well as the whole record, and both must follow
    // the pick.
    EXPECT_EQ(Settings().wWmkListPos, proof - lines.begin());
    EXPECT_EQ(std::memcmp(&Settings().WmkInfo, &stored[0], sizeof stored[0]), 0);
}

TEST_F(WatermarksTab, APlacePastTheListBecomesTheFirstAndMarksThePageChanged) {
    Input().wWmkListPos = 400;
    const DialogUser page = OpenWatermarks();
    EXPECT_EQ(page.PickedLine(IDC_WATERMARK_LIST), 0);
    // Nothing has been clicked yet: the page corrected the place while opening, and that alone
    // must count as a change, or the correction could not be applied.
    EXPECT_TRUE(IsApplyEnabled());
    // Read before OK, which ends the sheet and its controls.
    const std::wstring first = page.Lines(IDC_WATERMARK_LIST).front();
    ASSERT_TRUE(Press(PSBTN_OK));
    EXPECT_EQ(Settings().wWmkListPos, 0);
    EXPECT_EQ(TextOf(Settings().WmkInfo.szWmkTitle), first);
}

// A definition that was edited since the settings took it, in its title or its text, is taken again when the tab is
// shown; one that differs in nothing that the list names is left as the settings hold it.
TEST_F(WatermarksTab, AWatermarkEditedElsewhereIsTakenAgainByItsTitleOrText) {
    const WatermarkRecord stored[] = {StoredWatermark(L"Proof")};
    ASSERT_TRUE(WriteUserWatermarks(printer_.Handle(), stored));
    // This first sheet only serves to find the line of the stored watermark; the loop opens a new
    // one for each case.
    const std::vector<std::wstring> lines = OpenWatermarks().Lines(IDC_WATERMARK_LIST);
    const auto proof = std::ranges::find(lines, L"Proof");
    ASSERT_NE(proof, lines.end());
    // Each case changes one field of the copy that the settings hold, while the store keeps the
    // full definition. With an old title or text the stored record wins; with size 12 against the
    // stored 33, the settings keep 12.
    const struct {
        const char* edited;
        void (*edit)(WatermarkRecord&);
        bool takenAgain;
    } cases[] = {
        {"title", [](WatermarkRecord& held) { CopyText(held.szWmkTitle, L"Old proof"); }, true},
        {"text", [](WatermarkRecord& held) { CopyText(held.szWmkStr, L"OLD PROOF"); }, true},
        {"size", [](WatermarkRecord& held) { held.wSize = 12; }, false},
    };
    for (const auto& [edited, edit, takenAgain] : cases) {
        SCOPED_TRACE(edited);
        WatermarkRecord held = stored[0];
        edit(held);
        Input().bWmk = 1;
        // The place points at the stored definition although the record beside it differs, which
        // is the state after an edit made elsewhere.
        Input().wWmkListPos = static_cast<uint16_t>(proof - lines.begin());
        Input().WmkInfo = held;
        OpenWatermarks();
        // Since no control was touched, Apply can only be enabled by the page taking the
        // definition again.
        EXPECT_EQ(IsApplyEnabled(), takenAgain);
        ASSERT_TRUE(Press(PSBTN_OK));
        const WatermarkRecord& expected = takenAgain ? stored[0] : held;
        // The whole record is compared, so a definition taken again must bring all its fields, and
        // one left alone must lose none.
        EXPECT_EQ(std::memcmp(&Settings().WmkInfo, &expected, sizeof expected), 0);
    }
}

// The popup, too, takes the first watermark for a place past its list, and tells the sheet so at once: Cancel puts the
// settings back, and Apply still stands.
TEST_F(WatermarksTab, ThePopupMarksTheSheetChangedWhenItMovesAPlacePastItsList) {
    Input().bWmk = 1;
    const DialogUser page = OpenWatermarks();
    // Applying clears any change reported so far, so that an enabled button at the end can only
    // come from the popup.
    Press(PSBTN_APPLYNOW);
    ASSERT_FALSE(IsApplyEnabled());
    // Written into the live settings while the page is open. Put into Input() instead, the place
    // would already be corrected by the page as it opens, and the popup would find nothing to
    // move.
    Settings().wWmkListPos = 400;
    Within([&] { page.Click(IDC_WATERMARK_EDIT); }, [](DialogUser popup) { popup.Click(IDCANCEL); });
    EXPECT_TRUE(IsApplyEnabled());
}

TEST_F(WatermarksTab, AWatermarkMadeInThePopupIsChosenAndKept) {
    const DialogUser page = OpenWatermarks();
    page.Click(IDC_WATERMARK);
    Within([&] { page.Click(IDC_WATERMARK_EDIT); },
           [](DialogUser popup) {
               popup.Click(IDC_WM_ADD);
               // A click toggles the box, so it is clicked only when checked. The watermark must
               // not be public, since the test looks for it among the user's own.
               if (popup.IsChecked(IDC_WM_PUBLIC)) popup.Click(IDC_WM_PUBLIC);
               popup.Type(IDC_WM_NAME, L"Proof");
               popup.Type(IDC_WM_TEXT, L"PROOF");
               popup.Type(IDC_WM_SIZE, L"40");
               popup.Click(IDOK);
           });
    const std::vector<std::wstring> lines = page.Lines(IDC_WATERMARK_LIST);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), L"Proof");
    // A new watermark goes to the end of the list and is chosen at once, without a pick on the
    // page.
    EXPECT_EQ(page.PickedLine(IDC_WATERMARK_LIST), static_cast<int>(lines.size()) - 1);
    ASSERT_TRUE(Press(PSBTN_OK));
    EXPECT_EQ(TextOf(Settings().WmkInfo.szWmkStr), L"PROOF");
    EXPECT_EQ(Settings().WmkInfo.wSize, 40);
    const std::vector<WatermarkRecord> own = ReadUserWatermarks(printer_.Handle());
    // Checked before the element is read, and also proof that the popup stored the watermark just
    // once.
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(std::memcmp(&own[0], &Settings().WmkInfo, sizeof own[0]), 0);
}

// The watermark goes through the ticket to the watermark filter, and onto the sheet where its settings put it.
TEST_F(WatermarksTab, AnEditedWatermarkReachesThePaper) {
    const DialogUser page = OpenWatermarks();
    page.Click(IDC_WATERMARK);
    Within([&] { page.Click(IDC_WATERMARK_EDIT); },
           [](DialogUser popup) {
               popup.Click(IDC_WM_ADD);
               popup.Type(IDC_WM_NAME, L"Mark");
               popup.Type(IDC_WM_TEXT, L"PROOFMARK");
               popup.Type(IDC_WM_SIZE, L"60");
               // With a level text the ink stands directly above the baseline, where the checks
               // below look for it.
               popup.Type(IDC_WM_ANGLE, L"0");
               // A Windows colour value has blue in its high byte and red in its low one, so this
               // is pure blue.
               popup.Choose(IDC_WM_COLOR, 0xFF0000);
               popup.Type(IDC_WM_Y, L"50");
               popup.Click(IDOK);
           });
    ASSERT_TRUE(Press(PSBTN_OK));

    // The applied DEVMODE passes through the driver once more before it becomes a ticket, as it
    // would when an application prints with it.
    host::DevMode applied = core_.DocumentDevMode(&sheet_->Applied()->Public());
    ComPtr<IXMLDOMElement> ticket;
    host::TicketProvider(core_).ToTicket(applied)->get_documentElement(&ticket);
    const PrintRun run(NumberedJob(1, ToUtf8(XmlTextOf(ticket.Get()))), L"B");
    ASSERT_EQ(run.Outcome(), JobOutcome::Printed) << run.Result().message;
    const std::vector<PageText> text = run.Text();
    const TextLine& mark = text[0].Line("PROOFMARK");
    EXPECT_EQ(mark.angle, 0);
    // Its baseline half way up from the centre, and the ink about it blue.
    const Picture sheet = run.Render(1);
    // The centre is at half the height and y grows downwards, so 50 per cent up from it is a
    // quarter of the height. On a picture 1600 high, the baseline may lie between 300 and 500.
    EXPECT_NEAR(mark.originY, sheet.height / 4.0, sheet.height / 16.0);
    // Searches a band 60 high, across the full width and ending at the baseline; the optional is
    // empty when nothing was painted there.
    const std::optional<Box> ink = sheet.Ink(Box{0, mark.originY - 60, double(sheet.width), mark.originY});
    ASSERT_TRUE(ink);
    const unsigned colour = sheet.At(ink->CentreX(), ink->CentreY());
    // Here the low byte is blue and the third one red. The margin of 40 rejects grey or black ink:
    // 0x808080 gives 128 against 168 and fails, while 0x3030FF gives 255 against 88 and passes.
    EXPECT_GT(colour & 0xFF, (colour >> 16) + 40) << std::hex << colour;  // bluer than red
}

// A form captured from one job, chosen in the form list beside an edited watermark, prints under the next job's pages.
TEST_F(WatermarksTab, AWatermarkAndAnOverlayFormReachThePaperTogether) {
    const TemporaryFolder folder;
    const std::wstring form = folder / L"Logo.QFO";
    // The ticket of a job that captures its page as a form under the given path and name instead
    // of printing it.
    const std::string creating = TicketBuilder::A4Job()
                                     .Set(Feature("JobQVdmOverlayCreate", "ON"))
                                     .Set(Parameter("JobQVdmOverlayFileName", ToUtf8(form)))
                                     .Set(Parameter("JobQVdmOverlayOverlayName", "Logo"))
                                     .Xml();
    // A capturing job ends inside the filter, so this outcome, not Printed, is the success here.
    ASSERT_EQ(PrintRun(JobOf({Page(Text("FORMMARK", 100, 1000))}, creating), L"D").Outcome(),
              JobOutcome::EndedByFilter);
    // The printer's list of forms must name the file before the sheet opens; the header read next
    // shows that the capture left a readable form there.
    ASSERT_TRUE(AppendFormPath(printer_.Handle(), form));
    ASSERT_TRUE(ReadFormFileHeader(form));

    const DialogUser page = OpenWatermarks();
    page.Click(IDC_WATERMARK);
    Within([&] { page.Click(IDC_WATERMARK_EDIT); },
           [](DialogUser popup) {
               popup.Click(IDC_WM_ADD);
               popup.Type(IDC_WM_NAME, L"Mark");
               popup.Type(IDC_WM_TEXT, L"PROOFMARK");
               popup.Type(IDC_WM_SIZE, L"60");
               popup.Type(IDC_WM_ANGLE, L"0");
               popup.Type(IDC_WM_Y, L"50");
               popup.Click(IDOK);
           });
    page.Click(IDC_OVERLAY);
    Within([&] { page.Click(IDC_OVERLAY_FORM_LIST); },
           [](DialogUser popup) {
               // A form is listed by its file name with the form's own name in brackets. It is the
               // last line because its path was appended to the list.
               EXPECT_EQ(popup.Lines(IDC_FORM_LIST).back(), L"Logo.QFO (Logo)");
               popup.Pick(IDC_FORM_LIST, static_cast<int>(popup.Lines(IDC_FORM_LIST).size()) - 1);
               popup.Click(IDOK);
           });
    // The popup's choice must also reach the list on the page behind it.
    EXPECT_EQ(page.Lines(IDC_OVERLAY_FORMS).back(), L"Logo.QFO (Logo)");
    ASSERT_TRUE(Press(PSBTN_OK));
    EXPECT_EQ(Settings().bOverlay, 1);

    host::DevMode applied = core_.DocumentDevMode(&sheet_->Applied()->Public());
    ComPtr<IXMLDOMElement> ticket;
    host::TicketProvider(core_).ToTicket(applied)->get_documentElement(&ticket);
    const PrintRun run(NumberedJob(1, ToUtf8(XmlTextOf(ticket.Get()))), L"E,B");
    ASSERT_EQ(run.Outcome(), JobOutcome::Printed) << run.Result().message;
    const std::vector<PageText> pages = run.Text();
    ASSERT_FALSE(pages.empty());
    const PageText& text = pages[0];
    // A superset, because the sheet carries the text of the job's own page too.
    ASSERT_THAT(text.Texts(), testing::IsSupersetOf({"FORMMARK", "PROOFMARK"})) << XmlTextOf(ticket.Get());
    // The form's text keeps the position at which it was captured, 100 across and 1000 down.
    EXPECT_NEAR(text.Line("FORMMARK").originY, 1000, 1);
    EXPECT_EQ(text.Line("PROOFMARK").angle, 0);
    const Picture sheet = run.Render(1);
    // The box encloses the start of that text, from a little left of 100 and from 40 above its
    // baseline to 10 below. Finding ink there shows that the form was painted, not just listed
    // among the texts.
    EXPECT_TRUE(sheet.Ink(Box{90, 960, 400, 1010}));
}

TEST_F(WatermarksTab, DefaultsGiveTheModelsWatermarksTheirOwnLooksAgain) {
    // A printer may not hold any watermarks yet; then the model's defaults are written first, so
    // that there is one to change.
    std::vector<WatermarkRecord> stored = ReadPrinterWatermarks(printer_.Handle());
    if (stored.empty()) {
        ASSERT_TRUE(WriteDefaultWatermarks(printer_.Handle()));
        stored = ReadPrinterWatermarks(printer_.Handle());
    }
    ASSERT_FALSE(stored.empty());
    // The test needs a record with a key, unlike those that StoredWatermark makes, which have
    // none.
    ASSERT_NE(stored[0].szKey[0], '\0');
    // A copy, taken before the record is altered, to compare with at the end.
    const WatermarkRecord model = stored[0];
    stored[0].wSize = 11;
    CopyText(stored[0].szWmkStr, L"CHANGED");
    ASSERT_TRUE(WritePrinterWatermarks(printer_.Name(), stored));
    const DialogUser page = OpenWatermarks();
    page.Click(IDC_DEFAULTS);
    ASSERT_TRUE(Press(PSBTN_OK));
    // The list read back is a temporary that lasts until the comparison is done, and at() throws
    // on an empty list rather than letting memcmp read past it.
    EXPECT_EQ(std::memcmp(&ReadPrinterWatermarks(printer_.Handle()).at(0), &model, sizeof model), 0);
}

// The model that also prints the device's own overlays chooses with a mode.
class OverlayModesTab : public SheetTest<host::kTarvosC650> {
protected:
    DialogUser OpenWatermarks() {
        Open(kBasicTab);
        PropSheet_SetCurSelByID(window_, IDD_WATERMARKS);
        PumpMessages();
        return DialogUser(PropSheet_GetCurrentPageHwnd(window_));
    }
};

TEST_F(OverlayModesTab, PrintingAFormOfThisComputerNeedsOneToLeaveThePage) {
    const DialogUser page = OpenWatermarks();
    // On this model the mode takes the place of the overlay switch.
    EXPECT_FALSE(page.IsShown(IDC_OVERLAY));
    page.Choose(IDC_OVERLAY_MODE, kOverlayModePrint);
    EXPECT_TRUE(page.IsShown(IDC_OVERLAY_FORMS));
    // The page refuses to be left while the mode wants a form and none is chosen: one message
    // appears, and the same page stays in front.
    PropSheet_SetCurSelByID(window_, IDD_BASIC);
    PumpMessages();
    EXPECT_THAT(boxes_.Take(), ElementsAre(testing::HasSubstr(L"Choose an overlay form")));
    EXPECT_EQ(PropSheet_GetCurrentPageHwnd(window_), page.Window());
}

TEST_F(OverlayModesTab, TheDevicesModeShowsItsOverlaysAndOpensThemInPlaceOfTheForms) {
    Input().nOverlay_Switch_op = kOverlayModeCreateShared;  // the printer has no shared folder: a plain create
    Input().DevOvlInfo.bDevOvlSurfacePrint = 1;
    Input().DevOvlInfo.DevOvlSurface = {.nDevOvlNo = 4, .nDevOvlDensity = 50};
    const DialogUser page = OpenWatermarks();
    // The page shows the plain create mode for the stored shared one.
    EXPECT_EQ(page.Chosen(IDC_OVERLAY_MODE), kOverlayModeCreate);
    page.Choose(IDC_OVERLAY_MODE, kOverlayModeDevice);
    EXPECT_FALSE(page.IsShown(IDC_OVERLAY_FORMS));
    // The front side's line ends in the stored number 4; the back side has no overlay and shows a
    // dash. The wording before the number is left open.
    EXPECT_THAT(page.Text(IDC_OVERLAY_INFO), testing::AllOf(testing::StartsWith(L"Front side:\r\n  "),
                                                            testing::EndsWith(L" 4\r\nBack side:\r\n  -")));
    // In the device's mode this button leads to the device's overlays, not to the list of form
    // files.
    Within([&] { page.Click(IDC_OVERLAY_HOST_DEVICE); },
           [](DialogUser popup) {
               popup.Choose(IDC_FRONT_OVERLAY_NAME, 7);
               popup.Click(IDOK);
           });
    // The page must rewrite its text from what the popup accepted, so 4 gives way to 7.
    EXPECT_THAT(page.Text(IDC_OVERLAY_INFO), testing::AllOf(testing::StartsWith(L"Front side:\r\n  "),
                                                            testing::EndsWith(L" 7\r\nBack side:\r\n  -")));
    ASSERT_TRUE(Press(PSBTN_OK));
    EXPECT_EQ(std::tuple(Settings().nOverlay_Switch_op, Settings().DevOvlInfo.DevOvlSurface.nDevOvlNo),
              std::tuple(kOverlayModeDevice, 7));
}

// The model's simulated device lists its own overlays over SNMP, as files named after their numbers.
TEST_F(OverlayModesTab, TheDevicesOwnOverlaysShowUnderTheNamesThatItGives) {
    // Started before the sheet opens, so that the device answers when the page asks for the names.
    SimulatedAgent agent("tarvos-c650", 171);
    DevOption options = ReadDevOptionRecord(printer_.Handle()).value();
    // These options make the driver use the address stored with them, which is the agent's.
    options.AutoAcquisition = 1;
    options.CustomAcquisition = kAddressStored;
    CopyText(options.IPAddress, FromAnsi(agent.Address()));
    ASSERT_TRUE(WriteDevOptionRecord(printer_.Handle(), options));
    Input().DevOvlInfo.bDevOvlSurfacePrint = 1;
    Input().DevOvlInfo.DevOvlSurface = {.nDevOvlNo = 12, .nDevOvlDensity = 50};
    const DialogUser page = OpenWatermarks();
    page.Choose(IDC_OVERLAY_MODE, kOverlayModeDevice);
    // The name stands where the number would otherwise be, and the line break right after it shows
    // that nothing follows.
    EXPECT_THAT(page.Text(IDC_OVERLAY_INFO), testing::StartsWith(L"Front side:\r\n  *Delivery note\r\n"));
    Within([&] { page.Click(IDC_OVERLAY_HOST_DEVICE); },
           [&](DialogUser popup) {
               EXPECT_TRUE(popup.IsShown(IDC_DEVICE_OVERLAYS_READ));
               popup.Choose(IDC_FRONT_OVERLAY_NAME, 3);
               const std::vector<std::wstring> front = popup.ItemTexts(IDC_DEVICE_OVERLAYS, 1);
               ASSERT_EQ(front.size(), 6u);
               // SNMP tells the name alone; a number that the device does not have is off.
               EXPECT_EQ(std::tuple(front[0], front[1]), std::tuple(L"*Invoice", L"Unknown"));
               // The device has no overlay 4, so the side shows a dash; then 3 is chosen again for
               // the steps that follow.
               popup.Choose(IDC_FRONT_OVERLAY_NAME, 4);
               EXPECT_EQ(popup.ItemTexts(IDC_DEVICE_OVERLAYS, 1)[1], L"-");
               popup.Choose(IDC_FRONT_OVERLAY_NAME, 3);
               // The device renames the overlay while the popup is open. The read button must
               // fetch the names again, so the first text turns from *Invoice to *Receipt though
               // the number is still 3.
               agent.Reconfigure({".1.3.6.1.4.1.32473.1.1.1.1.6.12.1.1.4.1.2 octet_str \"Receipt\""});
               popup.Click(IDC_DEVICE_OVERLAYS_READ);
               EXPECT_EQ(popup.ItemTexts(IDC_DEVICE_OVERLAYS, 1)[0], L"*Receipt");
               SavePicture(CaptureClientArea(popup.Window()).Get(), L"device_overlays_of_the_device");
               popup.Click(IDOK);
           });
    // The page opened with overlay 12; now it shows the popup's choice under the name that was
    // read last.
    EXPECT_THAT(page.Text(IDC_OVERLAY_INFO), testing::StartsWith(L"Front side:\r\n  *Receipt\r\n"));
}

}  // namespace
}  // namespace orbelis::test
