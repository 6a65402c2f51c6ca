/*
 * Builds the rows of the page's stamp switches and keeps copy protection and header and footer
 * consistent when the user edits them. Predicates over the model's capabilities decide whether a
 * row is shown, and predicates over the current settings whether it is enabled. An edit of copy
 * protection goes through HasCopyPassword, which may open a popup and refuse the change. The
 * header and footer switch goes through SwitchHeaderFooter, which may query the device and then
 * refresh the setting row. What must survive between edits, such as the fetched mark and the
 * password request, is kept with the sheet.
 */
#include "dproc/mfp/uni/tabs/watermarks_stamps.h"

#include <algorithm>

#include "common/cipher/text_cipher.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "dproc/mfp/uni/device/page_device_calls.h"
#include "dproc/mfp/uni/frame/constraint_checker.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/frame/wait_cursor.h"
#include "dproc/mfp/uni/popups/copy_protect.h"
#include "dproc/mfp/uni/popups/copy_protect_pattern.h"
#include "dproc/mfp/uni/popups/copy_security.h"
#include "dproc/mfp/uni/popups/date_time_page.h"
#include "dproc/mfp/uni/popups/header_footer.h"
#include "dproc/mfp/uni/popups/numbering.h"
#include "dproc/mfp/uni/tabs/shared_rows.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/copy_security.h"
#include "resources/dialogs/watermarks_stamps.h"

namespace orbelis::ui {
namespace {

// Compared with nCopyProtect_DlgType, not with nCopyProtect: the type of popup and the kind of
// protection are separate capabilities.
constexpr int kPatternPopupType = 3;

bool OffersCopyProtection(Dialog& page) {
    return page.Capabilities().nCopyProtect != 0;
}

// The driver's own copy protection prints the document as metafiles.
bool MayProtectCopies(Dialog& page) {
    // Kinds other than the driver's own pass at once; the question about the old host matters for
    // the driver's kind alone.
    return page.Capabilities().nCopyProtect != kCopyProtectByDriver || !IsPrinterUnknownToOldHost(page.Context());
}

// Copy security, with the device's list of operations.
bool HasOperations(Dialog& page) {
    // OpenCopyProtectionPopup tests the same two kinds, so a new kind with operations has to be
    // added in both places.
    const int kind = page.Capabilities().nCopyProtect;
    return kind == 2 || kind == 3;
}

bool OffersDateTimePage(Dialog& page) {
    return page.Capabilities().bDateTimePage;
}

bool OffersHeaderFooter(Dialog& page) {
    return page.Capabilities().bHeaderFooterNumber_HF;
}

bool OffersNumbering(Dialog& page) {
    return page.Capabilities().bHeaderFooterNumber_Num;
}

// The setting and the popup of the header and footer go with its switch, and are out of reach while the rules keep
// the switch so.
bool UsesHeaderFooter(Dialog& page) {
    return page.Settings().bHeadFooter &&
           !GetConstraintChecker(page.Model()).IsRestricted(IDD_WATERMARKS, IDC_HEADER_FOOTER);
}

// The operation with a password needs one of the length that its rule asks; a shorter one is asked for in the copy
// security popup, and without it the change is undone.
bool HasCopyPassword(Dialog& page) {
    const DocDMode& settings = page.Settings();
    // Runs with the edit already in the settings, so switching protection off or choosing another
    // operation passes without a look at the password.
    if (!settings.bCopyProtect || settings.nCSE_CopyProtectOp != kCopySecurityPasswordCopy) return true;
    const TextLimitRule* rule = FindTextLimitRule(IDC_CS_PASSWORD);
    // With no rule the least length is 0 and even an empty password passes. With a minimum of 4,
    // say, a password of three characters leads to the popup.
    const size_t least = rule ? rule->minLength : 0;
    if (TextCipher(page.Printer()).GetPassword(settings.CopyPassword).View().size() >= least) return true;
    bool& requested = SheetLocal<CopySecurityRequest>(page.Context()).passwordRequested;
    // The flag is a reference into the sheet's own data and is set only while the popup runs. Left
    // set, it would make a later opening by the button look like a request too.
    requested = true;
    const bool given = OpenCopySecurityDlg(page.Window(), page.Context()) == IDOK;
    requested = false;
    return given;
}

// Header and footer switched on by the user ask the device for its settings, where the printer asks its device by
// itself: once a sheet, or every time for a model that keeps the device's answers in its cache, which tells when they
// are current. Defaults that switch them on ask nothing.
void SwitchHeaderFooter(Dialog& page) {
    // Read before Change, which writes the new value; afterwards the two states could no longer be
    // told apart.
    const bool wasOn = page.Settings().bHeadFooter;
    if (!page.Change(IDC_HEADER_FOOTER) || wasOn) return;
    const SheetState* sheet = GetSheetState(page.Context());
    if (!sheet || !page.Settings().bHeadFooter || !page.DeviceOptions().AutoAcquisition) return;
    const ModelContext& model = page.Model();
    // A sheet already marked as fetched stops here, unless the model works in cache mode, where
    // the query is made again.
    if (sheet->headerFooterFetched &&
        !IsDeviceInfoCacheMode(*model.pCapabilities, page.DeviceOptions(), *model.pDeviceOptions))
        return;
    CWaitCursor waiting;
    waiting.Add(1);
    // If the query fails the switch stays on and the setting row keeps what it showed.
    if (!GetDeviceHeaderFooterList(page)) return;
    TakeSheetHeaderFooters(page);
    // Comes after the sheet has taken the new lists, because the row is to show them.
    page.Show(IDC_HEADER_FOOTER_SETTING);
}

}  // namespace

// Without the list of operations the button moves up under the switch; the driver's own copy protection keeps it where
// it is.
void PlaceCopyProtectionButton(Dialog& page) {
    constexpr LONG kGap = 5;
    if (!OffersCopyProtection(page) || HasOperations(page) || page.Capabilities().nCopyProtect == kCopyProtectByDriver)
        return;
    const RECT check = GetDlgItemClientRect(page.Window(), IDC_COPY_PROTECT);
    RECT button = GetDlgItemClientRect(page.Window(), IDC_COPY_PROTECT_DETAIL);
    // Moves the button without resizing it. With the switch at left 10 and bottom 40 and the
    // button at left 30 and top 70, the offset is -20 and 40 + 5 - 70 = -25, which puts the button
    // at left 10, top 45.
    OffsetRect(&button, check.left - button.left, check.bottom + kGap - button.top);
    MoveDlgItem(page.Window(), IDC_COPY_PROTECT_DETAIL, button);
}

// Works from the current model, as a popup opener gets no Dialog. The pattern type is tested
// first, so a model of kind 2 with popup type 3 gets the pattern popup and not copy security.
INT_PTR OpenCopyProtectionPopup(HWND parent, const PageContext* context) {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    if (capabilities.nCopyProtect_DlgType == kPatternPopupType) return OpenCopyProtectPatternDlg(parent, context);
    const int kind = capabilities.nCopyProtect;
    if (kind == 2 || kind == 3) return OpenCopySecurityDlg(parent, context);
    return OpenCopyProtectDlg(parent, context);
}

// Replaces a password operation left in the settings by the default one, while copy protection is
// off and spooling as EMF is both offered and on. Returns true only when the operation really
// changed: if the default is the password operation too, the result is false.
bool FitCopyOperationOfOldHost(Dialog& page) {
    DocDMode& settings = page.Settings();
    if (!HasOperations(page) || !page.Control(IDC_COPY_PROTECT_OPERATION) || !page.Capabilities().bEMFSpool ||
        !page.DeviceOptions().EMFSpool || settings.bCopyProtect ||
        settings.nCSE_CopyProtectOp != kCopySecurityPasswordCopy || !IsPrinterUnknownToOldHost(page.Context()))
        return false;
    const OptionTable& operations = page.Model().options["CopyProtect_op"];
    // A model whose list lacks the password operation keeps its setting as it is.
    if (std::ranges::none_of(
            operations, [](const OptionRecord& operation) { return operation.nValue == kCopySecurityPasswordCopy; }))
        return false;
    settings.nCSE_CopyProtectOp = page.Defaults().settings.nCSE_CopyProtectOp;
    return settings.nCSE_CopyProtectOp != kCopySecurityPasswordCopy;
}

// Both the switch and the list confirm the password, since either edit can complete the pair that
// needs one: switching on with the operation already chosen, or choosing it while protection is
// on. The variant key for header and footer hides only the detail button; the switch and the
// setting row stay.
Rows WatermarksStampRows() {
    return {
        Check(IDC_COPY_PROTECT, "CopyProtect", DOC_FIELD(bCopyProtect))
            .StopIcon(IDC_COPY_PROTECT_STOP)
            .ConfirmAfterCheck(HasCopyPassword)
            .ShownIf(OffersCopyProtection)
            .EnabledIf(MayProtectCopies)
            .Help(5370),
        CopyProtectOpRow(IDC_COPY_PROTECT_OPERATION)
            .ConfirmAfterCheck(HasCopyPassword)
            .ShownIf(HasOperations)
            .EnabledIf(IsOn(DOC_FIELD(bCopyProtect)))
            .Help(5370),
        PopupButton(IDC_COPY_PROTECT_DETAIL, "CopyProtectDetail", OpenCopyProtectionPopup)
            .ShownIf(OffersCopyProtection)
            .EnabledIf(IsOn(DOC_FIELD(bCopyProtect)))
            .Help(5372),
        Check(IDC_DATE_TIME, "DateTime", DOC_FIELD(DateTimePageNo.bDateTime))
            .StopIcon(IDC_DATE_TIME_STOP)
            .ShownIf(OffersDateTimePage)
            .Help(5390),
        Check(IDC_PAGE_NUMBER, "PageNumber", DOC_FIELD(DateTimePageNo.bPageNo))
            .StopIcon(IDC_PAGE_NUMBER_STOP)
            .ShownIf(OffersDateTimePage)
            .Help(5392),
        PopupButton(IDC_DATE_TIME_PAGE_DETAIL, "DateTimePageDetail", OpenDateTimePageDlg)
            .ShownIf(OffersDateTimePage)
            .EnabledIf([](Dialog& page) {
                // One button serves both stamps, so either of them is enough to enable it.
                return page.Settings().DateTimePageNo.bDateTime || page.Settings().DateTimePageNo.bPageNo;
            })
            .Help(5394),
        Check(IDC_HEADER_FOOTER, "HeaderFooter", DOC_FIELD(bHeadFooter))
            .StopIcon(IDC_HEADER_FOOTER_STOP)
            .OnEdit(SwitchHeaderFooter)
            .ShownIf(OffersHeaderFooter)
            .Help(5360),
        HeaderFooterSettingRow(IDC_HEADER_FOOTER_SETTING)
            .Diagnosed(L"HeaderFooter")
            .ShownIf(OffersHeaderFooter)
            .EnabledIf(UsesHeaderFooter)
            .Help(5360),
        PopupButton(IDC_HEADER_FOOTER_DETAIL, "HeaderFooterDetail", OpenHeaderFooterDlg)
            .ShownIf([](Dialog& page) { return OffersHeaderFooter(page) && !IsUiVariantKey("_DLG_HDRFTR_DISABLE"); })
            .EnabledIf(UsesHeaderFooter)
            .Help(5362),
        Check(IDC_NUMBERING, "Numbering", DOC_FIELD(bNumbering))
            .StopIcon(IDC_NUMBERING_STOP)
            .ShownIf(OffersNumbering)
            .Help(5410),
        PopupButton(IDC_NUMBERING_DETAIL, "NumberingDetail", OpenNumberingDlg)
            .ShownIf(OffersNumbering)
            .EnabledIf(IsOn(DOC_FIELD(bNumbering)))
            .Help(5411),
    };
}

// Neither row is shown for a kind other than the driver's, and the switch has no password check.
// The button still opens its popup through OpenCopyProtectionPopup, so popup type 3 leads to the
// pattern popup here as well.
Rows DriverCopyProtectRows() {
    // Captures nothing, so the copies that the rows keep stay valid after this function returns.
    const auto byDriver = [](Dialog& page) { return page.Capabilities().nCopyProtect == kCopyProtectByDriver; };
    return {
        Check(IDC_COPY_PROTECT, "CopyProtect", DOC_FIELD(bCopyProtect))
            .StopIcon(IDC_COPY_PROTECT_STOP)
            .ShownIf(byDriver)
            .EnabledIf(MayProtectCopies)
            .Help(5370),
        PopupButton(IDC_COPY_PROTECT_DETAIL, "CopyProtectDetail", OpenCopyProtectionPopup)
            .ShownIf(byDriver)
            .EnabledIf(IsOn(DOC_FIELD(bCopyProtect)))
            .Help(5372),
    };
}

}  // namespace orbelis::ui
