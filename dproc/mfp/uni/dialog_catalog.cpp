#include "dproc/mfp/uni/dialog_catalog.h"

#include "dproc/mfp/uni/device/acquisition_settings.h"
#include "dproc/mfp/uni/popups/authentication_server.h"
#include "dproc/mfp/uni/popups/authentication_settings.h"
#include "dproc/mfp/uni/popups/bind_shift.h"
#include "dproc/mfp/uni/popups/booklet_style.h"
#include "dproc/mfp/uni/popups/carbon_copy.h"
#include "dproc/mfp/uni/popups/color_adjust.h"
#include "dproc/mfp/uni/popups/color_adjust_pages.h"
#include "dproc/mfp/uni/popups/consumables.h"
#include "dproc/mfp/uni/popups/copy_protect.h"
#include "dproc/mfp/uni/popups/copy_protect_colours.h"
#include "dproc/mfp/uni/popups/copy_protect_pattern.h"
#include "dproc/mfp/uni/popups/copy_security.h"
#include "dproc/mfp/uni/popups/custom_media_type.h"
#include "dproc/mfp/uni/popups/custom_size.h"
#include "dproc/mfp/uni/popups/date_time_format.h"
#include "dproc/mfp/uni/popups/date_time_page.h"
#include "dproc/mfp/uni/popups/device_color_settings.h"
#include "dproc/mfp/uni/popups/device_overlay_order.h"
#include "dproc/mfp/uni/popups/device_overlays_popup.h"
#include "dproc/mfp/uni/popups/easy_set_options.h"
#include "dproc/mfp/uni/popups/edit_easy_set.h"
#include "dproc/mfp/uni/popups/fonts.h"
#include "dproc/mfp/uni/popups/header_footer.h"
#include "dproc/mfp/uni/popups/icm.h"
#include "dproc/mfp/uni/popups/image_shift.h"
#include "dproc/mfp/uni/popups/manage_overlay_forms.h"
#include "dproc/mfp/uni/popups/media_type.h"
#include "dproc/mfp/uni/popups/middle_server_authentication.h"
#include "dproc/mfp/uni/popups/mono_image_adjust.h"
#include "dproc/mfp/uni/popups/numbering.h"
#include "dproc/mfp/uni/popups/nup_style.h"
#include "dproc/mfp/uni/popups/overlay_delete.h"
#include "dproc/mfp/uni/popups/overlay_form_entries.h"
#include "dproc/mfp/uni/popups/overlay_form_list.h"
#include "dproc/mfp/uni/popups/overlay_shared_folder.h"
#include "dproc/mfp/uni/popups/per_page_choices.h"
#include "dproc/mfp/uni/popups/per_page_settings.h"
#include "dproc/mfp/uni/popups/perfect_binding.h"
#include "dproc/mfp/uni/popups/print_position.h"
#include "dproc/mfp/uni/popups/profile_manager.h"
#include "dproc/mfp/uni/popups/save_easy_set.h"
#include "dproc/mfp/uni/popups/secure_print_settings.h"
#include "dproc/mfp/uni/popups/sender_settings.h"
#include "dproc/mfp/uni/popups/start_number.h"
#include "dproc/mfp/uni/popups/tab_image_shift.h"
#include "dproc/mfp/uni/popups/tab_paper.h"
#include "dproc/mfp/uni/popups/tray_media.h"
#include "dproc/mfp/uni/popups/user_authentication.h"
#include "dproc/mfp/uni/popups/user_paper_list.h"
#include "dproc/mfp/uni/popups/user_settings.h"
#include "dproc/mfp/uni/popups/version_info.h"
#include "dproc/mfp/uni/popups/wake_on_lan.h"
#include "dproc/mfp/uni/popups/watermark_edit.h"
#include "dproc/mfp/uni/tabs/basic_page.h"
#include "dproc/mfp/uni/tabs/cover_page.h"
#include "dproc/mfp/uni/tabs/device_options_page.h"
#include "dproc/mfp/uni/tabs/finishing_page.h"
#include "dproc/mfp/uni/tabs/initialize_page.h"
#include "dproc/mfp/uni/tabs/layout_page.h"
#include "dproc/mfp/uni/tabs/my_tab_page.h"
#include "dproc/mfp/uni/tabs/other_page.h"
#include "dproc/mfp/uni/tabs/printer_settings_page.h"
#include "dproc/mfp/uni/tabs/quality_mono_page.h"
#include "dproc/mfp/uni/tabs/quality_page.h"
#include "dproc/mfp/uni/tabs/quality_printer_mono_page.h"
#include "dproc/mfp/uni/tabs/version_page.h"
#include "dproc/mfp/uni/tabs/watermarks_page.h"

namespace orbelis::ui {

std::vector<const DialogDescriptor*> AllDialogs() {
    std::vector<const DialogDescriptor*> dialogs{
        &BasicPage(),
        &LayoutPage(),
        &CustomSizePopup(),
        &NupStylePopup(),
        &BookletStylePopup(),
        &BindShiftPopup(),
        &ImageShiftPrnPopup(),
        &ImageShiftMfpPopup(),
        &ImageShiftMfpBasicPopup(),
        &PrintPositionPopup(),
        &MonoImageAdjustPopup(),
        &UserPaperListPopup(),
        &ProfileManagerPopup(),
        &ProfileManagerLocalPopup(),
        &ProfileDevicePage(),
        &ProfileLocalPage(),
        &WatermarksPage(),
        &QualityPage(),
        &FinishingPage(),
        &FinishingPageType1(),
        &PerfectBindingPopup(),
        &TabImageShiftPopup(),
        &CoverPage(),
        &CoverPageType1(),
        &CoverPageType3(),
        &CarbonCopyPopup(),
        &PerPageSettingsPopup(),
        &PerPageListNamePopup(),
        &PerPagePunchPopup(),
        &PerPageStaplePopup(),
        &TabPaperSettingsPopup(),
        &TabTextDetailsPopup(),
        &OtherPage(),
        &VersionPage(),
        &InitializePage(),
        &VersionInfoPopup(),
        &UserAuthSettingPopup(),
        &AccountTrackSettingPopup(),
        &EmailAddressSettingPopup(),
        &SaveEasySetPopup(),
        &SaveEasySetOptionsPopup(),
        &SecurePrintSettingPopup(),
        &AuthenticSettingPopup(),
        &WakeOnLanSettingPopup(),
        &OverlaySharedFolderPopup(),
        &ConsumablesPopup(),
        &DeviceOptionsPage(),
        &PrinterSettingsPage(),
        &MyTabManagementPopup(),
        &CustomMediaTypePopup(),
        &AcquisitionSettingPopup(),
        &EditEasySetPopup(),
        &EasySetOptionsPopup(),
        &WatermarkEditPopup(),
        &OverlayFormListPopup(),
        &OverlayFormListT1Popup(),
        &OverlayDeletePopup(),
        &DeviceOverlayOrderPopup(),
        &DeviceOverlaysPopup(),
        &OverlayFormEntriesPopup(),
        &ManageOverlayFormsPopup(),
        &ManageOverlayFormsT2Popup(),
        &IcmPopup(),
        &QualityMonoPage(),
        &QualityPrinterMonoPage(),
        &MyTabPage(),
        &MyTabChildPage(),
        &MyTabSettingPopup(),
    };
    // Opened for one of two records each.
    for (const DateTimeTarget target : {DateTimeTarget::CopyProtect, DateTimeTarget::DateStamp})
        dialogs.push_back(&DateTimeFormatPopup(target));
    for (const StartNumberTarget target : {StartNumberTarget::CopyProtect, StartNumberTarget::HeaderFooter})
        dialogs.push_back(&StartNumberPopup(target));
    for (const ColourNaming naming : {ColourNaming::Colour, ColourNaming::Density}) {
        dialogs.insert(dialogs.end(), {&CopyProtectColorPopup(naming), &StampColorPopup(naming)});
    }
    dialogs.insert(dialogs.end(), {&CopySecurityColorPopup(), &CopyProtectPatternPopup()});
    dialogs.insert(dialogs.end(), {&ColorAdjustPopup(), &ColorMatchingPage(), &IccProfilePage(), &ColorBalancePage(),
                                   &ColorOtherPage(), &ColorFigurePage(), &FontsPopup()});
    // Their controls are the device library's; the constraints know them from here.
    for (const DialogDescriptor* popup : DeviceColorSettingPopups()) dialogs.push_back(popup);
    for (const DialogDescriptor* popup : TrayMediaPopups()) dialogs.push_back(popup);
    dialogs.insert(dialogs.end(), {&TrayMediaTypePopup(), &AutoTrayMediaTypePopup()});
    dialogs.insert(dialogs.end(), {&UserSettingPopup(), &UserSettingBoxPopup(), &UserSettingSecurityPopup(),
                                   &UserSettingJobNamePopup()});
    dialogs.insert(dialogs.end(), {&UserAuthenticPopup(), &AuthenticationServerPopup(), &MiddleServerPopup()});
    // Stamps, header and footer, numbering and copy protection
    for (const DialogDescriptor* stamp :
         {&NumberingPopup(), &DateTimePagePopupType1(), &DateTimePagePopup(), &PageNumberStartPopup(),
          &CopySecurityPopup(), &CopySecurityItemsPage(), &CopySecurityDetailPage(), &HeaderFooterDevicePopup(),
          &CopyProtectPopup(), &CopyProtectItemsPage(), &CopyProtectMethodPage(), &CopyProtectMethodPageType2(),
          &CopyProtectDriverPopup(), &HeaderFooterPopupType1(), &HeaderFooterPopupType2()})
        dialogs.push_back(stamp);
    return dialogs;
}

}  // namespace orbelis::ui
