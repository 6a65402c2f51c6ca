/*
 * Checks single entries of the tickets and capabilities that the provider writes, read back
 * through CPrintTicketDom. A test changes the settings or the printer's stored lists and only then
 * calls Written(), which writes the settings as they stand at that moment. The stored watermarks,
 * forms and per-page lists belong to the fixture's printer and have to be stored before the write
 * that is to show them. The last test goes without the fixture and compares the output of one
 * program run under two file names.
 */
#include <gtest/gtest.h>

#include "common/stores/inter_sheet_store.h"
#include "common/stores/watermark_store.h"
#include "platform/module.h"
#include "tests/cpsui/normal/ticket/bound_provider.h"
#include "tests/support/outside_tool.h"

namespace orbelis::test {
namespace {

using plugin::CPrintTicketDom;

class WrittenTicket : public testing::Test, protected BoundProvider {
protected:
    // Each call replaces the ticket in place, so an element pointer taken from an earlier call
    // must not be used afterwards.
    const CPrintTicketDom& Written() {
        document_ = Write(settings);
        return ticket_.emplace(*document_.Get());
    }

    DocDMode settings = Defaults();

private:
    // Kept beside the ticket that is built from it, and declared first so that it outlives it.
    Document document_;
    std::optional<CPrintTicketDom> ticket_;
};

TEST_F(WrittenTicket, PapersCarryTheirMeasuresAtTheJobsResolution) {
    // Measures are hundredths of a millimetre, and dots are cut, not rounded: 21000 / 2540 * 600 =
    // 4960.6 gives 4960, and twice the resolution gives 9921. The printable width is 200 dots less
    // at the first resolution and 400 at the second. The user's paper of 100 by 300 mm is halved
    // along its long side and turned, which gives 150 by 100, and its quarter is 150 by 50.
    const struct {
        int paper, resolution;
        std::string_view feature, option, width, height, widthDot, printableWidthDot;
    } cases[] = {
        {kPaperA4, 0, "PageQVdmPaperSize", "ISOA4", "21000", "29700", "4960", "4760"},
        {kPaperA4, 1, "PageQVdmOutputPaperSize", "UsePaperSize", "21000", "29700", "9921", "9521"},
        {kPaperA3, 0, "PageQVdmOutputHalfPaperSize", "A4", "21000", "29700", "4960", "4760"},
        {kPaperA4, 0, "PageQVdmOutputQuarterPaperSize", "A6", "10500", "14800", "2480", "2280"},
        {kPaperUser, 0, "PageQVdmPaperSize", "UserPaper", "10000", "30000", "2362", "2162"},
        {kPaperUser, 0, "PageQVdmOutputHalfPaperSize", "UserPaper", "15000", "10000", "3543", "3343"},
        {kPaperUser, 0, "PageQVdmOutputQuarterPaperSize", "UserPaper", "15000", "5000", "3543", "3343"},
        {kPaperFormFlag + 1, 0, "PageQVdmPaperSize", "UserPaper4097", "21590", "27940", "5100", "4900"},
    };
    // Tenths of a millimetre here, hundredths in the ticket: 1000 becomes 10000.
    settings.sizInUserDefPaperMM = {1000, 3000};
    for (const auto& each : cases) {
        SCOPED_TRACE(Format("%s of %d", each.feature, each.paper));
        settings.nPaperSize = each.paper;
        settings.byResolution = each.resolution;
        const CPrintTicketDom& ticket = Written();
        EXPECT_EQ(ticket.ReadSelectedOption(each.feature), each.option);
        EXPECT_EQ(PropertyOf(ticket, each.feature, "Width"), each.width);
        EXPECT_EQ(PropertyOf(ticket, each.feature, "Height"), each.height);
        EXPECT_EQ(PropertyOf(ticket, each.feature, "WidthDot"), each.widthDot);
        EXPECT_EQ(PropertyOf(ticket, each.feature, "PrintableWidthDot"), each.printableWidthDot);
    }
}

// What the filters may be given for the half and the quarter of a sheet: the model's folded papers, with their
// measures.
TEST_F(WrittenTicket, CapabilitiesOfferTheFoldedSheetsOfTheModel) {
    const Document document = provider.Capabilities();
    const CPrintTicketDom capabilities(*document.Get());
    // Goes from the feature to the option and on to the property named after the feature. The two
    // texts tell in a failed test what was not found; an option without a width also ends as "no
    // option".
    const auto widthOf = [&](std::string_view feature, std::string_view option) -> std::wstring {
        const auto* offered = capabilities.Find(plugin::ElementKind::Feature, capabilities.PrivateName(feature));
        if (!offered) return L"no feature";
        for (const plugin::SchemaElement& each : offered->children) {
            if (each.name != capabilities.PrivateName(option)) continue;
            for (const plugin::SchemaElement& property : each.children) {
                if (property.name == capabilities.PrivateName(feature, "Width")) return property.children.front().text;
            }
        }
        return L"no option";
    };
    EXPECT_EQ(widthOf("PageQVdmOutputHalfPaperSize", "A5"), L"14800");
    EXPECT_EQ(widthOf("PageQVdmOutputQuarterPaperSize", "A6"), L"10500");
    EXPECT_EQ(widthOf("PageQVdmOutputQuarterPaperSize", "A4"), L"no option");
}

TEST_F(WrittenTicket, TheFiltersAreToldWhatFinallyApplies) {
    settings.nColorMode = kColorModeGrayscale;
    settings.bPrintBlack = true;
    settings.nPrintBlack = kPrintBlackText;
    settings.nDefaultSource = kTray2;
    settings.ImgShiftFronSide = {.byHShift = kImageShiftLeft, .nX_Inch = 120};
    settings.nBindingUp_Inch = 100;
    const CPrintTicketDom& ticket = Written();

    // The user's feature keeps the choice, Auto, while the one for the filter names the edge it
    // comes to.
    EXPECT_EQ(ticket.ReadSelectedOption("PageQVdmBinding"), "Auto");
    EXPECT_EQ(ticket.ReadSelectedOption("PageQVdmBindingForFilter"), "Left");
    EXPECT_EQ(ticket.ReadSelectedOption("JobQVdmPrintWithBlackTargetForFilter"), "Text");
    EXPECT_EQ(ticket.ReadSelectedOption("JobQVdmPrintQualityResolutionForFilter"), "600dpi");
    EXPECT_EQ(ticket.ReadParameterValue("PageQVdmImageShiftLengthFrontHorizontal"), L"-120");
    // The binding's 100 is 1000 in the ticket, ten times the number, whereas the image shift keeps
    // its 120 and takes a minus sign for the left.
    EXPECT_EQ(ticket.ReadParameterValue("PageQVdmBindShiftLengthFront"), L"1000");
    // Only the paper source is set to tray 2; the front cover's tray has to name it too, as a
    // qualified name two levels below the option.
    EXPECT_EQ(ticket.FindSelectedOption(L"ns0000:JobQVdmFrontCoverTray")->children.front().children.front().text,
              L"qv:Tray2");

    const std::pair<std::string_view, std::wstring_view> properties[] = {
        {"QVdmPrinterName", printer.Name()}, {"QVdmRegistryKeySetting", L"ORBELIS"},
        {"QVdmOverlay", L"Driver"},          {"QVdmFeatureOHPInterleavePrint", L"Printer"},
        {"QVdmDeletePageQVdm", L"Enable"},
    };
    for (const auto& [name, value] : properties) {
        const auto* property = ticket.Find(plugin::ElementKind::Property, ticket.PrivateName(name));
        ASSERT_TRUE(property) << name;
        EXPECT_EQ(property->children.front().text, value);
    }
}

TEST_F(WrittenTicket, TheFilterFeaturesComeInTheirOrder) {
    const std::string_view order[] = {
        "JobQVdmCollateForFilter",
        "PageQVdmBindingForFilter",
        "JobQVdmPrintWithBlackForFilter",
        "JobQVdmPrintQualityResolutionForFilter",
        "JobQVdmPrintPreviewForFilter",
        "JobQVdmPerPageTabSizeA4PaperInfoForFilter",
        "JobQVdmPerPageTabSize8PaperInfoForFilter",
    };
    // The two tab paper features are written to a ticket only with a per-page list, so it is
    // switched on.
    settings.CoverMFP.bUsePerPageSet = true;
    for (const std::string& xml : {XmlOf(Write(settings)), XmlOf(provider.Capabilities())}) {
        size_t previous = 0;
        for (const std::string_view feature : order) {
            const size_t place = xml.find(Format("name=\"ns0000:%s\"", feature));
            ASSERT_NE(place, xml.npos) << feature;
            EXPECT_GT(place, previous) << feature;
            previous = place;
        }
    }
}

// The flag is the order's: a shared watermark that the user's order does not list is not called shared. The
// vocabulary names the flag of a shared one "OFF"; nothing reads the feature.
TEST_F(WrittenTicket, AWatermarkIsSharedWhereTheUsersOrderSaysSo) {
    const auto shared = ReadPrinterWatermarks(printer.Handle());
    ASSERT_FALSE(shared.empty());
    // At first the printer has no order that calls the entry shared, which reads "ON"; an order of
    // one entry with the flag set then gives "OFF".
    settings.wWmkListPos = 0;
    EXPECT_EQ(Written().ReadSelectedOption("PageQVdmWatermarkSharing"), "ON");
    const WatermarkOrderRecord entry = InitNamedItem(shared[0], true);
    ASSERT_TRUE(WriteWatermarkOrder(printer.Handle(), {&entry, 1}));
    EXPECT_EQ(Written().ReadSelectedOption("PageQVdmWatermarkSharing"), "OFF");
}

// A stale copy of the chosen watermark is refreshed from the list, and the record that comes back is whole again.
TEST_F(WrittenTicket, ARefreshedWatermarkLeavesTheSettingsWhole) {
    const auto shared = ReadPrinterWatermarks(printer.Handle());
    ASSERT_FALSE(shared.empty());
    settings.wWmkListPos = 0;
    // Only the copy in the settings changes; position 0 still points to the shared entry, whose
    // text must win.
    CopyText(settings.WmkInfo.szWmkStr, L"Stale");
    host::DevMode devMode = DevModeOf(settings);
    const Document ticket = provider.EmptyTicket();
    provider.WriteTicket(devMode, ticket.Get());
    // Taken after the write, which puts the refreshed watermark in the DEVMODE's record; a refresh
    // that left an outdated checksum would be caught below.
    const DocDMode written = devMode.PluginRecord<DocDMode>();
    EXPECT_EQ(TextOf(written.WmkInfo.szWmkStr), TextOf(shared[0].szWmkStr));
    EXPECT_TRUE(VerifyDocDModeChecksum(written));
}

TEST_F(WrittenTicket, ThePerPageListComesFromTheUsersStore) {
    InterSheetList list{.pages = std::vector<ISPerPage>(25)};
    InitInterSheetListRecord(list, 2);
    // Rows are numbered from 1, so pages[1] is the entry that the ticket calls 2. Of the 25 stored
    // the ticket takes 20.
    for (int row = 0; ISPerPage & page : list.pages) page.nIndex = ++row;
    ISPerPage& tab = list.pages[1];
    CopyText(tab.szPageNumber, L"3,5-6");
    CopyText(tab.TabText.szText, L"One\r\n<Two>");
    tab.fgUseTabPaper = true;
    tab.nPaperSource = kTray3;
    tab.TabText.TextColor = RGB(0, 0, 128);
    ASSERT_TRUE(SaveInterSheetList(printer.Handle(), 2, list));
    settings.CoverMFP.bUsePerPageSet = true;
    settings.CoverMFP.nPerPageList = 2;
    const CPrintTicketDom& ticket = Written();

    const std::string entry = "JobQVdmPerPageSettingListElement";
    EXPECT_EQ(ticket.ReadParameterValue(entry + "2PageNumberText"), L"3,5-6");
    // A CR LF comes back as a single LF, and the angle brackets stay text.
    EXPECT_EQ(ticket.ReadParameterValue(entry + "2TabText"), L"One\n<Two>");
    // An entry's pages are written even when it has none; a tab's text only when it has one.
    const auto parameterOf = [&](const std::string& name) {
        return ticket.Find(plugin::ElementKind::ParameterInit,
                           ticket.PrivateName(entry + name, plugin::kParameterSuffix));
    };
    EXPECT_NE(parameterOf("1PageNumberText"), nullptr);
    EXPECT_EQ(parameterOf("1TabText"), nullptr);
    EXPECT_EQ(ticket.ReadSelectedOption(entry + "2Tray"), "TRAY3");
    EXPECT_EQ(PropertyOf(ticket, entry + "2TabTextFontColor", "B"), "128");
    EXPECT_EQ(PropertyOf(ticket, entry + "2TabTextFontName", "Text"), "Arial");
    EXPECT_EQ(ticket.ReadSelectedOption(entry + "1TabTextFontColor"), std::nullopt) << "it has no text";
    EXPECT_EQ(ticket.ReadSelectedOption(entry + "1TabPosition"), "Continue");
    EXPECT_EQ(ticket.ReadSelectedOption(entry + "20"), "ON");
    EXPECT_EQ(ticket.ReadSelectedOption(entry + "21"), std::nullopt);
    EXPECT_EQ(ticket.ReadSelectedOption("JobQVdmPerPageSettingTabCountIndex1"),
              Format("%d", list.TabPaper.nNumberOfTab));
    EXPECT_EQ(PropertyOf(ticket, "JobQVdmPerPageTabSizeA4PaperInfoForFilter", "HorzTab"), "2100");
}

TEST_F(WrittenTicket, FormFilesAreNamedByTheUsersList) {
    const RegistryKey key = OpenPrinterUserKey(printer.Handle(), KeyMode::Create);
    // The stored names count from 1 and the settings from 0: position 1 is Form2.
    key.Write(L"Form2", StoredValue::Text(L"C:\\second.frm"));
    key.Write(L"CreateFormPath_XPS", StoredValue::Text(L"C:\\new.frm"));
    settings.nFormListPos = 1;
    EXPECT_EQ(Written().ReadParameterValue("JobQVdmOverlayFileName"), L"C:\\second.frm");
    // The position is still 1: creating a form has to take precedence over the chosen one.
    settings.bCreateForm = true;
    EXPECT_EQ(Written().ReadParameterValue("JobQVdmOverlayFileName"), L"C:\\new.frm");
}

TEST_F(WrittenTicket, AWatermarkThatIsNoLongerListedGivesWayToTheFirst) {
    settings.wWmkListPos = 500;
    // The copy carries another text, so the text read below can only come from the list.
    CopyText(settings.WmkInfo.szWmkStr, L"deleted");
    const CPrintTicketDom& ticket = Written();
    EXPECT_EQ(ticket.ReadSelectedOption("PageQVdmWatermarkList"), "List0001");
    EXPECT_EQ(ticket.ReadParameterValue("PageQVdmWatermarkText"),
              ReadPrinterWatermarks(printer.Handle()).at(0).szWmkStr);
}

TEST_F(WrittenTicket, AProviderKeepsToItsPrintersModelWhateverTheThreadDidLast) {
    const TestPrinter other(host::kTarvosC650);
    // Runs the driver for a printer of another model on this thread, between the fixture's set-up
    // and its write, which must still go by the fixture's model.
    host::DriverCore(other.Name()).DocumentDevMode();
    EXPECT_EQ(Written().ReadSelectedOption("JobQVdmPrintWithBlackForFilter"), "OFF");
    EXPECT_EQ(Written().ReadSelectedOption("JobQVdmPIFrontCover"), std::nullopt);
}

TEST_F(WrittenTicket, NoTextBreaksTheDocument) {
    // Leaves the field without a terminator. Of its beginning the 15 characters of markup come
    // back as text, the control character and the lone surrogate, which XML cannot hold, are
    // dropped, and 494 of the x follow: 15 + 2 + 494 = 511 characters are taken.
    std::ranges::fill(settings.szChapterPage, L'x');
    std::ranges::copy(std::wstring_view(L"]]></psf:Value>\x01\xD800"), settings.szChapterPage);
    EXPECT_EQ(Written().ReadParameterValue("JobQVdmChapterText"), L"]]></psf:Value>" + std::wstring(494, L'x'));
}

// The print system's stress programs get the rendering library's job commands and nothing of the driver's own: no job
// properties and no private features, however their file name is written.
TEST(StressTestHost, GetsTheJobCommandsAlone) {
    const std::wstring program = PathBesideThisModule(L"host.exe");
    const std::wstring stressing = PathBesideThisModule(L"PGREMLIN2.EXE");
    ASSERT_TRUE(CopyFileW(program.c_str(), stressing.c_str(), FALSE));
    const ScopeExit remove([&] { DeleteFileW(stressing.c_str()); });
    const auto ticketOf = [](const std::wstring& file) { return ToolOutput({"wine", UnixPath(file), "ticket"}); };

    const std::string usual = ticketOf(program);
    EXPECT_NE(usual.find("QVdmPrinterName"), usual.npos);
    EXPECT_NE(usual.find("PageQVdmPaperSize"), usual.npos);

    const std::string stressed = ticketOf(stressing);
    // Without this a ticket that failed altogether would pass, as it holds no QVdm either.
    EXPECT_NE(stressed.find("name=\"qv:Job"), stressed.npos) << stressed;
    EXPECT_EQ(stressed.find("QVdm"), stressed.npos) << stressed;
}

}  // namespace
}  // namespace orbelis::test
