#include "dproc/mfp/uni/popups/middle_server_authentication.h"

#include <windowsx.h>

#include <algorithm>
#include <charconv>
#include <cstring>

#include "base/encoding.h"
#include "base/guard.h"
#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/device/control_info.h"
#include "common/device/interim_ui_record.h"
#include "common/device/login_check.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/model_registry.h"
#include "common/model/resource_libraries.h"
#include "common/model/ui_variants.h"
#include "common/records/user_auth.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/user_switches.h"
#include "dproc/mfp/uni/device/device_check_window.h"
#include "dproc/mfp/uni/frame/authentication_checks.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/frame/template_builder.h"
#include "dproc/mfp/uni/popups/authentication_work.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "platform/module.h"
#include "platform/own_manifest.h"
#include "platform/security.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"

namespace orbelis::ui {
namespace {

constexpr int kPublicUserIcon = 3324;
constexpr int kPublicUserCheck = 999;
constexpr int kItemsGroup = 2172;
constexpr int kVerify = 2177;

constexpr int kFirstLabelId = 5000;
constexpr int kMaxTextLength = 64;
constexpr int kMaxNumberLength = 11;
constexpr int kMissingEntryMessage = 432;
constexpr int kNoServerMessage = 439, kNoServerNoPublicMessage = 444;

constexpr std::string_view kTexts = "Dlg_InterimAuthenticSetting";

// A date and time has six parts, each with a caption, in this order; the fields are consecutive, the captions too,
// and behind them two "/", a ":" and the group box.
enum DatePart { kYear, kMonth, kDay, kHour, kMinute, kTimeZone, kDatePartCount };
constexpr int kDateSlash1 = 6, kDateSlash2 = 7, kDateColon = 8, kDateGroup = 9, kDateLabels = 10;

struct DateLimit {
    int minimum, maximum;
    size_t maxLength;
};
constexpr DateLimit kDateLimits[] = {{0, 9999, 4}, {1, 12, 2}, {1, 31, 2}, {0, 23, 2}, {0, 59, 2}};

bool ShowsPart(uint8_t dateKind, int part) {
    switch (dateKind) {
        case 1: return part <= kMinute;
        case 2: return part <= kDay;
        case 3: return part == kHour || part == kMinute;
        case 4: return true;
        default: return false;
    }
}

int DateCaptionKeyNumber(int part) {
    return part + 1;  // of "InterimDATCDateY1" to "InterimDATCDateY6"
}

// The first control id of each kind of item.
int FirstFieldId(uint8_t kind) {
    switch (static_cast<ItemKind>(kind)) {
        case ItemKind::Text: return 5500;
        case ItemKind::Number: return 6000;
        case ItemKind::YesNo: return 6500;
        case ItemKind::DateTime: return 7000;
        case ItemKind::List: return 7500;
        case ItemKind::Text9: return 8500;
        case ItemKind::Text10: return 9000;
        default: return 0;
    }
}

// What is known of an item once its controls are made.
struct ItemNode {
    const MiddleServerItem* item;
    int fieldId = 0;
    int labelId = 0;
    int groupId = 0;
    bool password = false;  // the field is a password box
    bool locked = false;    // while simple authentication or the mode without password applies
};

struct MiddleServerRun {
    HANDLE printer;
    const PageContext* page;
    OAPICom* com = nullptr;
    bool publicOnly = false;
    bool simpleAuth = false;
    bool noPassword = false;
    uint32_t renewalCounter = 0;
    MiddleServerSettings settings;
    InterimUIFields* interim = nullptr;
    InterimUIFields interimBefore{};
    uint8_t userTypeBefore = 0;
    std::vector<ItemNode> nodes;
    DialogDescriptor descriptor;

    bool Relaxed() const { return simpleAuth || noPassword; }
};

thread_local MiddleServerRun* currentRun = nullptr;

MiddleServerRun& Run() {
    return *currentRun;
}

bool IsHidden(const MiddleServerItem& item) {
    return item.display == kItemHidden;
}

bool IsChecked(const MiddleServerItem& item) {
    return !IsHidden(item) && (item.requirement == kOptional || item.requirement == kRequired);
}

bool PublicUserRefused(Dialog& dialog) {
    return !IsPublicUserAccessAllowed(dialog.DeviceOptions(), *dialog.Model().pDeviceOptions);
}

std::string_view KeyOf(const InterimUIEntry& entry) {
    return {entry.szKey, strnlen(entry.szKey, sizeof entry.szKey)};
}

InterimUIEntry* FindInterimEntry(InterimUIFields& record, const MiddleServerItem& item) {
    const size_t count = std::clamp<int>(record.entryCount, 0, std::size(record.entries));
    for (InterimUIEntry& entry : std::span(record.entries, count)) {
        if (entry.kind == item.kind && KeyOf(entry) == std::string_view(item.key).substr(0, sizeof entry.szKey))
            return &entry;
    }
    return nullptr;
}

PlainText<char> OpenText(HANDLE printer, ByteView area, int16_t length) {
    return TextCipher(printer).DecryptUITextAes(
        area.first(std::clamp<size_t>(std::max<int>(length, 0), 0, area.size())));
}

// The previous text of a text or a fixed text, or the decimal text of a number or a choice.
PlainText<char> PreviousText(const MiddleServerItem& item) {
    MiddleServerRun& run = Run();
    const InterimUIEntry* entry = FindInterimEntry(*run.interim, item);
    if (!entry) return {};
    if (IsTextKind(item.kind) || item.kind == static_cast<uint8_t>(ItemKind::FixedText))
        return OpenText(run.printer, ByteView(entry->value, sizeof entry->value), entry->length);
    InterimNumberValue number;
    std::memcpy(&number, entry->value, sizeof number);
    return OpenText(run.printer, number.text, number.length);
}

template <size_t Size>
int16_t Seal(HANDLE printer, uint8_t (&area)[Size], std::string_view text) {
    return SealInterimText(TextCipher(printer), area, text);
}

// UTF-8 and UTF-16 of a secret, each in memory that is wiped.
PlainText<char> Utf8Of(std::wstring_view text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::vector<char, WipingAllocator<char>> buffer(static_cast<size_t>(std::max(size, 0)) + 1);
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), buffer.data(), size, nullptr, nullptr);
    return PlainText(std::string_view(buffer.data(), static_cast<size_t>(std::max(size, 0))));
}

PlainText<wchar_t> WideOf(std::string_view text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::vector<wchar_t, WipingAllocator<wchar_t>> buffer(static_cast<size_t>(std::max(size, 0)) + 1);
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), buffer.data(), size);
    return PlainText(std::wstring_view(buffer.data(), static_cast<size_t>(std::max(size, 0))));
}

bool IsUserNameItem(const ModelCapabilities& capabilities, const MiddleServerItem& item) {
    if (capabilities.bSimpleAuthentication) return item.role == kInterimRoleUserName;
    return capabilities.bUserAuthentic_NoPassWord && IsTextKind(item.kind) &&
           item.key == capabilities.szUseDefaultLoginControlID;
}

bool IsPasswordItem(const ModelCapabilities& capabilities, const MiddleServerItem& item) {
    if (capabilities.bSimpleAuthentication) return item.role == kInterimRolePassword;
    return capabilities.bUserAuthentic_NoPassWord && IsTextKind(item.kind) &&
           item.key == capabilities.szUseDefaultPassWordControlID;
}

// The model offers it as "Enable" (type 0) or as type 1, and the printer has it switched on.
bool IsNoPasswordMode(const ModelCapabilities& capabilities, HANDLE printer) {
    const bool offered = capabilities.bUserAuthentic_NoPassWord && capabilities.nUserAuthentic_NoPassWord <= 1;
    return offered && ReadPrinterData(printer, L"NoPassWord").AsDword().value_or(0) != 0;
}

bool IsAllowedCharacter(uint8_t characterClass, wchar_t character) {
    if (characterClass == kAlphanumeric) return IsCharAlphaNumericW(character);
    return character >= 32 && character != 127;
}

bool CheckTextValue(const MiddleServerItem& item, std::wstring_view text) {
    if (text.empty()) return item.requirement == kOptional || (item.minLength > 0 && Run().Relaxed());
    const size_t length = static_cast<size_t>(
        WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr));
    const size_t most = item.maxLength > 0 ? std::min<size_t>(item.maxLength, kMaxTextLength) : kMaxTextLength;
    if (length < std::max<size_t>(item.minLength, 1) || length > most) return false;
    return std::ranges::all_of(text, [&](wchar_t c) { return IsAllowedCharacter(item.characterClass, c); });
}

std::optional<int32_t> ParseNumber(std::wstring_view text) {
    if (text.empty() || text.size() > kMaxNumberLength) return std::nullopt;
    const std::string narrow = ToAnsi(text);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    if (error != std::errc() || end != narrow.data() + narrow.size() || narrow[0] == '+') return std::nullopt;
    return value;
}

bool CheckNumberValue(const MiddleServerItem& item, std::wstring_view text) {
    if (text.empty() && item.requirement != kRequired) return true;
    const auto value = ParseNumber(text);
    return value && (item.minimum >= item.maximum || (*value >= item.minimum && *value <= item.maximum));
}

// An empty part of an optional date passes it; a filled part must be a number within its limits.
std::optional<int> FailingDatePart(Dialog& dialog, const ItemNode& node) {
    const MiddleServerItem& item = *node.item;
    bool anyEmpty = false;
    for (int part = 0; part < kTimeZone; ++part) {
        if (!ShowsPart(item.dateKind, part)) continue;
        const std::wstring text = DlgItemText(dialog.Window(), node.fieldId + part);
        if (text.empty()) {
            if (item.requirement == kRequired) return part;
            anyEmpty = true;
            continue;
        }
        const DateLimit& limit = kDateLimits[part];
        const auto value = ParseNumber(text);
        if (!std::ranges::all_of(text, iswdigit) || text.size() > limit.maxLength || !value || *value < limit.minimum ||
            *value > limit.maximum) {
            return part;
        }
    }
    const HWND zone = dialog.Control(node.fieldId + kTimeZone);
    const LRESULT chosen = ComboBox_GetCurSel(zone);
    const bool hasZone = chosen >= 0 && static_cast<int>(ComboBox_GetItemData(zone, chosen)) != -1;
    if (item.requirement == kRequired && ShowsPart(item.dateKind, kTimeZone) && !hasZone && !anyEmpty) return kTimeZone;
    return std::nullopt;
}

bool Refuse(Dialog& dialog, const ItemNode& node, int focusId) {
    const std::wstring tail = L"\n[" + FromUtf8(node.item->name) + L"]";
    MessageBoxW(dialog.Window(), (GetMessageStr(kMissingEntryMessage) + tail).c_str(), GetMessageStr(1).c_str(),
                MB_ICONWARNING);
    SetDlgItemFocus(dialog.Window(), focusId);
    return false;
}

bool Refuse(Dialog& dialog, const ItemNode& node) {
    const std::wstring tail = L"\n[" + FromUtf8(node.item->name) + L"]";
    MessageBoxW(dialog.Window(), (GetMessageStr(kMissingEntryMessage) + tail).c_str(), GetMessageStr(1).c_str(),
                MB_ICONWARNING);
    SetDlgItemFocus(dialog.Window(), node.fieldId);
    return false;
}

// The items are checked in their order; the first that fails keeps the popup open.
bool CheckItemValues(Dialog& dialog) {
    for (const ItemNode& node : Run().nodes) {
        const MiddleServerItem& item = *node.item;
        if (!IsChecked(item) || node.fieldId == 0) continue;
        const HWND field = dialog.Control(node.fieldId);
        bool passes = true;
        if (IsTextKind(item.kind)) {
            passes = CheckTextValue(item, ReadSecret(field).View());
        } else if (item.kind == static_cast<uint8_t>(ItemKind::Number)) {
            passes = CheckNumberValue(item, ReadSecret(field).View());
        } else if (item.kind == static_cast<uint8_t>(ItemKind::DateTime)) {
            if (const auto part = FailingDatePart(dialog, node)) return Refuse(dialog, node, node.fieldId + *part);
        } else if (item.kind == static_cast<uint8_t>(ItemKind::List)) {
            passes = item.requirement != kRequired ||
                     ComboBox_GetItemData(field, ComboBox_GetCurSel(field)) > 0;  // the empty choice has 0
        }
        if (!passes) return Refuse(dialog, node);
    }
    return true;
}

void StoreItemValue(Dialog& dialog, const ItemNode& node, InterimUIEntry& entry) {
    const MiddleServerItem& item = *node.item;
    const HANDLE printer = Run().printer;
    const HWND field = dialog.Control(node.fieldId);
    std::memcpy(entry.szKey, item.key.data(), std::min(item.key.size(), sizeof entry.szKey));
    entry.kind = item.kind;
    entry.role = item.role;
    switch (static_cast<ItemKind>(item.kind)) {
        case ItemKind::Text:
        case ItemKind::Text9:
        case ItemKind::Text10:
            entry.length = Seal(printer, entry.value, Utf8Of(ReadSecret(field).View()).View());
            break;
        case ItemKind::FixedText: entry.length = Seal(printer, entry.value, item.text); break;
        case ItemKind::Number:
        case ItemKind::YesNo: {
            InterimNumberValue number{};
            const PlainText<char> text = item.kind == static_cast<uint8_t>(ItemKind::YesNo)
                                             ? PlainText<char>(IsDlgChecked(dialog.Window(), node.fieldId) ? "1" : "0")
                                             : Utf8Of(ReadSecret(field).View());
            number.length = Seal(printer, number.text, text.View());
            std::memcpy(entry.value, &number, sizeof number);
            break;
        }
        case ItemKind::DateTime: {
            InterimDateTimeValue date{.dateKind = item.dateKind};
            const auto text = [&](int part) {
                return ShowsPart(item.dateKind, part) ? Utf8Of(ReadSecret(dialog.Control(node.fieldId + part)).View())
                                                      : PlainText<char>();
            };
            date.yearLength = Seal(printer, date.year, text(kYear).View());
            for (int part = kMonth; part <= kMinute; ++part)
                date.parts[part - 1].length = Seal(printer, date.parts[part - 1].text, text(part).View());
            const HWND zone = dialog.Control(node.fieldId + kTimeZone);
            const LRESULT chosen = ComboBox_GetCurSel(zone);
            const auto value = chosen >= 0 ? static_cast<int32_t>(ComboBox_GetItemData(zone, chosen)) : -1;
            if (ShowsPart(item.dateKind, kTimeZone) && value != -1) {
                const auto hours = static_cast<int16_t>(HIWORD(value)), minutes = static_cast<int16_t>(LOWORD(value));
                // A zone half an hour behind is written as hours of "-0".
                const std::string hoursText = hours == 0 && minutes < 0 ? "-0" : std::to_string(hours);
                date.parts[4].length = Seal(printer, date.parts[4].text, hoursText);
                date.parts[5].length = Seal(printer, date.parts[5].text, std::to_string(std::abs(minutes)));
            }
            std::memcpy(entry.value, &date, sizeof date);
            break;
        }
        case ItemKind::List: {
            InterimSelectionValue selection{};
            if (const InterimUIEntry* before = FindInterimEntry(Run().interimBefore, item)) {
                InterimSelectionValue previous;
                std::memcpy(&previous, before->value, sizeof previous);
                selection.found = previous.found;
            }
            const LRESULT chosen = ComboBox_GetItemData(field, ComboBox_GetCurSel(field));
            char key[33] = {};
            if (chosen > 0 && static_cast<size_t>(chosen) <= item.entries.size()) {
                const ListEntry& picked = item.entries[chosen - 1];
                std::memcpy(key, picked.key.data(), std::min<size_t>(picked.key.size(), 32));
                key[32] = static_cast<char>(item.listByte);
            }
            // Enciphered as a text, up to its terminator, and cut to what its place holds.
            selection.length = Seal(printer, selection.key, std::string_view(key, strnlen(key, sizeof key)));
            std::memcpy(entry.value, &selection, sizeof selection);
            break;
        }
        default: break;
    }
}

void StoreItemValues(Dialog& dialog) {
    MiddleServerRun& run = Run();
    InterimUIFields& record = *run.interim;
    record = {};
    record.renewalCount = run.renewalCounter;
    std::memcpy(record.szServerName, run.settings.serverName.data(),
                std::min<size_t>(run.settings.serverName.size(), 31));
    std::memcpy(record.szTail, run.settings.tail.data(), std::min<size_t>(run.settings.tail.size(), 32));
    const size_t count = std::min(run.nodes.size(), std::size(record.entries));
    record.entryCount = static_cast<int16_t>(count);
    for (size_t i = 0; i < count; ++i) StoreItemValue(dialog, run.nodes[i], record.entries[i]);
}

// The user name, where the logon name stands in for it.
std::optional<std::wstring> LogonNameFor(Dialog& dialog, const MiddleServerItem& item, std::wstring_view previous) {
    const ModelCapabilities& capabilities = dialog.Capabilities();
    if (!capabilities.bUseDefaultLoginUserName || !IsUserNameItem(capabilities, item)) return std::nullopt;
    const bool wanted = previous.empty() || capabilities.bUseDefaultLoginDisregardValue || Run().Relaxed();
    if (!wanted) return std::nullopt;
    std::wstring name = LogonUserName();
    if (!CheckTextValue(item, name)) return std::nullopt;
    return name;
}

void ShowTextItem(Dialog& dialog, ItemNode& node) {
    const MiddleServerItem& item = *node.item;
    SendDlgItemMessageW(dialog.Window(), node.fieldId, EM_LIMITTEXT, kMaxTextLength, 0);
    if (node.password) return;  // its row shows it
    const PlainText<char> previous = PreviousText(item);
    const std::wstring previousText = FromUtf8(previous.View());
    if (const auto logon = LogonNameFor(dialog, item, previousText)) {
        SetDlgText(dialog.Window(), node.fieldId, *logon);
        node.locked = Run().Relaxed();
        return;
    }
    SetDlgText(dialog.Window(), node.fieldId, previousText);
}

void ShowListItem(Dialog& dialog, const ItemNode& node) {
    const MiddleServerItem& item = *node.item;
    const HWND list = dialog.Control(node.fieldId);
    ComboBox_ResetContent(list);
    const InterimUIEntry* previous = FindInterimEntry(*Run().interim, item);
    std::string previousKey;
    if (previous) {
        InterimSelectionValue selection;
        std::memcpy(&selection, previous->value, sizeof selection);
        const PlainText<char> key = OpenText(Run().printer, selection.key, selection.length);
        previousKey = std::string(key.View().substr(0, 32).data(), strnlen(key.View().data(), 32));
    }
    const auto match = std::ranges::find(item.entries, previousKey, &ListEntry::key);
    if (previous && match == item.entries.end()) {
        ComboBox_SetItemData(list, ComboBox_AddString(list, dialog.Text("InterimListNone").c_str()), 0);
    }
    for (size_t i = 0; i < item.entries.size(); ++i) {
        const int index = ComboBox_AddString(list, FromUtf8(item.entries[i].text).c_str());
        ComboBox_SetItemData(list, index, i + 1);
        if (item.entries.begin() + i == match) ComboBox_SetCurSel(list, index);
    }
}

void ShowDateItem(Dialog& dialog, const ItemNode& node) {
    const MiddleServerItem& item = *node.item;
    const HANDLE printer = Run().printer;
    InterimDateTimeValue date{};
    if (const InterimUIEntry* previous = FindInterimEntry(*Run().interim, item))
        std::memcpy(&date, previous->value, sizeof date);
    SetDlgText(dialog.Window(), node.fieldId + kYear, FromUtf8(OpenText(printer, date.year, date.yearLength).View()));
    for (int part = kMonth; part <= kMinute; ++part) {
        const InterimNumberValue& value = date.parts[part - 1];
        SetDlgText(dialog.Window(), node.fieldId + part, FromUtf8(OpenText(printer, value.text, value.length).View()));
        SendDlgItemMessageW(dialog.Window(), node.fieldId + part, EM_LIMITTEXT, kDateLimits[part].maxLength, 0);
    }
    SendDlgItemMessageW(dialog.Window(), node.fieldId + kYear, EM_LIMITTEXT, kDateLimits[kYear].maxLength, 0);

    const std::string hoursText(OpenText(printer, date.parts[4].text, date.parts[4].length).View());
    const std::string minutesText(OpenText(printer, date.parts[5].text, date.parts[5].length).View());
    int hours = 0, minutes = 0;
    std::from_chars(hoursText.data(), hoursText.data() + hoursText.size(), hours);
    std::from_chars(minutesText.data(), minutesText.data() + minutesText.size(), minutes);
    if (hours == 0 && hoursText.starts_with('-')) minutes = -minutes;
    const int32_t wanted = hoursText.empty() ? -1 : MAKELONG(minutes, hours);

    const HWND zone = dialog.Control(node.fieldId + kTimeZone);
    ComboBox_ResetContent(zone);
    for (const OptionRecord& option : dialog.Model().options["InterimTimeZoneOptions"]) {
        const bool none = option.szKeyword == "InterimDATCTZNone";
        const int index =
            ComboBox_AddString(zone, none ? dialog.Text("InterimDATCDateY9").c_str() : option.szText.c_str());
        ComboBox_SetItemData(zone, index, option.nValue);
        if (option.nValue == wanted) ComboBox_SetCurSel(zone, index);
    }
}

void ShowItemValues(Dialog& dialog) {
    CheckDlgButton(dialog.Window(), kPublicUserCheck,
                   dialog.Settings().nMiddleServerUserType == kUserPublic && !PublicUserRefused(dialog)
                       ? BST_CHECKED
                       : BST_UNCHECKED);
    for (ItemNode& node : Run().nodes) {
        const MiddleServerItem& item = *node.item;
        switch (static_cast<ItemKind>(item.kind)) {
            case ItemKind::Text:
            case ItemKind::Text9:
            case ItemKind::Text10: ShowTextItem(dialog, node); break;
            case ItemKind::Number:
                SendDlgItemMessageW(dialog.Window(), node.fieldId, EM_LIMITTEXT, kMaxNumberLength, 0);
                SetDlgText(dialog.Window(), node.fieldId, FromUtf8(PreviousText(item).View()));
                break;
            case ItemKind::YesNo: {
                const bool second = PreviousText(item).View() == "0";
                CheckRadioButton(dialog.Window(), node.fieldId, node.fieldId + 1, node.fieldId + (second ? 1 : 0));
                break;
            }
            case ItemKind::FixedText:
                SetDlgText(dialog.Window(), node.labelId + 1, FromUtf8(PreviousText(item).View()));
                break;
            case ItemKind::List: ShowListItem(dialog, node); break;
            case ItemKind::DateTime: ShowDateItem(dialog, node); break;
            default: break;
        }
    }
}

// The controls of a node, by its kind.
std::vector<int> ControlsOf(const ItemNode& node) {
    switch (static_cast<ItemKind>(node.item->kind)) {
        case ItemKind::YesNo: return {node.groupId, node.fieldId, node.fieldId + 1};
        case ItemKind::FixedText: return {node.labelId + 1};
        case ItemKind::DateTime: {
            const uint8_t kind = node.item->dateKind;
            std::vector<int> ids{node.labelId + kDateGroup};
            for (int part = 0; part < kDatePartCount; ++part) {
                if (!ShowsPart(kind, part)) continue;
                ids.push_back(node.labelId + part);
                ids.push_back(node.fieldId + part);
            }
            if (ShowsPart(kind, kMonth)) ids.push_back(node.labelId + kDateSlash1);
            if (ShowsPart(kind, kDay)) ids.push_back(node.labelId + kDateSlash2);
            if (ShowsPart(kind, kMinute)) ids.push_back(node.labelId + kDateColon);
            return ids;
        }
        default: return node.fieldId ? std::vector{node.labelId, node.fieldId} : std::vector<int>{};
    }
}

void ShowItemControls(Dialog& dialog) {
    const bool publicUser = IsDlgChecked(dialog.Window(), kPublicUserCheck);
    for (const ItemNode& node : Run().nodes) {
        const bool shown = !IsHidden(*node.item);
        const bool enabled = node.item->requirement != kReadOnly && !publicUser && !(node.locked && Run().Relaxed());
        for (const int id : ControlsOf(node)) SetControlState(dialog.Control(id), shown, shown && enabled);
    }
}

// How the device authenticates its users, in the numbers of "AuthType".
uint8_t DeviceAuthenticationMode(Dialog& dialog) {
    constexpr std::pair<const char*, uint8_t> kModes[] = {
        {"DevUserAuthentic_Dis", 1},     {"DevUserAuthentic_GeneralSV", 2},    {"DevUserAuthentic_Engin", 3},
        {"DevUserAuthentic_InterSV", 4}, {"DevUserAuthentic_EngineandGSV", 5}, {"DevUserAuthentic_EngineandISV", 6},
    };
    for (const auto& [value, mode] : kModes) {
        if (IsDeviceOptionValue(dialog.DeviceOptions(), *dialog.Model().pDeviceOptions, "DevUserAuthentication", value))
            return mode;
    }
    return 0;
}

void UpdateButtons(Dialog& dialog) {
    const bool refused = IsDeviceOptionValue(dialog.DeviceOptions(), *dialog.Model().pDeviceOptions, "DevPublicUser",
                                             "DevPublicUserAccess_NG");
    EnableDlgItemIfVisible(dialog.Window(), kPublicUserCheck, !(Run().publicOnly && Run().nodes.empty()) && !refused);
    ShowDlgItem(dialog.Window(), kVerify, dialog.Capabilities().bAuthenticationVerify);
    // Only a device that has already been asked can be asked to verify.
    const OAPICom* com = Run().com;
    const bool asked = com && com->configurationCached && com->capabilityCached;
    const bool authenticates =
        DeviceAuthenticationMode(dialog) > 1 ||
        IsAccountTrackOn(dialog.Capabilities(), dialog.DeviceOptions(), *dialog.Model().pDeviceOptions);
    EnableDlgItemIfVisible(dialog.Window(), kVerify, asked && authenticates && !Run().noPassword);
}

// Logs in with what is entered now, and tells how it went. The stored entries stay as they were.
void Verify(Dialog& dialog) {
    MiddleServerRun& run = Run();
    const bool publicUser = IsDlgChecked(dialog.Window(), kPublicUserCheck);
    if (!publicUser && !CheckItemValues(dialog)) return;
    const std::optional<InterimUIRecord> kept = kInterimUITmp.Read(run.printer);
    const InterimUIFields before = *run.interim;
    StoreItemValues(dialog);
    kInterimUITmp.Write(run.printer, *reinterpret_cast<const InterimUIRecord*>(run.interim));
    DocDMode settings = dialog.Settings();
    settings.nMiddleServerUserType = publicUser ? kUserPublic : kUserRegistered;
    char errorText[260] = {};
    DeviceCheckWindow view(run.printer, dialog.Window());
    const int result = LoginCheck({.printer = run.printer,
                                   .devOption = &dialog.DeviceOptions(),
                                   .com = run.com,
                                   .settings = &settings,
                                   .errorText = errorText,
                                   .errorTextSize = sizeof errorText,
                                   .interim = true,
                                   .useEngine = IsUiVariantKey("OTHERTAB_ENABLE") && UsesEngine(dialog),
                                   .view = &view});
    // Nothing that was entered stays stored, also when nothing was stored before.
    if (kept) {
        kInterimUITmp.Write(run.printer, *kept);
    } else {
        kInterimUITmp.Delete(run.printer);
    }
    if (!run.page) *run.interim = before;
    SecureZeroMemory(&settings, sizeof settings);
    MessageBoxW(dialog.Window(), FindAuthErrorText(result, errorText).c_str(), GetAuthErrorText(8).c_str(),
                MB_OK | MB_ICONINFORMATION);
}

std::unique_ptr<TemplateBuilder> BuildMiddleServerTemplate(MiddleServerRun& run) {
    constexpr DWORD kStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
    constexpr DWORD kShown = WS_VISIBLE | WS_GROUP | WS_TABSTOP;
    auto builder =
        std::make_unique<TemplateBuilder>(kStyle, TemplatePlace{22, 17, 180, 23}, L"???", 9, L"MS Shell Dlg");
    builder->AddItem(L"Button", {}, kPublicUserIcon, {5, 13, 14, 14}, BS_OWNERDRAW | WS_TABSTOP | WS_DISABLED);
    builder->AddCheckBox({}, kPublicUserCheck, {29, 13, 168, 10}, kShown);
    builder->AddGroupBox({}, kItemsGroup, {5, 17, 500, 17}, WS_VISIBLE);

    int labelId = kFirstLabelId;
    std::array<int, 11> fieldIds{};
    int labelY = 28;
    for (ItemNode& node : run.nodes) {
        const MiddleServerItem& item = *node.item;
        const std::wstring name = FromUtf8(item.name) + (item.requirement == kRequired ? L" *" : L"");
        const int length = static_cast<int>(name.size());
        const auto nextField = [&] {
            int& next = fieldIds[item.kind];
            if (next == 0) next = FirstFieldId(item.kind);
            const auto kind = static_cast<ItemKind>(item.kind);
            return std::exchange(next, next + (kind == ItemKind::YesNo ? 2 : kind == ItemKind::DateTime ? 6 : 1));
        };
        const auto addLabelled = [&](bool password) {
            node.fieldId = nextField();
            node.labelId = labelId++;
            node.password = password;
            password ? builder->AddPasswordBox(node.fieldId, {5, 38, 118, 10}, WS_VISIBLE | WS_TABSTOP)
                     : builder->AddEditBox(node.fieldId, {5, 38, 118, 10}, WS_VISIBLE | WS_TABSTOP);
            builder->AddStaticText(name, node.labelId, {5, 28, 5 * length, 8}, WS_VISIBLE);
        };
        switch (static_cast<ItemKind>(item.kind)) {
            case ItemKind::Text:
            case ItemKind::Number:
                if (item.inputKind == kPlainInput || item.inputKind == kPasswordInput)
                    addLabelled(item.inputKind == kPasswordInput);
                break;
            case ItemKind::Text9:
            case ItemKind::Text10: addLabelled(false); break;
            case ItemKind::YesNo: {
                node.groupId = labelId++;
                node.fieldId = nextField();
                builder->AddGroupBox(name, node.groupId, {5, labelY, 14 * length + 5, 38}, WS_VISIBLE);
                const std::wstring first = FromUtf8(item.choices[0]), second = FromUtf8(item.choices[1]);
                builder->AddRadioButton(first, node.fieldId, {9, 43, 14 * static_cast<int>(first.size()), 10},
                                        WS_VISIBLE | WS_GROUP);
                builder->AddRadioButton(second, node.fieldId + 1, {9, 53, 14 * static_cast<int>(second.size()), 10},
                                        WS_VISIBLE);
                break;
            }
            case ItemKind::FixedText:
                node.labelId = labelId;
                labelId += 2;
                builder->AddStaticText(name, node.labelId, {5, 28, 5 * length, 8}, WS_VISIBLE);
                builder->AddStaticText({}, node.labelId + 1, {5, 28, 5 * length, 8}, WS_VISIBLE);
                break;
            case ItemKind::List: {
                node.fieldId = nextField();
                node.labelId = labelId++;
                size_t longest = 0;
                for (const ListEntry& entry : item.entries) longest = std::max(longest, FromUtf8(entry.text).size());
                builder->AddDropDownList(node.fieldId, {9, 43, 14 * static_cast<int>(longest / 2), 10}, WS_VISIBLE);
                builder->AddStaticText(name, node.labelId, {7, 34, 5 * length, 8}, WS_VISIBLE);
                labelY += 12;
                break;
            }
            case ItemKind::DateTime: {
                node.fieldId = nextField();
                node.labelId = labelId;
                labelId += kDateLabels;
                constexpr const wchar_t* kCaptions[] = {L"Year", L"Month", L"Day", L"Hour", L"Minute", L"Timezone"};
                for (int part = 0; part < kDatePartCount; ++part)
                    builder->AddCenteredText(kCaptions[part], node.labelId + part, {27, 46, 5, 10},
                                             WS_VISIBLE | SS_CENTERIMAGE);
                constexpr TemplatePlace kFields[] = {
                    {7, 44, 20, 10}, {32, 44, 12, 10}, {49, 44, 12, 10}, {32, 54, 12, 10}, {49, 54, 12, 10}};
                for (int part = 0; part < kTimeZone; ++part)
                    builder->AddEditBox(node.fieldId + part, kFields[part], WS_VISIBLE | WS_TABSTOP);
                builder->AddCenteredText(L"/", node.labelId + kDateSlash1, {27, 46, 5, 10}, WS_VISIBLE);
                builder->AddCenteredText(L"/", node.labelId + kDateSlash2, {44, 46, 5, 10}, WS_VISIBLE);
                builder->AddCenteredText(L":", node.labelId + kDateColon, {44, 56, 5, 10}, WS_VISIBLE);
                builder->AddDropDownList(node.fieldId + kTimeZone, {70, 44, 12, 10}, WS_VISIBLE);
                builder->AddGroupBox(name, node.labelId + kDateGroup, {5, 28, 105, 38}, WS_VISIBLE);
                break;
            }
            default: break;  // the kinds that are never shown
        }
    }
    const int y = 2 + labelY;
    const int cx = 180;
    builder->AddDefPushButton({}, kVerify, {cx - 100, y, 42, 10}, kShown);
    builder->AddItem(L"Button", {}, IDC_HINT_ICON, {cx - 100, y, 20, 20}, BS_OWNERDRAW | WS_DISABLED | WS_VISIBLE);
    builder->AddItem(L"Edit", {}, IDC_HINT_TEXT, {cx - 80, y, 42, 22},
                     ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_VISIBLE);
    builder->AddEtchedLine(IDC_SEPARATOR, {cx - 100, y, 42, 10}, WS_VISIBLE);
    builder->AddDefPushButton(L"OK", IDOK, {cx - 100, y, 42, 10}, kShown);
    builder->AddPushButton(L"CANCEL", IDCANCEL, {cx - 50, y, 42, 10}, kShown);
    if (builder->Height() < labelY + 22) builder->SetHeight(labelY + 27);
    return builder;
}

RECT Place(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
}

int TextWidth(HWND window, const std::wstring& text) {
    const HDC dc = GetDC(window);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size.cx;
}

// The widths of the captions and of the time zone, as the dialog's font needs them within 800 pixels.
std::pair<int, int> DateWidths(Dialog& dialog) {
    constexpr int kAvailable = 800, kSeparators = 144;
    int caption = 48;
    for (int part = 0; part < kTimeZone; ++part) {
        const std::wstring key = L"InterimDATCDateY" + std::to_wstring(DateCaptionKeyNumber(part));
        caption = std::max(caption, TextWidth(dialog.Window(), dialog.Text(ToUtf8(key))));
    }
    int zone = std::max(112, TextWidth(dialog.Window(), dialog.Text("InterimDATCDateY6")));
    zone = std::max(zone, TextWidth(dialog.Window(), L"-99:99") + GetSystemMetrics(SM_CXVSCROLL) + 8);
    if (kAvailable < 5 * caption + zone + kSeparators) caption = zone = (kAvailable - kSeparators) / 6;
    return {caption, zone};
}

// Returns the group's right edge.
int LayOutDate(Dialog& dialog, const ItemNode& node, int x, int y) {
    const HWND window = dialog.Window();
    const auto [caption, zone] = DateWidths(dialog);
    constexpr int kSpacing = 13;
    int at = x + 8;
    for (int part = 0; part < kDatePartCount; ++part) {
        if (!ShowsPart(node.item->dateKind, part)) continue;
        const int width = part == kTimeZone ? zone : caption;
        MoveDlgItem(window, node.labelId + part, Place(at, y + 18, width, 15));
        const int height = part == kTimeZone ? Height(GetDlgItemClientRect(window, node.fieldId + part)) : 19;
        MoveDlgItem(window, node.fieldId + part, Place(at, y + 35, width, height));
        const int separator = part == kYear    ? kDateSlash1
                              : part == kMonth ? kDateSlash2
                              : part == kHour  ? kDateColon
                                               : 0;
        if (separator) MoveDlgItem(window, node.labelId + separator, Place(at + width, y + 35, kSpacing, 19));
        at += width + kSpacing;
    }
    SendDlgItemMessageW(window, node.fieldId + kTimeZone, CB_SETMINVISIBLE, 240 / 20, 0);
    const int right = at - kSpacing + 8;
    MoveDlgItem(window, node.labelId + kDateGroup, Place(x, y, right - x, 65));
    return right;
}

void LayOut(Dialog& dialog) {
    const HWND window = dialog.Window();
    const RECT icon = GetDlgItemClientRect(window, kPublicUserIcon);
    const int iconWidth = Width(icon), iconHeight = Height(icon);
    MoveDlgItem(window, kPublicUserIcon, Place(10, 17, iconWidth, iconHeight));
    ShowDlgItem(window, kPublicUserIcon, true);
    const int x0 = 10 + iconWidth + 2, w = iconWidth + 2;
    MoveDlgItem(window, kPublicUserCheck, Place(x0, 17, 496, 15));
    // What the caption takes of the height, which counts against the limit.
    POINT clientTop{0, 0};
    ClientToScreen(window, &clientTop);
    const int offset = clientTop.y - WindowRectOf(window).top;

    const int firstY = 17 + iconHeight + 25;
    int x = x0 + 8, y = firstY, right = x0 + 504, bottom = firstY;
    const int width = 496 - w;
    bool any = false;
    int lowest = bottom;
    for (const ItemNode& node : Run().nodes) {
        const MiddleServerItem& item = *node.item;
        const bool grouped =
            item.kind == static_cast<uint8_t>(ItemKind::YesNo) || item.kind == static_cast<uint8_t>(ItemKind::DateTime);
        const int kindHeight = grouped ? 70 : 16 + 19 + 5;
        if (ControlsOf(node).empty()) continue;
        if (any && offset + y + kindHeight + 24 > 600) {
            y = firstY;
            x = right + 20;
        }
        any = true;
        switch (static_cast<ItemKind>(item.kind)) {
            case ItemKind::YesNo:
                MoveDlgItem(window, node.groupId, Place(x, y, width, 65));
                MoveDlgItem(window, node.fieldId, Place(x + 8, y + 18, 472 - w, 17));
                MoveDlgItem(window, node.fieldId + 1, Place(x + 8, y + 37, 472 - w, 17));
                right = std::max<int>(right, x + width);
                bottom = y + 65;
                y += 70;
                break;
            case ItemKind::DateTime:
                right = std::max(right, LayOutDate(dialog, node, x, y));
                bottom = y + 65;
                y += 70;
                break;
            case ItemKind::FixedText:
                ShowDlgItem(window, node.labelId, false);
                MoveDlgItem(window, node.labelId + 1, Place(x, y, width, 15));
                right = std::max<int>(right, x + width);
                bottom = y + 15;
                y += 20;
                break;
            case ItemKind::List: {
                MoveDlgItem(window, node.labelId, Place(x, y, width, 15));
                const RECT list = GetDlgItemClientRect(window, node.fieldId);
                MoveDlgItem(window, node.fieldId, Place(x, y + 16, width, Height(list)));
                const int drops = std::clamp<int>(static_cast<int>(item.entries.size()) + 1, 1, 5);
                SendDlgItemMessageW(window, node.fieldId, CB_SETMINVISIBLE, drops, 0);
                right = std::max<int>(right, x + width);
                bottom = y + 16 + Height(GetDlgItemClientRect(window, node.fieldId));
                y = bottom + 5;
                break;
            }
            default:
                MoveDlgItem(window, node.labelId, Place(x, y, width, 15));
                MoveDlgItem(window, node.fieldId, Place(x, y + 16, width, 19));
                right = std::max<int>(right, x + width);
                bottom = y + 16 + 19;
                y = bottom + 5;
                break;
        }
        lowest = std::max(lowest, bottom);
    }
    int r = right;
    if (any) {
        // Below the lowest item of any column, not only of the last.
        bottom = lowest;
        r = std::max(r - 18, 500);
        MoveDlgItem(window, kItemsGroup, {x0, firstY - 20, r, bottom + 5});
        bottom += 5;
    } else {
        ShowDlgItem(window, kItemsGroup, false);
        bottom = 17 + 15;
    }
    r += 25;
    const RECT verify = Place(r - 195, bottom + 10, 170, 19);
    MoveDlgItem(window, kVerify, verify);
    const RECT hintIcon = Place(10, verify.bottom + 10, 16, 16);
    MoveDlgItem(window, IDC_HINT_ICON, hintIcon);
    const RECT hint = {hintIcon.right + 2, hintIcon.top, r - 25, hintIcon.top + 36};
    MoveDlgItem(window, IDC_HINT_TEXT, hint);
    const RECT line = {10, hint.bottom + 10, r - 25, hint.bottom + 11};
    MoveDlgItem(window, IDC_SEPARATOR, line);
    const RECT ok = Place(r - 195, line.bottom + 6, 80, 19);
    MoveDlgItem(window, IDOK, ok);
    MoveDlgItem(window, IDCANCEL, Place(r - 105, ok.top, 80, 19));
    RECT frame = {0, 0, r, ok.bottom + 10};
    AdjustWindowRectEx(&frame, GetWindowLongW(window, GWL_STYLE), FALSE, GetWindowLongW(window, GWL_EXSTYLE));
    SetWindowPos(window, nullptr, 0, 0, Width(frame), Height(frame), SWP_NOMOVE | SWP_NOZORDER);
    CenterWindowOnDesktop(window);
}

void OnOpen(Dialog& dialog) {
    const HWND window = dialog.Window();
    SetWindowTextW(window, dialog.Text(kTexts).c_str());
    SetDlgText(window, kPublicUserCheck, dialog.Text("InterimPublicUser"));
    SetDlgText(window, kVerify, dialog.Text("InterimVerify"));
    for (const ItemNode& node : Run().nodes) {
        const std::wstring name = FromUtf8(node.item->name) + (node.item->requirement == kRequired ? L" *" : L"");
        if (node.item->kind == static_cast<uint8_t>(ItemKind::DateTime)) {
            SetDlgText(window, node.labelId + kDateGroup, name);
            for (int part = 0; part < kDatePartCount; ++part) {
                const std::string key = "InterimDATCDateY" + std::to_string(DateCaptionKeyNumber(part));
                if (const std::wstring& caption = dialog.Text(key); !caption.empty())
                    SetDlgText(window, node.labelId + part, caption);
            }
        } else {
            SetDlgText(window, node.groupId ? node.groupId : node.labelId, name);
        }
    }
    LayOut(dialog);
    ShowItemValues(dialog);
    ShowItemControls(dialog);
    UpdateButtons(dialog);
}

// Whether OK keeps the user and the entries that the popup opened with. An entry is enciphered alike each time, so a
// byte that differs is an entry that changed.
bool IsSameUser(Dialog& dialog) {
    const InterimUIFields& now = *Run().interim;
    const InterimUIFields& before = Run().interimBefore;
    return dialog.Settings().nMiddleServerUserType == dialog.Backup().settings.nMiddleServerUserType &&
           now.entryCount == before.entryCount && std::memcmp(now.entries, before.entries, sizeof now.entries) == 0;
}

bool OnAccept(Dialog& dialog) {
    MiddleServerRun& run = Run();
    const bool publicUser = IsDlgChecked(dialog.Window(), kPublicUserCheck);
    if (!publicUser && !CheckItemValues(dialog)) return false;
    StoreItemValues(dialog);
    dialog.Settings().nMiddleServerUserType = publicUser ? kUserPublic : kUserRegistered;
    kInterimUITmp.Write(run.printer, *reinterpret_cast<const InterimUIRecord*>(run.interim));
    kAuthType.Write(run.printer, DeviceAuthenticationMode(dialog));
    // A job's run keeps no mark of its own: its work is the run.
    if (!IsSameUser(dialog)) TakeAnotherUser(dialog, run.page ? &SheetLocal<UserChange>(run.page) : nullptr);
    return true;
}

std::optional<INT_PTR> OnMessage(Dialog& dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_COMMAND) return std::nullopt;
    const int id = LOWORD(wParam), notification = HIWORD(wParam);
    if (id == kVerify && notification == BN_CLICKED) {
        Verify(dialog);
        return TRUE;
    }
    if (id == kPublicUserCheck && notification == BN_CLICKED) {
        ShowItemControls(dialog);
        UpdateButtons(dialog);
        dialog.Recheck();
        return TRUE;
    }
    if (notification == EN_CHANGE || notification == CBN_SELENDOK) UpdateButtons(dialog);
    const auto radio = std::ranges::find_if(Run().nodes, [&](const ItemNode& node) {
        return node.item->kind == static_cast<uint8_t>(ItemKind::YesNo) &&
               (id == node.fieldId || id == node.fieldId + 1);
    });
    if (radio != Run().nodes.end() && notification == BN_CLICKED) {
        CheckRadioButton(dialog.Window(), radio->fieldId, radio->fieldId + 1, id);
        return TRUE;
    }
    return std::nullopt;
}

bool OnDraw(Dialog& dialog, const DRAWITEMSTRUCT& item) {
    if (item.CtlID != static_cast<UINT>(kPublicUserIcon)) return false;
    if (dialog.Capabilities().bUserAuthentication_M && PublicUserRefused(dialog))
        DrawStopIcon(dialog.Window(), item.CtlID, &item);
    return true;
}

// The password items: their text goes from the box into its cipher, and is shown empty where the job asks anew.
SecretSlot SlotOf(const ItemNode& node, bool jobTime) {
    const MiddleServerItem& item = *node.item;
    const bool emptyAtJob = jobTime && (item.display == 1 || item.display == 3) &&
                            (item.requirement == kOptional || item.requirement == kRequired);
    return {
        .get =
            [&item, emptyAtJob](Dialog& dialog) {
                const bool passwordItem = IsPasswordItem(dialog.Capabilities(), item);
                if (passwordItem && Run().Relaxed()) return PlainText<wchar_t>();
                if (emptyAtJob) return PlainText<wchar_t>();
                return WideOf(PreviousText(item).View());
            },
        .set = [](Dialog&, std::wstring_view) { return true; },  // stored with the others at OK
    };
}

void BuildDescriptor(MiddleServerRun& run) {
    Rows rows;
    for (ItemNode& node : run.nodes) {
        if (!node.password) continue;
        if (IsPasswordItem(*CurrentModel().pCapabilities, *node.item)) node.locked = true;
        rows.push_back(Password(node.fieldId, "InterimPassword", SlotOf(node, run.page == nullptr), kMaxTextLength)
                           .Commits(Commit::AtEnd)
                           .NeverLocked());
    }
    run.descriptor = {
        .id = IDD_INTERIM_AUTHENTICATION,
        .texts = kTexts,
        .rows = std::move(rows),
        .opening = {.check = false},
        .extendedCombos = false,
        .onOpen = OnOpen,
        .onAccept = OnAccept,
        .onCancel =
            [](Dialog&) {
                if (Run().page) *Run().interim = Run().interimBefore;
            },
        .onMessage = [](Dialog& dialog, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<INT_PTR> {
            if (message == WM_DRAWITEM && OnDraw(dialog, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
            return OnMessage(dialog, message, wParam, lParam);
        },
    };
}

INT_PTR CALLBACK MiddleServerDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage([]() -> const DialogDescriptor& { return Run().descriptor; }, window, message, wParam,
                            lParam);
}

INT_PTR RunMiddleServerDlg(MiddleServerRun& run, HWND parent, DocDMode& settings, DevOption& devOption, void* oapiCom) {
    for (const MiddleServerItem& item : run.settings.items) run.nodes.push_back({&item});
    run.interimBefore = *run.interim;
    const std::unique_ptr<TemplateBuilder> builder = BuildMiddleServerTemplate(run);
    BuildDescriptor(run);

    MiddleServerRun* const outer = std::exchange(currentRun, &run);
    const ScopeExit restore([outer] { currentRun = outer; });
    const OwnManifestScope manifest;
    if (run.page) {
        return DialogBoxIndirectParamW(ThisModule(), builder->Template(), parent, MiddleServerDlgProc,
                                       reinterpret_cast<LPARAM>(run.page));
    }
    UserSettingPopupArgs arguments{&settings, &devOption, &run.printer, oapiCom};
    return RunJobTimePopup(arguments, &run, [&](LPARAM parameter) {
        return DialogBoxIndirectParamW(ThisModule(), builder->Template(), parent, MiddleServerDlgProc, parameter);
    });
}

}  // namespace

INT_PTR RunMiddleServerAuthentic(const PageContext* page, HWND parent, DocDMode& settings, DevOption& devOption,
                                 HANDLE printer, void* oapiCom) {
    const ModelContext& model = CurrentModel();
    // The sheet's interim record must outlast the popup.
    std::optional<SheetUse> sheetUse;
    if (page) sheetUse.emplace(*page);
    MiddleServerRun run{.printer = printer, .page = page, .com = static_cast<OAPICom*>(oapiCom)};
    run.userTypeBefore = settings.nMiddleServerUserType;
    run.simpleAuth = IsSimpleAuthEnabled(*model.pCapabilities, devOption, *model.pDeviceOptions);
    run.noPassword = IsNoPasswordMode(*model.pCapabilities, printer);

    auto stored = ReadControlInfo(printer);
    const auto renewal = kRenewalFlag.Read(printer);
    if (stored && renewal) {
        run.renewalCounter = *renewal;
        const auto updateCount = kUpdateCount.Read(printer);
        if (page && updateCount) {
            SheetLists& lists = LoadSheetLists(page);
            if (*updateCount != lists.middleServerUpdateCount) {
                lists.middleServerUpdateCount = *updateCount;
                lists.interimUI = kInterimUI.Read(printer);
            }
        }
    } else {
        const bool refused = !IsPublicUserAccessAllowed(devOption, *model.pDeviceOptions);
        ShowMessageBoxById(parent, 7, refused ? kNoServerNoPublicMessage : kNoServerMessage, 0, MB_ICONWARNING);
        settings.nMiddleServerUserType = kUserPublic;
        if (refused) return IDCANCEL;
        run.publicOnly = true;
        stored.reset();
    }
    if (stored) run.settings = std::move(*stored);
    // The device may describe more items than the copy keeps; the popup is then not shown at all.
    if (run.settings.itemCount > static_cast<int>(kMaxMiddleServerItems)) return IDCANCEL;

    InterimUIFields record{};
    if (page) {
        SheetLists& lists = LoadSheetLists(page);
        if (!lists.interimUI) lists.interimUI.emplace();
        run.interim = reinterpret_cast<InterimUIFields*>(lists.interimUI->data());
    } else {
        if (!run.publicOnly) {
            const auto temporary = kInterimUITmp.Read(printer);
            if (!temporary) return IDCANCEL;
            std::memcpy(&record, temporary->data(), sizeof record);
        }
        run.interim = &record;
    }
    const ScopeExit wipe([&] { SecureZeroMemory(&record, sizeof record); });
    const INT_PTR result = RunMiddleServerDlg(run, parent, settings, devOption, oapiCom);
    if (result != IDOK && run.publicOnly) settings.nMiddleServerUserType = run.userTypeBefore;
    return result == IDOK ? IDOK : IDCANCEL;
}

}  // namespace orbelis::ui

using namespace orbelis;

int WINAPI Popup_MiddleServerAuthenticDlg(UserSettingPopupArgs* arguments) {
    constexpr int kCannotRun = 5;
    return Guard(kCannotRun, [&] {
        if (!arguments || !arguments->settings || !arguments->devOption || !arguments->printer ||
            !AttachModelByPrinterHandle(*arguments->printer)) {
            return kCannotRun;
        }
        return static_cast<int>(ui::RunMiddleServerAuthentic(nullptr, GetActiveWindow(), *arguments->settings,
                                                             *arguments->devOption, *arguments->printer,
                                                             arguments->oapiCom));
    });
}
