// A favourite's way from the sheet to a file and back: saved, renamed in the editor, exported and imported again, it
// still gives the printer the same ticket.
#include "base/com.h"
#include "base/encoding.h"
#include "common/devmode/public_devmode.h"
#include "common/settings/settings_text.h"
#include "dproc/mfp/uni/popups/edit_easy_set.h"
#include "dproc/mfp/uni/popups/save_easy_set.h"
#include "dproc/mfp/uni/settings/easy_set_list.h"
#include "dproc/mfp/uni/view/preset_pane.h"
#include "host/core/driver_core.h"
#include "host/core/ticket_provider.h"
#include "platform/msxml.h"
#include "resources/dialogs/easy_set.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/files.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

// The members are built in the order they are declared, and that order matters: the sheet and the
// driver core need the printer, and the ticket provider needs the core. The COM apartment comes
// first, so it is also the last to go, after the objects that depend on it.
class FavouriteRoundTrip : public testing::Test {
protected:
    // The ticket of the default settings with the favourite applied.
    std::string TicketOf(const ui::EasySetPreset& preset) {
        const auto applied =
            ui::LoadSettingsBundleFromPreset(printer_.Handle(), preset, CurrentModel().DocDModeDefault, {});
        // A favourite that can't be loaded gives an empty ticket, so the test checks that its
        // first ticket isn't empty; otherwise two failures would compare as equal.
        if (!applied) return {};
        DocDMode settings = applied->settings;
        host::DevMode devMode = core_.DocumentDevMode();
        UpdateCmnDModeArea(printer_.Handle(), settings, devMode.Public());
        // The checksum is set once the settings have their final values, just before they are
        // copied into the plug-in's record.
        SetDocDModeChecksum(settings);
        devMode.PluginRecord<DocDMode>() = settings;
        return ToUtf8(XmlTextOf(provider_.ToTicket(devMode).Get()));
    }

    // The pointer points into list_, which each call loads anew, so a result must not be used
    // after the next call. It is null when no favourite has the name.
    const ui::EasySetPreset* Stored(std::wstring_view name) {
        list_ = ui::EasySetList::Load(printer_.Handle());
        return list_.FindEasySet(name, false);
    }

    ComApartment apartment_;
    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    TestSheet sheet_{printer_.Handle()};
    ui::SheetUse use_{*sheet_.Context()};
    host::DriverCore core_{printer_.Name()};
    host::TicketProvider provider_{core_};
    ui::EasySetList list_;
    MessageBoxes boxes_{IDYES};
};

TEST_F(FavouriteRoundTrip, ASavedRenamedExportedAndImportedFavouriteGivesTheSameTicket) {
    DocDMode& settings = sheet_.settings;
    settings.nOrientation = kOrientationLandscape;
    // Turning the default round makes the favourite differ from it on whatever model is attached.
    settings.bJobOffset = !CurrentModel().DocDModeDefault.bJobOffset;
    settings.bNup = 1;
    settings.nNup = kNup2;
    ASSERT_EQ(InPopup([&] { return ui::OpenSaveEasySetDlg(nullptr, sheet_.Context()); },
                      [](DialogUser user) {
                          user.Type(IDC_EASYSET_NAME, L"Weekly");
                          user.Click(IDOK);
                      }),
              IDOK);
    const ui::EasySetPreset* saved = Stored(L"Weekly");
    ASSERT_NE(saved, nullptr);
    // The ticket is kept as a string because the next call of Stored replaces the list that saved
    // points into.
    const std::string ticket = TicketOf(*saved);
    ASSERT_FALSE(ticket.empty());
    EXPECT_NE(ticket, TicketOf(list_.presets.front())) << "the favourite changes the ticket";

    ASSERT_EQ(InPopup([&] { return ui::OpenEditEasySetDlg(nullptr, sheet_.Context()); },
                      [](DialogUser user) {
                          // Row 1 is the second entry, the favourite just saved, behind the one
                          // that presets.front() gave above.
                          user.Pick(IDC_EASYSET_LIST, 1);
                          user.Type(IDC_EASYSET_NAME, L"Monthly");
                          user.Click(IDOK);
                      }),
              IDOK);
    const ui::EasySetPreset* renamed = Stored(L"Monthly");
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(TicketOf(*renamed), ticket);

    const TemporaryFolder folder;
    const std::wstring file = folder / L"Monthly.QSF";
    // As the editor's export writes it.
    auto text = SettingsTextStore::ParseSettingsText(renamed->text);
    ASSERT_TRUE(text);
    // The file is written from the text alone, so the switches held in the header have to be put
    // into the text first.
    ui::WritePresetSwitches(*text, renamed->header.switches);
    ASSERT_TRUE(text->WriteSettingsTextFile(file));
    const auto imported = ui::LoadEasySetFromFile(file, L"Imported", L"");
    ASSERT_TRUE(imported);
    // The name comes from the argument, not from the file, which is called Monthly.
    EXPECT_EQ(imported->Name(), L"Imported");
    EXPECT_EQ(TicketOf(*imported), ticket);
}

}  // namespace
}  // namespace orbelis::test
