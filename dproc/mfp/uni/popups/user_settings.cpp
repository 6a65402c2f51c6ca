#include "dproc/mfp/uni/popups/user_settings.h"

#include <commctrl.h>

#include <algorithm>

#include "base/encoding.h"
#include "base/format.h"
#include "base/guard.h"
#include "base/owner.h"
#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/exports/ui_dialog_exports.h"
#include "common/exports/ui_exports.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_registry.h"
#include "common/model/resource_libraries.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "common/stores/fix_setting_list.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/user_switches.h"
#include "dproc/mfp/uni/device/user_box_fetch.h"
#include "dproc/mfp/uni/frame/job_time_host.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/frame/tooltips.h"
#include "dproc/mfp/uni/frame/wait_window.h"
#include "dproc/mfp/uni/popups/authentication_work.h"
#include "generated/text_ids.h"
#include "platform/spooler.h"
#include "resources/bitmap_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/user_setting.h"

namespace orbelis::ui {
namespace {

// Of ToolChipStr
constexpr int kSecureDataMissingTip = 100;

constexpr size_t kMaxIdLength = 16;
constexpr size_t kMaxPasswordLength = 64;
constexpr size_t kMaxBoxFileLength = 30;
constexpr size_t kMaxBoxNumberLength = 16;
constexpr size_t kMaxBoxNameLength = 32;
constexpr int kBoxSaveList = 2;

// What the layout report of the templates is headed with.
constexpr std::wstring_view kDiagnosticName = L"User Settings Dialog";

constexpr std::string_view kBoxAttributes[] = {
    "BoxAttributePublic", "BoxAttributePrivate",        "BoxAttributePrivateAndPublic", "BoxAttributeAllAttribute",
    "BoxAttributeGroup",  "BoxAttributeGroupAndPublic", "BoxAttributeGroupAndPrivate",  "BoxAttributeUnidentified"};

// The boxes that the device holds for the user, as the device listed them last or else as the user's store kept them.
// The model's, so that they outlive one popup: a job's popup writes them back to the store at OK and lets them go.
struct BoxEntry {
    int number = 0;
    int attribute = 0;
    std::wstring name;
};

struct BoxListCache {
    std::optional<std::vector<BoxEntry>> boxes;  // none until it is read
};

struct BoxWork {
    int32_t selected;
};

BoxWork& LoadBoxWork(Dialog& dialog) {
    static_assert(std::is_trivially_copyable_v<BoxWork>);
    BoxWork& work = dialog.Local<BoxWork>();
    work.selected = kNoLine;
    return work;
}

// "number,attribute,name": the name ends at the next comma.
std::optional<BoxEntry> ParseBoxEntry(std::wstring_view stored) {
    std::vector<std::wstring_view> fields;
    while (fields.size() < 3 && !stored.empty()) {
        const size_t comma = stored.find(L',');
        const std::wstring_view field = stored.substr(0, comma);
        if (!field.empty()) fields.push_back(field);
        stored = comma == std::wstring_view::npos ? std::wstring_view() : stored.substr(comma + 1);
    }
    if (fields.size() < 2) return std::nullopt;
    BoxEntry entry;
    try {
        entry.number = std::stoi(std::wstring(fields[0]));
        entry.attribute = std::stoi(std::wstring(fields[1]));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (fields.size() > 2) entry.name = std::wstring(fields[2].substr(0, kMaxBoxNameLength));
    return entry;
}

const std::vector<BoxEntry>& Boxes(Dialog& dialog) {
    BoxListCache& cache = dialog.Model().State<BoxListCache>();
    if (!cache.boxes) {
        cache.boxes.emplace();
        for (const std::wstring& stored : ReadBoxList(dialog.Printer()).value_or(std::vector<std::wstring>())) {
            if (auto entry = ParseBoxEntry(stored)) cache.boxes->push_back(std::move(*entry));
        }
    }
    return *cache.boxes;
}

bool HasBoxSave(Dialog& dialog) {
    return dialog.Capabilities().nBoxSave != 0;
}

bool IsSecure(Dialog& dialog) {
    return dialog.Settings().nOutputMethod == kOutputSecurePrint;
}

bool IsBox(Dialog& dialog) {
    return IsBoxOutput(dialog.Settings().nOutputMethod);
}

bool IsHard(Dialog& dialog) {
    return dialog.Capabilities().bHardSecurityMode && dialog.DeviceOptions().HardSecurityMode;
}

// The printer asks the user for the password at every job, so the popup neither shows nor takes one.
bool PrinterAsks(Dialog& dialog) {
    return IsUiVariantKey("_PRP_CONFIG_TYPE2") && dialog.Capabilities().bPopupUserSettingDlg &&
           dialog.DeviceOptions().PopupUserSettingDlg;
}

bool IsSecureSectionOn(Dialog& dialog) {
    return !(HasBoxSave(dialog) && IsBox(dialog));
}

bool IsBoxSectionOn(Dialog& dialog) {
    return HasBoxSave(dialog) && !IsSecure(dialog);
}

bool IsPasswordOn(Dialog& dialog) {
    if (!IsSecureSectionOn(dialog) || PrinterAsks(dialog)) return false;
    const ModelCapabilities& capabilities = dialog.Capabilities();
    const DevOption& options = dialog.DeviceOptions();
    const bool forced = IsHard(dialog) || (capabilities.nFixSecurePrint != 0 && options.FixSecurePrint);
    return !(forced && capabilities.bSecurePrintModeChoice && !options.SecurePrintModeChoice &&
             capabilities.bPopupUserSettingDlg && options.PopupUserSettingDlg);
}

bool IsEditEmpty(Dialog& dialog, int editId) {
    return GetWindowTextLengthW(dialog.Control(editId)) == 0;
}

// The password that the popup shows and takes: none while the printer asks for it.
SecretSlot JobPassword() {
    const SecretSlot stored = SecretOf(DOC_FIELD(SecPassword));
    return {
        .get = [stored](Dialog& dialog) { return PrinterAsks(dialog) ? PlainText<wchar_t>() : stored.get(dialog); },
        .set =
            [stored](Dialog& dialog, std::wstring_view password) {
                return IsHard(dialog) || dialog.DeviceOptions().PopupUserSettingDlg || stored.set(dialog, password);
            },
    };
}

bool CheckId(Dialog& dialog) {
    if (PrinterAsks(dialog) || IsBox(dialog)) return true;
    if (!IsSecure(dialog) && IsEditEmpty(dialog, IDC_USER_SECURE_ID)) return true;
    return CheckEditByRule(dialog.Window(), IDC_USER_SECURE_ID, {.maxLength = kMaxIdLength});
}

// A printer that needs a password with the ID refuses an empty one, whatever the model's rule allows: for this check
// the rule asks for a length of one to 64 characters, and says so with its own message. A model without a rule for
// the password is told by the popup.
bool RequirePassword(Dialog& dialog) {
    // The model's rule, which the check borrows.
    auto* rule = const_cast<TextLimitRule*>(FindTextLimitRule(IDC_USER_PASSWORD));
    if (!rule) {
        if (!IsEditEmpty(dialog, IDC_USER_PASSWORD)) return true;
        ShowMessageBoxById(dialog.Window(), kMessageInputErrorCaption, kMessageEntryUnusable, kMessagePasswordMissing,
                           MB_ICONWARNING);
        SetDlgItemFocus(dialog.Window(), IDC_USER_PASSWORD);
        return false;
    }
    const qpd::LengthMode mode = std::exchange(rule->lengthCheck.mode, qpd::LengthMode::Check);
    const uint32_t least = std::exchange(rule->minLength, 1);
    const ScopeExit restore([&] {
        rule->lengthCheck.mode = mode;
        rule->minLength = least;
    });
    return CheckEditByRule(dialog.Window(), IDC_USER_PASSWORD, {.maxLength = kMaxPasswordLength});
}

bool CheckPassword(Dialog& dialog) {
    const DevOption& options = dialog.DeviceOptions();
    if (!IsHard(dialog) && !options.PopupUserSettingDlg && !IsBox(dialog) &&
        (IsSecure(dialog) || !IsEditEmpty(dialog, IDC_USER_PASSWORD)) &&
        !CheckEditByRule(dialog.Window(), IDC_USER_PASSWORD, {.maxLength = kMaxPasswordLength})) {
        return false;
    }
    const bool forced = IsHard(dialog) || dialog.Capabilities().nFixSecurePrint != 0;
    if (IsSecure(dialog) && !options.PopupUserSettingDlg && forced && options.SecurePrintModeChoice)
        return RequirePassword(dialog);
    return true;
}

Condition CheckBoxField(int editId, size_t maxLength) {
    return [editId, maxLength](Dialog& dialog) {
        if (IsSecure(dialog) || !IsWindowEnabled(dialog.Control(editId))) return true;
        if (!IsBox(dialog) && IsEditEmpty(dialog, editId)) return true;
        return CheckEditByRule(dialog.Window(), editId, {.maxLength = maxLength});
    };
}

TextEdit SecurePrintIdRow(Condition check) {
    return TextEdit(IDC_USER_SECURE_ID, "SecurePrintId", DOC_FIELD(SecurePrintId))
        .Limit(kMaxIdLength)
        .Label(IDC_USER_SECURE_ID_LABEL)
        .With(IDC_USER_SECURE_ID_NOTE, "SecurePrintRange")
        .RuleCheckedByValidate()
        .Validate(std::move(check))
        .Help(1350);
}

Password SecurePrintPasswordRow(SecretSlot slot, Condition enabled, Condition check) {
    return Password(IDC_USER_PASSWORD, "SecPassword", std::move(slot), kMaxPasswordLength)
        .Label(IDC_USER_PASSWORD_LABEL)
        .With(IDC_USER_PASSWORD_NOTE, "SecPasswordRange")
        .EnabledIf(std::move(enabled))
        .Validate(std::move(check))
        .Help(1360);
}

Rows SecureRows() {
    return {
        Caption(IDC_USER_SECURE_GROUP, "SecurePrintSetting").Help(1340),
        SecurePrintIdRow(CheckId).EnabledIf(IsSecureSectionOn),
        SecurePrintPasswordRow(JobPassword(), IsPasswordOn, CheckPassword)
            .Also(DOC_FIELD(SecPassword))
            .StopIcon(IDC_USER_PASSWORD_STOP),
    };
}

Rows BoxRows() {
    return {
        Caption(IDC_USER_BOX_GROUP, "BoxSave").ShownIf(HasBoxSave).Help(1370),
        TextEdit(IDC_USER_BOX_FILE, "BoxFileName", DOC_FIELD(BoxFileName))
            .Limit(kMaxBoxFileLength)
            .Label(IDC_USER_BOX_FILE_LABEL)
            .With(IDC_USER_BOX_FILE_NOTE, "BoxFileRange")
            .RuleCheckedByValidate()
            .ShownIf(HasBoxSave)
            .EnabledIf(IsBoxSectionOn)
            .Validate(CheckBoxField(IDC_USER_BOX_FILE, kMaxBoxFileLength))
            .StopIcon(IDC_USER_BOX_FILE_STOP)
            .Help(1380),
        TextEdit(IDC_USER_BOX_NUMBER, "BoxNum", DOC_FIELD(BoxNum))
            .Limit(kMaxBoxNumberLength)
            .Label(IDC_USER_BOX_NUMBER_LABEL)
            .With(IDC_USER_BOX_NUMBER_NOTE, "BoxNumRange")
            .RuleCheckedByValidate()
            .ShownIf(HasBoxSave)
            .EnabledIf(IsBoxSectionOn)
            .Validate(CheckBoxField(IDC_USER_BOX_NUMBER, kMaxBoxNumberLength))
            .StopIcon(IDC_USER_BOX_NUMBER_STOP)
            .Help(1390),
    };
}

std::vector<ListItem> BoxItems(Dialog& dialog) {
    std::vector<ListItem> items;
    const auto& boxes = Boxes(dialog);
    for (size_t index = 0; index < boxes.size(); ++index) {
        const BoxEntry& box = boxes[index];
        const bool known = box.attribute >= 0 && static_cast<size_t>(box.attribute) < std::size(kBoxAttributes);
        const std::string_view attribute =
            known ? kBoxAttributes[box.attribute] : kBoxAttributes[std::size(kBoxAttributes) - 1];
        items.push_back(ListItem{.columns = {Format(L"%d", box.number), box.name, dialog.Text(attribute)},
                                 .key = static_cast<int>(index)});
    }
    return items;
}

// A box picked in the list gives its number.
void TakeBox(Dialog& dialog) {
    const int picked = dialog.Working<BoxWork>().selected;
    const auto& boxes = Boxes(dialog);
    if (picked < 0 || static_cast<size_t>(picked) >= boxes.size()) return;
    CopyText(dialog.Settings().BoxNum, Format(L"%d", boxes[picked].number));
}

std::wstring BoxCount(Dialog& dialog) {
    const std::wstring count = Format(L"%d", static_cast<int>(Boxes(dialog).size()));
    return FormatOrKeep(dialog.Text("BoxListRange"), {std::wstring_view(count)});
}

bool Never(Dialog&) {
    return false;
}

// Only a device of web interface 6.2 or later lists the user's boxes.
bool HasBoxListDevice(Dialog& dialog) {
    constexpr double kBoxListVersion = 6.2;
    return GetDeviceOAPIVersion(dialog.Capabilities(), dialog.DeviceOptions(), *dialog.Model().pDeviceOptions) >=
           kBoxListVersion;
}

bool LacksBoxListDevice(Dialog& dialog) {
    return !HasBoxListDevice(dialog);
}

bool ListsBoxes(Dialog& dialog) {
    return IsBoxSectionOn(dialog) && HasBoxListDevice(dialog);
}

// The boxes of the user that the authentication named before are not offered for another.
bool ListsTheUsersBoxes(Dialog& dialog) {
    const UserChange* change = UserChangeOf(dialog);
    return ListsBoxes(dialog) && !(change && change->changed);
}

BoxEntry BoxOf(const UserBoxEntry& listed) {
    const std::string_view name(listed.name, strnlen(listed.name, sizeof listed.name));
    return {
        .number = listed.number, .attribute = listed.attribute, .name = FromUtf8(name).substr(0, kMaxBoxNameLength)};
}

// The device is asked anew; what it lists replaces the boxes kept, and a device that cannot tell leaves none.
void FetchBoxes(Dialog& dialog) {
    UserBoxListRequest request;
    std::vector<UserBoxEntry> listed;
    bool fetched;
    {
        CWaitAnimation wait(dialog.Printer());
        wait.Show(dialog.Window());
        fetched =
            FetchUserBoxList({.printer = dialog.Printer(),
                              .com = ConversationOf(dialog),
                              .devOption = &dialog.DeviceOptions(),
                              .settings = &dialog.Settings(),
                              .useEngine = IsUiVariantKey("OTHERTAB_ENABLE") && GetAuthUseEngine(dialog.Printer())},
                             request, listed);
        wait.Hide();
    }
    std::vector<BoxEntry>& boxes = dialog.Model().State<BoxListCache>().boxes.emplace();
    if (fetched) std::ranges::transform(listed, std::back_inserter(boxes), BoxOf);
    dialog.Working<BoxWork>().selected = kNoLine;
    if (UserChange* change = UserChangeOf(dialog)) change->changed = false;
    if (!fetched)
        ShowMessageBoxById(dialog.Window(), kMessageInputErrorCaption, kMessageLoginFailed, 0, MB_ICONINFORMATION);
}

// A job's popup hands the boxes that it showed to the user's store, for the next job to show.
bool WriteBackBoxes(Dialog& dialog) {
    if (!dialog.JobTime()) return true;
    StoreUserBoxes(dialog);
    ForgetUserBoxes(dialog);
    return true;
}

// When the printer asks for the settings at every job, a cancelled popup keeps no boxes either.
void ForgetBoxes(Dialog& dialog) {
    if (dialog.DeviceOptions().PopupUserSettingDlg) dialog.Model().State<BoxListCache>().boxes.reset();
}

// The marker of a list that the device cannot give, with the tip that says so.
void PaintBoxListMark(Dialog& dialog, const DRAWITEMSTRUCT& item) {
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    if (LacksBoxListDevice(dialog)) DrawBitmapPair(item.hDC, item.rcItem, bitmaps::kStop, Placement::TopLeft);
}

// A tip over an icon that its dialog paints itself, which takes no mouse of its own.
void SetIconTip(Dialog& dialog, int iconId, const std::wstring& text) {
    SetTooltipTool(GetDialogTooltip(dialog.Window()), dialog.Window(), static_cast<UINT_PTR>(iconId),
                   GetDlgItemClientRect(dialog.Window(), iconId), text);
}

// When a job starts, what is typed is checked only at OK: the edits take any length.
void LiftJobTimeLimits(Dialog& dialog) {
    if (!dialog.JobTime()) return;
    for (const int editId : {IDC_USER_SECURE_ID, IDC_USER_PASSWORD, IDC_USER_BOX_FILE, IDC_USER_BOX_NUMBER}) {
        SendDlgItemMessageW(dialog.Window(), editId, EM_LIMITTEXT, 0, 0);
    }
}

void TellOfBoxListDevice(Dialog& dialog) {
    LiftJobTimeLimits(dialog);
    const MessageStrTable& tips = dialog.Model().texts.ToolChipStr;
    if (HasBoxListDevice(dialog) || tips[kTipBoxListNeedsNewerDevice].empty()) return;
    std::wstring text;
    AppendTextLine(text, tips[kTipNotAvailable], text.max_size());
    AppendTextLine(text, tips[kTipBoxListNeedsNewerDevice], text.max_size());
    SetIconTip(dialog, IDC_USER_BOX_LIST_MARK, text);
}

Rows BoxListRows() {
    return {
        ListView(IDC_USER_BOX_LIST, "BoxList", RECORD_FIELD(BoxWork, selected), BoxItems,
                 {TitledColumn("BoxListNum"), TitledColumn("BoxListName"), TitledColumn("BoxListAttr")})
            .FlatHeader()
            .FitsColumns(3, 0, 60)
            .OnStored(TakeBox)
            .EnabledIf(ListsTheUsersBoxes)
            .DefaultsIf(Never),
        Readout(IDC_USER_BOX_COUNT, BoxCount),
        Picture(IDC_USER_BOX_LIST_MARK, PaintBoxListMark).ShownIf(LacksBoxListDevice),
        Button(IDC_USER_BOX_FETCH, "BoxList_RefreshOption", FetchBoxes).EnabledIf(ListsBoxes),
    };
}

// Without box save the box section goes, and what stood below it moves up by its height.
void FoldBoxSection(Dialog& dialog) {
    LiftJobTimeLimits(dialog);
    if (HasBoxSave(dialog)) return;
    RemoveDialogBand(dialog.Window(), IDC_USER_BOX_GROUP, IDC_HINT_ICON);
}

// When a job starts, Defaults gives back what the caller passed.
void TakeCallersValues(Dialog& dialog) {
    if (!dialog.JobTime()) return;
    const DocDMode& passed = dialog.Backup().settings;
    DocDMode& settings = dialog.Settings();
    std::ranges::copy(passed.SecurePrintId, settings.SecurePrintId);
    settings.SecPassword = passed.SecPassword;
    std::ranges::copy(passed.BoxFileName, settings.BoxFileName);
    std::ranges::copy(passed.BoxNum, settings.BoxNum);
}

INT_PTR CALLBACK UserSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(UserSettingPopup, window, message, wParam, lParam);
}

INT_PTR CALLBACK UserSettingBoxDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(UserSettingBoxPopup, window, message, wParam, lParam);
}

INT_PTR CALLBACK UserSettingSecurityDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(UserSettingSecurityPopup, window, message, wParam, lParam);
}

// The printer's driver before the popup's own title.
void TitleWithDriver(Dialog& dialog) {
    wchar_t title[MAX_PATH] = {};
    GetWindowTextW(dialog.Window(), title, static_cast<int>(std::size(title)));
    const std::wstring driver = DriverNameOf(dialog.Printer()).substr(0, MAX_PATH);
    SetWindowTextW(dialog.Window(), (driver + L" " + title).c_str());
}

// When a job starts, as the other popups of that moment do, so that the user sees which printer asks.
void TitleAtJobStart(Dialog& dialog) {
    if (dialog.JobTime()) TitleWithDriver(dialog);
}

// Told only on a model whose printers can ask for the data at each job.
bool IsSecurityDataMissing(Dialog& dialog) {
    return dialog.Capabilities().bPopupUserSettingDlg &&
           IsSecurePrintDataMissing(dialog.Capabilities(), dialog.DeviceOptions(), *dialog.Model().pDeviceOptions,
                                    dialog.Printer(), dialog.Settings());
}

void PaintMissingData(Dialog& dialog, const DRAWITEMSTRUCT& item) {
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    if (IsSecurityDataMissing(dialog)) DrawBitmapPair(item.hDC, item.rcItem, bitmaps::kStop, Placement::TopLeft);
}

// The security popup opens with an empty password, and its Cancel keeps it empty. Its icon then tells of what is
// missing.
bool EmptyPassword(Dialog& dialog) {
    TextCipher(dialog.Printer()).SetPassword(dialog.Settings().SecPassword, L"");
    if (IsSecurityDataMissing(dialog))
        SetIconTip(dialog, IDC_USER_SECURE_MISSING, dialog.Model().texts.ToolChipStr[kSecureDataMissingTip]);
    return false;
}

// Defaults gives back the ID that the popup showed at its start, and no password.
void TakeStartingId(Dialog& dialog) {
    std::ranges::copy(dialog.Backup().settings.SecurePrintId, dialog.Settings().SecurePrintId);
    TextCipher(dialog.Printer()).SetPassword(dialog.Settings().SecPassword, L"");
}

bool CheckSecurityPassword(Dialog& dialog) {
    if (IsHard(dialog) && !dialog.DeviceOptions().SecurePrintModeChoice) return true;
    if (dialog.DeviceOptions().SecurePrintModeChoice) return RequirePassword(dialog);
    return CheckEditByRule(dialog.Window(), IDC_USER_PASSWORD, {.maxLength = kMaxPasswordLength});
}

bool IsSecurityPasswordOn(Dialog& dialog) {
    return !IsHard(dialog);
}

SecretSlot SecurityPassword() {
    const SecretSlot stored = SecretOf(DOC_FIELD(SecPassword));
    return {.get = stored.get, .set = [stored](Dialog& dialog, std::wstring_view password) {
                return IsHard(dialog) || stored.set(dialog, password);
            }};
}

INT_PTR RunAtJobStart(UserSettingPopupArgs* arguments, int templateId, DLGPROC procedure) {
    if (!arguments || !arguments->printer || !AttachModelByPrinterHandle(*arguments->printer)) return 5;
    const HWND owner = GetActiveWindow();
    const INT_PTR result = RunJobTimePopup(*arguments, nullptr, [&](LPARAM parameter) -> INT_PTR {
        return MyDialogBox(GetDialogResourceModule(), owner, templateId, procedure, parameter);
    });
    return result < 0 ? 5 : result;
}

}  // namespace

const DialogDescriptor& UserSettingPopup() {
    static const DialogDescriptor popup{
        .id = IDD_USER_SETTING,
        .texts = "Dlg_UserSetting",
        .helpTopic = 1291,
        .diagnosticName = kDiagnosticName,
        .rows = SecureRows() + BoxRows(),
        .onOpen =
            [](Dialog& dialog) {
                FoldBoxSection(dialog);
                TitleAtJobStart(dialog);
            },
        .onDefaults = TakeCallersValues,
    };
    return popup;
}

const DialogDescriptor& UserSettingBoxPopup() {
    static const DialogDescriptor popup{
        .id = IDD_USER_SETTING_BOX,
        .hookId = IDD_USER_SETTING,
        .hintId = IDD_USER_SETTING,
        .texts = "Dlg_UserSetting",
        .helpTopic = 1291,
        .diagnosticName = kDiagnosticName,
        .rows = SecureRows() + BoxRows() + BoxListRows(),
        .records = {Working(LoadBoxWork)},
        .onOpen =
            [](Dialog& dialog) {
                TellOfBoxListDevice(dialog);
                TitleAtJobStart(dialog);
            },
        .onDefaults = TakeCallersValues,
        .onAccept = WriteBackBoxes,
        .onCancel = ForgetBoxes,
    };
    return popup;
}

const DialogDescriptor& UserSettingSecurityPopup() {
    static const DialogDescriptor popup{
        .id = IDD_USER_SECURITY,
        .hookId = kNotHooked,  // a job's start asks the user alone, without the device library
        .texts = "Dlg_UserSetting",
        .helpTopic = 1291,
        .diagnosticName = kDiagnosticName,
        .rows =
            {
                Caption(IDC_USER_SECURE_GROUP, "SecurePrintSetting").Help(1340),
                SecurePrintIdRow([](Dialog& dialog) {
                    return CheckEditByRule(dialog.Window(), IDC_USER_SECURE_ID, {.maxLength = kMaxIdLength});
                }).DefaultsIf(Never),
                SecurePrintPasswordRow(SecurityPassword(), IsSecurityPasswordOn, CheckSecurityPassword),
                Picture(IDC_USER_SECURE_MISSING, PaintMissingData),
            },
        .opening = {.fits = {EmptyPassword}, .cancelKeepsFits = true},
        // Nothing of the application's own window tells where a job's popup belongs: the middle of the screen.
        .onOpen =
            [](Dialog& dialog) {
                TitleWithDriver(dialog);
                CenterWindowOnDesktop(dialog.Window());
            },
        .onDefaults = TakeStartingId,
    };
    return popup;
}

void StoreUserBoxes(Dialog& dialog) {
    const std::optional<std::vector<BoxEntry>>& boxes = dialog.Model().State<BoxListCache>().boxes;
    if (!boxes) return;
    std::vector<std::wstring> stored;
    for (const BoxEntry& box : *boxes) stored.push_back(Format(L"%d,%d,%s", box.number, box.attribute, box.name));
    WriteBoxList(dialog.Printer(), stored);
}

void ForgetUserBoxes(Dialog& dialog) {
    dialog.Model().State<BoxListCache>().boxes.reset();
}

void DropUserBoxes(Dialog& dialog) {
    dialog.Model().State<BoxListCache>().boxes.emplace();
}

INT_PTR OpenUserSettingDlgT2(HWND parent, const PageContext* context) {
    if (!IsUiVariantKey("_DLG_USRSET_TYPE2")) return 0;
    switch (CurrentModel().pCapabilities->nBoxSave) {
        case 1: return RunPopup(parent, IDD_USER_SETTING, UserSettingDlgProc, context);
        case kBoxSaveList: return RunPopup(parent, IDD_USER_SETTING_BOX, UserSettingBoxDlgProc, context);
        default: return 0;
    }
}

namespace {

INT_PTR OpenAtJobStart(UserSettingPopupArgs* arguments) {
    if (!arguments || !arguments->printer || !AttachModelByPrinterHandle(*arguments->printer)) return 5;
    const int boxSave = CurrentModel().pCapabilities->nBoxSave;
    if (!IsUiVariantKey("_PRP_CONFIG_TYPE2") || (boxSave != 1 && boxSave != kBoxSaveList)) return 0;
    return boxSave == kBoxSaveList ? RunAtJobStart(arguments, IDD_USER_SETTING_BOX, UserSettingBoxDlgProc)
                                   : RunAtJobStart(arguments, IDD_USER_SETTING, UserSettingDlgProc);
}

}  // namespace

}  // namespace orbelis::ui

using namespace orbelis;

int WINAPI Popup_UserSettingDlgT2(UserSettingPopupArgs* arguments) {
    constexpr int kCannotRun = 5;
    return Guard(kCannotRun, [&] { return static_cast<int>(ui::OpenAtJobStart(arguments)); });
}

int WINAPI Popup_UserSettingSecurityDlg(UserSettingPopupArgs* arguments) {
    constexpr int kCannotRun = 5;
    return Guard(kCannotRun, [&] {
        if (!IsUiVariantKey("_PRP_CONFIG_TYPE2")) return kCannotRun;
        // The caller's record ends after the printer: this popup asks the device nothing.
        UserSettingPopupArgs known{};
        if (arguments) known = {arguments->settings, arguments->devOption, arguments->printer, nullptr};
        return static_cast<int>(
            ui::RunAtJobStart(arguments ? &known : nullptr, IDD_USER_SECURITY, ui::UserSettingSecurityDlgProc));
    });
}
