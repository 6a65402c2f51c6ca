#include "dproc/mfp/uni/device/device_acquisition.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "common/device/auth_options.h"
#include "common/device/device_address.h"
#include "common/device/device_check_steps.h"
#include "common/device/option_acquisition.h"
#include "common/device/road.h"
#include "common/device/session_operations.h"
#include "common/dialogs/locals.h"
#include "common/exports/device_exports.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_registry.h"
#include "common/stores/device_info_cache.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/user_auth_store.h"
#include "dproc/mfp/uni/device/device_dispatchers.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/wait_window.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "generated/text_ids.h"
#include "platform/spooler.h"

namespace orbelis::ui {
namespace {

// What the device library is asked for: its version, the device, its name, memory, options, input trays, media path,
// finishers, network, registered papers and optional functions; with simple authentication, that too.
// The Settings tab asks for less: the device's version, name, options, network and optional functions.
constexpr DWORD kOpenApiRequest = 0x1C377, kCacheRequest = 0x1FF77, kLibraryRequest = 0x14427,
                kSettingsRequest = 0x14027;
constexpr DWORD kSimpleLoginRequest = 0x20000;

// MessageStr

// Which road an acquisition takes after the device library has answered.
enum class Road {
    WebInterface,  // the web interface is asked afresh
    Cached,        // the device library answers for it, through the user's cache
    LibraryOnly,   // the options and trays alone
    Settings,      // the options, for the Settings tab, with nothing of the user's cache
};

bool EndsWithDeviceLibrary(Road road) {
    return road == Road::LibraryOnly || road == Road::Settings;
}

struct Message {
    int caption = 0;
    int text = 0;
    UINT icon = MB_ICONEXCLAMATION;
};

int AddressFailureText(int code) {
    switch (code) {
        case kUsbNoBidi: return kMessageUsbNoBidi;
        case kUsbOffline: return kMessageUsbOffline;
        case kUsbPaused: return kMessageUsbPaused;
        case kUsbJobsWaiting: return kMessageUsbJobsWaiting;
        default: return kMessageDeviceNotRead;
    }
}

bool IsBdcLibraryEnabled() {
    const auto enabled = SIBLING_EXPORT(Sibling::Device, DDProc_IsEnableBdcLib);
    return enabled && enabled();
}

/// Everything a worker needs, resolved once, and what it shows when it ends.
class Acquisition {
public:
    Acquisition(const AcquisitionCall& call, bool interactive)
        : call_(call),
          interactive_(interactive),
          printer_(GetPagePrinterHandle(call.context)),
          devOption_(*GetDevOptionRecord(call.context)),
          settings_(*GetSettingsRecord(call.context)),
          state_(*GetSheetState(call.context)),
          sheet_(SheetLocal<AcquisitionSheet>(call.context)),
          record_(*call.record),
          wait_(printer_) {}
    Acquisition(const Acquisition&) = delete;
    Acquisition& operator=(const Acquisition&) = delete;

    ~Acquisition() {
        HideWait();
        if (message_.text) ShowMessageBoxById(call_.window, message_.caption, message_.text, 0, message_.icon);
    }

    /// Steps that both paths share, up to the question of another machine. Nothing when the acquisition has ended,
    /// with its answer.
    std::optional<int> AskDevice(AcquisitionFlags& flags, Road road) {
        sheet_.started = sheet_.done = false;
        record_.encryptionSettingRead = false;
        uint32_t usb = 0;
        const int found =
            GetPrinterIPAddressChecked(true, PrinterNameOf(printer_).c_str(), &devOption_, &usb, state_.deviceAddress,
                                       static_cast<int>(sizeof state_.deviceAddress));
        if (found != kAddressFound && found != kUsbKeepsPrintedJobs) return Fail(AddressFailureText(found));
        sheet_.usb = usb != 0;
        if (!sheet_.usb && !IsBdcLibraryEnabled()) return Fail(kMessageLibraryUnusable);

        sheet_.started = true;
        PrepareAcquisitionRecord(record_, model_.capabilities, model_.options, devOption_);
        ShowWait();
        if (const std::optional<int> failed = AskForOptions(road)) return failed;
        sheet_.done = true;

        if (interactive_ && !devOption_.AutoAcquisition &&
            !IsOpMachineUnchanged(record_.options, model_.options, devOption_)) {
            HideWait();
            if (ShowMessageBoxById(call_.window, kMessageJobCaption, kMessageOtherMachineQuestion, 0,
                                   MB_ICONQUESTION | MB_YESNO) != IDYES) {
                flags.cancelled = true;
                return 1;
            }
            ResetDeviceOptionsToDefaults(model_.context.DevOptionDefault, devOption_);
            flags.optionsReset = true;
            ShowWait();
        }
        if (sheet_.usb || EndsWithDeviceLibrary(road)) return 1;

        if (call_.com) call_.com->configurationCached = call_.com->capabilityCached = 0;
        version_ = GetDeviceOAPIVersion(model_.capabilities, devOption_, model_.options);
        if (version_ == 0)
            version_ = GetOAPIVersionFromOptionList(record_.options, model_.capabilities, model_.options);
        if (version_ == 0) return 1;
        return std::nullopt;
    }

    /// The web interface's part of the acquisition on the road of `path`: its say on authentication, and the job
    /// key. On the cache road the session is made of the device library's records, and the key comes from the cache
    /// while its groups are unchanged.
    int AskWebInterface(DevicePath path, AcquisitionFlags& flags) {
        const std::span<const DWORD> slots(reinterpret_cast<const DWORD*>(call_.renewalStates.data()),
                                           call_.renewalStates.size());
        const std::unique_ptr<DeviceRoad> road = path == DevicePath::Cache
                                                     ? MakeCacheRoad(printer_, call_.com, devOption_, records_, slots)
                                                     : MakeWebRoad(printer_, call_.com);
        RoadSession opened = road->OpenAcquired(version_, state_.deviceAddress, devOption_);
        session_ = std::move(opened.session);
        if (!session_) return 1;
        if (!opened.hostStored) return 0;
        const bool useEngine = state_.authUseEngine != 0;
        if (road->RefreshCapability(*session_, road->AcquisitionRefreshesMiddleServer(version_), useEngine)) {
            record_.authCapabilityApplied = ApplyAuthCapabilityToOptions(*session_, model_.capabilities, model_.options,
                                                                         devOption_, &flags.changed);
        }
        if (!model_.capabilities.bEncryptionKey) return 1;
        PrepareSheetForKey();
        // A device that hands out no key leaves the answer empty, and read.
        if (!road->OffersJobKey()) {
            record_.encryptionSettingRead = true;
            return 1;
        }
        auto* setting = reinterpret_cast<uint8_t*>(record_.encryptionSetting.data());
        static_assert(sizeof record_.encryptionSetting == kCachedEncryptionInfo.payloadSize);
        if (road->ReadsAsDriver(*session_)) {
            if (road->ReadForDriver(*session_, kCachedEncryptionInfo, setting, SheetAccessText(&state_).Get().c_str(),
                                    OAPISessionGetEncryptionSetting)) {
                record_.encryptionSettingRead = true;
            } else if (IsPasswordMismatch(*session_)) {
                Tell(kMessageJobCaption, kMessageDriverPasswordRefused, MB_ICONINFORMATION);
            }
            return 1;
        }
        SettingsLogin login = ModelLogin(printer_, devOption_, settings_, useEngine);
        login.simpleLogin = SimpleLoginValue(model_.capabilities, devOption_, model_.options, version_);
        const std::optional<int> result = OAPISessionLoginFromSettings(0, *session_, login);
        if (result == 0) {
            record_.encryptionSettingRead = SessionGetEncryptionSetting(*session_, setting);
        } else if (result) {
            Tell(kMessageJobCaption, kMessageLoginFailed, MB_ICONINFORMATION);
        }
        return 1;
    }

private:
    int Fail(int text) {
        if (interactive_) Tell(kMessageDriverCaption, text, MB_ICONEXCLAMATION);
        return 0;
    }

    void Tell(int caption, int text, UINT icon) { message_ = {caption, text, icon}; }

    void ShowWait() {
        if (std::exchange(waiting_, true)) return;
        wait_.Show(call_.window);
    }

    void HideWait() {
        if (std::exchange(waiting_, false)) wait_.Hide();
    }

    /// The device library's question for the options and trays, by a status job or over the network.
    std::optional<int> AskForOptions(Road road) {
        if (sheet_.usb) ReleaseUsbStatus(call_.context);
        constexpr DWORD kRequests[] = {kOpenApiRequest, kCacheRequest, kLibraryRequest, kSettingsRequest};
        DWORD request = kRequests[static_cast<int>(road)];
        if (!EndsWithDeviceLibrary(road) && OffersSimpleAuth(model_.capabilities)) request |= kSimpleLoginRequest;
        const PlainText<char> community = GetSnmpReadCommunity(printer_);
        const std::string communityText(community.View());
        if (!sheet_.usb) WarmUpOpenApi();
        const double version = GetDeviceOAPIVersion(model_.capabilities, devOption_, model_.options);
        const bool cached = road == Road::Cached || road == Road::LibraryOnly;
        const bool withResults = road == Road::Cached;
        std::vector<DeviceEntryPaper> papers(withResults ? kMaxEntryPapers : 0);
        DWORD paperCount = 0;
        const int code = AskDeviceForOptions({
            .mibFlags = request,
            .usb = sheet_.usb,
            .address = state_.deviceAddress,
            .community = communityText.c_str(),
            .printer = printer_,
            .options = record_.options,
            .trays = sheet_.usb && road == Road::LibraryOnly ? std::span<TrayMediaStatus>() : record_.trays,
            .library = {.renewalStates = !cached || call_.renewalStates.empty()
                                             ? nullptr
                                             : reinterpret_cast<DWORD*>(call_.renewalStates.data()),
                        .openApiRequest = cached ? static_cast<DWORD>(GetOAPIVersionLevel(version)) : 0,
                        .withResults = withResults ? 1 : 0,
                        .openApiConf = withResults ? &records_.configuration : nullptr,
                        .authCapability = withResults ? &records_.capability : nullptr,
                        .encryptionSetting = withResults ? records_.encryptionSetting : nullptr,
                        .entryPapers = withResults ? papers.data() : nullptr},
            .entryPaperCount = withResults ? &paperCount : nullptr,
            .keptStatus = &sheet_.usbStatus,
            .usbAnswersRequired = false,
        });
        if (code != kAcquired) {
            // On the cache road the device library's question over the network stands for the whole acquisition:
            // when it fails, the device has not answered, as when it does not take the model.
            const bool unanswered = code == kAcquisitionModelNotSupported || (road == Road::Cached && !sheet_.usb);
            return Fail(unanswered ? kMessageNoAnswer : kMessageDeviceNotRead);
        }
        if (withResults && call_.entryPaperCount) {
            const size_t kept = std::min({static_cast<size_t>(paperCount), papers.size(), call_.entryPapers.size()});
            std::copy_n(papers.begin(), kept, call_.entryPapers.begin());
            *call_.entryPaperCount = static_cast<DWORD>(kept);
        }
        return std::nullopt;
    }

    /// What a key needs of the sheet, once for each sheet: the user's stored values, and the middle server's
    /// entries as the job will start with them.
    void PrepareSheetForKey() {
        LoadSheetUserSettingInfo(call_.context);
        if (!model_.capabilities.bInterimAuthenticSetting || std::exchange(sheet_.interimCopied, true)) return;
        SheetLists& lists = LoadSheetLists(call_.context);
        lists.interimUI = kInterimUI.Read(printer_);
        if (lists.interimUI) kInterimUITmp.Write(printer_, *lists.interimUI);
    }

    const AcquisitionCall& call_;
    const bool interactive_;
    const CheckModel model_;
    HANDLE printer_;
    DevOption& devOption_;
    DocDMode& settings_;
    SheetState& state_;
    AcquisitionSheet& sheet_;
    DeviceAcquisitionRecord& record_;
    CWaitAnimation wait_;
    bool waiting_ = false;
    double version_ = 0;
    UniqueSession session_;
    Message message_;
    DeviceLibraryRecords records_{};
};

bool IsComplete(const AcquisitionCall& call) {
    return call.context && call.record && GetDevOptionRecord(call.context) && GetSettingsRecord(call.context) &&
           GetSheetState(call.context);
}

int AcquireByWebInterface(const AcquisitionCall& call, AcquisitionFlags& flags, bool interactive) {
    flags = {};
    if (!IsComplete(call)) return 0;
    Acquisition acquisition(call, interactive);
    if (const std::optional<int> ended = acquisition.AskDevice(flags, Road::WebInterface)) return *ended;
    return acquisition.AskWebInterface(DevicePath::WebInterface, flags);
}

/// Through the device library's cache, with every group's states marked to be asked unless the caller gives them.
int AcquireByDeviceLibrary(const AcquisitionCall& call, AcquisitionFlags& flags, bool interactive, Road road) {
    flags = {};
    const auto groups = SIBLING_EXPORT(Sibling::Device, DDProc_BdcGroupTableCnt);
    if (!groups || !IsComplete(call)) return 0;
    std::vector<uint32_t> states(static_cast<size_t>(std::max(0, groups())));
    MarkAllForRenewal(states);
    AcquisitionCall cached = call;
    if (cached.renewalStates.empty()) cached.renewalStates = states;
    Acquisition acquisition(cached, interactive);
    if (const std::optional<int> ended = acquisition.AskDevice(flags, road)) return *ended;
    return acquisition.AskWebInterface(DevicePath::Cache, flags);
}

int Dispatch(const AcquisitionCall& call, AcquisitionFlags& flags, bool interactive) {
    flags = {};
    const DevOption* devOption = call.context ? GetDevOptionRecord(call.context) : nullptr;
    if (!devOption) return 0;
    switch (ChooseDevicePath(*devOption)) {
        case DevicePath::WebInterface:
            return interactive ? AcquireDeviceInfoOpenAPIInteractive(call, flags)
                               : AcquireDeviceInfoOpenAPI(call, flags);
        case DevicePath::Cache:
            return interactive ? AcquireDeviceInfoCacheModeInteractive(call, flags)
                               : AcquireDeviceInfoCacheMode(call, flags);
        case DevicePath::None: break;
    }
    return 0;
}

}  // namespace

void ReleaseUsbStatus(const PageContext* context) {
    AcquisitionSheet& sheet = SheetLocal<AcquisitionSheet>(context);
    if (!sheet.usbStatus) return;
    if (const auto release = SIBLING_EXPORT(Sibling::Device, DDProc_DeletePrinterStatus_USB)) release(sheet.usbStatus);
    sheet.usbStatus = nullptr;
}

int DispatchDeviceOptionAcquisition(const AcquisitionCall& call, AcquisitionFlags& flags) {
    return Dispatch(call, flags, false);
}

int DispatchDeviceOptionAcquisitionInteractive(const AcquisitionCall& call, AcquisitionFlags& flags) {
    return Dispatch(call, flags, true);
}

int DispatchDeviceOptionAcquisitionQuiet(const AcquisitionCall& call) {
    AcquisitionFlags flags;
    return Dispatch(call, flags, false);
}

int AcquireDeviceInfoOpenAPI(const AcquisitionCall& call, AcquisitionFlags& flags) {
    return AcquireByWebInterface(call, flags, false);
}

int AcquireDeviceInfoOpenAPIInteractive(const AcquisitionCall& call, AcquisitionFlags& flags) {
    return AcquireByWebInterface(call, flags, true);
}

int AcquireDeviceInfoCacheMode(const AcquisitionCall& call, AcquisitionFlags& flags) {
    return AcquireByDeviceLibrary(call, flags, false, Road::Cached);
}

int AcquireDeviceInfoCacheModeInteractive(const AcquisitionCall& call, AcquisitionFlags& flags) {
    return AcquireByDeviceLibrary(call, flags, true, Road::Cached);
}

int AcquireDeviceOptionsByDeviceLibrary(const AcquisitionCall& call) {
    AcquisitionFlags flags;
    return AcquireByDeviceLibrary(call, flags, false, Road::LibraryOnly);
}

int AcquireDeviceOptionsForSettings(const AcquisitionCall& call) {
    if (!IsComplete(call)) return 0;
    AcquisitionFlags flags;
    Acquisition acquisition(call, false);
    return acquisition.AskDevice(flags, Road::Settings).value_or(0);
}

int RefreshSettingsTabDevice(const AcquisitionCall& call) {
    const DevOption* devOption = call.context ? GetDevOptionRecord(call.context) : nullptr;
    if (!devOption) return 0;
    switch (ChooseDevicePath(*devOption)) {
        case DevicePath::WebInterface: return AcquireDeviceOptionsForSettings(call);
        case DevicePath::Cache: return AcquireDeviceOptionsByDeviceLibrary(call);
        case DevicePath::None: break;
    }
    return 0;
}

}  // namespace orbelis::ui
