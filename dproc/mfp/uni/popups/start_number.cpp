/*
 * Describes one popup twice, for two pairs of fields: the start number and the digit flag of copy
 * protection, and those of the header and footer. The target chosen by the caller selects the
 * dialog procedure and, through it, the descriptor, so one template serves both. A sample text is
 * built from the two fields in the records, and neither row asks the rules when it is edited.
 */
#include "dproc/mfp/uni/popups/start_number.h"

#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/sample_texts.h"
#include "dproc/mfp/uni/frame/value_ranges.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/start_number.h"

namespace orbelis::ui {
namespace {

// The upper end is the largest number of eight digits, so a number in range fits the form with
// leading zeros.
constexpr ValueRange kStartNumberRange{1, 99999999};

// The values are those stored in the digit field, so they are not to be renumbered.
enum DigitFlag { kEightDigits = 0, kPlainNumber = 1 };

struct StartNumberFields {
    Setting number, digits;
};

// The popup opens from another and asks the rules nothing. It checks the number against the range that the device
// prints, and names the model's range in its message.
DialogDescriptor Describe(const StartNumberFields& fields) {
    // The rows and the sample copy the settings they need, since the caller's fields are a
    // temporary that is gone once the descriptor is built.
    return {
        .id = IDD_START_NUMBER,
        .texts = "Dlg_DistributionNumEdit",
        .helpTopic = 5940,
        .rows =
            {
                Number(IDC_START_NUMBER, "StartNumber", fields.number, [] { return kStartNumberRange; })
                    .Label(IDC_START_NUMBER_LABEL)
                    .Spinner(IDC_START_NUMBER_SPINNER)
                    .RangeLabel(IDC_START_NUMBER_RANGE, "StartNumberRange")
                    .Commits(Commit::Unchecked)
                    .OnOutOfRange([](Dialog& dialog, const NumberScale&) {
                        ShowRangeMessage(dialog.Window(), kMessageStartNumberRange, GetCpeStartNumberRange());
                    })
                    .Help(5950),
                Radios("DNE_Digits", fields.digits,
                       {{IDC_EIGHT_DIGITS, kEightDigits, "StartNumber8DigitFix", 5960},
                        // Any flag but that of the leading zeros prints the number alone.
                        {.id = IDC_PLAIN_NUMBER,
                         .value = kPlainNumber,
                         .option = "StartNumberRequireDigit",
                         .helpTopic = 5970,
                         .showsOthers = true}})
                    .Commits(Commit::Unchecked),
                Readout(IDC_START_NUMBER_SAMPLE,
                        [number = fields.number, digits = fields.digits](Dialog& dialog) {
                            // Both values are read from the records at each call. Only flag 0
                            // pads: number 42 appears as 00000042, and with flag 1 or 2 as 42.
                            return FormatStartNumber(number.Get(dialog.Records()), digits.Get(dialog.Records()) != 0);
                        })
                    .Label(IDC_START_NUMBER_SAMPLE_LABEL, "StartNumberPreview")
                    .Help(5980),
            },
        .opening = {.check = false, .hint = false},
        .extendedCombos = false,
        .checkAfterDefaults = false,
    };
}

// A DLGPROC has no room for a target, so the target is a template argument and each gets a
// procedure of its own.
template <StartNumberTarget kTarget>
INT_PTR CALLBACK DistributionNumEditDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage([]() -> const DialogDescriptor& { return StartNumberPopup(kTarget); }, window, message,
                            wParam, lParam);
}

}  // namespace

const DialogDescriptor& StartNumberPopup(StartNumberTarget target) {
    static const DialogDescriptor copyProtect = Describe({DOC_FIELD(dwStartNumber), DOC_FIELD(bDigit)});
    static const DialogDescriptor headerFooter = Describe({DOC_FIELD(dwHFE_StartNumber), DOC_FIELD(bHFE_Digit)});
    return target == StartNumberTarget::CopyProtect ? copyProtect : headerFooter;
}

INT_PTR OpenStartNumberDlg(HWND parent, const PageContext* context, StartNumberTarget target) {
    const DLGPROC procedure = target == StartNumberTarget::CopyProtect
                                  ? DistributionNumEditDlgProc<StartNumberTarget::CopyProtect>
                                  : DistributionNumEditDlgProc<StartNumberTarget::HeaderFooter>;
    return RunPopup(parent, IDD_START_NUMBER, procedure, context);
}

}  // namespace orbelis::ui
