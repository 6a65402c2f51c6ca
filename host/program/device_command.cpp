#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/encoding.h"
#include "base/file.h"
#include "base/owner.h"
#include "base/text.h"
#include "common/device/oapi_com.h"
#include "common/exports/device_link.h"
#include "common/exports/device_queries.h"
#include "common/exports/open_api.h"
#include "common/exports/ui_exports.h"
#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"
#include "host/program/commands.h"
#include "host/program/job_settings.h"
#include "platform/module.h"
#include "platform/spooler.h"

namespace orbelis::host {
namespace {

/// The exports of the installed device library, bound by name as its siblings bind them.
class DeviceLibrary {
public:
    DeviceLibrary() : module_(LoadLibraryW(JoinPath(DriverFilesDirectory(), L"VELDRW_D.DLL").c_str())) {
        if (!module_.Get()) throw std::runtime_error("the device library does not load");
    }

    template <class Function>
    Function* Export(const char* name) const {
        Function* function = FindExport<Function>(module_.Get(), name);
        if (!function) throw std::runtime_error(std::string("the device library lacks ") + name);
        return function;
    }

private:
    UniqueModule module_;
};

#define DEVICE_EXPORT(library, name) (library).Export<decltype(::name)>(#name)

/// A text of the device as the terminal may show it: control characters, which could move the cursor, colour the
/// screen or forge lines, are written as \xHH, and the backslash as \\.
std::string Shown(std::string_view text) {
    std::string shown;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte == '\\') {
            shown += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += character;
        }
    }
    return shown;
}

/// A fixed field of the device, up to its first zero.
template <std::size_t N>
std::string Shown(const char (&field)[N]) {
    return Shown(std::string_view(field, strnlen(field, N)));
}

const char* SupplyState(int level) {
    constexpr const char* kStates[] = {"unknown", "empty", "near empty", "near full", "full", "ready"};
    return level >= 0 && level < int(std::size(kStates)) ? kStates[level] : "unknown";
}

const char* ModelCheck(const DeviceLibrary& library, const std::string& address, const std::string& community) {
    // A model without a check takes every device as its own.
    if (!DEVICE_EXPORT(library, MIB_ModelCheckInfo)()->enabled) return "none for this model";
    return DEVICE_EXPORT(library, MIB_IsModelOK)(address.c_str(), community.c_str()) ? "passed" : "failed";
}

void PrintOptions(const DeviceLibrary& library, const std::string& address, const std::string& community) {
    const MibOptionTable* table = DEVICE_EXPORT(library, MIB_OptionReqInfo)();
    std::vector<OptionQuery> entries(table->count);
    for (std::size_t index = 0; index < entries.size(); ++index)
        CopyText(entries[index].feature, TextOf(table->rows[index].feature));
    DEVICE_EXPORT(library, MIB_OptionRequest)(address.c_str(), entries.size(), entries.data(), community.c_str());
    std::printf("\n%-16s %s\n", "Feature", "Option");
    for (const OptionQuery& entry : entries)
        std::printf("%-16s %s\n", entry.feature, entry.option[0] ? Shown(entry.option).c_str() : "(no answer)");
}

/// The texts of the printer's model, as the consumables popup of the UI library shows them; a key stands for a text
/// that the library or the model lacks.
class ModelTexts {
public:
    explicit ModelTexts(const std::wstring& printerName)
        : module_(LoadLibraryW(JoinPath(DriverFilesDirectory(), L"VELDRW_U.DLL").c_str())),
          printer_(OpenPrinterByName(printerName)),
          find_(module_.Get() ? FindExport<decltype(SetDispStringSingle)>(module_.Get(), "SetDispStringSingle")
                              : nullptr) {}

    std::string Text(const char* section, const char* key) const {
        wchar_t text[kDispStringCapacity] = {};
        if (!find_ || !find_(module_.Get(), section, key, text, 0, printer_.Get())) return key;
        return ToUtf8(TextOf(text));
    }

private:
    UniqueModule module_;
    UniquePrinter printer_;
    decltype(SetDispStringSingle)* find_;
};

/// Every consumable of the model's list, by its name in the consumables popup: a group's items stand indented under
/// its name, which has no level of its own.
void PrintSupplies(const DeviceLibrary& library, const ModelTexts& texts, const std::string& address,
                   const std::string& community) {
    constexpr int kLevel = 1, kState = 2;
    std::vector<const MibSupplyRow*> rows;
    for (const MibSupplyRow* row = DEVICE_EXPORT(library, GET_MrkSupItemList)(); row->name[0]; ++row)
        rows.push_back(row);
    std::vector<MibSupplyStatus> entries(rows.size());
    for (std::size_t index = 0; index < rows.size(); ++index) CopyText(entries[index].name, TextOf(rows[index]->name));
    DEVICE_EXPORT(library, MIB_MrkSupRequest)(address.c_str(), entries.size(), entries.data(), community.c_str());
    std::printf("\n%-24s %s\n", "Supply", "Level");
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const MibSupplyStatus& entry = entries[index];
        const std::string name = (rows[index]->shown ? "    " : "") + texts.Text("Dlg_Consumables", rows[index]->name);
        if (entry.kind == kLevel)
            std::printf("%-24s %d %%\n", name.c_str(), entry.level);
        else if (entry.kind == kState)
            std::printf("%-24s %s\n", name.c_str(), SupplyState(entry.level));
        else if (index + 1 < rows.size() && !rows[index]->shown && rows[index + 1]->shown)
            std::printf("%s\n", name.c_str());
        else
            std::printf("%-24s %s\n", name.c_str(), "(not reported)");
    }
}

/// Both lists of stored forms; a list that the device's answers did not give is said to be unreadable.
void PrintOverlays(const DeviceLibrary& library, const MibOverlayList* forms, const MibOverlayList* overlays) {
    std::printf("\n%-24s %-28s %s\n", "Overlay", "Text", "Kind");
    for (const auto& [list, kind] : {std::pair{forms, "form"}, std::pair{overlays, "overlay"}}) {
        if (!list) {
            std::printf("(the device's list of each %s cannot be read)\n", kind);
            continue;
        }
        for (const MibOverlayEntry& entry : std::span(list->entries, list->count))
            std::printf("%-24s %-28s %s\n", Shown(entry.name).c_str(), Shown(entry.text).c_str(), kind);
        DEVICE_EXPORT(library, MIB_FreeOverlayInfo)(const_cast<MibOverlayList*>(list));
    }
}

/// The trays as the device-communication library reports them, when it is installed; SNMP tells nothing of them.
void PrintTrays(const DeviceLibrary& library, const std::string& address, const std::string& community) {
    if (!DEVICE_EXPORT(library, DDProc_IsEnableBdcLib)()) {
        std::printf("\nTrays: not reported over SNMP, and no device-communication library is installed\n");
        return;
    }
    constexpr DWORD kTrayRequest = 0x1 | 0x2 | 0x4 | 0x40;
    std::vector<TrayMediaStatus> trays(6);
    for (std::size_t index = 0;
         const char* tray : {"InTray1", "InTray2", "InTray3", "InTray4", "InTrayLCT", "InTrayManual"})
        CopyText(trays[index++].tray, tray);
    DWORD supported = 0;
    const BOOL answered = DEVICE_EXPORT(library, DDProc_GetPrinterInfo_MIB2)(
        kTrayRequest, FALSE, address.c_str(), &supported, 0, nullptr, trays.size(), trays.data(), community.c_str(),
        nullptr, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!answered || !supported) {
        std::printf("\nTrays: the device-communication library has no answer\n");
        return;
    }
    std::printf("\n%-16s %-20s %s   (device-communication library)\n", "Tray", "Paper", "Media");
    for (const TrayMediaStatus& tray : trays)
        std::printf("%-16s %-20s %s\n", tray.tray, Shown(tray.size).c_str(), Shown(tray.mediaType).c_str());
}

void PrintProfiles(const DeviceLibrary& library, const std::string& address, const std::string& community) {
    MibProfileLists* lists = DEVICE_EXPORT(library, MIB_ProfileRequest)(address.c_str(), community.c_str());
    if (!lists) {
        std::printf("\nProfiles: the device did not list them\n");
        return;
    }
    std::printf("\n%-24s %-20s %-18s %s\n", "Profile", "File", "Place", "List");
    const std::pair<const MibProfileEntry*, uint32_t> kinds[] = {
        {lists->list0, lists->count0}, {lists->list1, lists->count1}, {lists->list2, lists->count2}};
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind)
        for (const MibProfileEntry& entry : std::span(kinds[kind].first, kinds[kind].second))
            std::printf("%-24s %-20s %-18s %zu (%s)\n", Shown(entry.column3).c_str(), Shown(entry.column4).c_str(),
                        Shown(entry.location).c_str(), kind, entry.colorSpace == 10 ? "CMYK" : "RGB");
    DEVICE_EXPORT(library, MIB_FreeProfileInfo)(lists);
}

/// What the driver reads over the device's web interface, through the checks of a job's start, for a job of no named
/// user: whether the device answers and how it authenticates, the user check and the key check. The capability check
/// of a printer with automatic acquisition would first ask the device-communication library for the installed
/// options, which this command does not have: the communication check asks the web interface alone. The UI library
/// and the device library both export them.
void PrintWebInterface(const DeviceLibrary& library, const std::wstring& printerName, const std::string& address) {
    const auto create = DEVICE_EXPORT(library, OAPICom_Create);
    const auto remove = DEVICE_EXPORT(library, OAPICom_Delete);
    const auto checkCommunication = DEVICE_EXPORT(library, Bidi_PrintStart_IsCommunicate);
    const auto checkUser = DEVICE_EXPORT(library, Bidi_PrintStart_VerifyAndEncryptKey);
    const auto fetchKey = DEVICE_EXPORT(library, Bidi_PrintStart_GetEncryptionKey);
    const UniquePrinter printer = OpenPrinterByName(printerName, PRINTER_ALL_ACCESS);
    if (!printer) throw std::runtime_error("the printer does not open");

    DevOption devOption{};
    const StoredValue stored = ReadPrinterData(printer.Get(), L"DevOption");
    if (stored.bytes.size() == sizeof devOption) std::memcpy(&devOption, stored.bytes.data(), sizeof devOption);
    devOption.AutoAcquisition = 1;
    devOption.PopupAuthenticDlg = 0;
    devOption.CustomAcquisition = kAddressStored;
    CopyText(devOption.IPAddress, FromUtf8(address));
    DocDMode settings{};
    settings.nOutputMethod = 3;  // a job whose secret fields take the device's key
    auto* com = static_cast<OAPICom*>(create());
    AuthMethod method{};
    const int checked = checkCommunication(printer.Get(), &devOption, com, address.c_str(), &method);
    const char* const asked = address.c_str();
    if (checked != 1) {
        remove(com);
        std::printf("The device at %s does not answer over its web interface.\n", address.c_str());
        return;
    }
    OAPIAuthCapability capability;
    OAPIConfiguration configuration;
    std::memcpy(&capability, com->capability, sizeof capability);
    std::memcpy(&configuration, com->configuration, sizeof configuration);
    char refusal[64] = {};
    const int userRefused = checkUser(printer.Get(), asked, com, &settings, &devOption, refusal, sizeof refusal, FALSE,
                                      0, 0, 1, 0, checked);
    const int keyStored = fetchKey(printer.Get(), asked, com, &settings, &devOption, checked);
    remove(com);
    std::printf("Device %s, asked over its web interface (port %u%s)\n", address.c_str(), configuration.port,
                configuration.ssl ? ", secure" : "");
    std::printf("%-16s %s, account track %s, public users %s, change counter %u\n", "Authentication",
                Shown(capability.method).c_str(), Shown(capability.accountTrack).c_str(),
                capability.publicUser ? "allowed" : "refused", capability.changeCounter);
    std::printf("%-16s %s\n", "Driver user", configuration.driverOperations ? "in force" : "not in force");
    if (userRefused)
        std::printf("%-16s refused (%d%s%s)\n", "Job's user", userRefused, refusal[0] ? ", " : "",
                    Shown(refusal).c_str());
    else
        std::printf("%-16s accepted\n", "Job's user");
    std::printf(
        "%-16s %s\n", "Encryption key",
        keyStored ? (devOption.EncryptionKey ? "user-defined, stored enciphered" : "factory default, stored enciphered")
                  : "none");
}

}  // namespace

void Device(CommandLine& commandLine) {
    const std::string address = ToUtf8(commandLine.TakeOption(L"--address").value_or(L""));
    const std::string community = ToUtf8(commandLine.TakeOption(L"--community").value_or(L"public"));
    const std::string webAddress = ToUtf8(commandLine.TakeOption(L"--web-address").value_or(L""));
    const JobSettings job(commandLine);
    commandLine.Finish();
    if (address.empty()) throw std::runtime_error("give the device's address with --address");
    const std::wstring printerName = job.InstallPrinter();
    const DeviceLibrary library;
    if (!webAddress.empty()) PrintWebInterface(library, printerName, webAddress);

    // An overlay list fails as a whole when any request of its walk fails. Only when the device did not answer at all
    // is there nothing to show; a list that its answers did not give is said to be unreadable, and the rest shown.
    MibOverlayList* forms = DEVICE_EXPORT(library, MIB_OverlayRequest)(address.c_str(), 0, community.c_str());
    if (!forms && GetLastError() == kSnmpNoResponse)
        throw std::runtime_error("the device at " + address + " does not answer over SNMP (community '" + community +
                                 "')");
    MibOverlayList* overlays = DEVICE_EXPORT(library, MIB_OverlayRequest)(address.c_str(), 1, community.c_str());
    std::printf("Device %s, community '%s', asked over SNMP\n", address.c_str(), community.c_str());
    std::printf("%-16s %s\n", "Model check", ModelCheck(library, address, community));
    PrintOptions(library, address, community);
    PrintTrays(library, address, community);
    PrintSupplies(library, ModelTexts(printerName), address, community);
    PrintOverlays(library, forms, overlays);
    PrintProfiles(library, address, community);
}

}  // namespace orbelis::host
