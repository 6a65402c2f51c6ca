// The help that WM_HELP and WM_CONTEXTMENU give a control: the dialog's own, also for the controls that are no row's.
#include <gmock/gmock.h>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"
#include "dproc/mfp/uni/popups/fonts.h"
#include "dproc/mfp/uni/popups/header_footer.h"
#include "dproc/mfp/uni/popups/overlay_form_entries.h"
#include "dproc/mfp/uni/popups/overlay_form_list.h"
#include "dproc/mfp/uni/popups/save_easy_set.h"
#include "dproc/mfp/uni/tabs/my_tab_page.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/header_footer.h"
#include "resources/dialogs/my_tab.h"
#include "resources/dialogs/overlay_forms.h"

namespace orbelis::test {
namespace {

// WinHelp takes the first pair of a control.
int TopicOf(const ui::HelpTable& table, int controlId) {
    // The search stops at the first match, so if a table holds two pairs for one control, the
    // earlier one decides.
    const auto found = std::ranges::find(table, controlId, &ui::HelpPair::controlId);
    // A control without a pair gives 0. No case below expects 0, so a control that is missing from
    // its table fails its case.
    return found == table.end() ? 0 : found->topic;
}

// One control id may need a different topic in each dialog: IDC_DEFAULTS leads to 9510 in the
// fonts popup, 9643 when saving a favourite and 4130 in the form lists. The lookup therefore goes
// through the table of the dialog at hand.
TEST(HelpTables, EachDialogGivesItsOwnHelpOfDefaultsAndOfItsOtherControls) {
    struct Case {
        const char* dialog;
        // Holds the function and not the descriptor, so a dialog's descriptor is fetched only when
        // its case is run.
        const ui::DialogDescriptor& (*descriptor)();
        int controlId;
        int topic;
    };
    // A label may share the topic of its control or have its own: the left list and its label both
    // give 214, while the form list gives 4053 and its label 4052. A new control needs a row here
    // for its help to be covered.
    const Case cases[] = {
        {"fonts", ui::FontsPopup, IDC_DEFAULTS, 9510},
        {"save favourite with options", ui::SaveEasySetOptionsPopup, IDC_DEFAULTS, 9643},
        {"overlay form list", ui::OverlayFormListPopup, IDC_DEFAULTS, 4130},
        {"overlay form list", ui::OverlayFormListPopup, IDC_FORM_LIST_LABEL, 4052},
        {"overlay form list", ui::OverlayFormListPopup, IDC_FORM_LIST, 4053},
        {"overlay form list", ui::OverlayFormListPopup, IDC_FORM_DETAILS_LABEL, 4022},
        {"overlay form list", ui::OverlayFormListPopup, IDC_FORM_DETAILS, 4101},
        {"overlay form list, first type", ui::OverlayFormListT1Popup, IDC_FORM_LIST_LABEL, 4052},
        {"printer's form list", ui::OverlayFormEntriesPopup, IDC_FORM_LIST_LABEL, 4052},
        {"printer's form list", ui::OverlayFormEntriesPopup, IDC_DEFAULTS, 4130},
        {"header and footer of the device", ui::HeaderFooterDevicePopup, IDC_HFE_DETAILS, 4610},
        {"my tab's copies", ui::MyTabChildPage, IDC_MY_TAB_NOTICE_HELP, 202},
        {"my tab's copies", ui::MyTabChildPage, IDC_MY_TAB_NOTICE_ICON, 202},
        {"my tab's copies", ui::MyTabChildPage, IDC_MY_TAB_NOTICE_TEXT, 202},
        {"my tab's copies", ui::MyTabChildPage, IDC_MY_TAB_NOTICE_HIDE, 203},
        {"my tab's customise dialog", ui::MyTabSettingPopup, IDC_MY_TAB_AVAILABLE, 211},
        {"my tab's customise dialog", ui::MyTabSettingPopup, IDC_MY_TAB_ADD_LEFT, 212},
        {"my tab's customise dialog", ui::MyTabSettingPopup, IDC_MY_TAB_ADD_RIGHT, 213},
        {"my tab's customise dialog", ui::MyTabSettingPopup, IDC_MY_TAB_LEFT_LABEL, 214},
        {"my tab's customise dialog", ui::MyTabSettingPopup, IDC_MY_TAB_LEFT, 214},
        {"my tab's customise dialog", ui::MyTabSettingPopup, IDC_MY_TAB_RIGHT_LABEL, 215},
        {"my tab's customise dialog", ui::MyTabSettingPopup, IDC_MY_TAB_RIGHT, 215},
        {"my tab's customise dialog", ui::MyTabSettingPopup, IDC_MY_TAB_UP, 216},
        {"my tab's customise dialog", ui::MyTabSettingPopup, IDC_MY_TAB_DOWN, 217},
        {"my tab's customise dialog", ui::MyTabSettingPopup, IDC_MY_TAB_ACROSS, 218},
        {"my tab's customise dialog", ui::MyTabSettingPopup, IDC_MY_TAB_REMOVE, 219},
        {"my tab's customise dialog", ui::MyTabSettingPopup, IDC_MY_TAB_HOME_TABS, 220},
        {"my tab's customise dialog", ui::MyTabSettingPopup, IDC_MY_TAB_TITLE, 221},
        {"my tab's customise dialog", ui::MyTabSettingPopup, IDC_DEFAULTS, 9510},
    };
    for (const Case& c : cases) {
        // A mismatch does not stop the loop, so one run reports each wrong topic. Many cases carry
        // the same dialog name, which is why the control's id is printed too.
        EXPECT_EQ(TopicOf(ui::HelpTableOf(c.descriptor()), c.controlId), c.topic) << c.dialog << ", " << c.controlId;
    }
}

}  // namespace
}  // namespace orbelis::test
