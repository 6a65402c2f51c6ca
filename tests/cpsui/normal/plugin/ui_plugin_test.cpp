#include "base/text.h"
#include "common/records/option_values.h"
#include "cpsui/normal/plugin/queries/function_lists.h"
#include "tests/cpsui/normal/plugin/plugin_fixture.h"
#include "tests/support/thrown.h"

namespace orbelis::test {
namespace {

using UiPlugin = PluginTest;

TEST_F(UiPlugin, TellsItsSignatureAndWhatItLacks) {
    const struct {
        DWORD mode, size, answer, needed, error;
    } kCases[] = {
        {OEMGI_GETSIGNATURE, 4, 0x584C5053, 4, 0},
        {OEMGI_GETREQUESTEDHELPERINTERFACES, 4, 1, 4, 0},
        {OEMGI_GETSIGNATURE, 3, 0, 4, ERROR_INSUFFICIENT_BUFFER},
        {OEMGI_GETINTERFACEVERSION, 4, 0, 9, ERROR_INVALID_PARAMETER},
        {OEMGI_GETPUBLISHERINFO, 4, 0, 0, ERROR_NOT_SUPPORTED},
    };
    for (const auto& row : kCases) {
        DWORD answer = 0;
        DWORD needed = 9;
        const DWORD error = core.Plugin().GetInfo(row.mode, &answer, row.size, &needed) == S_OK ? 0 : GetLastError();
        EXPECT_EQ(std::tie(answer, needed, error), std::tie(row.answer, row.needed, row.error)) << &row - kCases;
    }
}

TEST_F(UiPlugin, NamesItsColorProfile) {
    wchar_t name[13] = {};
    ULONG size = sizeof name - 1;
    FLONG flags = 0;
    const auto query = [&](ULONG mode) {
        return core.Plugin().QueryColorProfile(core.Printer(), nullptr, nullptr, nullptr, mode, name, &size, &flags);
    };
    EXPECT_EQ(query(QCP_DEVICEPROFILE), E_FAIL);
    EXPECT_EQ(query(QCP_SOURCEPROFILE), E_FAIL);
    EXPECT_EQ(query(QCP_DEVICEPROFILE), S_OK);
    EXPECT_EQ(std::tuple(TextOf(name), size, flags), std::tuple(L"VELDRW__.ICM", 26u, QCP_PROFILEDISK));
}

TEST_F(UiPlugin, TellsTheSystemsApartByTheirVersions) {
    constexpr DWORD kNt = VER_PLATFORM_WIN32_NT;
    const struct {
        OsVersion system;
        OsClass answer;
    } kCases[] = {
        {{3, 51, kNt}, OsClass::Other},
        {{4, 0, VER_PLATFORM_WIN32_WINDOWS}, OsClass::Other},
        {{4, 0, kNt}, OsClass::Nt4},
        {{5, 0, kNt}, OsClass::Windows2000},
        {{5, 1, kNt}, OsClass::Xp},
        {{5, 2, kNt}, OsClass::Server2003},
        {{5, 3, kNt}, OsClass::VistaOrLater},
        {{6, 0, kNt}, OsClass::VistaOrLater},
        {{10, 0, kNt}, OsClass::VistaOrLater},
        {{}, OsClass::Other},  // the system did not answer
    };
    for (const auto& row : kCases) {
        doubles.system = row.system;
        EXPECT_EQ(GetOsClass(), row.answer) << &row - kCases;
    }
}

TEST_F(UiPlugin, APrinterWithoutAModelDoesNotGetThatOfTheOneBefore) {
    WritePrinterData(printer.Handle(), L"PnPData", L"HardwareID", StoredValue::Text(L""));
    EXPECT_EQ(core.BlankDevMode().PluginSize(), sizeof(DocDMode));
    EXPECT_EQ(THROWN(core.FactoryDevMode()), E_FAIL);
    EXPECT_EQ(TakeErrorText(), L"the printer names no model");
    using namespace plugin;
    ListAnswer answer{};
    for (const int list : {kWatermarkList, kFormList, kInterSheetPageList, kTabPaperList, kUserPaperList}) {
        EXPECT_EQ(GetFuncStatus(printer.Handle(), &answer, list), kStatusOutOfMemory) << list;
    }
    DWORD copies = 0;
    EXPECT_EQ(core.Plugin().DeviceCapabilities(nullptr, core.Printer(), nullptr, DC_COPIES, nullptr, nullptr, nullptr,
                                               0, &copies),
              E_NOTIMPL);
    EXPECT_EQ(core.SendPrinterEvent(PRINTER_EVENT_INITIALIZE), E_FAIL);
    EXPECT_EQ(core.SendPrinterEvent(PRINTER_EVENT_DELETE), S_OK);
}

class Capabilities : public PluginTest {
protected:
    std::optional<DWORD> Ask(WORD capability, DWORD coreAnswer = 0, void* output = nullptr) {
        DWORD result = 0;
        const HRESULT status = core.Plugin().DeviceCapabilities(nullptr, core.Printer(), nullptr, capability, output,
                                                                nullptr, nullptr, coreAnswer, &result);
        return status == S_OK ? std::optional(result) : std::nullopt;
    }
};

TEST_F(Capabilities, ComeFromTheDeviceLibraryFirstAndThenFromTheModel) {
    ON_CALL(doubles.DDProc_DeviceCapabilities, Call(&capabilities, _, _, _, DC_STAPLE, _, _))
        .WillByDefault(testing::DoAll(testing::SetArgPointee<6>(77), testing::Return(TRUE)));
    EXPECT_EQ(Ask(DC_STAPLE), 77u);
    EXPECT_EQ(Ask(DC_FIELDS, 1), 0x21Du);
    EXPECT_EQ(Ask(DC_MEDIATYPES), capabilities.pMediaTypeList.size());
    EXPECT_EQ(Ask(DC_COPIES), static_cast<DWORD>(capabilities.nCopiesMax));
    DWORD unused;
    EXPECT_EQ(Ask(DC_COPIES, 0, &unused), std::nullopt);
    EXPECT_EQ(Ask(DC_PERSONALITY), std::nullopt);
    EXPECT_EQ(Ask(DC_COLORDEVICE), 1u);
    doubles.system.major = 4;
    EXPECT_EQ(Ask(DC_COLORDEVICE), std::nullopt);
}

TEST_F(Capabilities, TheLastEntryThatBeginsLikeTheMachineGivesTheSpeed) {
    EXPECT_EQ(Ask(DC_PRINTRATE), 45u);
    Select("OpMachine", "Fast12");
    capabilities.pMachineInfoList = {{"Fast123", {{"PrintRate", "50"}, {"PrintRateUnit", "IPM"}}},
                                     {"fast", {{"printrate", "60"}, {"PrintRateUnit", "mph"}}},
                                     {"Fast2", {{"PrintRate", "70"}}}};
    EXPECT_EQ(Ask(DC_PRINTRATE), 60u);
    EXPECT_EQ(Ask(DC_PRINTRATEUNIT), DWORD{PRINTRATEUNIT_IPM});
    EXPECT_EQ(Ask(DC_PRINTRATEPPM), 45u);
}

TEST_F(Capabilities, ThePaperListClearsTheCoresSlotsAndCountsOnlyTheFormsThatItFills) {
    const DWORD own = capabilities.pPaperSizeList.size();
    std::vector<WORD> codes(300, 0xFFFF);
    EXPECT_EQ(Ask(DC_PAPERS, GDI_ERROR), own);
    EXPECT_EQ(Ask(DC_MEDIAREADY, own + 2), own);
    EXPECT_EQ(Ask(DC_PAPERS, own + 2, codes.data()), own + 2);
    EXPECT_THAT(std::vector(&codes[own], &codes[own + 3]), testing::ElementsAre(0, 0, 0xFFFF));

    ChangeOptions([](DevOption& options) { options.UseServerForm = TRUE; });
    const DWORD withForms = Ask(DC_PAPERS).value();
    capabilities.nCustomPaperType = 3;
    capabilities.pMachineInfoList.clear();
    capabilities.nPrintableWidth = 2000;
    const DWORD withNarrowForms = Ask(DC_PAPERS, 0, codes.data()).value();
    EXPECT_TRUE(own < withNarrowForms && withNarrowForms < withForms);
    EXPECT_TRUE(codes[withNarrowForms - 1] & kPaperFormFlag);
}

TEST_F(Capabilities, APaperListWithoutTheSpoolersFormsLeavesTheResultAndTheBufferAlone) {
    doubles.formsUnreadable = true;
    std::vector<BYTE> output(128 * 300, 0xAB);
    for (const WORD capability : {DC_PAPERS, DC_PAPERSIZE, DC_PAPERNAMES, DC_MEDIAREADY}) {
        DWORD result = 77;
        EXPECT_EQ(core.Plugin().DeviceCapabilities(nullptr, core.Printer(), nullptr, capability, output.data(), nullptr,
                                                   nullptr, 5, &result),
                  S_OK)
            << capability;
        EXPECT_EQ(result, 77u) << capability;
    }
    EXPECT_TRUE(std::ranges::all_of(output, [](BYTE byte) { return byte == 0xAB; }));
    EXPECT_EQ(Ask(DC_MEDIATYPES), capabilities.pMediaTypeList.size());
}

}  // namespace
}  // namespace orbelis::test
