#include "dproc/mfp/uni/popups/profile_manager.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "base/bytes.h"
#include "base/encoding.h"
#include "base/owner.h"
#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/exports/device_queries.h"
#include "common/exports/sibling.h"
#include "common/model/ui_variants.h"
#include "common/stores/device_address.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/profile_store.h"
#include "dproc/mfp/uni/device/page_device_calls.h"
#include "dproc/mfp/uni/frame/blocking_query.h"
#include "dproc/mfp/uni/frame/child_pages.h"
#include "dproc/mfp/uni/frame/hints.h"
#include "dproc/mfp/uni/frame/input_checks.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/report_rows.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/profile_manager.h"

namespace orbelis::ui {
namespace {

constexpr size_t kMaxRegistered = 10;
constexpr size_t kNameLength = 40;
constexpr int kRowHeight = 16;
constexpr int kMarkSize = 16;
constexpr int kMinimumColumn = 50;
constexpr int kLocalColorType = 4;
constexpr int kFileName83 = 2;
constexpr size_t kDeviceValueOffset = 168;  // where a record keeps the value that the device reported

struct ProfileList {
    int32_t count;
    ResidentProfileRecord items[kMaxResidentProfiles];

    std::span<ResidentProfileRecord> Used() { return {items, static_cast<size_t>(std::clamp(count, 0, 12))}; }
};

// What a page edits: a working list of each kind, the selections, and a copy of the selected entry, which the rows
// edit and which goes back into its list whenever it is stored.
struct ProfileWork {
    std::array<ProfileList, std::size(kProfileKinds)> working;
    int32_t selected;        // in the working list of the tab, or kNoLine
    int32_t deviceSelected;  // in the device list of the tab, or kNoLine
    ResidentProfileRecord entry;
    // Which entries of the tab's list are profiles of the device. Settled when the lists are filled and as profiles
    // move, not while an entry is typed, so that an entry that copies an offered profile stays a copy.
    bool marked[kMaxResidentProfiles];  // by entry of the working list
};

// A profile that the device reports, and whether the device list offers it, as it does while the list has no entry
// of it. Settled when marks are.
struct DeviceProfile {
    ResidentProfileRecord record;
    bool offered = true;
};

// All that the device reports of each kind: it may hold more profiles than a list can register.
struct DeviceProfiles {
    std::array<std::vector<DeviceProfile>, std::size(kProfileKinds)> lists;
};

// The kinds that the page's tabs show, by tab.
struct PageTabKinds {
    std::vector<ProfileKind> kinds;
};

int ColorType(Dialog& dialog) {
    return static_cast<int>(dialog.Capabilities().nColorType);
}

bool IsColorPrinterVariant() {
    return IsUiVariantKey("_PRP_QUALTY_PRN_C") && !IsUiVariantKey("_PRP_QUALTY_PRN_M");
}

bool IsDevicePage(Dialog& dialog) {
    return dialog.Descriptor().id == IDD_PROFILE_DEVICE_PAGE;
}

size_t Index(ProfileKind kind) {
    return static_cast<size_t>(kind);
}

ProfileWork& Work(Dialog& page) {
    return page.Working<ProfileWork>();
}

ProfileKind KindOf(Dialog& page) {
    const auto& kinds = page.Local<PageTabKinds>().kinds;
    const int tab = ContainerTab(page.Window());
    return tab >= 0 && tab < static_cast<int>(kinds.size()) ? kinds[tab] : ProfileKind::RgbSource;
}

ProfileList& Registered(Dialog& page) {
    return Work(page).working[Index(KindOf(page))];
}

std::vector<DeviceProfile>& DeviceList(Dialog& page) {
    return page.Local<DeviceProfiles>().lists[Index(KindOf(page))];
}

std::wstring_view FileOf(const ResidentProfileRecord& record) {
    return RECORD_FIELD(ResidentProfileRecord, szDownloadName).WideText(record);
}

bool IsSameProfile(const ResidentProfileRecord& a, const ResidentProfileRecord& b) {
    return EqualsNoCase(FileOf(a), FileOf(b)) && a.dwSrcType == b.dwSrcType;
}

// The lists of a tab as they are filled: the device's profiles that the list does not have yet are offered, and the
// entries that are one of the device's are marked.
void FillLists(ProfileWork& work, std::vector<DeviceProfile>& device, ProfileKind kind) {
    const auto registered = work.working[Index(kind)].Used();
    std::ranges::fill(work.marked, false);
    for (DeviceProfile& profile : device) {
        profile.offered =
            std::ranges::none_of(registered, [&](const auto& entry) { return IsSameProfile(entry, profile.record); });
    }
    for (size_t index = 0; index < registered.size(); ++index) {
        work.marked[index] = std::ranges::any_of(
            device, [&](const DeviceProfile& profile) { return IsSameProfile(profile.record, registered[index]); });
    }
}

// The device's profiles on offer, in the device's order.
std::vector<int> ShownDeviceProfiles(Dialog& page) {
    std::vector<int> shown;
    const auto& device = DeviceList(page);
    for (size_t index = 0; index < device.size(); ++index) {
        if (device[index].offered) shown.push_back(static_cast<int>(index));
    }
    return shown;
}

const OptionRecord* LocationOf(Dialog& page, int value) {
    for (const OptionRecord& option : page.Capabilities().pProf_LocationList) {
        if (option.nValue == value) return &option;
    }
    return nullptr;
}

ListItem ItemOf(Dialog& page, const ResidentProfileRecord& record, int key) {
    const OptionRecord* location = LocationOf(page, record.dwSrcType);
    return {{std::wstring(FileOf(record)),
             std::wstring(RECORD_FIELD(ResidentProfileRecord, szProfileName).WideText(record)),
             location ? location->szText : std::wstring()},
            key};
}

std::vector<ListItem> DeviceItems(Dialog& page) {
    std::vector<ListItem> items;
    for (const int index : ShownDeviceProfiles(page))
        items.push_back(ItemOf(page, DeviceList(page)[index].record, index));
    return items;
}

std::vector<ListItem> RegisteredItems(Dialog& page) {
    std::vector<ListItem> items;
    int index = 0;
    for (const ResidentProfileRecord& entry : Registered(page).Used()) items.push_back(ItemOf(page, entry, index++));
    return items;
}

bool HasEntry(Dialog& page) {
    return Work(page).selected >= 0 && Work(page).selected < Registered(page).count;
}

void SyncEntry(Dialog& page) {
    if (HasEntry(page)) Registered(page).items[Work(page).selected] = Work(page).entry;
}

void LoadEntry(Dialog& page) {
    ProfileWork& work = Work(page);
    if (!HasEntry(page)) work.selected = kNoLine;
    work.entry = HasEntry(page) ? Registered(page).items[work.selected] : ResidentProfileRecord{};
}

bool IsDeviceEntry(Dialog& page) {
    return HasEntry(page) && Work(page).marked[Work(page).selected];
}

// The selected entry must be named, and differ from every other entry and device profile.
bool IsEntryValid(Dialog& page) {
    if (!HasEntry(page)) return true;
    const ProfileWork& work = Work(page);
    const ResidentProfileRecord& entry = work.entry;
    if (FileOf(entry).empty()) return false;
    const auto registered = Registered(page).Used();
    for (size_t index = 0; index < registered.size(); ++index) {
        if (static_cast<int>(index) != work.selected && IsSameProfile(registered[index], entry)) return false;
    }
    for (const int index : ShownDeviceProfiles(page)) {
        if (IsSameProfile(DeviceList(page)[index].record, entry)) return false;
    }
    return page.Capabilities().nColorProfile_FileName != kFileName83 || IsValid83FileName(FileOf(entry));
}

size_t RegisteredCount(Dialog& page) {
    return Registered(page).Used().size();
}

bool MayMove(Dialog& page) {
    const int chosen = Work(page).deviceSelected;
    const auto shown = ShownDeviceProfiles(page);
    return IsEntryValid(page) && std::ranges::count(shown, chosen) > 0 && RegisteredCount(page) < kMaxRegistered;
}

bool MayMoveAll(Dialog& page) {
    const size_t shown = ShownDeviceProfiles(page).size();
    return IsEntryValid(page) && shown > 0 && shown + RegisteredCount(page) <= kMaxRegistered;
}

bool MayAddNew(Dialog& page) {
    return IsEntryValid(page) && RegisteredCount(page) < kMaxRegistered;
}

bool MayRemove(Dialog& page) {
    return IsEntryValid(page) && HasEntry(page);
}

bool MayEditFile(Dialog& page) {
    return HasEntry(page) && !IsDeviceEntry(page);
}

bool MayEditLocation(Dialog& page) {
    return MayEditFile(page) && page.Capabilities().pProf_LocationList.size() >= 2;
}

void Append(Dialog& page, const ResidentProfileRecord& record, bool onDevice) {
    ProfileList& list = Registered(page);
    list.items[list.count] = record;
    Work(page).marked[list.count] = onDevice;
    Work(page).selected = list.count++;
    LoadEntry(page);
}

void FocusAfterMove(Dialog& page, size_t position) {
    const auto shown = ShownDeviceProfiles(page);
    Work(page).deviceSelected = shown.empty() ? kNoLine : shown[std::min(position, shown.size() - 1)];
    if (shown.empty()) {
        SetFocus(GetDlgItem(GetParent(page.Window()), IDOK));
    } else {
        SetDlgItemFocus(page.Window(), IDC_DEVICE_PROFILES);
    }
}

void MoveProfile(Dialog& page) {
    const auto shown = ShownDeviceProfiles(page);
    const auto chosen = std::ranges::find(shown, Work(page).deviceSelected);
    if (chosen == shown.end() || RegisteredCount(page) >= kMaxRegistered) return;
    DeviceProfile& profile = DeviceList(page)[*chosen];
    profile.offered = false;
    Append(page, profile.record, true);
    FocusAfterMove(page, static_cast<size_t>(chosen - shown.begin()));
}

void MoveAllProfiles(Dialog& page) {
    for (const int index : ShownDeviceProfiles(page)) {
        if (RegisteredCount(page) >= kMaxRegistered) break;
        DeviceProfile& profile = DeviceList(page)[index];
        profile.offered = false;
        Append(page, profile.record, true);
    }
    FocusAfterMove(page, 0);
}

void AddNewProfile(Dialog& page) {
    if (RegisteredCount(page) >= kMaxRegistered) return;
    ResidentProfileRecord entry{};
    entry.dwSrcType = page.Settings().dwProfSrcType;
    Append(page, entry, false);
    SetDlgItemFocus(page.Window(), IDC_PROFILE_FILE);
}

void RemoveProfile(Dialog& page) {
    if (!HasEntry(page)) return;
    const ResidentProfileRecord& entry = Work(page).entry;
    const std::wstring file(FileOf(entry));
    const std::wstring name(RECORD_FIELD(ResidentProfileRecord, szProfileName).WideText(entry));
    if (ShowMessageBoxById(page.Window(), kMessageConfirmCaption, kMessageDeleteQuestion, kMessageProfileTail,
                           MB_YESNO | MB_ICONQUESTION, {file.c_str(), name.c_str()}) != IDYES) {
        return;
    }
    ProfileWork& work = Work(page);
    if (work.marked[work.selected]) {
        auto& device = DeviceList(page);
        const auto profile =
            std::ranges::find_if(device, [&](const DeviceProfile& item) { return IsSameProfile(item.record, entry); });
        if (profile != device.end()) profile->offered = true;
    }
    ProfileList& list = Registered(page);
    const auto used = list.Used();
    std::shift_left(used.begin() + work.selected, used.end(), 1);
    std::shift_left(work.marked + work.selected, work.marked + used.size(), 1);
    used.back() = ResidentProfileRecord{};
    work.marked[used.size() - 1] = false;
    --list.count;
    Work(page).selected = std::min(Work(page).selected, list.count - 1);
    LoadEntry(page);
    if (HasEntry(page)) {
        SetDlgItemFocus(page.Window(), IDC_PROFILES);
    } else {
        SetFocus(GetDlgItem(GetParent(page.Window()), IDOK));
    }
}

void ForgetSelections(Dialog& page) {
    FillLists(Work(page), DeviceList(page), KindOf(page));
    Work(page).selected = kNoLine;
    Work(page).deviceSelected = kNoLine;
    LoadEntry(page);
}

class DeviceLibrary : public DeviceProfileSource {
public:
    std::vector<std::pair<ProfileKind, MibProfileEntry>> Ask(const std::string& address,
                                                             const std::string& community) override {
        std::vector<std::pair<ProfileKind, MibProfileEntry>> items;
        const auto isModel = SIBLING_EXPORT(Sibling::Device, MIB_IsModelOK);
        const auto request = SIBLING_EXPORT(Sibling::Device, MIB_ProfileRequest);
        const auto release = SIBLING_EXPORT(Sibling::Device, MIB_FreeProfileInfo);
        if (address.empty() || !isModel || !request || !release) return items;
        if (!isModel(address.c_str(), community.c_str())) return items;
        MibProfileLists* lists = request(address.c_str(), community.c_str());
        if (!lists) return items;
        for (uint32_t index = 0; lists->list0 && index < lists->count0; ++index) {
            items.emplace_back(ProfileKind::RgbSource, lists->list0[index]);
        }
        for (uint32_t index = 0; lists->list2 && index < lists->count2; ++index) {
            items.emplace_back(ProfileKind::Destination, lists->list2[index]);
        }
        release(lists);
        return items;
    }
};

// Where the launcher leaves the source for the page of the popup that it opens.
struct PendingDeviceSource {
    DeviceProfileSource* device = &DeviceLibraryProfiles();
};

std::wstring DeviceText(const char* bytes, size_t size) {
    return FromAnsi(std::string_view(bytes, strnlen(bytes, size))).substr(0, kNameLength);
}

using DeviceAnswer = std::vector<std::pair<ProfileKind, MibProfileEntry>>;

// The device's file list over its web interface: a 16-bit count, two bytes, and entries of 268 bytes, whose texts need
// not be terminated. A usable file of a scanner or a monitor in RGB is an RGB source profile; one of a printer in CMYK
// is a destination (and a simulation, which this page does not list).
DeviceAnswer WebInterfaceProfiles(Dialog& page) {
    constexpr size_t kEntries = 20, kEntrySize = 268;
    constexpr size_t kState = 4, kProfileName = 36, kFileName = 100, kLocation = 164, kClass = 196, kColourSpace = 228;
    constexpr std::pair<std::string_view, std::string_view> kLocations[] = {
        {"DownloadHdd", "Prof_HDD"}, {"DownloadFlashRom", "Prof_Flash"}, {"DownloadRam", "Prof_Memory"}};
    std::array<uint8_t, kIccProfileListSize> list{};
    DeviceAnswer items;
    if (!GetDeviceFileInfo(page, list)) return items;
    const ByteReader reader(list);
    const size_t count = std::min<size_t>(reader.At<uint16_t>(0).value_or(0), kEntries);
    for (size_t index = 0; index < count; ++index) {
        const ByteReader entry(reader.BytesAt(4 + index * kEntrySize, kEntrySize).value_or(ByteView{}));
        const auto text = [&](size_t from, size_t to) {
            const auto bytes = entry.BytesAt(from, to - from).value_or(ByteView{});
            const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            return all.substr(0, all.find('\0'));
        };
        if (text(kState, kProfileName) != "On") continue;
        const std::string_view deviceClass = text(kClass, kColourSpace), space = text(kColourSpace, kEntrySize);
        const bool rgb = (deviceClass == "Scnr" || deviceClass == "Mntr") && space == "RGB";
        const bool cmyk = deviceClass == "Prtr" && space == "CMYK";
        if (!rgb && !cmyk) continue;
        MibProfileEntry item{};
        const auto copy = [](std::string_view from, auto& to) { from.copy(to, sizeof to - 1); };
        copy(text(kProfileName, kFileName), item.column3);
        copy(text(kFileName, kLocation), item.column4);
        const std::string_view location = text(kLocation, kClass);
        const auto keyword =
            std::ranges::find(kLocations, location, &std::pair<std::string_view, std::string_view>::first);
        if (keyword != std::end(kLocations)) copy(keyword->second, item.location);
        items.emplace_back(rgb ? ProfileKind::RgbSource : ProfileKind::Destination, item);
    }
    return items;
}

// The device list is what the device answers now: over its web interface where the model says so, else over SNMP. A
// record keeps the device's value behind its location.
void AskDevice(Dialog& page, DeviceProfiles& device) {
    std::optional<DeviceAnswer> answer;
    if (page.Capabilities().bColorProfileSourceOpenAPI) {
        answer = WebInterfaceProfiles(page);
    } else {
        const std::string address = GetPrinterDeviceAddress(page.Printer());
        DeviceProfileSource* device = SheetLocal<PendingDeviceSource>(page.Context()).device;
        const std::string community(GetSnmpReadCommunity(page.Printer()).View());
        answer = AskWhileWaiting<DeviceAnswer>(page.Printer(), page.Window(),
                                               [=] { return device->Ask(address, community); });
    }
    const auto& locations = page.Capabilities().pProf_LocationList;
    for (const auto& [kind, item] : answer.value_or(DeviceAnswer{})) {
        const std::string_view keyword(item.location, strnlen(item.location, sizeof item.location));
        const auto location =
            std::ranges::find_if(locations, [&](const auto& option) { return option.szKeyword == keyword; });
        if (location == locations.end()) continue;
        ResidentProfileRecord& record = device.lists[Index(kind)].emplace_back().record;
        RECORD_FIELD(ResidentProfileRecord, szProfileName)
            .SetText(record, DeviceText(item.column3, sizeof item.column3));
        RECORD_FIELD(ResidentProfileRecord, szDownloadName)
            .SetText(record, DeviceText(item.column4, sizeof item.column4));
        record.dwSrcType = location->nValue;
        std::memcpy(reinterpret_cast<uint8_t*>(&record) + kDeviceValueOffset, &item.colorSpace, sizeof item.colorSpace);
    }
}

ProfileWork& LoadWork(Dialog& page) {
    struct Loaded {
        ProfileWork work{};
        bool done = false;
    };
    Loaded& loaded = page.Local<Loaded>();
    if (loaded.done) return loaded.work;
    loaded.done = true;
    const SheetLists& lists = LoadSheetLists(page.Context());
    for (const ProfileKind kind : kProfileKinds) {
        ProfileList& list = loaded.work.working[Index(kind)];
        const auto& stored = lists.profiles[Index(kind)];
        list.count = static_cast<int32_t>(std::min(stored.size(), kMaxResidentProfiles));
        std::copy_n(stored.begin(), list.count, list.items);
    }
    loaded.work.selected = kNoLine;
    loaded.work.deviceSelected = kNoLine;
    DeviceProfiles& device = page.Local<DeviceProfiles>();
    if (IsDevicePage(page)) AskDevice(page, device);
    FillLists(loaded.work, device.lists[Index(ProfileKind::RgbSource)], ProfileKind::RgbSource);
    return loaded.work;
}

void InsertTabs(Dialog& page) {
    auto& kinds = page.Local<PageTabKinds>().kinds;
    const bool device = IsDevicePage(page);
    const ProfileKind second = device ? ProfileKind::Destination : ProfileKind::Simulation;
    for (const ProfileKind kind : {ProfileKind::RgbSource, second}) {
        const bool left = IsColorPrinterVariant() && ((kind == ProfileKind::Destination && ColorType(page) == 2) ||
                                                      (kind == ProfileKind::Simulation && ColorType(page) == 3));
        if (!left) kinds.push_back(kind);
    }
    const HWND tabs = ContainerTabs(page.Window());
    if (!tabs) return;
    int position = 0;
    for (const ProfileKind kind : kinds) {
        std::wstring text = page.Model().texts.ProfileKindColumns.at(Index(kind)).szTitle;
        TCITEMW item{.mask = TCIF_TEXT, .pszText = text.data()};
        TabCtrl_InsertItem(tabs, position++, &item);
    }
}

void OpenPage(Dialog& page) {
    page.Settings().dwProfSrcType = page.Model().DocDModeDefault.dwProfSrcType;
    InsertTabs(page);
}

// While the selected entry is wrong, nothing else may be done.
void EnableContainer(Dialog& page) {
    const HWND container = GetParent(page.Window());
    const bool valid = IsEntryValid(page);
    if (const HWND tabs = ContainerTabs(page.Window())) EnableWindow(tabs, valid);
    if (Dialog::Of(container)) EnableWindow(GetDlgItem(container, IDOK), valid);
}

// The selection of a list with the focus is drawn otherwise.
void RepaintFocusedList(Dialog& page) {
    const HWND focus = GetFocus();
    if (focus == page.Control(IDC_PROFILES) || focus == page.Control(IDC_DEVICE_PROFILES)) {
        InvalidateRect(focus, nullptr, TRUE);
    }
}

bool StoreProfiles(Dialog& page) {
    if (!IsEntryValid(page)) return false;
    const HANDLE printer = page.Printer();
    const bool device = IsDevicePage(page);
    for (const ProfileKind kind :
         {ProfileKind::RgbSource, device ? ProfileKind::Destination : ProfileKind::Simulation}) {
        WriteResidentProfiles(printer, kind, Work(page).working[Index(kind)].Used());
    }
    return true;
}

void PaintProfileRow(Dialog& page, const DRAWITEMSTRUCT& item) {
    const int key = static_cast<int>(item.itemData);
    const bool deviceList = static_cast<int>(item.CtlID) == IDC_DEVICE_PROFILES;
    PaintDeviceEntryRow(item, deviceList || (key >= 0 && key < Registered(page).count && Work(page).marked[key]));
}

std::vector<ListColumn> Columns() {
    std::vector<ListColumn> columns;
    for (size_t index = 0; index < 3; ++index) {
        columns.push_back({[index](Dialog& page) { return page.Model().texts.ProfileListColumns.at(index).szTitle; }});
    }
    return columns;
}

Rows DeviceRows() {
    return {
        ListView(IDC_DEVICE_PROFILES, "Prof_Available", RECORD_FIELD(ProfileWork, deviceSelected), DeviceItems,
                 Columns())
            .FlatHeader()
            .PaintedRows(kRowHeight, PaintProfileRow)
            .FitsColumns(2, kMarkSize, kMinimumColumn)
            .Label(IDC_DEVICE_PROFILES_LABEL)
            .EnabledIf(IsEntryValid)
            .HintPage(IDH_PROFILE_ENTRY)
            .Help(6910),
        Button(IDC_PROFILE_MOVE, "Prof_Add", MoveProfile).EnabledIf(MayMove).HintPage(IDH_PROFILE_ENTRY).Help(6920),
        Button(IDC_PROFILE_MOVE_ALL, "Prof_AddAll", MoveAllProfiles)
            .EnabledIf(MayMoveAll)
            .HintPage(IDH_PROFILE_ENTRY)
            .Help(6925),
    };
}

Rows ListRows() {
    return {
        ListView(IDC_PROFILES, "Prof_DrvList", RECORD_FIELD(ProfileWork, selected), RegisteredItems, Columns())
            .FlatHeader()
            .PaintedRows(kRowHeight, PaintProfileRow)
            .FitsColumns(2, kMarkSize, kMinimumColumn)
            .KeepSelectionIf([](Dialog& page) { return !IsEntryValid(page); })
            .Label(IDC_PROFILES_LABEL)
            .OnStored(LoadEntry)
            .EnabledIf(IsEntryValid)
            .HintPage(IDH_PROFILE_ENTRY)
            .Help(6915),
        Button(IDC_PROFILE_NEW, "Prof_New", AddNewProfile).EnabledIf(MayAddNew).HintPage(IDH_PROFILE_ENTRY).Help(6935),
        Button(IDC_PROFILE_REMOVE, "Prof_Remove", RemoveProfile)
            .EnabledIf(MayRemove)
            .HintPage(IDH_PROFILE_ENTRY)
            .Help(6930),
        Caption(IDC_PROFILE_GROUP, "Prof_Edit"),
        TextEdit(IDC_PROFILE_FILE, "Prof_FileName", RECORD_FIELD(ProfileWork, entry.szDownloadName))
            .Limit(kNameLength)
            .Label(IDC_PROFILE_FILE_LABEL)
            .OnStored(SyncEntry)
            .EnabledIf(MayEditFile)
            .HintPage(IDH_PROFILE_ENTRY)
            .Help(6945),
        TextEdit(IDC_PROFILE_NAME, "Prof_ProfName", RECORD_FIELD(ProfileWork, entry.szProfileName))
            .Limit(kNameLength)
            .Label(IDC_PROFILE_NAME_LABEL)
            .OnStored(SyncEntry)
            .EnabledIf(HasEntry)
            .HintPage(IDH_PROFILE_ENTRY)
            .Help(6950),
        Combo(IDC_PROFILE_LOCATION, "Prof_Location", RECORD_FIELD(ProfileWork, entry.dwSrcType),
              CapabilityList(&ModelCapabilities::pProf_LocationList))
            .Label(IDC_PROFILE_LOCATION_LABEL)
            .StopIcon(IDC_PROFILE_LOCATION_STOP)
            .OnStored(SyncEntry)
            .EnabledIf(MayEditLocation)
            .HintPage(IDH_PROFILE_ENTRY)
            .Help(6955),
    };
}

DialogDescriptor PageOf(int id) {
    return {
        .kind = DialogKind::ChildPage,
        .id = id,
        .texts = "Dlg_ManageProfile",
        .rows = id == IDD_PROFILE_DEVICE_PAGE ? DeviceRows() + ListRows() : ListRows(),
        .records = {Working(LoadWork)},
        // The hint of the list shows when the page opens, that of the entry after every change.
        .opening = {.hint = false, .fits = {[](Dialog& page) {
                                       ShowPageHint(page.Window(), page.Context(), IDH_PROFILE_LIST);
                                       return false;
                                   }}},
        .pageAnswers = {.mayLeave = IsEntryValid, .onTabChanged = ForgetSelections, .onActivated = RepaintFocusedList},
        .onOpen = OpenPage,
        .onUpdate = EnableContainer,
        .onAccept = StoreProfiles,
    };
}

bool UsesLocalPage(Dialog& dialog) {
    return ColorType(dialog) == kLocalColorType;
}

DialogDescriptor ContainerOf(int id) {
    return {
        .id = id,
        .hookId = IDD_PROFILE_MANAGER,
        .texts = "Dlg_ManageProfile",
        .helpTopic = 6900,
        .rows = {PageTabs(IDC_PROFILE_TABS,
                          [](Dialog& dialog) {
                              return std::vector{UsesLocalPage(dialog)
                                                     ? ChildPage{IDD_PROFILE_LOCAL_PAGE, ProfileLocalPageProc}
                                                     : ChildPage{IDD_PROFILE_DEVICE_PAGE, ProfileDevicePageProc}};
                          })
                     .Help(kNoHelp)},
        .opening = {.check = false, .hint = false},
        .cancelRestores = false,
    };
}

}  // namespace

const DialogDescriptor& ProfileManagerPopup() {
    static const DialogDescriptor popup = ContainerOf(IDD_PROFILE_MANAGER);
    return popup;
}

const DialogDescriptor& ProfileManagerLocalPopup() {
    static const DialogDescriptor popup = ContainerOf(IDD_PROFILE_MANAGER_LOCAL);
    return popup;
}

const DialogDescriptor& ProfileDevicePage() {
    static const DialogDescriptor page = PageOf(IDD_PROFILE_DEVICE_PAGE);
    return page;
}

const DialogDescriptor& ProfileLocalPage() {
    static const DialogDescriptor page = PageOf(IDD_PROFILE_LOCAL_PAGE);
    return page;
}

INT_PTR CALLBACK ProfileManagerDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(ProfileManagerPopup, window, message, wParam, lParam);
}

INT_PTR CALLBACK ProfileManagerLocalDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(ProfileManagerLocalPopup, window, message, wParam, lParam);
}

INT_PTR CALLBACK ProfileDevicePageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(ProfileDevicePage, window, message, wParam, lParam);
}

INT_PTR CALLBACK ProfileLocalPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(ProfileLocalPage, window, message, wParam, lParam);
}

DeviceProfileSource& DeviceLibraryProfiles() {
    static DeviceLibrary library;
    return library;
}

INT_PTR OpenColorProfileDlg(HWND parent, const PageContext* context, DeviceProfileSource& device) {
    const LentToSheet lent(context, &PendingDeviceSource::device, device);
    const bool local =
        IsColorPrinterVariant() && static_cast<int>(CurrentModel().pCapabilities->nColorType) == kLocalColorType;
    const INT_PTR result = RunPopup(parent, local ? IDD_PROFILE_MANAGER_LOCAL : IDD_PROFILE_MANAGER,
                                    local ? ProfileManagerLocalDlgProc : ProfileManagerDlgProc, context);
    // Or the sheet would write the lists that it had back when it is applied.
    if (result == IDOK) {
        SheetLists& lists = LoadSheetLists(context);
        for (const ProfileKind kind : kProfileKinds) {
            lists.profiles[Index(kind)] = ReadResidentProfiles(GetPagePrinterHandle(context), kind);
        }
    }
    return result;
}

}  // namespace orbelis::ui
