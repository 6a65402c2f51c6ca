#include <gmock/gmock.h>

#include "common/exports/device_exports.h"
#include "common/records/doc_dmode.h"
#include "common/records/option_values.h"
#include "common/records/printer_view_info.h"
#include "tests/support/printer/test_printer.h"

#define DEVICE_EXPORT(name) reinterpret_cast<decltype(&name)>(reinterpret_cast<void*>(GetProcAddress(library_, #name)))

namespace orbelis::test {
namespace {

class DeviceLibrary : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(library_);
        ASSERT_TRUE(DEVICE_EXPORT(Prc_ResetDevDMode)(&device_, nullptr, name_));
        ASSERT_TRUE(DEVICE_EXPORT(Prc_ResetDocDMode)(&devMode_, &settings_, nullptr, name_));
    }

    void Merge(const DEVMODEW& input) {
        ASSERT_TRUE(DEVICE_EXPORT(Prc_MergeDMode)(&devMode_, &settings_, nullptr, &input, name_, &device_.devOption));
    }

    int Ask(DWORD capability, void* output = nullptr) {
        return DEVICE_EXPORT(Prc_DeviceCapabilities)(&devMode_, &settings_, &device_, nullptr, capability, output,
                                                     printer_.Handle());
    }

    TestPrinter printer_;
    const wchar_t* name_ = printer_.Name().c_str();
    HMODULE library_ = LoadLibraryW(InstalledPath(L"VELDRW_D.dll").c_str());
    DevDMode device_;
    DocDMode settings_{};
    DEVMODEW devMode_{};
};

TEST_F(DeviceLibrary, MergesOnlyWhatTheModelHas) {
    const int tray = settings_.nDefaultSource;
    DEVMODEW input{};
    input.dmFields = DM_PAPERSIZE | DM_COPIES | DM_DEFAULTSOURCE;
    input.dmPaperWidth = 2971;
    input.dmPaperLength = 4198;
    input.dmCopies = 30000;
    input.dmDefaultSource = 9999;
    Merge(input);
    EXPECT_EQ(devMode_.dmPaperSize, DMPAPER_A3);
    EXPECT_EQ(devMode_.dmPaperWidth, 2970);
    EXPECT_EQ(devMode_.dmCopies, Ask(DC_COPIES));
    EXPECT_EQ(devMode_.dmDefaultSource, tray);

    input.dmPaperWidth = 2500;
    Merge(input);
    EXPECT_EQ(devMode_.dmPaperSize, DMPAPER_USER);
    EXPECT_EQ(devMode_.dmPaperWidth, 2500);
}

TEST_F(DeviceLibrary, AnswersCapabilities) {
    std::vector<WORD> papers(Ask(DC_PAPERS));
    Ask(DC_PAPERS, papers.data());
    EXPECT_THAT(papers, testing::Contains(DMPAPER_A4));
    std::vector<WORD> bins(Ask(DC_BINS));
    Ask(DC_BINS, bins.data());
    EXPECT_THAT(bins, testing::Contains(kTray1));
    EXPECT_GT(Ask(DC_MEDIATYPES), 0);
    EXPECT_EQ(Ask(DC_NUP), -1);
}

TEST_F(DeviceLibrary, LightsTheChosenTrayOnlyWithSettings) {
    const DeviceOptionList options;
    PrinterViewInfo info{};
    info.options = &options;
    info.devOption = &device_.devOption;
    CopyText(info.inputTray, "InTray2");
    const Owner<HGDIOBJ, DeleteObject> bitmap(CreateBitmap(210, 210, 1, 32, nullptr));
    const Owner<HDC, DeleteDC> dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.Get(), bitmap.Get());
    const RECT area{10, 10, 210, 210};
    constexpr COLORREF kLit = RGB(0x3C, 0xB4, 0x5A), kCase = RGB(0xE6, 0xE8, 0xEB);
    for (const bool withSettings : {false, true}) {
        info.withSettings = withSettings;
        ASSERT_TRUE(DEVICE_EXPORT(DrawPrinterView)(dc.Get(), &area, &info));
        EXPECT_EQ(GetPixel(dc.Get(), 100, 140), kCase);
        EXPECT_EQ(GetPixel(dc.Get(), 100, 155), withSettings ? kLit : kCase);
        EXPECT_EQ(GetPixel(dc.Get(), 209, 209), RGB(255, 255, 255));
    }
}

TEST_F(DeviceLibrary, TellsTheSizeThatAnAddressNeeds) {
    device_.devOption.CustomAcquisition = kAddressStored;
    CopyText(device_.devOption.IPAddress, L"10.0.0.7");
    const auto getAddress = DEVICE_EXPORT(DDProc_GetPrinterIPAddress);
    char address[9];
    DWORD needed = 0;
    EXPECT_FALSE(getAddress(name_, &device_.devOption, address, 8, &needed));
    EXPECT_EQ(needed, 9u);
    ASSERT_TRUE(getAddress(name_, &device_.devOption, address, 9, nullptr));
    EXPECT_STREQ(address, "10.0.0.7");
}

}  // namespace
}  // namespace orbelis::test
