/*
 * Finds out whether a held job still lacks something that its release needs, and shows the popup
 * that collects it. Both Run functions first test whether their popup is due and answer NotAsked
 * if not; Ask then turns the popup's result into an Answer. The popup works on the job's own
 * settings through a pointer. After an accepted answer the secure print sends that record to the
 * device context, while the box writes its two texts to the printer's stores.
 */
#include "cpsui/normal/plugin/job/release_popups.h"

#include "common/exports/sibling.h"
#include "common/exports/ui_exports.h"
#include "common/model/ui_variants.h"
#include "common/stores/fix_setting_list.h"
#include "common/stores/user_auth_store.h"

namespace orbelis::plugin {
namespace {

/// Carries a whole settings record.
constexpr int kEscapeUpdateSettings = 0x40010;

using Popup = decltype(Popup_UserSettingDlgT2);

/// A popup that the UI library lacks cannot get the values that the job is missing, and so refuses the job: it would
/// otherwise reach the device without them.
Answer Ask(Popup* popup, BoundPrinter& printer, DocDMode& settings, void* oapiCom) {
    UserSettingPopupArgs arguments{&settings, &printer.devOption, &printer.handle, oapiCom};
    switch (popup ? popup(&arguments) : IDCANCEL) {
        case IDOK: return Answer::Accepted;
        case IDCANCEL: return Answer::Refused;
        // Any other result is reported as if the popup had not been due.
        default: return Answer::NotAsked;
    }
}

bool IsSecurePrintPrinted(const BoundPrinter& printer, const DocDMode& settings) {
    return settings.nOutputMethod == kOutputSecurePrint || printer.IsSecurePrintForced();
}

bool IsSecurePrintPasswordMissing(const BoundPrinter& printer, const DocDMode& settings) {
    return IsSecurePrintDataMissing(printer.capabilities, printer.devOption, printer.options, printer.handle, settings);
}

bool IsBoxAcceptable(HANDLE printer, const DocDMode& settings) {
    // Only the variant with this key has limits to check; for the others any box text will do,
    // even an empty one.
    if (!IsUiVariantKey("_DLG_USRSET_TYPE2")) return true;
    const auto checkText = SIBLING_EXPORT(Sibling::Ui, Prc_TBLimit_CheckString);
    const auto checkRange = SIBLING_EXPORT(Sibling::Ui, Prc_TBLimit_CheckMinMaxFromString);
    // Each limit is the size of the field less one for the terminating null. A check that the
    // library lacks counts as passed.
    const bool textsFit =
        !checkText || (checkText("BoxFileName", settings.BoxFileName, std::size(settings.BoxFileName) - 1, printer) &&
                       checkText("BoxNum", settings.BoxNum, std::size(settings.BoxNum) - 1, printer));
    return textsFit && (!checkRange || checkRange("BoxNum", settings.BoxNum, 0, 0, 0, printer));
}

}  // namespace

bool NeedsSecurePrintInput(const BoundPrinter& printer, const DocDMode& settings) {
    // The first half needs the option to be exactly TRUE, so a value of 2 would not count. The
    // second half holds whatever the option says.
    return (printer.devOption.PopupUserSettingDlg == TRUE && IsSecurePrintPrinted(printer, settings)) ||
           IsSecurePrintPasswordMissing(printer, settings);
}

Answer RunSecurePrintPopup(BoundPrinter& printer, HDC dc, DocDMode& settings) {
    // Narrower than NeedsSecurePrintInput: the option to ask at every job does not bring up this
    // popup by itself.
    if (!IsSecurePrintPasswordMissing(printer, settings)) return Answer::NotAsked;
    // Set before the popup and left in place when the user cancels, so a caller that goes on after
    // a refusal has to choose the method itself.
    settings.nOutputMethod = kOutputSecurePrint;
    const Answer answer = Ask(SIBLING_EXPORT(Sibling::Ui, Popup_UserSettingSecurityDlg), printer, settings, nullptr);
    if (answer == Answer::Accepted) {
        // The checksum has to follow the popup's changes and precede the sending, or it would not
        // match the record.
        SetDocDModeChecksum(settings);
        ExtEscape(dc, kEscapeUpdateSettings, sizeof settings, reinterpret_cast<const char*>(&settings), 0, nullptr);
    }
    return answer;
}

Answer RunBoxPopup(BoundPrinter& printer, DocDMode& settings, void* oapiCom) {
    if (!IsBoxOutput(settings.nOutputMethod)) return Answer::NotAsked;
    const auto store = [&](std::wstring_view fileName, std::wstring_view number) {
        kBoxFileNameValueTmp.Write(printer.handle, std::wstring(fileName));
        kBoxNumberValueTmp.Write(printer.handle, std::wstring(number));
    };
    // Empties what an earlier job left. The stores then stay empty unless the popup is accepted,
    // also when the job's own values will do.
    store({}, {});
    if (IsBoxAcceptable(printer.handle, settings)) return Answer::NotAsked;
    const Answer answer = Ask(SIBLING_EXPORT(Sibling::Ui, Popup_UserSettingDlgT2), printer, settings, oapiCom);
    if (answer == Answer::Accepted) store(TextOf(settings.BoxFileName), TextOf(settings.BoxNum));
    return answer;
}

}  // namespace orbelis::plugin
