#include "dproc/mfp/uni/popups/header_footer.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cstring>

#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "common/model/resource_libraries.h"
#include "dproc/mfp/uni/popups/device_header_footers.h"
#include "dproc/mfp/uni/tabs/initialize_page.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/header_footer.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/painted_entry.h"

namespace orbelis::test {
namespace {

using ui::DeviceHeaderFooters;

// A device's answer: the count, then entries of 1,000 bytes whose fields are filled as `fill` says.
class DeviceAnswer {
public:
    explicit DeviceAnswer(int32_t count) : bytes_(ui::kDeviceHeaderFooterRecordSize) {
        std::memcpy(bytes_.data(), &count, sizeof count);
    }

    // Writes the text at its field; without a terminator when it fills the field.
    DeviceAnswer& Put(size_t entry, size_t offset, size_t size, std::string_view text) {
        std::memcpy(&bytes_[4 + entry * 1000 + offset], text.data(), std::min(text.size(), size));
        return *this;
    }
    DeviceAnswer& Stored(size_t entry, std::string_view name) {
        return Put(entry, 0, 34, "On").Put(entry, 34, 326, name);
    }

    std::span<const uint8_t> Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

using HeaderFooter = PopupTest<ui::OpenHeaderFooterDlg>;

TEST_F(HeaderFooter, NamesTheDevicesSettingsAndShowsWhatTheChosenOneHolds) {
    DeviceAnswer answer(3);
    answer.Stored(0, "Dept-A").Stored(1, "Dept-B").Put(1, 360, 32, "Date3").Put(1, 392, 32, "Time2");
    answer.Put(1, 424, 160, "Top secret").Put(1, 616, 32, "On").Put(1, 968, 32, "On");
    // The third is not stored, and keeps the data file's name.
    ui::ApplyHfeDeviceSettings(*model_, ui::SheetLocal<DeviceHeaderFooters>(sheet_.Context()), answer.Bytes());
    settings_.nHFE_DevSetting = 2;
    Run([](DialogUser user) {
        const auto names = user.Entries(IDC_HFE_SETTING);
        EXPECT_THAT(std::vector(names.begin(), names.begin() + 4),
                    testing::ElementsAre(L"*Dept-A", L"*Dept-B", L"Device Setting 3", L"Device Setting 4"));
        EXPECT_THAT(user.ItemTexts(IDC_HFE_DETAILS, 1),
                    testing::ElementsAre(L"Top secret", L"12/31/25 13:45", L"Off", L"Off", L"Off"));
        EXPECT_THAT(user.ItemTexts(IDC_HFE_DETAILS, 2), testing::ElementsAre(L"", L"Off", L"Off", L"On", L"Off"));
        user.Choose(IDC_HFE_SETTING, 3);
        EXPECT_THAT(user.ItemTexts(IDC_HFE_DETAILS, 1), testing::Each(testing::Eq(L"Off")));
        user.Click(IDOK);
    });
    EXPECT_EQ(settings_.nHFE_DevSetting, 3);
}

// The device's header and footer have a section of their own in the data file.
TEST_F(HeaderFooter, TheTextsAreTheModelsOfItsOwnSection) {
    const DialogTexts& texts = model_->texts.dialogs["Dlg_HeaderFooterEdit"];
    ASSERT_FALSE(texts["Dlg_HeaderFooterEdit"].empty());
    Run([&](DialogUser user) {
        EXPECT_EQ(ui::WindowText(user.Window()), texts["Dlg_HeaderFooterEdit"]);
        ExpectModelTexts(user, "Dlg_HeaderFooterEdit",
                         {{IDC_HFE_GROUP, "HFE_DevSetting"},
                          {IDC_HFE_HEADER, "HFE_PrintHeader"},
                          {IDC_HFE_START_NUMBER_EDIT, "HFE_DistributionNumEdit"},
                          {IDC_HFE_PAGES_LABEL, "HFE_PagetoPrint"}});
        user.Click(IDCANCEL);
    });
}

TEST_F(HeaderFooter, ShowsWhatTheSheetHasFetchedFromTheDevice) {
    DeviceAnswer answer(1);
    answer.Stored(0, "Dept-A").Put(0, 424, 160, "Top secret");
    SheetState& state = sheet_.block.state;
    std::memcpy(state.headerFooter, answer.Bytes().data(), answer.Bytes().size());
    state.headerFooterFetched = true;
    settings_.nHFE_DevSetting = 1;
    Run([](DialogUser user) {
        EXPECT_EQ(user.Entries(IDC_HFE_SETTING).front(), L"*Dept-A");
        EXPECT_EQ(user.ItemTexts(IDC_HFE_DETAILS, 1).front(), L"Top secret");
        user.Click(IDCANCEL);
    });
}

// Every page of the sheet, as it opens, names the device's settings as the sheet has heard them, for its lists and
// its feature icons.
TEST_F(HeaderFooter, EveryPageTakesWhatTheSheetHasFetched) {
    model_->pCapabilities->bHeaderFooter = true;
    DeviceAnswer answer(1);
    answer.Stored(0, "Dept-A");
    SheetState& state = sheet_.block.state;
    std::memcpy(state.headerFooter, answer.Bytes().data(), answer.Bytes().size());
    state.headerFooterFetched = true;
    sheet_.OpenPage(GetDialogResourceModule(), IDD_INITIALIZE, Prc_DocInitializeProc);
    EXPECT_TRUE(ui::SheetLocal<DeviceHeaderFooters>(sheet_.Context()).fetched);
    EXPECT_EQ(model_->options["HFE_SelectDevSetting"][0].szText, L"Dept-A");
}

TEST_F(HeaderFooter, WithoutAnAnswerTheDetailsAreUnknown) {
    Run([](DialogUser user) {
        EXPECT_THAT(user.ItemTexts(IDC_HFE_DETAILS, 1), testing::Each(testing::Eq(L"Unknown")));
        user.Click(IDCANCEL);
    });
    // A device that has none leaves them empty.
    ui::ApplyHfeDeviceSettings(*model_, ui::SheetLocal<DeviceHeaderFooters>(sheet_.Context()), DeviceAnswer(0).Bytes());
    Run([](DialogUser user) {
        EXPECT_THAT(user.ItemTexts(IDC_HFE_DETAILS, 2), testing::Each(testing::Eq(L"")));
        user.Click(IDCANCEL);
    });
}

TEST_F(HeaderFooter, AnAnswerWithoutTerminatorsIsReadWithinItsFields) {
    DeviceAnswer answer(1000);  // more entries than there are
    for (size_t entry = 0; entry < ui::kDeviceHeaderFooters; ++entry) {
        answer.Stored(entry, std::string(326, 'N'));
        answer.Put(entry, 424, 160, std::string(160, 'H')).Put(entry, 712, 160, std::string(160, 'F'));
        answer.Put(entry, 360, 32, std::string(32, 'D'));
    }
    DeviceHeaderFooters known;
    ui::ApplyHfeDeviceSettings(*model_, known, answer.Bytes());
    for (const ui::HeaderFooterDetail& detail : known.details) {
        EXPECT_TRUE(detail.valid);
        EXPECT_EQ(detail.name, std::wstring(31, L'N'));
        EXPECT_EQ(detail.header.text, std::wstring(127, L'H'));
        EXPECT_EQ(detail.footer.text, std::wstring(127, L'F'));
        EXPECT_EQ(detail.dateFormat, 0);
    }
    const OptionTable& settings = model_->options["HFE_SelectDevSetting"];
    EXPECT_TRUE(std::ranges::all_of(
        settings, [](const OptionRecord& setting) { return setting.szText.size() <= kMaxOptionTextLength; }));
    // A short answer changes nothing but the names, which go back to the data file's.
    ui::ApplyHfeDeviceSettings(*model_, known, std::span(answer.Bytes()).first(100));
    EXPECT_FALSE(known.fetched);
    EXPECT_EQ(settings.front().szText, L"Device Setting 1");
}

// Each answer starts again from the data file's names, but the marks that the rules have put on the settings are the
// rules' to change: a mark made before the first answer is not brought back, and one made since is not lost.
TEST_F(HeaderFooter, AnswersRenameTheSettingsAndLeaveTheMarksOfTheRules) {
    OptionTable& settings = model_->options["HFE_SelectDevSetting"];
    DeviceHeaderFooters known;
    settings[1].bMarked = true;
    DeviceAnswer first(2);
    first.Stored(0, "Dept-A").Stored(1, "Dept-B");
    ui::ApplyHfeDeviceSettings(*model_, known, first.Bytes());
    settings[1].bMarked = false;
    settings[2].bMarked = true;

    DeviceAnswer second(1);
    second.Stored(0, "Sales");
    ui::ApplyHfeDeviceSettings(*model_, known, second.Bytes());
    const auto firstThree = [&](auto member) {
        return std::vector{settings[0].*member, settings[1].*member, settings[2].*member};
    };
    EXPECT_THAT(firstThree(&OptionRecord::szText),
                testing::ElementsAre(L"Sales", L"Device Setting 2", L"Device Setting 3"));
    EXPECT_THAT(firstThree(&OptionRecord::bReported), testing::ElementsAre(true, false, false));
    EXPECT_THAT(firstThree(&OptionRecord::bMarked), testing::ElementsAre(false, false, true));
}

TEST_F(HeaderFooter, ShowsTheStartNumberAsPrintedAndReadsAHiddenPosition) {
    model_->pCapabilities->bHeaderPosition = false;
    settings_.dwHFE_StartNumber = 123;
    settings_.bHFE_Digit = 0;
    settings_.nHFE_HeaderPos = 9;  // no position of the list
    Run([](DialogUser user) {
        EXPECT_EQ(user.Text(IDC_HFE_START_NUMBER), L"00000123");
        EXPECT_FALSE(user.IsShown(IDC_HFE_HEADER_POSITION));
        user.Click(IDOK);
        EXPECT_TRUE(IsWindowVisible(user.Window()));
        user.Click(IDCANCEL);
    });
    settings_.bHFE_Digit = 1;
    settings_.nHFE_HeaderPos = 2;
    EXPECT_EQ(Run([](DialogUser user) {
                  EXPECT_EQ(user.Text(IDC_HFE_START_NUMBER), L"123");
                  user.Click(IDOK);
              }),
              IDOK);
}

// Without permission the device's settings and the job's choices are locked; the start number's button still opens
// its popup, to look at.
TEST_F(HeaderFooter, WithoutPermissionTheStartNumberCanBeLookedAt) {
    sheet_.DenyPermission();
    Run([](DialogUser user) {
        for (const int locked : {IDC_HFE_SETTING, IDC_HFE_DETAILS, IDC_HFE_HEADER, IDC_HFE_START_NUMBER_LABEL,
                                 IDC_HFE_START_NUMBER, IDC_HFE_PAGES, IDC_HFE_COLOR, IDC_DEFAULTS}) {
            EXPECT_FALSE(user.IsEnabled(locked)) << locked;
        }
        EXPECT_TRUE(user.IsEnabled(IDC_HFE_START_NUMBER_EDIT));
        user.Click(IDCANCEL);
    });
}

// The popup's texts are those of its own section of the data file, and not those of the driver's header and footer.
TEST_F(HeaderFooter, ReadsItsOwnSectionOfTheDataFile) {
    Run([](DialogUser user) {
        EXPECT_EQ(ui::WindowText(user.Window()), L"Header/Footer");
        EXPECT_EQ(user.Text(IDC_HFE_HEADER), L"He&ader");
        EXPECT_EQ(user.Text(IDC_HFE_PAGES_LABEL), L"&Pages:");
        user.Click(IDCANCEL);
    });
}

// The pages to print, like the other lists, show the mark of an entry that the rules restrict.
TEST_F(HeaderFooter, ThePagesListShowsTheMarksOfTheRules) {
    Run([](DialogUser user) {
        const HWND pages = GetDlgItem(user.Window(), IDC_HFE_PAGES);
        ASSERT_TRUE(GetWindowLongW(pages, GWL_STYLE) & CBS_OWNERDRAWFIXED);
        ASSERT_GT(ComboBox_GetCount(pages), 1);
        auto& restricted = *reinterpret_cast<OptionRecord*>(ComboBox_GetItemData(pages, 1));
        restricted.bMarked = true;
        EXPECT_TRUE(IsEntryPaintedAs(user.Window(), IDC_HFE_PAGES, 1, [&](const DRAWITEMSTRUCT& item) {
            ui::DrawSystemIconText(item, ui::MarkIconOf(restricted), restricted.szText);
        }));
        restricted.bMarked = false;
        user.Click(IDCANCEL);
    });
}

TEST_F(HeaderFooter, IsPhotographed) {
    DeviceAnswer answer(1);
    answer.Stored(0, "Sales").Put(0, 360, 32, "Date1").Put(0, 424, 160, "Quarterly figures").Put(0, 648, 32, "On");
    ui::ApplyHfeDeviceSettings(*model_, ui::SheetLocal<DeviceHeaderFooters>(sheet_.Context()), answer.Bytes());
    Run([](DialogUser user) { Photograph(user, L"header-footer"); });
}

}  // namespace
}  // namespace orbelis::test
