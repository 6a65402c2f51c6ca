// The fonts popup, with the stand-in of the printer-font library beside the test.
#include "dproc/mfp/uni/popups/fonts.h"

#include <cstring>

#include "resources/dialog_ids.h"
#include "resources/dialogs/fonts.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"

namespace orbelis::test {
namespace {

constexpr size_t kFieldBytes = 32;

class Fonts : public PopupTest<ui::OpenFontsDlg> {
protected:
    // On the library's own block, whose settings are the model's defaults.
    INT_PTR RunOnOwnBlock(const std::function<void(DialogUser)>& script) {
        return InPopup([] { return ui::OpenFontsDlg(nullptr, nullptr); }, script);
    }
};

// A face name that its field keeps only in part still finds its entry: both are compared as the field holds them.
TEST(FontField, CutsBothSidesAlike) {
    const std::wstring name = L"Liberation Sans Narrow Bold Italic";
    EXPECT_EQ(ui::FontField(name), "Liberation Sans Narrow Bold Ita");
    // A field of a foreign record may fill all 32 bytes without a terminator.
    char field[kFieldBytes];
    std::memcpy(field, "Liberation Sans Narrow Bold Italic", kFieldBytes);
    EXPECT_EQ(ui::FontField(field), ui::FontField(name));
    EXPECT_EQ(ui::FontField(L"Arial"), "Arial");
}

TEST_F(Fonts, OffersThePrinterFontsOfTheLibrary) {
    RunOnOwnBlock([](DialogUser user) {
        const auto entries = user.Entries(IDC_PRINTER_FONT);
        ASSERT_EQ(entries.size(), 7u);
        EXPECT_EQ(entries[0], L"Send the TrueType font");
        EXPECT_EQ(entries[2], L"Courier");
        // The own pages leave out the first download option of a longer list, and the native one.
        EXPECT_EQ(user.Entries(IDC_FONT_DOWNLOAD), (std::vector<std::wstring>{L"Outline", L"Bitmap"}));
    });
}

TEST_F(Fonts, TheTablesLabelsAreTheModelsTextsOfTheirKeys) {
    RunOnOwnBlock([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_FontSetting",
                         {{IDC_SUBSTITUTION_GROUP, "FontSubTable"},
                          {IDC_TRUETYPE_COLUMN, "TrueTypeFontList"},
                          {IDC_PRINTER_FONT_COLUMN, "PrinterFontList"},
                          {IDC_SELECTED_FONT_LABEL, "TrueTypeFont"},
                          {IDC_PRINTER_FONT_LABEL, "PrinterFont"}});
    });
}

TEST_F(Fonts, OnThePluginsPagesOnlyTheDownloadIsChosen) {
    settings_.nTTFont = 1;
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_FALSE(user.IsShown(IDC_SUBSTITUTIONS));
        EXPECT_FALSE(user.IsShown(IDC_PRINTER_FONT));
        EXPECT_FALSE(user.IsChecked(IDC_FONT_SUBSTITUTE));
        EXPECT_EQ(user.Entries(IDC_FONT_DOWNLOAD).size(), 4u);
        user.Click(IDC_FONT_SUBSTITUTE);
        user.Choose(IDC_FONT_DOWNLOAD, 2);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(settings_.nTTFont, 0);
    EXPECT_EQ(settings_.nFontDownLoad, 2);
}

// A download that the list lacks, as a record of another model may bring, leaves the list without a selection; OK
// keeps it and closes.
TEST_F(Fonts, ADownloadThatTheListLacksIsKeptAtOk) {
    constexpr uint8_t kUnlisted = 9;
    settings_.nFontDownLoad = kUnlisted;
    EXPECT_EQ(Run([](DialogUser user) {
                  EXPECT_EQ(user.Chosen(IDC_FONT_DOWNLOAD), -1);
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(settings_.nFontDownLoad, kUnlisted);
}

TEST_F(Fonts, DefaultsBringBackTheWholeTable) {
    const DocDMode defaults = model_->DocDModeDefault;
    settings_.bySubPrnFontIndex[0] = 99;
    settings_.SubTTFontNameNumber[3] = 7;
    settings_.SubFontEntryNum = 300;
    Run([](DialogUser user) {
        user.Click(IDC_DEFAULTS);
        user.Click(IDOK);
    });
    EXPECT_EQ(std::memcmp(settings_.bySubPrnFontIndex, defaults.bySubPrnFontIndex, sizeof defaults.bySubPrnFontIndex),
              0);
    EXPECT_EQ(
        std::memcmp(settings_.SubTTFontNameNumber, defaults.SubTTFontNameNumber, sizeof defaults.SubTTFontNameNumber),
        0);
    EXPECT_EQ(settings_.SubFontEntryNum, defaults.SubFontEntryNum);
}

// The lines of the substitution table are six pixels lower than the system proposes, and never lower than 16.
TEST_F(Fonts, TheSubstitutionLinesTakeTheirHeightFromTheProposedOne) {
    Run([](DialogUser user) {
        struct Case {
            UINT proposed, height;
        };
        for (const auto [proposed, height] : {Case{30, 24}, Case{23, 17}, Case{22, 16}, Case{13, 16}}) {
            MEASUREITEMSTRUCT item{.CtlType = ODT_LISTBOX, .CtlID = IDC_SUBSTITUTIONS, .itemHeight = proposed};
            SendMessageW(user.Window(), WM_MEASUREITEM, IDC_SUBSTITUTIONS, reinterpret_cast<LPARAM>(&item));
            EXPECT_EQ(item.itemHeight, height) << proposed;
        }
        user.Click(IDCANCEL);
    });
}

// The driver core keeps the download and the TrueType choice in items of its own: the download by its position in
// the list, the choice as 1 for the TrueType font itself. OK puts both in step.
TEST_F(Fonts, OnThePluginsPagesOkTellsTheDriverCore) {
    constexpr int kDownloadItem = 459;
    std::array<OPTITEM, 2> items{
        OPTITEM{.cbSize = sizeof(OPTITEM), .Sel = 9, .DMPubID = DMPUB_TTOPTION},
        OPTITEM{.cbSize = sizeof(OPTITEM), .pName = MAKEINTRESOURCEW(kDownloadItem), .Sel = 9}};
    sheet_.commonUi.pDrvOptItems = items.data();
    sheet_.commonUi.cDrvOptItems = items.size();
    settings_.nTTFont = 0;
    Run([](DialogUser user) {
        user.Click(IDC_FONT_SUBSTITUTE);
        user.Choose(IDC_FONT_DOWNLOAD, 2);
        user.Click(IDOK);
    });
    EXPECT_EQ(std::pair(items[0].Sel, items[1].Sel), std::pair(LONG{1}, LONG{2}));
}

TEST_F(Fonts, IsPhotographed) {
    RunOnOwnBlock([](DialogUser user) {
        user.Pick(IDC_SUBSTITUTIONS, 0);
        Photograph(user, L"fonts");
    });
    Run([](DialogUser user) { Photograph(user, L"fonts-core-pages"); });
}

}  // namespace
}  // namespace orbelis::test
