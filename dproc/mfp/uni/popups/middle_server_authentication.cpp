/*
 * Asks the user for the entries that a middle server wants for authentication, in a dialog whose
 * controls are made at run time from the server's list of items. RunMiddleServerAuthentic gathers
 * the settings and the earlier entries into a MiddleServerRun, and RunMiddleServerDlg gives each
 * item a node, builds the template and opens it. The dialog's hooks find the run through RunOf and
 * treat each node by its row in kKinds, which names the functions that make, show, check and store
 * its kind. The template must be built before any of these run, because building it gives the
 * nodes their shapes and control ids. The entries live enciphered in one record, the sheet's own
 * for a page and a local copy for a job, and storing overwrites it in place.
 */
#include "dproc/mfp/uni/popups/middle_server_authentication.h"

#include <windowsx.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <utility>

#include "base/encoding.h"
#include "base/guard.h"
#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/device/control_info.h"
#include "common/device/interim_ui_record.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/locals.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/model_registry.h"
#include "common/model/resource_libraries.h"
#include "common/model/ui_variants.h"
#include "common/records/user_auth.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/user_switches.h"
#include "dproc/mfp/uni/constraints/icon_text.h"
#include "dproc/mfp/uni/device/device_check_window.h"
#include "dproc/mfp/uni/device/login_check.h"
#include "dproc/mfp/uni/frame/authentication_checks.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/run_time_form.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/popups/authentication_work.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "generated/text_ids.h"
#include "platform/module.h"
#include "platform/own_manifest.h"
#include "platform/security.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/user_authentication.h"

namespace orbelis::ui {
namespace {

constexpr int kPublicUserIcon = 3324;
constexpr int kPublicUserCheck = 999;

// Labels of all kinds count up from here, while the fields of the first kind start at 5500, so 500
// label ids fit before the two ranges meet.
constexpr int kFirstLabelId = 5000;
// Serves twice: as the limit of characters that a box lets the user type, and as the upper bound
// of the length in bytes that CheckTextValue measures.
constexpr int kMaxTextLength = 64;
// The length of "-2147483648", the longest text of a 32-bit number.
constexpr int kMaxNumberLength = 11;
constexpr int kMaxListLines = 5;

constexpr std::string_view kTexts = "Dlg_InterimAuthenticSetting";

// Which parts of a date and time each date kind shows.
constexpr DateParts kNoParts = {};
// The date kind itself is the index, so the rows must keep their order. The columns are the parts
// from year to time zone, in the order that the loops over the parts count them.
constexpr DateParts kDateKindParts[] = {
    kNoParts,
    {true, true, true, true, true, false},     // 1: date and time
    {true, true, true, false, false, false},   // 2: date
    {false, false, false, true, true, false},  // 3: time
    {true, true, true, true, true, true},      // 4: date, time and time zone
};

// A kind past the end of the table is treated like kind 0: it has no parts, so CheckDate finds
// nothing to check and StoreDate stores empty texts.
const DateParts& PartsOf(uint8_t dateKind) {
    return dateKind < std::size(kDateKindParts) ? kDateKindParts[dateKind] : kNoParts;
}

// The limits are inclusive. The length bounds what can be typed and is tested again by CheckDate,
// so that "007" is no day although its value is in range.
struct DateLimit {
    int minimum, maximum;
    size_t maxLength;
};
// Indexed by the part, from year to minute. The time zone is chosen from a list and has no row
// here, so a loop that uses this table must stop before it.
constexpr DateLimit kDateLimits[] = {{0, 9999, 4}, {1, 12, 2}, {1, 31, 2}, {0, 23, 2}, {0, 59, 2}};

// The texts of a date and time, by their entry in the popup's table: the captions of the parts in their order, the
// separators, and the choice of no time zone.
constexpr std::string_view kDateCaptionKeys[kDatePartCount] = {"InterimDATCDateY", "InterimDATCDateM",
                                                               "InterimDATCDateD", "InterimDATCTimeH",
                                                               "InterimDATCTimeM", "InterimDATCTimeZone"};
// The first of each pair is an offset from the item's first label id, as are the numbers of the
// captions, so captions and separators share one range of label ids.
constexpr std::pair<int, std::string_view> kDateSeparatorKeys[] = {
    {kDateSlash1, "InterimDATCSlush"}, {kDateSlash2, "InterimDATCSlush"}, {kDateColon, "InterimDATCColon"}};
constexpr std::string_view kNoTimeZoneKey = "InterimDATCTZNone";

// What is known of an item once its controls are made.
struct ItemNode {
    // Points into the items of the run's settings, so that vector must not grow or be replaced
    // once the nodes are made.
    const MiddleServerItem* item;
    // Filled in by BuildMiddleServerTemplate. An item that gets no controls keeps this empty form,
    // and the loops over the nodes skip it by its shape.
    FormItem form = {};
    bool locked = false;  // while simple authentication or the mode without password applies
};

// All that one opening of the popup works on. The dialog reaches it only through a pointer, so it
// must stay in place until the dialog has closed.
struct MiddleServerRun {
    HANDLE printer;
    // Null at the start of a job. The test of this member decides between the sheet's record and
    // the local one throughout.
    const PageContext* page;
    OAPICom* com = nullptr;
    // Set when the server's description could not be read. There are then no items, and printing
    // as a public user is all that is left to accept.
    bool publicOnly = false;
    bool simpleAuth = false;
    bool noPassword = false;
    uint32_t renewalCounter = 0;
    MiddleServerSettings settings;
    // Where the entries are read from and stored to. It must be set before the dialog opens, as
    // the functions that show a value dereference it without a test.
    InterimUIFields* interim = nullptr;
    // The record as the popup found it. Cancel on a page puts it back, IsSameUser compares with
    // it, and StoreList takes from it what the user cannot enter.
    InterimUIFields interimBefore{};
    // Needed because the user type is changed to public before the popup opens when only that
    // choice is left.
    uint8_t userTypeBefore = 0;
    std::vector<ItemNode> nodes;

    // In either mode the password box stays empty and locked, and an empty text may pass the check
    // although the item asks for a minimum length.
    bool Relaxed() const { return simpleAuth || noPassword; }
};

// A run of the popup for a page, as its hooks find it.
struct MiddleServerLoan {
    MiddleServerRun* run = nullptr;
};

// At the start of a job the run is the popup's own work; for a page it is lent to the sheet.
MiddleServerRun& RunOf(Dialog& dialog) {
    // The work is the very pointer that RunMiddleServerDlg hands to RunJobTimePopup. Handing over
    // another type there would make this cast wrong without any message from the compiler.
    if (dialog.JobTime()) return *static_cast<MiddleServerRun*>(dialog.JobTime()->work);
    return *SheetLocal<MiddleServerLoan>(dialog.Context()).run;
}

bool IsHidden(const MiddleServerItem& item) {
    return item.display == kItemHidden;
}

// A hidden or read-only item is left out, since the user could not correct it and would be unable
// to leave the popup with OK.
bool IsChecked(const MiddleServerItem& item) {
    return !IsHidden(item) && (item.requirement == kOptional || item.requirement == kRequired);
}

bool PublicUserRefused(Dialog& dialog) {
    return !IsPublicUserAccessAllowed(dialog.DeviceOptions(), *dialog.Model().pDeviceOptions);
}

// The star marks what must be filled in. A fixed text never gets one, because there is nothing to
// enter in it.
std::wstring NameOf(const MiddleServerItem& item) {
    const bool marked = item.requirement == kRequired && item.kind != static_cast<uint8_t>(ItemKind::FixedText);
    return FromUtf8(item.name) + (marked ? L" *" : L"");
}

// A key may fill its place to the last byte without a terminator, so the search for the end is
// bounded. The view points into the entry and lasts no longer than it.
std::string_view KeyOf(const InterimUIEntry& entry) {
    return {entry.szKey, strnlen(entry.szKey, sizeof entry.szKey)};
}

// The count comes from a stored record and is brought into the range of the array before use: -1
// gives no entries, and a count that is too high gives the whole array. The answer points into the
// record, so it is stale once StoreItemValues has run on that record.
const InterimUIEntry* FindInterimEntry(const InterimUIFields& record, const MiddleServerItem& item) {
    const size_t count = std::clamp<int>(record.entryCount, 0, std::size(record.entries));
    for (const InterimUIEntry& entry : std::span(record.entries, count)) {
        // The item's key is cut to the size of the stored one, as StoreItemValues cuts it when it
        // writes, so a longer key still finds its entry. The kind must match too: an entry kept
        // from a number is not read as a text.
        if (entry.kind == item.kind && KeyOf(entry) == std::string_view(item.key).substr(0, sizeof entry.szKey))
            return &entry;
    }
    return nullptr;
}

// The length is raised to 0 while it is still signed. Converted first, -1 would become a huge size
// and the whole area would be deciphered instead of nothing. A length beyond the area is cut to
// the area.
PlainText<char> OpenText(HANDLE printer, ByteView area, int16_t length) {
    return TextCipher(printer).DecryptUITextAes(
        area.first(std::clamp<size_t>(std::max<int>(length, 0), 0, area.size())));
}

// The previous text of a text or a fixed text, or the decimal text of a number or a choice.
PlainText<char> PreviousText(const MiddleServerRun& run, const MiddleServerItem& item) {
    const InterimUIEntry* entry = FindInterimEntry(*run.interim, item);
    if (!entry) return {};
    if (IsTextKind(item.kind) || item.kind == static_cast<uint8_t>(ItemKind::FixedText))
        return OpenText(run.printer, ByteView(entry->value, sizeof entry->value), entry->length);
    // Copied out rather than cast, because the value is a plain array of bytes whose alignment
    // need not suit the structure.
    InterimNumberValue number;
    std::memcpy(&number, entry->value, sizeof number);
    return OpenText(run.printer, number.text, number.length);
}

// Taking the array by reference carries its size along, so a mere pointer does not compile here.
// The caller must keep the returned length beside the area, since OpenText needs it to read the
// text back.
template <size_t Size>
int16_t Seal(HANDLE printer, uint8_t (&area)[Size], std::string_view text) {
    return SealInterimText(TextCipher(printer), area, text);
}

// UTF-8 and UTF-16 of a secret, each in memory that is wiped.
PlainText<char> Utf8Of(std::wstring_view text) {
    // The first call only measures. For an empty text it fails and gives 0; the extra element then
    // still gives the buffer an address, and the result is an empty text.
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::vector<char, WipingAllocator<char>> buffer(static_cast<size_t>(std::max(size, 0)) + 1);
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), buffer.data(), size, nullptr, nullptr);
    return PlainText(std::string_view(buffer.data(), static_cast<size_t>(std::max(size, 0))));
}

// The way back from Utf8Of, with the same two calls and the same result for an empty text. The
// size here counts UTF-16 units, not bytes.
PlainText<wchar_t> WideOf(std::string_view text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::vector<wchar_t, WipingAllocator<wchar_t>> buffer(static_cast<size_t>(std::max(size, 0)) + 1);
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), buffer.data(), size);
    return PlainText(std::wstring_view(buffer.data(), static_cast<size_t>(std::max(size, 0))));
}

// What the user has typed into a field of the item.
PlainText<char> Typed(Dialog& dialog, int controlId) {
    // The secret that is read is a temporary that lives to the end of this statement, so its view
    // is still good while Utf8Of copies from it.
    return Utf8Of(ReadSecret(dialog.Control(controlId)).View());
}

// A model with simple authentication names the item by its role, and then the key is not looked
// at. Otherwise the model gives the key of the item, which counts only for a kind of text and only
// where the mode without a password is offered.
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
    // A value that is missing from the printer's data counts as switched off.
    return offered && ReadPrinterData(printer, L"NoPassWord").AsDword().value_or(0) != 0;
}

// Any class other than the alphanumeric one takes every character from the space upwards except
// 127, so a tab (9) is refused and a space (32) passes.
bool IsAllowedCharacter(uint8_t characterClass, wchar_t character) {
    if (characterClass == kAlphanumeric) return IsCharAlphaNumericW(character);
    return character >= 32 && character != 127;
}

bool CheckTextValue(const MiddleServerRun& run, const MiddleServerItem& item, std::wstring_view text) {
    // ShowText empties the password while Relaxed() holds, and its box is locked. Without the
    // second condition a required password would then block OK with nothing the user could do.
    if (text.empty()) return item.requirement == kOptional || (item.minLength > 0 && run.Relaxed());
    // The length is counted in bytes of the system's code page, not in characters. In a
    // double-byte code page six such characters count 12 and are too long for an item with a
    // maximum of 10.
    const size_t length = static_cast<size_t>(
        WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr));
    // A maximum of 20 stays 20, while 0 means none was given and becomes 64, as does 100. The test
    // below takes a minimum of 0 as 1, because the empty text has already been dealt with.
    const size_t most = item.maxLength > 0 ? std::min<size_t>(item.maxLength, kMaxTextLength) : kMaxTextLength;
    if (length < std::max<size_t>(item.minLength, 1) || length > most) return false;
    return std::ranges::all_of(text, [&](wchar_t c) { return IsAllowedCharacter(item.characterClass, c); });
}

// The whole text must be a number. "-5" gives -5, while "12a" and " 12" give nothing, and so does
// 99999999999, which fits the length but not 32 bits.
std::optional<int32_t> ParseNumber(std::wstring_view text) {
    if (text.empty() || text.size() > kMaxNumberLength) return std::nullopt;
    const std::string narrow = ToAnsi(text);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    // from_chars stops at the first character that it cannot use and still reports success, so the
    // end must be compared: for "12a" it gives 12 and points at the "a".
    if (error != std::errc() || end != narrow.data() + narrow.size() || narrow[0] == '+') return std::nullopt;
    return value;
}

bool CheckNumberValue(const MiddleServerItem& item, std::wstring_view text) {
    if (text.empty() && item.requirement != kRequired) return true;
    const auto value = ParseNumber(text);
    // Limits count only when the minimum is below the maximum. An item with 0 and 0 therefore
    // takes any number, and one with 1 and 9 takes 1 to 9, both included.
    return value && (item.minimum >= item.maximum || (*value >= item.minimum && *value <= item.maximum));
}

// The offset of the chosen time zone, or -1 for none.
int32_t ChosenZone(Dialog& dialog, const ItemNode& node) {
    // Each line's data holds the hours in the high word and the minutes in the low word, as
    // ShowDate fills them. Zero is a real zone without any offset, so it cannot stand for no
    // choice.
    const HWND zone = dialog.Control(node.form.fieldId + kTimeZone);
    const LRESULT chosen = ComboBox_GetCurSel(zone);
    return chosen >= 0 ? static_cast<int32_t>(ComboBox_GetItemData(zone, chosen)) : -1;
}

// The user name, where the logon name stands in for it.
std::optional<std::wstring> LogonNameFor(Dialog& dialog, const MiddleServerItem& item, std::wstring_view previous) {
    const ModelCapabilities& capabilities = dialog.Capabilities();
    const MiddleServerRun& run = RunOf(dialog);
    if (!capabilities.bUseDefaultLoginUserName || !IsUserNameItem(capabilities, item)) return std::nullopt;
    // A previous name wins over the logon name unless the model disregards it or Relaxed() holds.
    const bool wanted = previous.empty() || capabilities.bUseDefaultLoginDisregardValue || run.Relaxed();
    if (!wanted) return std::nullopt;
    std::wstring name = LogonUserName();
    // The logon name must meet the item's own rules. One with a dot in it fails an alphanumeric
    // item, and the caller then shows the previous text, which the user can still change.
    if (!CheckTextValue(run, item, name)) return std::nullopt;
    return name;
}

// A password box shows its previous text from wiped memory, and empty where the job asks for it anew.
void ShowPassword(Dialog& dialog, const ItemNode& node) {
    const MiddleServerItem& item = *node.item;
    const MiddleServerRun& run = RunOf(dialog);
    const bool emptyAtJob = !run.page && (item.display == 1 || item.display == 3) &&
                            (item.requirement == kOptional || item.requirement == kRequired);
    // The text goes straight from wiped memory to the control. An ordinary string in between would
    // leave a copy of the password in freed memory.
    SetWindowTextW(dialog.Control(node.form.fieldId),
                   emptyAtJob ? L"" : WideOf(PreviousText(run, item).View()).c_str());
}

void ShowText(Dialog& dialog, ItemNode& node) {
    const MiddleServerItem& item = *node.item;
    const int field = node.form.fieldId;
    // This limits only what the user types. A text that the program sets may be longer, and
    // CheckTextValue still has to catch it.
    SendDlgItemMessageW(dialog.Window(), field, EM_LIMITTEXT, kMaxTextLength, 0);
    // While the device takes its users without a password, the middle server's password is neither shown nor
    // typed, also where the device asks for it in a box that shows what is typed.
    if (IsPasswordItem(dialog.Capabilities(), item) && RunOf(dialog).Relaxed())
        return SetDlgText(dialog.Window(), field, L"");
    // Comes after the test for Relaxed(), since a password box would otherwise be filled with the
    // earlier password in that mode too.
    if (node.form.shape == FormShape::Password) return ShowPassword(dialog, node);
    const std::wstring previous = FromUtf8(PreviousText(RunOf(dialog), item).View());
    if (const auto logon = LogonNameFor(dialog, item, previous)) {
        SetDlgText(dialog.Window(), field, *logon);
        // With a logon name that fits, the name is not the user's to change in the relaxed modes.
        // ShowItemControls reads this mark, so it has to run after the values are shown.
        node.locked = RunOf(dialog).Relaxed();
        return;
    }
    SetDlgText(dialog.Window(), field, previous);
}

void ShowNumber(Dialog& dialog, ItemNode& node) {
    SendDlgItemMessageW(dialog.Window(), node.form.fieldId, EM_LIMITTEXT, kMaxNumberLength, 0);
    SetDlgText(dialog.Window(), node.form.fieldId, FromUtf8(PreviousText(RunOf(dialog), *node.item).View()));
}

void ShowChoice(Dialog& dialog, ItemNode& node) {
    // Only a stored "0" selects the second button. An item without an entry, or with any other
    // text, starts with the first, whose stored text is "1".
    const bool second = PreviousText(RunOf(dialog), *node.item).View() == "0";
    const int first = node.form.fieldId;
    CheckRadioButton(dialog.Window(), first, first + 1, first + (second ? 1 : 0));
}

// Shows the text that the record holds, which is empty when there is no entry, whereas
// StoreFixedText writes the text of the item.
void ShowFixedText(Dialog& dialog, ItemNode& node) {
    SetDlgText(dialog.Window(), node.form.fieldId, FromUtf8(PreviousText(RunOf(dialog), *node.item).View()));
}

void ShowList(Dialog& dialog, ItemNode& node) {
    const MiddleServerItem& item = *node.item;
    const MiddleServerRun& run = RunOf(dialog);
    const HWND list = dialog.Control(node.form.fieldId);
    ComboBox_ResetContent(list);
    const InterimUIEntry* previous = FindInterimEntry(*run.interim, item);
    std::string previousKey;
    if (previous) {
        InterimSelectionValue selection;
        std::memcpy(&selection, previous->value, sizeof selection);
        const PlainText<char> key = OpenText(run.printer, selection.key, selection.length);
        previousKey = std::string(key.View().substr(0, 32).data(), strnlen(key.View().data(), 32));
    }
    // The choice is remembered by its key, not by its place, so it is found again after the server
    // has reordered its list or changed the texts.
    const auto match = std::ranges::find(item.entries, previousKey, &ListEntry::key);
    // An entry whose key is no longer in the list, or was never set, adds a line for no choice.
    // Its data of 0 makes CheckList refuse it for a required item and makes StoreList write an
    // empty key.
    if (previous && match == item.entries.end()) {
        ComboBox_SetItemData(list, ComboBox_AddString(list, dialog.Text("InterimListNone").c_str()), 0);
    }
    for (size_t i = 0; i < item.entries.size(); ++i) {
        const int index = ComboBox_AddString(list, FromUtf8(item.entries[i].text).c_str());
        // The data is the place in the entries plus one, which keeps 0 free for no choice;
        // StoreList takes the one off again. The index that the box returned is used for the line,
        // because the line of no choice may have moved it.
        ComboBox_SetItemData(list, index, i + 1);
        if (item.entries.begin() + i == match) ComboBox_SetCurSel(list, index);
    }
    // One line more than the entries, for the line of no choice: 2 entries show 3 lines, and 9
    // entries show the most, 5.
    const int lines = std::clamp<int>(static_cast<int>(item.entries.size()) + 1, 1, kMaxListLines);
    SendMessageW(list, CB_SETMINVISIBLE, lines, 0);
}

void ShowDate(Dialog& dialog, ItemNode& node) {
    const MiddleServerItem& item = *node.item;
    const MiddleServerRun& run = RunOf(dialog);
    const HWND window = dialog.Window();
    const int first = node.form.fieldId;
    // Without an earlier entry all lengths stay 0, so every part below opens as an empty text.
    InterimDateTimeValue date{};
    if (const InterimUIEntry* previous = FindInterimEntry(*run.interim, item))
        std::memcpy(&date, previous->value, sizeof date);
    SetDlgText(window, first + kYear, FromUtf8(OpenText(run.printer, date.year, date.yearLength).View()));
    // The year has a place of its own, so the other parts are stored one lower: month at 0, day at
    // 1, hour at 2 and minute at 3. The hours and minutes of the zone follow at 4 and 5.
    for (int part = kMonth; part <= kMinute; ++part) {
        const InterimNumberValue& value = date.parts[part - 1];
        SetDlgText(window, first + part, FromUtf8(OpenText(run.printer, value.text, value.length).View()));
    }
    for (int part = kYear; part <= kMinute; ++part)
        SendDlgItemMessageW(window, first + part, EM_LIMITTEXT, kDateLimits[part].maxLength, 0);

    const std::string hoursText(OpenText(run.printer, date.parts[4].text, date.parts[4].length).View());
    const std::string minutesText(OpenText(run.printer, date.parts[5].text, date.parts[5].length).View());
    int hours = 0, minutes = 0;
    // For an empty text from_chars leaves the number as it was, which is why both start at 0.
    std::from_chars(hoursText.data(), hoursText.data() + hoursText.size(), hours);
    std::from_chars(minutesText.data(), minutesText.data() + minutesText.size(), minutes);
    // The number 0 cannot carry a sign, so the sign is taken from the text. "-0" and "30" give
    // minutes of -30, which is the zone half an hour behind that StoreDate wrote.
    if (hours == 0 && hoursText.starts_with('-')) minutes = -minutes;
    // The same packing as in the data of the lines, so that the two can be compared directly: 5
    // hours and 30 minutes give 5 * 65536 + 30 = 327710. Without stored hours no zone was chosen.
    const int32_t wanted = hoursText.empty() ? -1 : MAKELONG(minutes, hours);

    const HWND zone = dialog.Control(first + kTimeZone);
    ComboBox_ResetContent(zone);
    for (const OptionRecord& option : dialog.Model().options["InterimTimeZoneOptions"]) {
        const bool none = option.szKeyword == kNoTimeZoneKey;
        const int index = ComboBox_AddString(zone, none ? dialog.Text(kNoTimeZoneKey).c_str() : option.szText.c_str());
        ComboBox_SetItemData(zone, index, option.nValue);
        // When no option matches, nothing is selected, and ChosenZone answers -1 for that.
        if (option.nValue == wanted) ComboBox_SetCurSel(zone, index);
    }
    constexpr int kZoneDropHeight = 240, kZoneLineHeight = 20;
    // 240 / 20 gives 12 visible lines.
    SendMessageW(zone, CB_SETMINVISIBLE, kZoneDropHeight / kZoneLineHeight, 0);
    // A text that the model lacks keeps the one that the form was made with.
    const auto takeText = [&](int labelOffset, std::string_view key) {
        if (const std::wstring& text = dialog.Text(key); !text.empty())
            SetDlgText(window, node.form.labelId + labelOffset, text);
    };
    for (int part = 0; part < kDatePartCount; ++part) takeText(part, kDateCaptionKeys[part]);
    for (const auto& [labelOffset, key] : kDateSeparatorKeys) takeText(labelOffset, key);
}

// The checks answer the control of a bad entry.
using Failure = std::optional<int>;

Failure CheckText(Dialog& dialog, const ItemNode& node) {
    const bool passes = CheckTextValue(RunOf(dialog), *node.item, ReadSecret(dialog.Control(node.form.fieldId)).View());
    return passes ? Failure() : node.form.fieldId;
}

// An item that is not required passes while it is empty; a text that is there must be a number
// whether the item is required or not.
Failure CheckNumber(Dialog& dialog, const ItemNode& node) {
    const bool passes = CheckNumberValue(*node.item, ReadSecret(dialog.Control(node.form.fieldId)).View());
    return passes ? Failure() : node.form.fieldId;
}

// An empty part of an optional date passes it; a filled part must be a number within its limits.
Failure CheckDate(Dialog& dialog, const ItemNode& node) {
    const MiddleServerItem& item = *node.item;
    const DateParts& parts = PartsOf(item.dateKind);
    bool anyEmpty = false;
    // Stops before the time zone, which is a list rather than a box of text and is judged after
    // the loop.
    for (int part = 0; part < kTimeZone; ++part) {
        if (!parts[part]) continue;
        const int field = node.form.fieldId + part;
        const std::wstring text = DlgItemText(dialog.Window(), field);
        if (text.empty()) {
            if (item.requirement == kRequired) return field;
            anyEmpty = true;
            continue;
        }
        const DateLimit& limit = kDateLimits[part];
        const auto value = ParseNumber(text);
        // The test for digits comes on top of ParseNumber, which would accept a minus sign.
        if (!std::ranges::all_of(text, iswdigit) || text.size() > limit.maxLength || !value || *value < limit.minimum ||
            *value > limit.maximum) {
            return field;
        }
    }
    // A missing zone fails only a required date of a kind that has a zone. For an optional date it
    // is simply stored as none.
    const bool hasZone = ChosenZone(dialog, node) != -1;
    if (item.requirement == kRequired && parts[kTimeZone] && !hasZone && !anyEmpty)
        return node.form.fieldId + kTimeZone;
    return std::nullopt;
}

// With nothing selected both messages answer CB_ERR, which is -1, so a required list fails then
// just as it does with the line of no choice.
Failure CheckList(Dialog& dialog, const ItemNode& node) {
    const HWND list = dialog.Control(node.form.fieldId);
    // The empty choice has 0.
    const bool passes = node.item->requirement != kRequired || ComboBox_GetItemData(list, ComboBox_GetCurSel(list)) > 0;
    return passes ? Failure() : node.form.fieldId;
}

// Each store fills the value of the item's entry, whose head is already written.
struct StoreTarget {
    Dialog& dialog;
    const MiddleServerRun& run;
    const ItemNode& node;
    InterimUIEntry& entry;
};

void StoreText(const StoreTarget& to) {
    to.entry.length = Seal(to.run.printer, to.entry.value, Typed(to.dialog, to.node.form.fieldId).View());
}

void StoreFixedText(const StoreTarget& to) {
    to.entry.length = Seal(to.run.printer, to.entry.value, to.node.item->text);
}

// The structure starts as zeros, so the unused end of the text is the same each time. IsSameUser
// compares the bytes of whole entries and relies on that.
void StoreNumberText(const StoreTarget& to, std::string_view text) {
    InterimNumberValue number{};
    number.length = Seal(to.run.printer, number.text, text);
    std::memcpy(to.entry.value, &number, sizeof number);
}

void StoreNumber(const StoreTarget& to) {
    StoreNumberText(to, Typed(to.dialog, to.node.form.fieldId).View());
}

void StoreChoice(const StoreTarget& to) {
    // The first button is "1" and the second "0", the reading that ShowChoice expects.
    StoreNumberText(to, IsDlgChecked(to.dialog.Window(), to.node.form.fieldId) ? "1" : "0");
}

void StoreDate(const StoreTarget& to) {
    const MiddleServerItem& item = *to.node.item;
    const DateParts& parts = PartsOf(item.dateKind);
    const HANDLE printer = to.run.printer;
    InterimDateTimeValue date{.dateKind = item.dateKind};
    const auto text = [&](int part) {
        // A part that the kind does not show is stored as an empty text, whatever its control
        // holds.
        return parts[part] ? Typed(to.dialog, to.node.form.fieldId + part) : PlainText<char>();
    };
    date.yearLength = Seal(printer, date.year, text(kYear).View());
    for (int part = kMonth; part <= kMinute; ++part)
        date.parts[part - 1].length = Seal(printer, date.parts[part - 1].text, text(part).View());
    // Without a zone both lengths keep their 0, and ShowDate takes the empty hours as no choice
    // when it reads them back.
    if (const int32_t value = ChosenZone(to.dialog, to.node); parts[kTimeZone] && value != -1) {
        // The words come out unsigned, so the casts bring the sign back: a low word of 0xFFE2 is
        // -30 minutes.
        const auto hours = static_cast<int16_t>(HIWORD(value)), minutes = static_cast<int16_t>(LOWORD(value));
        // A zone half an hour behind is written as hours of "-0".
        const std::string hoursText = hours == 0 && minutes < 0 ? "-0" : std::to_string(hours);
        date.parts[4].length = Seal(printer, date.parts[4].text, hoursText);
        // The minutes are written without a sign, as the text of the hours carries it.
        date.parts[5].length = Seal(printer, date.parts[5].text, std::to_string(std::abs(minutes)));
    }
    std::memcpy(to.entry.value, &date, sizeof date);
}

void StoreList(const StoreTarget& to) {
    const MiddleServerItem& item = *to.node.item;
    InterimSelectionValue selection{};
    // The earlier value has to come from the copy made at opening, because StoreItemValues has
    // already emptied the record that is being filled.
    if (const InterimUIEntry* before = FindInterimEntry(to.run.interimBefore, item)) {
        InterimSelectionValue previous;
        std::memcpy(&previous, before->value, sizeof previous);
        selection.found = previous.found;
    }
    const HWND list = to.dialog.Control(to.node.form.fieldId);
    const LRESULT chosen = ComboBox_GetItemData(list, ComboBox_GetCurSel(list));
    char key[33] = {};
    // Greater than 0 rules out both the line of no choice and CB_ERR. The key then stays empty and
    // is sealed as an empty text.
    if (chosen > 0 && static_cast<size_t>(chosen) <= item.entries.size()) {
        const ListEntry& picked = item.entries[chosen - 1];
        std::memcpy(key, picked.key.data(), std::min<size_t>(picked.key.size(), 32));
        // The byte lies right behind the 32 places of the key and is sealed only with a key that
        // fills them all. For the key "A" the text ends at the terminator after one character, and
        // this byte is not reached.
        key[32] = static_cast<char>(item.listByte);
    }
    // Enciphered as a text, up to its terminator, and cut to what its place holds.
    selection.length = Seal(to.run.printer, selection.key, std::string_view(key, strnlen(key, sizeof key)));
    std::memcpy(to.entry.value, &selection, sizeof selection);
}

// The controls of each kind, in the form.
void MakeEdit(RunTimeForm& form, const ItemNode& node, std::wstring_view name) {
    form.AddEdit(node.form, name);
}

void MakeList(RunTimeForm& form, const ItemNode& node, std::wstring_view name) {
    // The same count as in ShowList, so that the box is made for the number of lines it will show.
    const int lines = std::clamp<int>(static_cast<int>(node.item->entries.size()) + 1, 1, kMaxListLines);
    form.AddList(node.form, name, lines);
}

void MakeChoice(RunTimeForm& form, const ItemNode& node, std::wstring_view name) {
    form.AddChoicePair(node.form, name, {FromUtf8(node.item->choices[0]), FromUtf8(node.item->choices[1])});
}

void MakeDate(RunTimeForm& form, const ItemNode& node, std::wstring_view name) {
    // Until the dialog's texts replace them.
    constexpr std::wstring_view kCaptions[] = {L"Year", L"Month", L"Day", L"Hour", L"Minute", L"Timezone"};
    form.AddDateTime(node.form, name, kCaptions);
}

void MakeFixedText(RunTimeForm& form, const ItemNode& node, std::wstring_view name) {
    form.AddFixedText(node.form, name);
}

// Texts and numbers are typed plainly or as a password; any other input shows nothing.
FormShape TypedShape(const MiddleServerItem& item) {
    if (item.inputKind == kPasswordInput) return FormShape::Password;
    return item.inputKind == kPlainInput ? FormShape::Edit : FormShape::None;
}

// What each kind of item is made of and how its value is shown, checked and stored. The ids of its fields count on
// from those of the items of its kind before it; its labels from those of all items before it.
struct KindRow {
    ItemKind kind;
    // The ranges lie 500 apart. A date takes an id for each of its parts, so the first date has
    // 7000 to 7005 and the second starts at 7006.
    int firstFieldId;
    // Zero for a fixed text, which is shown in the second of its two labels and needs no field of
    // its own.
    int fieldIds;
    int labelIds;
    // Answering FormShape::None leaves the item without controls; none of the functions below is
    // then called for it.
    FormShape (*shape)(const MiddleServerItem&);
    void (*make)(RunTimeForm&, const ItemNode&, std::wstring_view name);
    // Takes the node as changeable, because showing a user name may lock it.
    void (*show)(Dialog&, ItemNode&);
    Failure (*check)(Dialog&, const ItemNode&);  // null: nothing to check
    // Never null, unlike the check, and StoreItemValues calls it without a test.
    void (*store)(const StoreTarget&);
};

// Gives the kinds whose shape does not depend on the item a function with the signature that the
// table wants.
template <FormShape Shape>
FormShape Always(const MiddleServerItem&) {
    return Shape;
}

// Rows are found by their kind, so their order is free. A new kind needs a range of field ids that
// no other row uses, and functions that read back what its own store function writes.
constexpr KindRow kKinds[] = {
    {ItemKind::Text, 5500, 1, 1, TypedShape, MakeEdit, ShowText, CheckText, StoreText},
    {ItemKind::Number, 6000, 1, 1, TypedShape, MakeEdit, ShowNumber, CheckNumber, StoreNumber},
    {ItemKind::YesNo, 6500, 2, 1, Always<FormShape::ChoicePair>, MakeChoice, ShowChoice, nullptr, StoreChoice},
    {ItemKind::DateTime, 7000, kDatePartCount, kDateLabels, Always<FormShape::DateTime>, MakeDate, ShowDate, CheckDate,
     StoreDate},
    {ItemKind::FixedText, 0, 0, 2, Always<FormShape::FixedText>, MakeFixedText, ShowFixedText, nullptr, StoreFixedText},
    {ItemKind::List, 7500, 1, 1, Always<FormShape::List>, MakeList, ShowList, CheckList, StoreList},
    {ItemKind::Text9, 8500, 1, 1, Always<FormShape::Edit>, MakeEdit, ShowText, CheckText, StoreText},
    {ItemKind::Text10, 9000, 1, 1, Always<FormShape::Edit>, MakeEdit, ShowText, CheckText, StoreText},
};

// Null for the kinds that are never shown.
const KindRow* KindOf(const MiddleServerItem& item) {
    // A node with a shape has a row, since only a row can give it one. Callers therefore test the
    // shape first and may then use the answer without testing it for null.
    const auto row = std::ranges::find(kKinds, static_cast<ItemKind>(item.kind), &KindRow::kind);
    return row == std::end(kKinds) ? nullptr : row;
}

// The focus moves only after the message has closed, because closing it gives the focus back to
// where it was. The answer is false so that a caller can return it as its own.
bool Refuse(Dialog& dialog, const ItemNode& node, int focusId) {
    const std::wstring tail = L"\n[" + FromUtf8(node.item->name) + L"]";
    MessageBoxW(dialog.Window(), (GetMessageStr(kMessageServerEntryMissing) + tail).c_str(),
                GetMessageStr(kMessageInputErrorCaption).c_str(), MB_ICONWARNING);
    SetDlgItemFocus(dialog.Window(), focusId);
    return false;
}

// The items are checked in their order; the first that fails keeps the popup open.
bool CheckItemValues(Dialog& dialog) {
    for (const ItemNode& node : RunOf(dialog).nodes) {
        const KindRow* kind = KindOf(*node.item);
        // The order matters: the shape is tested before the row is used, as an item of an unknown
        // kind has no row.
        if (!IsChecked(*node.item) || node.form.shape == FormShape::None || !kind->check) continue;
        if (const Failure failure = kind->check(dialog, node)) return Refuse(dialog, node, *failure);
    }
    return true;
}

void StoreItemValues(Dialog& dialog) {
    MiddleServerRun& run = RunOf(dialog);
    InterimUIFields& record = *run.interim;
    // Emptied before it is filled, so nothing of a former set of items remains. What the user
    // entered is not lost, as it is read from the controls.
    record = {};
    record.renewalCount = run.renewalCounter;
    std::memcpy(record.szServerName, run.settings.serverName.data(),
                std::min<size_t>(run.settings.serverName.size(), 31));
    std::memcpy(record.szTail, run.settings.tail.data(), std::min<size_t>(run.settings.tail.size(), 32));
    // Nodes beyond the places of the record are not stored, and the count says how many were.
    const size_t count = std::min(run.nodes.size(), std::size(record.entries));
    record.entryCount = static_cast<int16_t>(count);
    for (size_t i = 0; i < count; ++i) {
        const ItemNode& node = run.nodes[i];
        const MiddleServerItem& item = *node.item;
        InterimUIEntry& entry = record.entries[i];
        // A key that fills its place has no terminator after it, which is why KeyOf bounds its
        // search.
        std::memcpy(entry.szKey, item.key.data(), std::min(item.key.size(), sizeof entry.szKey));
        entry.kind = item.kind;
        entry.role = item.role;
        // An item without controls keeps only its head.
        if (const KindRow* kind = KindOf(item); kind && node.form.shape != FormShape::None)
            kind->store({dialog, run, node, entry});
    }
}

// Settings that say public user are not followed while the device refuses such users. The box then
// opens unchecked, which leaves the items open for entry.
void ShowItemValues(Dialog& dialog) {
    CheckDlgButton(dialog.Window(), kPublicUserCheck,
                   dialog.Settings().nMiddleServerUserType == kUserPublic && !PublicUserRefused(dialog)
                       ? BST_CHECKED
                       : BST_UNCHECKED);
    for (ItemNode& node : RunOf(dialog).nodes) {
        if (node.form.shape != FormShape::None) KindOf(*node.item)->show(dialog, node);
    }
}

void ShowItemControls(Dialog& dialog) {
    const MiddleServerRun& run = RunOf(dialog);
    // The state is read from the check box and not from the settings, which change only on OK. The
    // function must therefore run again after each click on the box.
    const bool publicUser = IsDlgChecked(dialog.Window(), kPublicUserCheck);
    for (const ItemNode& node : run.nodes) {
        const bool shown = !IsHidden(*node.item);
        // A read-only item stays visible but greyed. The lock counts only together with Relaxed():
        // the password is locked from the start, yet can be typed in as long as neither mode
        // applies.
        const bool enabled = node.item->requirement != kReadOnly && !publicUser && !(node.locked && run.Relaxed());
        // A hidden or greyed item keeps its controls and their text, so StoreItemValues still
        // stores its value.
        for (const int id : FormControls(node.form)) SetControlState(dialog.Control(id), shown, shown && enabled);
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
    // None of the known values is set. UpdateButtons treats this like mode 1, as a device that
    // does not authenticate its users.
    return 0;
}

void UpdateButtons(Dialog& dialog) {
    const MiddleServerRun& run = RunOf(dialog);
    const bool refused = IsDeviceOptionValue(dialog.DeviceOptions(), *dialog.Model().pDeviceOptions, "DevPublicUser",
                                             "DevPublicUserAccess_NG");
    // With no items and only the public user left, the box must not be unchecked, since the popup
    // would then have nothing to accept.
    EnableDlgItemIfVisible(dialog.Window(), kPublicUserCheck, !(run.publicOnly && run.nodes.empty()) && !refused);
    ShowDlgItem(dialog.Window(), IDC_AUTH_VERIFY, dialog.Capabilities().bAuthenticationVerify);
    // Only a device that has already been asked can be asked to verify.
    const OAPICom* com = run.com;
    const bool asked = com && com->configurationCached && com->capabilityCached;
    // Modes above 1 are those in which the device or a server checks the user. Account tracking
    // alone is also enough for a login to try.
    const bool authenticates =
        DeviceAuthenticationMode(dialog) > 1 ||
        IsAccountTrackOn(dialog.Capabilities(), dialog.DeviceOptions(), *dialog.Model().pDeviceOptions);
    EnableDlgItemIfVisible(dialog.Window(), IDC_AUTH_VERIFY, asked && authenticates && !run.noPassword);
}

// Logs in with what is entered now, and tells how it went. The stored entries stay as they were.
void Verify(Dialog& dialog) {
    MiddleServerRun& run = RunOf(dialog);
    const bool publicUser = IsDlgChecked(dialog.Window(), kPublicUserCheck);
    if (!publicUser && !CheckItemValues(dialog)) return;
    // Read before the write below replaces it. Empty means that there was no temporary record,
    // which later decides between writing it back and deleting it.
    const std::optional<InterimUIRecord> kept = kInterimUITmp.Read(run.printer);
    const InterimUIFields before = *run.interim;
    // From here on the record holds what was typed, and the next line stores it for the time of
    // the login, as the arguments of LoginCheck do not carry the entries.
    StoreItemValues(dialog);
    kInterimUITmp.Write(run.printer, *reinterpret_cast<const InterimUIRecord*>(run.interim));
    // The login works on a copy, so trying out a user does not change the user type in the
    // dialog's settings.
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
    // On a page the record keeps the typed entries until OK stores them anew or Cancel puts back
    // those from the opening.
    if (!run.page) *run.interim = before;
    // SecureZeroMemory is not optimised away, as a plain memset just before the end of the copy's
    // life could be.
    SecureZeroMemory(&settings, sizeof settings);
    MessageBoxW(dialog.Window(), FindAuthErrorText(result, errorText).c_str(),
                GetAuthErrorText(kMessageJobCaption).c_str(), MB_OK | MB_ICONINFORMATION);
}

// Gives each item its ids and its controls, and lays the popup out around them. Dialog units.
std::unique_ptr<TemplateBuilder> BuildMiddleServerTemplate(MiddleServerRun& run) {
    constexpr DWORD kStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
    constexpr DWORD kShown = WS_VISIBLE | WS_GROUP | WS_TABSTOP;
    constexpr TemplatePlace kWindow = {22, 17, 0, 0};  // centred on the desktop when it opens, and sized below
    constexpr WORD kFontPoints = 9;
    constexpr int kMargin = 7, kGap = 6, kIcon = 11, kIconGap = 4;
    constexpr int kHeadTop = 8, kCheckX = kMargin + kIcon + kIconGap, kCheckWidth = 240, kCheckHeight = 10;
    constexpr int kCheckTop = kHeadTop + 1;  // level with the middle of the icon
    constexpr int kButtonWidth = 50, kButtonHeight = 14, kButtonGap = 4, kVerifyWidth = 70, kHintHeight = 24;
    constexpr int kFrameTop = kHeadTop + kIcon + kGap, kItemsInset = 8, kItemsTop = kFrameTop + kItemsInset;
    // The items start at 8 + 11 + 6 + 8 = 33, so a column ends at 283 and the next item goes to a
    // new column.
    constexpr int kItemsHeight = 250;  // of a column, before the next one starts
    auto builder = std::make_unique<TemplateBuilder>(kStyle, kWindow, L"???", kFontPoints, L"MS Shell Dlg");
    // The pictures are painted as those of every other dialog: owner-drawn statics.
    builder->AddItem(L"Static", {}, kPublicUserIcon, {kMargin, kHeadTop, kIcon, kIcon}, SS_OWNERDRAW | WS_VISIBLE);
    builder->AddCheckBox({}, kPublicUserCheck, {kCheckX, kCheckTop, kCheckWidth, kCheckHeight}, kShown);

    RunTimeForm form(*builder, {kMargin + kItemsInset, kItemsTop}, kItemsTop + kItemsHeight);
    int nextLabel = kFirstLabelId;
    // The next free field id of each kind, which starts from the row's first id when the kind is
    // met for the first time.
    std::map<ItemKind, int> nextField;
    for (ItemNode& node : run.nodes) {
        const MiddleServerItem& item = *node.item;
        const KindRow* kind = KindOf(item);
        if (!kind || kind->shape(item) == FormShape::None) continue;
        node.form.shape = kind->shape(item);
        // std::exchange takes the present number and moves the counter on. A text followed by a
        // date gives the text label 5000 and the date its labels from 5001.
        node.form.labelId = std::exchange(nextLabel, nextLabel + kind->labelIds);
        int& field = nextField.try_emplace(kind->kind, kind->firstFieldId).first->second;
        // An item without field ids shows its value in its second label, so that label's id serves
        // as the field: labels 5001 and 5002 give the field 5002.
        node.form.fieldId = kind->fieldIds ? std::exchange(field, field + kind->fieldIds) : node.form.labelId + 1;
        node.form.dateParts = PartsOf(item.dateKind);
        // Comes after all ids, the shape and the date parts are set, since the controls are made
        // from them.
        kind->make(form, node, NameOf(item));
        // Marked here for good, before any dialog exists, so the capabilities come from the
        // current model. The user name is marked later, when it is known whether the logon name
        // fits.
        if (IsPasswordItem(*CurrentModel().pCapabilities, item)) node.locked = true;
    }
    const RECT items = form.Bounds();
    // The check box sets the least width: without items the right edge is 22 + 240 = 262.
    const int right = std::max<int>(kCheckX + kCheckWidth, items.right + kItemsInset);
    // Around the items, shown only when there are any; without them, Verify takes the frame's place. The frame has no
    // title: each item is named by its own label.
    const int frameBottom = form.IsEmpty() ? kFrameTop : items.bottom + kItemsInset;
    // The frame is made even when there are no items, only without being visible.
    builder->AddEtchedFrame(IDC_AUTH_USER_GROUP, {kMargin, kFrameTop, right - kMargin, frameBottom - kFrameTop},
                            form.IsEmpty() ? 0 : WS_VISIBLE);
    int y = form.IsEmpty() ? kFrameTop : frameBottom + kGap;
    builder->AddDefPushButton({}, IDC_AUTH_VERIFY, {right - kVerifyWidth, y, kVerifyWidth, kButtonHeight}, kShown);
    y += kButtonHeight + kGap;
    constexpr int kHintX = kMargin + kIcon + kIconGap;
    builder->AddItem(L"Static", {}, IDC_HINT_ICON, {kMargin, y, kIcon, kIcon}, SS_OWNERDRAW | WS_VISIBLE);
    builder->AddItem(L"Edit", {}, IDC_HINT_TEXT, {kHintX, y, right - kHintX, kHintHeight},
                     ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_VISIBLE);
    y += kHintHeight + kGap;
    builder->AddEtchedLine(IDC_SEPARATOR, {kMargin, y, right - kMargin, 1}, WS_VISIBLE);
    y += 1 + kGap;
    // Laid out from the right edge: at 262, OK takes 158 to 208 and Cancel 212 to 262, with the
    // gap of 4 between them.
    builder->AddDefPushButton(L"OK", IDOK, {right - 2 * kButtonWidth - kButtonGap, y, kButtonWidth, kButtonHeight},
                              kShown);
    builder->AddPushButton(L"CANCEL", IDCANCEL, {right - kButtonWidth, y, kButtonWidth, kButtonHeight}, kShown);
    // The size is known only after everything is placed. Without items it comes to 269 by 103.
    builder->SetSize(right + kMargin, y + kButtonHeight + kMargin);
    return builder;
}

// Where the device refuses public users, the mark beside the check box tells so.
void MarkRefusedPublicUser(Dialog& dialog) {
    StopIconEntry* icon = FindStopIcon(dialog.Window(), kPublicUserIcon);
    if (!icon || !dialog.Capabilities().bUserAuthentication_M || !PublicUserRefused(dialog)) return;
    icon->shown = AddIconText(*icon, dialog.Model().texts.ToolChipStr, kTipNoPublicUsers, kAuthenticationNote);
    ShowStopIcons(dialog.Window());
}

void OnOpen(Dialog& dialog) {
    const HWND window = dialog.Window();
    SetWindowTextW(window, dialog.Text(kTexts).c_str());
    SetDlgText(window, kPublicUserCheck, dialog.Text("InterimPublicUser"));
    SetDlgText(window, IDC_AUTH_VERIFY, dialog.Text("InterimVerify"));
    CenterWindowOnDesktop(window);
    // The order of these calls counts. Showing the values sets the check box and the locks, from
    // which the next two calls take the state of the controls.
    ShowItemValues(dialog);
    ShowItemControls(dialog);
    UpdateButtons(dialog);
    MarkRefusedPublicUser(dialog);
}

// Whether OK keeps the user and the entries that the popup opened with. An entry is enciphered alike each time, so a
// byte that differs is an entry that changed.
bool IsSameUser(Dialog& dialog) {
    // Gives a true answer only after the new entries and the new user type are stored. The name of
    // the server and the renewal count are not compared, so a change in those alone is not another
    // user.
    const InterimUIFields& now = *RunOf(dialog).interim;
    const InterimUIFields& before = RunOf(dialog).interimBefore;
    return dialog.Settings().nMiddleServerUserType == dialog.Backup().settings.nMiddleServerUserType &&
           now.entryCount == before.entryCount && std::memcmp(now.entries, before.entries, sizeof now.entries) == 0;
}

bool OnAccept(Dialog& dialog) {
    MiddleServerRun& run = RunOf(dialog);
    const bool publicUser = IsDlgChecked(dialog.Window(), kPublicUserCheck);
    // A public user passes without a check, because the items are greyed then. Whatever they hold
    // is stored all the same.
    if (!publicUser && !CheckItemValues(dialog)) return false;
    StoreItemValues(dialog);
    dialog.Settings().nMiddleServerUserType = publicUser ? kUserPublic : kUserRegistered;
    kInterimUITmp.Write(run.printer, *reinterpret_cast<const InterimUIRecord*>(run.interim));
    // Written on each OK, also when the user is unchanged, so that the stored mode follows the
    // device's present setting.
    kAuthType.Write(run.printer, DeviceAuthenticationMode(dialog));
    // A job's run keeps no mark of its own: its work is the run.
    if (!IsSameUser(dialog)) TakeAnotherUser(dialog, run.page ? &SheetLocal<UserChange>(run.page) : nullptr);
    return true;
}

std::optional<INT_PTR> OnCommand(Dialog& dialog, int id, int notification) {
    if (id == IDC_AUTH_VERIFY && notification == BN_CLICKED) {
        Verify(dialog);
        return TRUE;
    }
    if (id == kPublicUserCheck && notification == BN_CLICKED) {
        ShowItemControls(dialog);
        UpdateButtons(dialog);
        dialog.Recheck();
        return TRUE;
    }
    // Typing or choosing may change which buttons can be used. The message is not consumed here
    // and goes on to the tests below.
    if (notification == EN_CHANGE || notification == CBN_SELENDOK) UpdateButtons(dialog);
    const std::vector<ItemNode>& nodes = RunOf(dialog).nodes;
    // The ids of the pairs are known only at run time, so the clicked button is looked up among
    // the nodes, by either of its two ids.
    const auto pair = std::ranges::find_if(nodes, [&](const ItemNode& node) {
        return node.form.shape == FormShape::ChoicePair && (id == node.form.fieldId || id == node.form.fieldId + 1);
    });
    if (pair != nodes.end() && notification == BN_CLICKED) {
        CheckRadioButton(dialog.Window(), pair->form.fieldId, pair->form.fieldId + 1, id);
        return TRUE;
    }
    // Not handled here; the same answer is given for edits and list changes.
    return std::nullopt;
}

std::optional<INT_PTR> OnMessage(Dialog& dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    if (message != WM_DRAWITEM) return std::nullopt;
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    // Other owner-drawn pictures, such as the one beside the hint, are not this function's to
    // paint.
    if (item.CtlID != static_cast<UINT>(kPublicUserIcon)) return std::nullopt;
    if (dialog.Capabilities().bUserAuthentication_M && PublicUserRefused(dialog))
        DrawStopIcon(dialog.Window(), item.CtlID, &item);
    // Answered also when nothing was drawn: the place of the mark stays empty while public users
    // are allowed.
    return TRUE;
}

INT_PTR CALLBACK MiddleServerDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(MiddleServerPopup, window, message, wParam, lParam);
}

// The popup for a page, on a record and a control information of its own, as the tests and the album open it.
class SampleForm : public BuiltForm {
public:
    SampleForm(const PageContext& context, MiddleServerSettings settings)
        : run_{.printer = GetPagePrinterHandle(&context), .page = &context, .settings = std::move(settings)},
          loan_(&context, &MiddleServerLoan::run, run_) {
        // As the sheet holds it when the control information has just been read.
        record_ = BuildInterimUIRecord(TextCipher(run_.printer), run_.settings);
        // Both the run and its nodes point into this object, at the record and at the items of the
        // settings, so a sample must not be copied or moved.
        run_.interim = &record_;
        for (const MiddleServerItem& item : run_.settings.items) run_.nodes.push_back({&item});
        builder_ = BuildMiddleServerTemplate(run_);
    }

    // The template belongs to the builder, so it is valid only as long as this object.
    const DLGTEMPLATE* Template() const override { return builder_->Template(); }

private:
    InterimUIFields record_{};
    MiddleServerRun run_;
    // Declared after the run, so it is destroyed first and the loan ends while the run still
    // exists.
    LentToSheet<MiddleServerLoan, MiddleServerRun> loan_;
    std::unique_ptr<TemplateBuilder> builder_;
};

// Fills in the fields of every kind at once, so one function serves them all; each kind reads only
// its own. Date kind 4 shows all the parts.
MiddleServerItem SampleItem(ItemKind kind, std::string name) {
    return {.name = name,
            .key = name,
            .requirement = kRequired,
            .kind = static_cast<uint8_t>(kind),
            .inputKind = kPlainInput,
            .characterClass = kPrintable,
            .maxLength = kMaxTextLength,
            .choices = {"Yes", "No"},
            .dateKind = 4,
            .entries = {{"A", "First floor"}, {"B", "Second floor"}}};
}

// A form of each kind of item. The texts show both a plain and a password input.
std::vector<FormSample> Samples() {
    // The items are captured by value and copied again for each form, so a sample can be opened
    // any number of times.
    const auto of = [](std::string_view name, std::vector<MiddleServerItem> items) {
        return FormSample{name, [items](const PageContext& context) -> std::unique_ptr<BuiltForm> {
                              return std::make_unique<SampleForm>(
                                  context,
                                  MiddleServerSettings{.itemCount = static_cast<int>(items.size()), .items = items});
                          }};
    };
    MiddleServerItem password = SampleItem(ItemKind::Text, "Password");
    password.inputKind = kPasswordInput;
    MiddleServerItem time = SampleItem(ItemKind::DateTime, "Time");
    time.dateKind = 3;
    MiddleServerItem note = SampleItem(ItemKind::FixedText, "Note");
    note.text = "Jobs are printed on the second floor.";
    return {
        of("text", {SampleItem(ItemKind::Text, "User name"), password}),
        of("number", {SampleItem(ItemKind::Number, "Room")}),
        of("yes-no", {SampleItem(ItemKind::YesNo, "Colour")}),
        of("date-time", {SampleItem(ItemKind::DateTime, "When"), time}),
        of("fixed-text", {note}),
        of("list", {SampleItem(ItemKind::List, "Floor")}),
        of("text-9", {SampleItem(ItemKind::Text9, "Project")}),
        of("text-10", {SampleItem(ItemKind::Text10, "Cost centre")}),
        of("public-user-only", {}),
    };
}

INT_PTR RunMiddleServerDlg(MiddleServerRun& run, HWND parent, DocDMode& settings, DevOption& devOption, void* oapiCom) {
    // The settings must be complete by now, as the nodes keep pointers to these items.
    for (const MiddleServerItem& item : run.settings.items) run.nodes.push_back({&item});
    // Copied before the dialog can change anything, since Verify and OK both overwrite the record.
    run.interimBefore = *run.interim;
    const std::unique_ptr<TemplateBuilder> builder = BuildMiddleServerTemplate(run);
    const OwnManifestScope manifest;
    if (run.page) {
        // The loan must begin before the dialog is created, because OnOpen already asks RunOf for
        // the run. It ends after the modal call has returned.
        const LentToSheet<MiddleServerLoan, MiddleServerRun> loan(run.page, &MiddleServerLoan::run, run);
        return DialogBoxIndirectParamW(ThisModule(), builder->Template(), parent, MiddleServerDlgProc,
                                       reinterpret_cast<LPARAM>(run.page));
    }
    // Both the arguments and the run live on this stack frame, which outlasts the dialog because
    // the call is modal.
    UserSettingPopupArgs arguments{&settings, &devOption, &run.printer, oapiCom};
    return RunJobTimePopup(arguments, &run, [&](LPARAM parameter) {
        return DialogBoxIndirectParamW(ThisModule(), builder->Template(), parent, MiddleServerDlgProc, parameter);
    });
}

}  // namespace

const DialogDescriptor& MiddleServerPopup() {
    static const DialogDescriptor descriptor{
        .id = IDD_INTERIM_AUTHENTICATION,
        .texts = kTexts,
        .rows = {},
        .opening = {.check = false},
        .extendedCombos = false,
        // On a job's own records no rule changes what the user enters: the rules are a page's.
        .checksAtJobTime = false,
        .onOpen = OnOpen,
        .onAccept = OnAccept,
        .onCancel =
            [](Dialog& dialog) {
                MiddleServerRun& run = RunOf(dialog);
                // Verify may have put tried entries into the sheet's record. For a job the record
                // is local to RunMiddleServerAuthentic and goes away with it, so there is nothing
                // to put back.
                if (run.page) *run.interim = run.interimBefore;
            },
        .onMessage = OnMessage,
        .samples = Samples(),
    };
    return descriptor;
}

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
    // Both are needed: the description of the items, and the count that is stored with the entries
    // made for it.
    if (stored && renewal) {
        run.renewalCounter = *renewal;
        const auto updateCount = kUpdateCount.Read(printer);
        if (page && updateCount) {
            SheetLists& lists = LoadSheetLists(page);
            // A different count means that the stored record has changed since the sheet read it,
            // so it is read again. This has to happen before the run takes the address of the
            // sheet's record below.
            if (*updateCount != lists.middleServerUpdateCount) {
                lists.middleServerUpdateCount = *updateCount;
                lists.interimUI = kInterimUI.Read(printer);
            }
        }
    } else {
        const bool refused = !IsPublicUserAccessAllowed(devOption, *model.pDeviceOptions);
        ShowMessageBoxById(parent, kMessageDriverCaption,
                           refused ? kMessageServerUnknownPublicRefused : kMessageServerUnknownPublicPrints, 0,
                           MB_ICONWARNING);
        settings.nMiddleServerUserType = kUserPublic;
        if (refused) return IDCANCEL;
        run.publicOnly = true;
        // A description without its renewal flag is dropped as well, so the popup opens with no
        // items at all.
        stored.reset();
    }
    if (stored) run.settings = std::move(*stored);
    // The device may describe more items than the copy keeps; the popup is then not shown at all.
    if (run.settings.itemCount > static_cast<int>(kMaxMiddleServerItems)) return IDCANCEL;

    InterimUIFields record{};
    if (page) {
        SheetLists& lists = LoadSheetLists(page);
        // The run needs a record to write to even when none was stored; the new one starts empty.
        if (!lists.interimUI) lists.interimUI.emplace();
        // Points into the sheet's own lists, so an OK is seen by the whole sheet at once. The
        // optional must not be replaced while the popup is open.
        run.interim = reinterpret_cast<InterimUIFields*>(lists.interimUI->data());
    } else {
        if (!run.publicOnly) {
            const auto temporary = kInterimUITmp.Read(printer);
            // A job's entries are expected in the temporary record. Without it there is nothing to
            // show, except for the public user, who needs none.
            if (!temporary) return IDCANCEL;
            std::memcpy(&record, temporary->data(), sizeof record);
        }
        run.interim = &record;
    }
    // Wipes on every way out from here, also by an exception. The return above happens before
    // anything is copied, so it has nothing to wipe.
    const ScopeExit wipe([&] { SecureZeroMemory(&record, sizeof record); });
    const INT_PTR result = RunMiddleServerDlg(run, parent, settings, devOption, oapiCom);
    // Undoes the change to the public user made above when the user does not confirm it.
    if (result != IDOK && run.publicOnly) settings.nMiddleServerUserType = run.userTypeBefore;
    // Any result other than OK, including the -1 of a dialog that could not be created, counts as
    // cancelled.
    return result == IDOK ? IDOK : IDCANCEL;
}

}  // namespace orbelis::ui

using namespace orbelis;

int WINAPI Popup_MiddleServerAuthenticDlg(UserSettingPopupArgs* arguments) {
    // Differs from IDOK (1) and IDCANCEL (2), the two answers of a popup that ran, so a caller can
    // tell them apart.
    constexpr int kCannotRun = 5;
    return Guard(kCannotRun, [&] {
        // The pointers are tested from left to right before the printer's handle is read. The
        // model must be attached before the popup runs, as RunMiddleServerAuthentic works with the
        // current one.
        if (!arguments || !arguments->settings || !arguments->devOption || !arguments->printer ||
            !AttachModelByPrinterHandle(*arguments->printer)) {
            return kCannotRun;
        }
        // The null page selects the job's way through the code. The active window of the calling
        // thread becomes the owner, and if there is none the popup opens without an owner.
        return static_cast<int>(ui::RunMiddleServerAuthentic(nullptr, GetActiveWindow(), *arguments->settings,
                                                             *arguments->devOption, *arguments->printer,
                                                             arguments->oapiCom));
    });
}
