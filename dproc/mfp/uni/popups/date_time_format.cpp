/*
 * Describes one popup twice, once for each date and time record, and edits that record in place.
 * The target travels as a template argument of the dialog procedure, which has no parameter for
 * it, and there picks the descriptor. The sample is formatted from the same record that the rows
 * edit, so it shows their current choice.
 */
#include "dproc/mfp/uni/popups/date_time_format.h"

#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/sample_texts.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/date_time_format.h"

namespace orbelis::ui {
namespace {

// The record and the three settings must name the same DocDMode member, or the sample would show a
// record other than the one being edited.
struct DateTimeFields {
    DateTimeFormat DocDMode::*record;
    Setting date, withTime, time;
};

// The popup opens from another, whose hints and stop icons it leaves alone: it asks the rules only about a change.
DialogDescriptor Describe(const DateTimeFields& fields) {
    return {
        .id = IDD_DATE_TIME_FORMAT,
        // The device library has always been handed this popup under the number of the custom size popup.
        .hookId = IDD_CUSTOM_SIZE,
        .texts = "Dlg_DateTimeFormat",
        .helpTopic = 5900,
        .rows =
            {
                Combo(IDC_DATE_FORMAT, "DateFormat", fields.date, ModelOptions("DateFormatOptions"))
                    .Label(IDC_DATE_FORMAT_LABEL)
                    .Help(5910),
                Check(IDC_PRINT_TIME, "DTF_PrintTime", fields.withTime).Help(5920),
                // Switched off, the time keeps its format, and OK keeps it too.
                Combo(IDC_TIME_FORMAT, "TimeFormat", fields.time, ModelOptions("TimeFormatOptions"))
                    .EnabledIf(IsOn(fields.withTime))
                    .Help(5920),
                Readout(IDC_DATE_TIME_SAMPLE,
                        [record = fields.record](Dialog& dialog) {
                            // Shows nothing when no sample can be formatted.
                            return FormatDateTimeSample(dialog.Model(), dialog.Settings().*record).value_or(L"");
                        })
                    .Label(IDC_DATE_TIME_SAMPLE_LABEL, "DateTimePreview")
                    .Help(5930),
            },
        .opening = {.check = false, .hint = false},
        .extendedCombos = false,
    };
}

template <DateTimeTarget kTarget>
INT_PTR CALLBACK DateTimeFormatDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The target is a template argument, so the lambda needs no capture to use it.
    return RunDialogMessage([]() -> const DialogDescriptor& { return DateTimeFormatPopup(kTarget); }, window, message,
                            wParam, lParam);
}

}  // namespace

const DialogDescriptor& DateTimeFormatPopup(DateTimeTarget target) {
    // Both descriptors are built on the first call, whichever target it asks for, and are kept
    // from then on.
    static const DialogDescriptor copyProtect =
        Describe({&DocDMode::CP_DateTime, DOC_FIELD(CP_DateTime.wDateFormat), DOC_FIELD(CP_DateTime.bTimeFormat),
                  DOC_FIELD(CP_DateTime.wTimeFormat)});
    static const DialogDescriptor dateStamp =
        Describe({&DocDMode::DPE_DateTime, DOC_FIELD(DPE_DateTime.wDateFormat), DOC_FIELD(DPE_DateTime.bTimeFormat),
                  DOC_FIELD(DPE_DateTime.wTimeFormat)});
    return target == DateTimeTarget::CopyProtect ? copyProtect : dateStamp;
}

INT_PTR OpenDateTimeFormatDlg(HWND parent, const PageContext* context, DateTimeTarget target) {
    // Here the target turns into a procedure. A further target would need its own instantiation
    // and descriptor, since anything but CopyProtect falls through to the date stamp.
    const DLGPROC procedure = target == DateTimeTarget::CopyProtect ? DateTimeFormatDlgProc<DateTimeTarget::CopyProtect>
                                                                    : DateTimeFormatDlgProc<DateTimeTarget::DateStamp>;
    return RunPopup(parent, IDD_DATE_TIME_FORMAT, procedure, context);
}

}  // namespace orbelis::ui
