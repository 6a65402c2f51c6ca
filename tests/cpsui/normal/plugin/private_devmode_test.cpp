/*
 * Checks how the plug-in brings the public fields of a DEVMODE and its own private record into
 * agreement. Most tests use Merge: it takes the printer's settings, applies a test's changes to
 * both parts, has the core merge them with the factory defaults, and leaves the result in `fields`
 * and `record`. Tests about a certain mode, buffer size or order of calls use the core or the
 * plug-in directly. Stored options, capabilities, process name and Windows version also affect the
 * result, so tests set them before the call they are meant for.
 */
#include "base/text.h"
#include "common/paper/server_forms.h"
#include "common/stores/form_list_store.h"
#include "common/stores/user_auth_store.h"
#include "tests/cpsui/normal/plugin/plugin_fixture.h"

namespace orbelis::test {
namespace {

class PrivateDevMode : public PluginTest {
protected:
    using PluginTest::PluginTest;

    /// Merges the defaults with these changes into `fields` and `record`.
    void Merge(
        const std::function<void(DEVMODEW&)>& changeFields,
        const std::function<void(DocDMode&)>& changeRecord = [](DocDMode&) {}) {
        // The record is changed and summed first, then the public fields are changed on their own.
        // The two parts may therefore contradict each other, while the record's checksum stays
        // valid.
        host::DevMode input = Settings(changeRecord);
        changeFields(input.Public());
        host::DevMode merged = core.Merge(input.Public(), core.FactoryDevMode());
        fields = merged.Public();
        record = merged.PluginRecord<DocDMode>();
    }

    void MergeRecord(const std::function<void(DocDMode&)>& change) {
        Merge([](DEVMODEW&) {}, change);
    }

    // A row gives the public duplex and orientation, then the record's n-up, duplex and binding as
    // sent, then the duplex and binding expected back.
    struct DuplexCase {
        short duplex, orientation;
        int nup, duplexBefore, bindingBefore, duplexAfter, bindingAfter;
    };

    void ExpectDuplex(std::initializer_list<DuplexCase> cases) {
        for (const DuplexCase& row : cases) {
            Merge([&](DEVMODEW& input) { input.dmDuplex = row.duplex, input.dmOrientation = row.orientation; },
                  [&](DocDMode& input) {
                      input.bNup = row.nup != 0;
                      input.nNup = row.nup;
                      input.nDuplex = row.duplexBefore;
                      input.nBinding = row.bindingBefore;
                  });
            // The public field normally comes back as sent, but a booklet is reported as
            // DMDUP_VERTICAL: a row that sends DMDUP_SIMPLEX and keeps its booklet expects
            // DMDUP_VERTICAL.
            const int duplex = IsBookletDuplex(row.duplexAfter) ? DMDUP_VERTICAL : row.duplex;
            EXPECT_EQ((std::tuple<int, int, int>(record.nDuplex, record.nBinding, fields.dmDuplex)),
                      std::tuple(row.duplexAfter, row.bindingAfter, duplex))
                << &row - cases.begin();
        }
    }

    // Both are uninitialized until the first Merge, and each further one overwrites them.
    DEVMODEW fields;
    DocDMode record;
};

TEST_F(PrivateDevMode, PublicFieldsAreBroughtIntoRange) {
    Merge([](DEVMODEW& input) { input.dmCopies = -3, input.dmOrientation = 3, input.dmDefaultSource = 262; });
    // None of the three values is usable, so each falls back by itself: -3 copies become 1,
    // orientation 3 becomes 1 and source 262 becomes the automatic tray.
    EXPECT_EQ(std::tie(fields.dmCopies, fields.dmOrientation, fields.dmDefaultSource), std::tuple(1, 1, kTrayAuto));
    Merge([](DEVMODEW& input) {
        input.dmCopies = SHRT_MAX;
        input.dmDefaultSource = kTray5;
        input.dmColor = DMCOLOR_MONOCHROME;
        input.dmPrintQuality = input.dmYResolution = 1200;
    });
    // The copies are cut from SHRT_MAX to the model's maximum, while the tray, color and
    // resolution are carried over into the record.
    EXPECT_EQ(std::tuple(record.nCopies, record.nDefaultSource, record.nColorMode, record.nResoV, record.byResolution),
              std::tuple(capabilities.nCopiesMax, kTray5, kColorModeGrayscale, 1200, 1));
    EXPECT_EQ(fields.dmColor, DMCOLOR_MONOCHROME);
}

TEST_F(PrivateDevMode, OfTwoResolutionsWithTheSamePairTheFirstCounts) {
    for (const auto& [value, third] : {std::pair(7, 5), {8, 6}}) {
        ResolutionEntry& entry = capabilities.pResolutionList.emplace_back();
        entry.nValue = value, entry.nThird = third, entry.nHorizontal = 2400, entry.nVertical = 600;
    }
    Merge([](DEVMODEW& input) { input.dmPrintQuality = 2400, input.dmYResolution = 600; });
    // Entries 7 and 8 share the pair 2400 by 600. The record gets the first one's number, 7,
    // together with its third value, 5, and not 8 with 6.
    EXPECT_EQ(std::tuple(record.nResoH, record.nResoV, record.nResoHV, record.byResolution),
              std::tuple(2400, 600, 5, 7));
}

TEST_F(PrivateDevMode, InAMergeTheResolutionThatTheCoreChoseWins) {
    // The application's record holds the core's pair, which the application's public fields change.
    host::DevMode input = Settings([](DocDMode& settings) { settings.nResoH = settings.nResoV = 1200; });
    host::DevMode output = core.FactoryDevMode();
    // The flags mark the resolution fields as valid. They are set on both sides, so that the mode
    // alone decides between the input's 600 and the output's 1200.
    for (auto [devMode, dots] : {std::pair(&input.Public(), 600), {&output.Public(), 1200}}) {
        devMode->dmFields |= DM_PRINTQUALITY | DM_YRESOLUTION;
        devMode->dmPrintQuality = devMode->dmYResolution = static_cast<short>(dots);
    }
    // A conversion takes the input's 600 although the input's record says 1200. It runs first, so
    // the record holds 600 when the merge has to bring it to 1200.
    for (const auto& [mode, resolution] : {std::pair(OEMDM_CONVERT, 600), {OEMDM_MERGE, 1200}}) {
        OEMDMPARAM param{.cbSize = sizeof param,
                         .hPrinter = core.Printer(),
                         .pPublicDMIn = &input.Public(),
                         .pPublicDMOut = &output.Public(),
                         .pOEMDMIn = input.PluginPart(),
                         .pOEMDMOut = output.PluginPart(),
                         .cbBufSize = output.PluginSize()};
        ASSERT_EQ(core.Plugin().DevMode(mode, &param), S_OK);
        const DocDMode& merged = output.PluginRecord<DocDMode>();
        EXPECT_EQ(std::tuple(merged.nResoH, merged.nResoV), std::tuple(resolution, resolution)) << mode;
    }
}

TEST_F(PrivateDevMode, ThePaperIsFoundByItsCodeOrItsSize) {
    const short kLeast = capabilities.nUserPaper_WidthMin;
    // Sizes are in tenths of a millimetre. A known code wins over any size, so A5 with 1 by 1
    // gives 1480. With code 0 the size is matched loosely: 2103 by 2967 is still A4, 3 off on each
    // side, while 2104 is a custom size. With an unknown code such as 999 the match is exact, so
    // 2101 is already custom. A custom width of 10 is raised to the model's minimum.
    const struct {
        short code, width, length, paper, paperWidth;
    } cases[] = {
        {kPaperA5, 1, 1, kPaperA5, 1480},           {0, 2103, 2967, kPaperA4, 2103},
        {0, 2104, 2970, kPaperUser, 2104},          {0, 10, 2970, kPaperUser, kLeast},
        {kPaperUser, 10, 2970, kPaperUser, kLeast}, {999, 2100, 2970, kPaperA4, 2100},
        {999, 2101, 2970, kPaperUser, 2101},        {0x1FFF, 2970, 4200, kPaperA3, 2970},
    };
    for (const auto& row : cases) {
        Merge([&](DEVMODEW& input) {
            input.dmPaperSize = row.code, input.dmPaperWidth = row.width, input.dmPaperLength = row.length;
        });
        EXPECT_EQ(std::tuple(record.nPaperSize, record.sizPaper.cx, fields.dmPaperWidth),
                  std::tuple(row.paper, row.paperWidth, row.paperWidth))
            << &row - cases;
    }
    // 127 by 254 mm is 5 by 10 inches, which the record also keeps in thousandths of an inch: 5000
    // by 10000.
    Merge(
        [](DEVMODEW& input) { input.dmPaperSize = kPaperUser, input.dmPaperWidth = 1270, input.dmPaperLength = 2540; });
    EXPECT_TRUE(record.sizInUserDefPaperIN == (Size32{5000, 10000}));
}

TEST_F(PrivateDevMode, ABuiltInFormCountsOnlyWhenThePrinterOffersIt) {
    // The form is listed even while UseServerForm is off. The first merge must therefore refuse it
    // by the printer's option and fall back to Letter.
    const ServerForm form = ListServerForms(capabilities, printer.Handle(), {.allForms = true}).at(0);
    Merge([&](DEVMODEW& input) { input.dmPaperSize = form.code; });
    EXPECT_EQ(record.nPaperSize, kPaperLetter);
    ChangeOptions([](DevOption& options) { options.UseServerForm = TRUE; });
    Merge([&](DEVMODEW& input) { input.dmPaperSize = form.code; });
    EXPECT_EQ(std::tuple(record.nPaperSize, record.sizPaper.cy), std::tuple(form.code, form.length));
}

TEST_F(PrivateDevMode, AFormOutsideTheCustomSizeLimitsGivesWayToTheModelsPaper) {
    ChangeOptions([](DevOption& options) { options.UseServerForm = TRUE; });
    const ServerForm form = ListServerForms(capabilities, printer.Handle(), {.allForms = true}).at(0);
    const auto mergeForm = [&] {
        Merge([&](DEVMODEW& input) {
            input.dmPaperSize = static_cast<short>(form.code);
            input.dmPaperWidth = static_cast<short>(form.width), input.dmPaperLength = static_cast<short>(form.length);
        });
    };
    // The paper lists still offer it, for having the size of a paper of the model.
    capabilities.nUserPaperMaxWidth = form.width - 1;
    // Makes sure that the form is still listed, so that the refusal below comes from the width
    // limit alone. The limit is inclusive: one less than the form's width refuses it, the exact
    // width lets it through.
    ASSERT_EQ(ListServerForms(capabilities, printer.Handle(), {.allForms = true}).at(0).code, form.code);
    mergeForm();
    EXPECT_EQ(std::tuple(record.nPaperSize, fields.dmPaperSize), std::tuple(kPaperLetter, kPaperLetter));
    capabilities.nUserPaperMaxWidth = form.width;
    mergeForm();
    EXPECT_EQ(record.nPaperSize, form.code);
}

TEST_F(PrivateDevMode, AutomaticBindingGivesWayToTheDuplexDirection) {
    // All papers get the same feed direction, so that only the values in the rows can tell one
    // result from another.
    for (PaperSizeEntry& paper : capabilities.pPaperSizeList) paper.nFeedDirection = 0;
    // Automatic binding stays for DMDUP_VERTICAL. For DMDUP_HORIZONTAL it becomes the top edge in
    // portrait and the left edge in landscape; two pages on a sheet in portrait count like
    // landscape. A binding chosen before stays when duplex is switched off, and a booklet survives
    // DMDUP_SIMPLEX.
    ExpectDuplex({{DMDUP_VERTICAL, 1, 0, 1, kBindingAuto, 2, kBindingAuto},
                  {DMDUP_HORIZONTAL, 1, 0, 1, kBindingAuto, 2, kBindingTop},
                  {DMDUP_HORIZONTAL, 2, 0, 1, kBindingAuto, 2, kBindingLeft},
                  {DMDUP_HORIZONTAL, 1, kNup2, 1, kBindingAuto, 2, kBindingLeft},
                  {DMDUP_SIMPLEX, 1, 0, 2, kBindingTop, 1, kBindingTop},
                  {DMDUP_SIMPLEX, 1, 0, kDuplexBooklet, kBindingAuto, kDuplexBooklet, kBindingAuto}});
}

struct EdgeBindingDevMode : PrivateDevMode {
    EdgeBindingDevMode() : PrivateDevMode({.model = host::kTarvosC650, .driverName = L"Orbelis Tarvos C650 Mono"}) {}
};

TEST_F(EdgeBindingDevMode, TheEdgeFollowsTheDuplexDirection) {
    // On this model a binding already set can change too, as 7 does to 2, and the last row's
    // booklet does not survive DMDUP_SIMPLEX but becomes duplex 1.
    ExpectDuplex({{DMDUP_HORIZONTAL, 1, 0, 2, 0, 2, 6},
                  {DMDUP_VERTICAL, 1, 0, 1, 1, 2, 1},
                  {DMDUP_VERTICAL, 2, 0, 1, 7, 2, 2},
                  {DMDUP_HORIZONTAL, 1, kNup6, 1, 0, 2, 4},
                  {DMDUP_SIMPLEX, 2, 0, kDuplexBooklet, 1, 1, 3}});
}

TEST_F(EdgeBindingDevMode, AMonoDriverHasNoColor) {
    EXPECT_EQ(core.FactoryDevMode().PluginRecord<DocDMode>().nColorMode, kColorModeGrayscale);
    // Both the public field and the record ask for color here, so neither can bring it back.
    Merge([](DEVMODEW& input) { input.dmColor = DMCOLOR_COLOR; },
          [](DocDMode& input) { input.nColorMode = kColorModeFull; });
    EXPECT_EQ(fields.dmColor, DMCOLOR_MONOCHROME);
}

TEST_F(PrivateDevMode, ExcelIsNotToldOfTheDuplex) {
    doubles.processName = L"excel.exe";
    Merge([](DEVMODEW& input) { input.dmFields |= DM_DUPLEX; },
          [](DocDMode& input) { input.nDuplex = kDuplexTwoSided; });
    // Only the public side is altered, with the value and its flag both withdrawn; the record
    // keeps the duplex for printing.
    EXPECT_EQ(std::tuple(record.nDuplex, fields.dmDuplex, fields.dmFields & DM_DUPLEX),
              std::tuple(kDuplexTwoSided, DMDUP_SIMPLEX, 0u));
}

TEST_F(PrivateDevMode, ARecordOfAnotherSeriesGivesWayToTheDefaults) {
    // The checksum is taken after this change, so the record is refused for its series and not for
    // a wrong sum. The rotation is the marker that must disappear with it.
    MergeRecord([](DocDMode& input) { input.bRotate180 = TRUE, input.szSeries[0] = 'X'; });
    EXPECT_FALSE(record.bRotate180);
}

TEST_F(PrivateDevMode, NewDefaultsCollateWhereTheDeviceOrTheSystemCan) {
    const struct {
        DWORD deviceCollates;
        OsVersion system;
        bool offered;
        short collate;
    } cases[] = {
        {0, {6, 1, VER_PLATFORM_WIN32_NT}, true, DMCOLLATE_FALSE},
        {1, {6, 1, VER_PLATFORM_WIN32_NT}, true, DMCOLLATE_TRUE},
        {0, {4, 0, VER_PLATFORM_WIN32_NT}, false, DMCOLLATE_FALSE},
        {1, {4, 0, VER_PLATFORM_WIN32_NT}, true, DMCOLLATE_TRUE},
    };
    // The flag is missing only where neither side can collate, which is device 0 on version 4.0.
    // Collating is switched on by the device's value alone, and the private record stays at 0 in
    // each row.
    for (const auto& row : cases) {
        WritePrinterData(printer.Handle(), L"LDCol", StoredValue::Dword(row.deviceCollates));
        doubles.system = row.system;
        host::DevMode defaults = core.FactoryDevMode();
        // This local hides the fixture's member of the same name, which no Merge has filled here.
        const DEVMODEW& fields = defaults.Public();
        EXPECT_EQ(std::tuple((fields.dmFields & DM_COLLATE) != 0, fields.dmCollate, fields.dmICMMethod,
                             defaults.PluginRecord<DocDMode>().bCollate),
                  std::tuple(row.offered, row.collate, DWORD{DMICMMETHOD_NONE}, uint8_t{0}))
            << &row - cases;
    }
}

TEST_F(PrivateDevMode, NeitherAShortInputNorAShortOutputIsOverrun) {
    host::DevMode output = core.BlankDevMode();
    // The input is a bare header whose size field says so; reading a whole record from it would
    // run past the object. The missing rest is filled in, which the single copy in the output
    // shows.
    OEM_DMEXTRAHEADER shortPart{sizeof shortPart, kDocDModeSignature, kDocDModeVersion};
    // The public pointers stay null, so the conversion has to manage without them. The stated 100
    // bytes are less than the plug-in's part and must be refused before anything is written.
    OEMDMPARAM param{
        .hPrinter = core.Printer(), .pOEMDMIn = &shortPart, .pOEMDMOut = output.PluginPart(), .cbBufSize = 100};
    EXPECT_EQ(core.Plugin().DevMode(OEMDM_CONVERT, &param), E_FAIL);
    param.cbBufSize = output.PluginSize();
    EXPECT_EQ(core.Plugin().DevMode(OEMDM_CONVERT, &param), S_OK);
    EXPECT_EQ(output.PluginRecord<DocDMode>().nCopies, 1);
    EXPECT_EQ(core.Plugin().DevMode(OEMDM_MERGE + 1, &param), E_FAIL);
}

TEST_F(PrivateDevMode, AnOverlayOfTheDeviceNeedsAListedForm) {
    capabilities.nOverlay_DlgType = kPrinterOverlay;
    const auto withOverlay = [](DocDMode& input) { input.bOverlay = TRUE, input.szOvlFname_PS[0] = L'A'; };
    MergeRecord(withOverlay);
    // The flag and the file name must both be cleared; a name left behind would fail this as well.
    EXPECT_FALSE(record.bOverlay || record.szOvlFname_PS[0]);
    AppendFormPath(printer.Handle(), L"A,Form,1");
    MergeRecord(withOverlay);
    EXPECT_TRUE(record.bOverlay);
}

TEST_F(PrivateDevMode, ASecurePrintNeedsAnIdOrSomeoneToAskForIt) {
    const auto secure = [](DocDMode& input) { input.nOutputMethod = kOutputSecurePrint; };
    MergeRecord(secure);
    EXPECT_EQ(record.nOutputMethod, kOutputPrint);

    // With this option and public users barred, an ordinary job becomes a secure print even
    // without an ID, and the public user becomes a registered one.
    ChangeOptions([](DevOption& options) { options.FixSecurePrint = TRUE; });
    Select("DevPublicUser", "DevPublicUserAccess_NG");
    MergeRecord([](DocDMode& input) { input.nOutputMethod = kOutputPrint, input.nUserType = kUserPublic; });
    EXPECT_EQ(std::tuple(record.nOutputMethod, record.nUserType), std::tuple(kOutputSecurePrint, kUserRegistered));

    // Builds on the record left by the merge above and checks that new defaults take up the stored
    // ID.
    CopyText(record.SecurePrintId, L"stored");
    SaveUserSettingInfo(printer.Handle(), record);
    EXPECT_EQ(TextOf(core.FactoryDevMode().PluginRecord<DocDMode>().SecurePrintId), L"stored");
}

TEST_F(PrivateDevMode, TheDeviceIsWokenOnceForEachRoundOfAnApplication) {
    capabilities.nWakeOnCall = 1;
    const auto wakesOf = [&](const wchar_t* process) {
        doubles.processName = process;
        int wakes = 0;
        ON_CALL(doubles.Bidi_WakeOnCall, Call).WillByDefault([&](auto...) { return ++wakes; });
        const host::DevMode defaults = core.FactoryDevMode();
        // Three merges follow one request for defaults, and just the first may wake the device.
        // The second run for the same process shows that new defaults arm it again.
        for (int merge = 0; merge < 3; ++merge) core.Merge(defaults.Public(), defaults);
        return wakes;
    };
    EXPECT_EQ(wakesOf(L"Writer.exe"), 1);
    EXPECT_EQ(wakesOf(L"Writer.exe"), 1);
    // Taken while the process is still Writer.exe, but merged only after the shell's round.
    const host::DevMode writers = core.FactoryDevMode();
    EXPECT_EQ(wakesOf(L"explorer.exe"), 0);

    // The shell's round leaves the wake-up armed for the next application that converts.
    doubles.processName = L"Writer.exe";
    int wakes = 0;
    ON_CALL(doubles.Bidi_WakeOnCall, Call).WillByDefault([&](auto...) { return ++wakes; });
    core.Merge(writers.Public(), writers);
    EXPECT_EQ(wakes, 1);
}

// Only calls that follow each other make a round, and a call that is refused is one of them.
TEST_F(PrivateDevMode, ARefusedCallBetweenTheDefaultsAndTheConversionArmsNoWakeUp) {
    capabilities.nWakeOnCall = 1;
    int wakes = 0;
    ON_CALL(doubles.Bidi_WakeOnCall, Call).WillByDefault([&](auto...) { return ++wakes; });
    const auto mergeTwice = [&](const host::DevMode& defaults) {
        // Two merges, so that a wake-up which is merely late would be counted too.
        for (int merge = 0; merge < 2; ++merge) core.Merge(defaults.Public(), defaults);
    };

    const host::DevMode defaults = core.FactoryDevMode();
    constexpr DWORD kUnknownMode = OEMDM_MERGE + 1;
    OEMDMPARAM unknown{.cbSize = sizeof unknown, .hPrinter = core.Printer()};
    // Cleared first, so that the error code checked below must come from the refused call.
    SetLastError(0);
    EXPECT_EQ(core.Plugin().DevMode(kUnknownMode, &unknown), E_FAIL);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    mergeTwice(defaults);
    EXPECT_EQ(wakes, 0);

    // New defaults with nothing in between: the refusal spoiled only its own round.
    mergeTwice(core.FactoryDevMode());
    EXPECT_EQ(wakes, 1);
}

}  // namespace
}  // namespace orbelis::test
