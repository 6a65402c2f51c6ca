/*
 * Builds the popup that picks an authentication server and, for the middle server, its three
 * further fields. The descriptor ties the rows to the job's settings; FitServer corrects the
 * stored server as the popup opens, and FoldAbsentFields closes the gaps of fields that the model
 * lacks. Names reported by the device replace the model's list texts, through DeviceNames and
 * ServerText. OpenAuthenticationSVDlg chooses between two ways to run the same dialog procedure:
 * on the sheet's context, or on the records of a job that is starting.
 */
#include "dproc/mfp/uni/popups/authentication_server.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/exports/ui_dialog_exports.h"
#include "common/model/capabilities/device_options.h"
#include "common/model/resource_libraries.h"
#include "dproc/mfp/uni/frame/combo_hooks.h"
#include "dproc/mfp/uni/frame/job_time_host.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/popups/authentication_work.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/user_authentication.h"

namespace orbelis::ui {
namespace {

constexpr int kServerTipIndent = 18;

constexpr TableName kServerList = "ServerSetting";
constexpr int kEngineServer = 21;  // the entry that stands for the device itself
constexpr int kLastServer = 20;
constexpr size_t kMaxServerNameLength = 48;
constexpr size_t kMaxTreeDomainLength = 80;
constexpr size_t kMaxExpenseCodeLength = 8;

bool AuthenticatesBy(Dialog& dialog, std::string_view how) {
    return IsDeviceOptionValue(dialog.DeviceOptions(), *dialog.Model().pDeviceOptions, "DevUserAuthentication", how);
}

bool ModelUsesEngine(Dialog& dialog) {
    return dialog.Capabilities().bUserAuthentic_UseEngine;
}

// With 0, FitServer can let the device's own entry stand; with 2, that entry is not offered and
// UsesEngine tells whether the device or a server is meant.
int UseEngineType(Dialog& dialog) {
    return dialog.Capabilities().nUserAuthentic_UseEngine;
}

// The servers that the device named rename the model's entries at their places in the list.
std::vector<std::wstring> DeviceNames(Dialog& dialog) {
    const OptionTable& list = dialog.Model().options[kServerList];
    std::vector<std::wstring> names(list.size());
    const auto servers = DeviceAuthServers(dialog);
    // One pass over both lists: a server's id is its place in the list, counted from 1, so the ids
    // must ascend. With ids 2 and 5, names[1] and names[4] are filled and the rest stay empty,
    // which ServerText takes as no new name.
    auto next = servers.begin();
    for (size_t position = 1; position <= list.size() && next != servers.end(); ++position) {
        while (next != servers.end() && TextOf(next->name).empty()) ++next;
        if (next == servers.end() || next->id != position) continue;
        // Cut after the conversion, so that the limit counts UTF-16 units and no UTF-8 sequence is
        // split.
        names[position - 1] = FromUtf8(TextOf(next->name)).substr(0, kMaxServerNameLength);
        ++next;
    }
    return names;
}

std::wstring ServerText(Dialog& dialog, const OptionRecord& option) {
    const OptionTable& list = dialog.Model().options[kServerList];
    if (DeviceAuthServers(dialog).empty()) return option.szText;
    // Found by address, not by value: `option` has to be the table's own record, and a copy would
    // keep the model's text.
    const auto place = std::ranges::find(list, &option, [](const OptionRecord& entry) { return &entry; });
    if (place == list.end()) return option.szText;
    const std::wstring named = DeviceNames(dialog)[static_cast<size_t>(place - list.begin())];
    return named.empty() ? option.szText : L"*" + named;
}

// The device's own entry only where the model lets the user choose it.
bool OffersServer(Dialog& dialog, const OptionRecord& option) {
    return option.nValue != kEngineServer || (ModelUsesEngine(dialog) && UseEngineType(dialog) != 2);
}

// A server is kept only for a registered user whose login a server takes; else the first one is chosen.
bool FitServer(Dialog& dialog) {
    DocDMode& settings = dialog.Settings();
    const bool registered = settings.nUserType == kUserRegistered;
    const int index = settings.nAuthServer;
    bool kept = false;
    // Where the model uses the engine with type 0, the stored choice may also be the device
    // itself, entry 21. In the other cases only a general server takes the login, and the range
    // ends at 20.
    if (!ModelUsesEngine(dialog) || UseEngineType(dialog) != 0) {
        int by = 0;  // 1 the device, 2 a server, 3 the middle server
        // The user's engine switch counts only for a device that authenticates in two ways; a
        // device with one way is settled by the tests below.
        if (ModelUsesEngine(dialog) && UseEngineType(dialog) == 2) {
            const bool engine = UsesEngine(dialog);
            if (AuthenticatesBy(dialog, "DevUserAuthentic_EngineandGSV")) {
                by = engine ? 1 : 2;
            } else if (AuthenticatesBy(dialog, "DevUserAuthentic_EngineandISV")) {
                by = engine ? 1 : 3;
            }
        }
        if (AuthenticatesBy(dialog, "DevUserAuthentic_Engin")) {
            by = 1;
        } else if (AuthenticatesBy(dialog, "DevUserAuthentic_GeneralSV")) {
            by = 2;
        } else if (AuthenticatesBy(dialog, "DevUserAuthentic_InterSV")) {
            by = 3;
        }
        // 1 and 3 both end without a server from this list. A registered user with server 7 keeps
        // it when `by` is 2 and gets server 1 otherwise.
        kept = registered && by == 2 && index >= 1 && index <= kLastServer;
    } else {
        kept = registered &&
               (AuthenticatesBy(dialog, "DevUserAuthentic_GeneralSV") ||
                AuthenticatesBy(dialog, "DevUserAuthentic_EngineandGSV")) &&
               index >= 1 && index <= kEngineServer;
    }
    // True tells that the settings changed, so a server that is already 1 counts as no change even
    // when it was not kept.
    if (kept || index == 1) return false;
    settings.nAuthServer = 1;
    return true;
}

// The fields of the middle server.
bool MiddleServerFieldsOn(Dialog& dialog) {
    // With both the device and the middle server at work, the fields are on only while the user
    // does not mean the device.
    return dialog.Capabilities().bInterimAuthenticSetting &&
           (AuthenticatesBy(dialog, "DevUserAuthentic_InterSV") ||
            (AuthenticatesBy(dialog, "DevUserAuthentic_EngineandISV") && !UsesEngine(dialog)));
}

// An empty password leaves the field empty, with a length of 0.
SecretSlot ExpenseCodePassword() {
    // Only the storing is wrapped; `stored` is captured by value because the slot is used after
    // this function returns.
    const SecretSlot stored = SecretOf(DOC_FIELD(ExpenseCodePassword));
    return {.get = stored.get, .set = [stored](Dialog& dialog, std::wstring_view password) {
                if (!password.empty()) return stored.set(dialog, password);
                dialog.Settings().ExpenseCodePassword = {};
                return true;
            }};
}

// A field of the middle server: shown where the model has it, and checked by its rule at OK.
template <class Kind>
Kind MiddleServerField(Kind&& row, bool ModelCapabilities::*offered, size_t maxLength, int helpTopic) {
    // Read before the row is moved on. The check holds its own copies of the id and the length, as
    // it runs after this call has returned.
    const int editId = row.id;
    return std::move(row)
        .ShownIf([offered](Dialog& dialog) { return dialog.Capabilities().*offered; })
        .EnabledIf(MiddleServerFieldsOn)
        .Validate([editId, maxLength](Dialog& dialog) {
            return CheckEditByRule(dialog.Window(), editId, {.maxLength = maxLength});
        })
        .Help(helpTopic);
}

// A field that the model does not have leaves no gap.
void FoldAbsentFields(Dialog& dialog) {
    const ModelCapabilities& capabilities = dialog.Capabilities();
    const std::pair<bool, int> rows[] = {{capabilities.bTreeDomainName, IDC_AUTH_TREE_DOMAIN_LABEL},
                                         {capabilities.bExpenseCode, IDC_AUTH_EXPENSE_CODE_LABEL},
                                         {capabilities.bExpenseCodePassword, IDC_AUTH_EXPENSE_PASSWORD_LABEL}};
    int below = IDC_SEPARATOR;
    // From the bottom up, since each row's band reaches down to the label of the next, or to the
    // separator for the last. When only the expense code is absent, the band from its label to the
    // password's label goes.
    for (auto row = std::rbegin(rows); row != std::rend(rows); ++row) {
        if (!row->first) RemoveDialogBand(dialog.Window(), row->second, below);
        below = row->second;
    }
}

// EN_UPDATE comes before the edit redraws, so the length is checked before the new text shows. No
// result is returned, not even for that message.
std::optional<INT_PTR> OnMessage(Dialog& dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_AUTH_EXPENSE_PASSWORD && HIWORD(wParam) == EN_UPDATE)
        CheckEditValueRange(dialog.Window(), IDC_AUTH_EXPENSE_PASSWORD, kMaxExpenseCodeLength);
    return std::nullopt;
}

}  // namespace

const DialogDescriptor& AuthenticationServerPopup() {
    // Built once, at the first call, and shared by every opening, so the rows and hooks must take
    // their state from the dialog they are given and hold none of their own.
    static const DialogDescriptor popup{
        .id = IDD_AUTHENTICATION_SERVER,
        .texts = "Dlg_AuthenticationSVSetting",
        .helpTopic = 13200,
        .diagnosticName = L"User Authentication Server Settings Dialog",
        .rows =
            {
                // A server that the list lacks is kept, and lets the popup close.
                KeptWithoutSelection(
                    Combo(IDC_AUTH_SERVER, "ServerSetting", DOC_FIELD(nAuthServer), ModelOptions(kServerList))
                        .Label(IDC_AUTH_SERVER_LABEL, "ServerSetting")
                        .Only(OffersServer)
                        .ItemText(ServerText)
                        .IconItems()
                        .Help(13210)),
                MiddleServerField(TextEdit(IDC_AUTH_TREE_DOMAIN, "TreeDomainName", DOC_FIELD(szTreeDomainName))
                                      .Limit(kMaxTreeDomainLength)
                                      .Label(IDC_AUTH_TREE_DOMAIN_LABEL),
                                  &ModelCapabilities::bTreeDomainName, kMaxTreeDomainLength, 13220),
                MiddleServerField(TextEdit(IDC_AUTH_EXPENSE_CODE, "ExpenseCode", DOC_FIELD(szExpenseCode))
                                      .Limit(kMaxExpenseCodeLength)
                                      .Label(IDC_AUTH_EXPENSE_CODE_LABEL),
                                  &ModelCapabilities::bExpenseCode, kMaxExpenseCodeLength, 13230),
                MiddleServerField(Password(IDC_AUTH_EXPENSE_PASSWORD, "ExpenseCodePassword", ExpenseCodePassword(),
                                           kMaxExpenseCodeLength)
                                      .Also(DOC_FIELD(ExpenseCodePassword))
                                      .Label(IDC_AUTH_EXPENSE_PASSWORD_LABEL),
                                  &ModelCapabilities::bExpenseCodePassword, kMaxExpenseCodeLength, 13240),
            },
        .opening = {.hint = false, .fits = {FitServer}},
        // The server list keeps its usual keyboard interface; a server's name that is too wide shows whole in a tip.
        .extendedCombos = false,
        .checksAtJobTime = false,
        .onOpen =
            [](Dialog& dialog) {
                FoldAbsentFields(dialog);
                // The tip lies over the entry, past its mark, and the list's whole width counts for the text.
                SubclassPageCombo(dialog.Window(), IDC_AUTH_SERVER, {.indent = kServerTipIndent});
            },
        .onMessage = OnMessage,
    };
    return popup;
}

INT_PTR CALLBACK AuthenticationSVSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(AuthenticationServerPopup, window, message, wParam, lParam);
}

INT_PTR OpenAuthenticationSVDlg(HWND parent, const PageContext* context) {
    const Dialog* opener = Dialog::Of(parent);
    // Without a dialog behind `parent`, or with an opener that runs in a sheet, the popup works on
    // the context.
    if (!opener || !opener->JobTime()) {
        return RunPopup(parent, IDD_AUTHENTICATION_SERVER, AuthenticationSVSettingDlgProc, context);
    }
    // At a job's start it works on the job's records, as its opener does.
    const JobTimeHost& host = *opener->JobTime();
    // The arguments take the handle's address, so this copy has to live until the popup has
    // closed.
    HANDLE printer = host.printer;
    const UserSettingPopupArgs arguments{host.settings, host.devOption, &printer, host.oapiCom};
    // The opener's `work` goes along; UserChangeOf reads it as the run's mark.
    return RunJobTimePopup(arguments, host.work, [&](LPARAM parameter) -> INT_PTR {
        return MyDialogBox(GetDialogResourceModule(), parent, IDD_AUTHENTICATION_SERVER, AuthenticationSVSettingDlgProc,
                           parameter);
    });
}

}  // namespace orbelis::ui
