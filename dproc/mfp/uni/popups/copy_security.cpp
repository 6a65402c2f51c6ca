#include "dproc/mfp/uni/popups/copy_security.h"

#include <commctrl.h>

#include "common/devmode/mono_driver.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/item_painting.h"
#include "common/dialogs/locals.h"
#include "common/model/capabilities/machine_info.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/child_pages.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/sample_texts.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/popups/copy_protect_colours.h"
#include "dproc/mfp/uni/popups/date_time_format.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "dproc/mfp/uni/popups/start_number.h"
#include "dproc/mfp/uni/tabs/shared_rows.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/copy_security.h"
#include "resources/list_bitmap_ids.h"

namespace orbelis::ui {
namespace {

constexpr std::string_view kTexts = "Dlg_CopyProtect2Edit";
constexpr size_t kDefaultPasswordLength = 8;

INT_PTR CALLBACK ItemsPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CopySecurityItemsPage, window, message, wParam, lParam);
}

INT_PTR CALLBACK DetailPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CopySecurityDetailPage, window, message, wParam, lParam);
}

int Operation(Dialog& dialog) {
    return dialog.Settings().nCSE_CopyProtectOp;
}

// Only a model that offers the operation with a password shows one.
bool OffersPassword(Dialog& dialog) {
    return FindOptionByValue(dialog.Model().options["CopyProtect_op"], kCopySecurityPasswordCopy) != nullptr;
}

void OpenPopup(Dialog& popup) {
    if (OffersPassword(popup)) ApplyTextLimit(popup.Window(), IDC_CS_PASSWORD, kDefaultPasswordLength);
    const bool askPassword = SheetLocal<CopySecurityRequest>(popup.Context()).passwordRequested;
    // After the tab control, which takes the focus when its pages are made.
    PostMessageW(popup.Window(), WM_NEXTDLGCTL,
                 reinterpret_cast<WPARAM>(popup.Control(askPassword ? IDC_CS_PASSWORD : IDC_CS_OPERATION)), TRUE);
}

// The pages follow a change of the operation, which they see in the record.
void RefreshShownPage(Dialog& popup) {
    if (const HWND page = ShownChildPage(popup.Window())) SendMessageW(page, kPageTabChanged, 0, 0);
}

// Each page names its own tab, in the order in which the popup makes them.
void NameTab(Dialog& page, std::string_view key) {
    const HWND tabs = ContainerTabs(page.Window());
    if (!tabs) return;
    std::wstring text = page.Text(key);
    TCITEMW item{.mask = TCIF_TEXT, .pszText = text.data()};
    TabCtrl_InsertItem(tabs, TabCtrl_GetItemCount(tabs), &item);
}

constexpr PrintItemChecks kPrintItems{IDC_CS_STAMP, IDC_CS_DATE_TIME, IDC_CS_SERIAL_NUMBER, IDC_CS_DISTRIBUTION,
                                      IDC_CS_JOB_NUMBER};

bool OffersNameRefresh(Dialog& page) {
    return GetDeviceOAPIVersion(page.Capabilities(), page.DeviceOptions(), *page.Model().pDeviceOptions) != 0;
}

void RefreshStampNames(Dialog& page) {
    if (ReadDeviceStampNames(page, true)) page.Update();
}

INT_PTR OpenCopyProtectDateTime(HWND parent, const PageContext* context) {
    return OpenDateTimeFormatDlg(parent, context, DateTimeTarget::CopyProtect);
}

INT_PTR OpenCopyProtectStartNumber(HWND parent, const PageContext* context) {
    return OpenStartNumberDlg(parent, context, StartNumberTarget::CopyProtect);
}

// Falling, level and rising stand in the strip in that order; the values count from rising.
ItemPicture AnglePicture(Dialog&, const OptionRecord& angle) {
    constexpr int kPictureOfValue[] = {2, 1};
    const int value = angle.nValue;
    return {bitmaps::kTextAngleStrip, value >= 0 && value < 2 ? kPictureOfValue[value] : 0};
}

ItemPicture PlacementPicture(Dialog&, const OptionRecord& placement) {
    return {bitmaps::kPlacementStrip, placement.nValue == 1 ? 1 : 0};
}

ItemPicture EffectPicture(Dialog&, const OptionRecord& effect) {
    return {bitmaps::kEffectStrip, effect.nValue == 1 ? 1 : 0};
}

void PaintMarkAndChip(Dialog&, const DRAWITEMSTRUCT& item, const OptionRecord& colour) {
    DrawIconBitmapText(item, colour.bMarked ? colour.wIconId : kNoIcon, {StampColourChip(colour.nValue)}, colour.szText,
                       kIconItemHeight);
}

bool HasBackground(Dialog& page) {
    return Operation(page) != kCopySecurityRepeatedStamp;
}

}  // namespace

const DialogDescriptor& CopySecurityPopup() {
    static const DialogDescriptor popup{
        .id = IDD_COPY_SECURITY,
        .texts = kTexts,
        .helpTopic = 4701,
        .rows =
            {
                CopyProtectOpRow(IDC_CS_OPERATION)
                    .Label(IDC_CS_OPERATION_LABEL, "CSE_CopyProtectOp")
                    .StopIcon(IDC_CS_OPERATION_STOP)
                    .CheckedAs(IDC_CS_OPERATION)
                    .OnChanged(RefreshShownPage)
                    .Help(4702),
                // Shown deciphered, from a copy; what is typed goes straight into the cipher, and a password whose
                // cipher the field cannot hold keeps the popup open.
                Password(IDC_CS_PASSWORD, "CSE_Password", DOC_FIELD(CopyPassword))
                    .Label(IDC_CS_PASSWORD_LABEL)
                    .With(IDC_CS_PASSWORD_NOTE, "CSE_PasswordNote")
                    .StopIcon(IDC_CS_PASSWORD_STOP)
                    .ShownIf(OffersPassword)
                    .EnabledIf([](Dialog& popup) { return Operation(popup) == kCopySecurityPasswordCopy; })
                    .Validate([](Dialog& popup) {
                        return CheckEditByRule(popup.Window(), IDC_CS_PASSWORD, {.maxLength = kMaxCheckedLength});
                    })
                    .Help(4705),
                PageTabs(IDC_CS_TABS,
                         [](Dialog& popup) {
                             ReadStampNamesAndKeepRecord(popup);
                             return std::vector{ChildPage{IDD_COPY_SECURITY_ITEMS, ItemsPageProc},
                                                ChildPage{IDD_COPY_SECURITY_DETAIL, DetailPageProc}};
                         })
                    .Help(kNoHelp),
            },
        .cancelRestores = false,
        .onOpen = OpenPopup,
        .onCancel = RestoreOpeningRecord,
    };
    return popup;
}

const DialogDescriptor& CopySecurityItemsPage() {
    static const DialogDescriptor page{
        .kind = DialogKind::ChildPage,
        .id = IDD_COPY_SECURITY_ITEMS,
        .texts = kTexts,
        .rows =
            {
                PrintItemRow(IDC_CS_STAMP, "CSE_String", DOC_FIELD(bStamp), &DocDMode::bStamp, 4731),
                KeptWithoutSelection(
                    CopySecurityStampRow(IDC_CS_STAMP_LIST).EnabledIf(IsOn(DOC_FIELD(bStamp))).Help(4731)),
                PrintItemRow(IDC_CS_DATE_TIME, "CSE_DateTime", DOC_FIELD(bTimeDate), &DocDMode::bTimeDate, 4741),
                Readout(IDC_CS_DATE_TIME_SAMPLE,
                        [](Dialog& page) {
                            return FormatDateTimeSample(page.Model(), page.Settings().CP_DateTime).value_or(L"");
                        })
                    .Label(IDC_CS_DATE_TIME_LABEL, "CSE_DateTimeFormat")
                    .Also(DOC_FIELD(CP_DateTime))
                    .EnabledIf(IsOn(DOC_FIELD(bTimeDate)))
                    .Help(4751),
                PopupButton(IDC_CS_DATE_TIME_FORMAT, "CSE_DateTimeEdit", OpenCopyProtectDateTime)
                    .EnabledIf(IsOn(DOC_FIELD(bTimeDate)))
                    .Help(4761),
                PrintItemRow(IDC_CS_SERIAL_NUMBER, "CSE_SerialNumber", DOC_FIELD(bSerialNo), &DocDMode::bSerialNo,
                             4771),
                PrintItemRow(IDC_CS_DISTRIBUTION, "CSE_DistributionNumber", DOC_FIELD(bDistributionNumber),
                             &DocDMode::bDistributionNumber, 4781)
                    .StopIcon(IDC_CS_DISTRIBUTION_STOP),
                Readout(IDC_CS_START_NUMBER,
                        [](Dialog& page) {
                            return FormatStartNumber(page.Settings().dwStartNumber, page.Settings().bDigit != 0);
                        })
                    .Label(IDC_CS_START_NUMBER_LABEL, "CSE_StartNumber")
                    .Also(DOC_FIELD(dwStartNumber))
                    .Also(DOC_FIELD(bDigit))
                    .EnabledIf(IsOn(DOC_FIELD(bDistributionNumber)))
                    .Help(4791),
                PopupButton(IDC_CS_START_NUMBER_EDIT, "CSE_DistributionNumEdit", OpenCopyProtectStartNumber)
                    .EnabledIf(IsOn(DOC_FIELD(bDistributionNumber)))
                    .Help(4801),
                PrintItemRow(IDC_CS_JOB_NUMBER, "CSE_JobNumber", DOC_FIELD(bJobNumber), &DocDMode::bJobNumber, 4811),
                Button(IDC_CS_REFRESH_NAMES, "CSE_RefreshOption", RefreshStampNames)
                    .ShownIf(OffersNameRefresh)
                    .Help(4851),
            },
        .opening = {.hint = false, .fits = {PrintTheFirstStamp}},
        .pageAnswers = {.mayLeave = KeepsAPrintItem(kPrintItems)},
        .onOpen = [](Dialog& page) { NameTab(page, "CSE_Type"); },
        .onAccept = KeepsAPrintItem(kPrintItems),
    };
    return page;
}

const DialogDescriptor& CopySecurityDetailPage() {
    static const DialogDescriptor page{
        .kind = DialogKind::ChildPage,
        .id = IDD_COPY_SECURITY_DETAIL,
        .texts = kTexts,
        .rows =
            {
                KeptWithoutSelection(
                    Combo(IDC_CS_SIZE, "CSE_TextSize", DOC_FIELD(nPatternSize), ModelOptions("CSETextSizeOptions"))
                        .Label(IDC_CS_SIZE_LABEL)
                        .StopIcon(IDC_CS_SIZE_STOP)
                        .Help(4831)),
                KeptWithoutSelection(
                    Combo(IDC_CS_ANGLE, "CSE_TextAngle", DOC_FIELD(nAngle), ModelOptions("CSE_TextAngle"))
                        .Label(IDC_CS_ANGLE_LABEL)
                        .PictureItems(AnglePicture)
                        .StopIcon(IDC_CS_ANGLE_STOP)
                        .Help(4841)),
                KeptWithoutSelection(
                    Combo(IDC_CS_COLOR, "CSE_CP_Color", DOC_FIELD(nCPE_CP_Color), ModelOptions("CSE_CP_Color"))
                        .Label(IDC_CS_COLOR_LABEL)
                        .PaintedItems(kIconItemHeight, PaintMarkAndChip)
                        .StopIcon(IDC_CS_COLOR_STOP)
                        .ShownIf(OffersCopyProtectColour)
                        .EnabledIf([](Dialog& page) { return !IsMonoDriver(page.Printer()); })
                        .Help(4931)),
                PopupButton(IDC_CS_COLOR_EDIT, "CSE_CP_ColorSetting", OpenCopySecurityColorDlg).Help(4943),
                KeptWithoutSelection(Combo(IDC_CS_PLACEMENT, "CSE_CP_Placement", DOC_FIELD(nCPE_CP_Placement),
                                           ModelOptions("CSE_CP_Placement"))
                                         .Label(IDC_CS_PLACEMENT_LABEL)
                                         .PictureItems(PlacementPicture)
                                         .StopIcon(IDC_CS_PLACEMENT_STOP)
                                         .Help(4911)),
                KeptWithoutSelection(CopySecurityPatternRow(IDC_CS_PATTERN)
                                         .Label(IDC_CS_PATTERN_LABEL)
                                         .StopIcon(IDC_CS_PATTERN_STOP)
                                         .EnabledIf(HasBackground)
                                         .Help(4921)),
                KeptWithoutSelection(
                    Combo(IDC_CS_EFFECT, "CSE_CP_Effect", DOC_FIELD(nPattern), ModelOptions("CSE_CP_Effect"))
                        .Label(IDC_CS_EFFECT_LABEL)
                        .PictureItems(EffectPicture)
                        .EnabledIf(HasBackground)
                        .Help(4901)),
            },
        .opening = {.hint = false},
        .onOpen = [](Dialog& page) { NameTab(page, "CSE_Detail"); },
    };
    return page;
}

INT_PTR CALLBACK CopySecurityDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(CopySecurityPopup, window, message, wParam, lParam);
}

INT_PTR OpenCopySecurityDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_COPY_SECURITY, CopySecurityDlgProc, context);
}

}  // namespace orbelis::ui
