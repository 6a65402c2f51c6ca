#include "dproc/mfp/uni/tabs/device_options_acquisition.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/device/device_address.h"
#include "common/device/key_source.h"
#include "common/device/option_acquisition.h"
#include "common/dialogs/locals.h"
#include "common/exports/device_exports.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/machine_info.h"
#include "common/stores/device_info_cache.h"
#include "common/stores/printer_secrets.h"
#include "dproc/mfp/uni/constraints/custom_media.h"
#include "dproc/mfp/uni/device/acquisition_settings.h"
#include "dproc/mfp/uni/device/device_acquisition.h"
#include "dproc/mfp/uni/frame/device_identity.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/view/printer_view_pane.h"
#include "generated/text_ids.h"
#include "platform/spooler.h"

namespace orbelis::ui {
namespace {

constexpr int kUserDefinedKey = static_cast<int>(KeySourceType::UserDefined);
constexpr size_t kPassphraseCharacters = 20, kPassphraseCipherCapacity = 73;

using Dispatcher = int (*)(const AcquisitionCall&, AcquisitionFlags&);

AcquisitionSheet& SheetOf(Dialog& page) {
    return SheetLocal<AcquisitionSheet>(page.Context());
}

bool IsCacheMode(Dialog& page) {
    return IsDeviceInfoCacheMode(page.Capabilities(), page.DeviceOptions(), *page.Model().pDeviceOptions);
}

/// Only the address, where the device options do not ask for the rest.
void AcquireDeviceAddress(Dialog& page) {
    AcquisitionSheet& sheet = SheetOf(page);
    sheet.addressFound = false;
    page.Sheet().deviceReached = false;
    uint32_t usb = 0;
    char* address = page.Sheet().deviceAddress;
    if (GetPrinterIPAddressChecked(true, PrinterNameOf(page.Printer()).c_str(), &page.DeviceOptions(), &usb, address,
                                   static_cast<int>(sizeof page.Sheet().deviceAddress)) != kAddressFound)
        return;
    sheet.usb = usb != 0;
    const auto enabled = SIBLING_EXPORT(Sibling::Device, DDProc_IsEnableBdcLib);
    sheet.addressFound = sheet.usb || (enabled && enabled());
}

/// The names of the papers registered on the device become those of the custom media types.
bool ApplyAcquiredPaperNames(Dialog& page, std::span<uint32_t> states, std::span<const DeviceEntryPaper> papers) {
    const auto read = SIBLING_EXPORT(Sibling::Device, DDProc_EntryPaperNameStatus);
    if (!page.Capabilities().bCustomMediaType || !read) return false;
    const PlainText<char> community = GetSnmpReadCommunity(page.Printer());
    const std::string communityText(community.View());
    const bool cached = IsCacheMode(page);
    std::vector<EntryPaperResult> results(kMaxEntryPapers);
    DWORD count = 0;
    if (!read(page.Sheet().deviceAddress, &count, results.data(), communityText.c_str(),
              cached ? page.Printer() : nullptr,
              cached && !states.empty() ? reinterpret_cast<const DWORD*>(states.data()) : nullptr,
              cached && !papers.empty() ? papers.data() : nullptr, cached ? static_cast<DWORD>(papers.size()) : 0))
        return false;
    results.resize(std::min<size_t>(count, results.size()));
    const DevOption before = page.DeviceOptions();
    ApplyEntryPaperNames(page.Capabilities(), results, page.DeviceOptions());
    ApplyCustomMediaNames(page.Model(), page.DeviceOptions());
    return std::memcmp(&before, &page.DeviceOptions(), sizeof before) != 0;
}

/// What the web interface said of the job key. Whether the device options changed.
bool ApplyAcquiredEncryptionSetting(Dialog& page, const DeviceAcquisitionRecord& record) {
    const std::string_view kind(record.encryptionSetting.data(), strnlen(record.encryptionSetting.data(), 32));
    if (!page.Capabilities().bEncryptionKey || !record.encryptionSettingRead || kind.empty()) return false;
    AcquisitionSheet& sheet = SheetOf(page);
    sheet.encryptionAcquired = true;
    sheet.acquiredKeyKind = std::max(static_cast<int>(ParseSourceTypeName(kind)), 1);
    const char* passphrase = record.encryptionSetting.data() + 32;
    const size_t length = strnlen(passphrase, kPassphraseCharacters);
    std::ranges::fill(sheet.acquiredPassphrase, L'\0');
    std::copy_n(passphrase, length, sheet.acquiredPassphrase);
    DevOption& options = page.DeviceOptions();
    const DevOption before = options;
    options.EncryptionKey = sheet.acquiredKeyKind == kUserDefinedKey ? 1 : 0;
    if (sheet.acquiredKeyKind <= kUserDefinedKey) StoreJobPassphrase(page, TextOf(sheet.acquiredPassphrase));
    const TextCipher cipher(page.Printer());
    const auto stored = [&](const DevOption& record) {
        const size_t size =
            std::min<size_t>(std::max<int>(record.EncryptionKeyLen, 0), sizeof record.EncryptionKeyData);
        return std::string(cipher.DecryptUIText(ByteView(record.EncryptionKeyData, size)).View());
    };
    return before.EncryptionKey != options.EncryptionKey || stored(before) != stored(options);
}

/// One acquisition through `dispatch`, and the answers into the device options. Whether they changed.
bool Acquire(Dialog& page, Dispatcher dispatch) {
    std::vector<uint32_t> states;
    if (const auto groups = SIBLING_EXPORT(Sibling::Device, DDProc_BdcGroupTableCnt)) {
        states.resize(static_cast<size_t>(std::max(0, groups())));
        MarkAllForRenewal(states);
    }
    std::vector<DeviceEntryPaper> papers(kMaxEntryPapers);
    DWORD paperCount = 0;
    DeviceAcquisitionRecord record;
    const AcquisitionCall call{.window = page.Window(),
                               .context = page.Context(),
                               .com = static_cast<OAPICom*>(page.Sheet().oapiCom),
                               .record = &record,
                               .renewalStates = states,
                               .entryPapers = papers,
                               .entryPaperCount = &paperCount};
    AcquisitionFlags flags;
    const int acquired = dispatch(call, flags);
    page.Sheet().deviceReached = SheetOf(page).done;
    if (!acquired || flags.cancelled || !SheetOf(page).done) return false;

    ModelContext& model = page.Model();
    bool changed = flags.optionsReset || flags.changed;
    changed |= ApplyAcquiredTrayMedia(record.trays, page.Capabilities(), *model.pMediaTypes, model.DevOptionDefault,
                                      page.DeviceOptions());
    changed |=
        ApplyAcquiredPaperNames(page, states, std::span(papers).first(std::min<size_t>(paperCount, papers.size())));
    changed |= ApplyAcquiredOptionValues(record.options, *model.pDeviceOptions, page.DeviceOptions());
    changed |= ApplyAcquiredEncryptionSetting(page, record);
    return changed;
}

int QuietDispatch(const AcquisitionCall& call, AcquisitionFlags&) {
    return DispatchDeviceOptionAcquisitionQuiet(call);
}

/// After an acquisition that the user started: what the device options now say, everywhere on the page.
void ShowAcquired(Dialog& page, bool changed) {
    if (changed) page.MarkChanged();
    LoadStoredMacAddress(page.Context());
    page.Recheck();
    InvalidatePreviewArea(page.Window());
}

// What the acquisition settings may change, as it was before them. The password is wiped with it.
struct AcquisitionSettings {
    int16_t automatic = 0;
    uint8_t custom = 0;
    std::array<wchar_t, 64> address{};
    std::array<wchar_t, 73> password{};
    std::array<wchar_t, 65> community{};

    explicit AcquisitionSettings(Dialog& page) {
        const DevOption& options = page.DeviceOptions();
        automatic = options.AutoAcquisition;
        custom = options.CustomAcquisition;
        CopyText(address, TextOf(options.IPAddress));
        CopyText(password, TextOf(page.Sheet().drvUserPassText));
        CopyText(community, TextOf(SheetLocal<SheetCommunity>(page.Context()).text));
    }
    AcquisitionSettings(const AcquisitionSettings&) = delete;
    AcquisitionSettings& operator=(const AcquisitionSettings&) = delete;
    ~AcquisitionSettings() { SecureZeroMemory(password.data(), sizeof password); }

    bool operator==(const AcquisitionSettings& other) const {
        return automatic == other.automatic && custom == other.custom && address == other.address &&
               password == other.password && community == other.community;
    }
};

}  // namespace

bool StoreJobPassphrase(Dialog& page, std::wstring_view passphrase) {
    std::vector<char, WipingAllocator<char>> narrow;
    for (const wchar_t character : passphrase.substr(0, kPassphraseCharacters))
        narrow.push_back(character < 0x80 ? static_cast<char>(character) : '?');
    DevOption& options = page.DeviceOptions();
    const std::optional<Bytes> cipher =
        TextCipher(page.Printer())
            .EncryptUIText(std::string_view(narrow.data(), narrow.size()), kPassphraseCipherCapacity);
    if (!cipher || cipher->size() > sizeof options.EncryptionKeyData) return false;
    std::ranges::fill(options.EncryptionKeyData, uint8_t{0});
    std::ranges::copy(*cipher, options.EncryptionKeyData);
    options.EncryptionKeyLen = static_cast<int16_t>(cipher->size());
    return true;
}

bool AcquireAtActivation(Dialog& page) {
    AcquisitionSheet& sheet = SheetOf(page);
    if (std::exchange(sheet.applied, false) && !IsCacheMode(page)) return false;
    sheet.encryptionAcquired = false;
    if (!page.DeviceOptions().AutoAcquisition) {
        AcquireDeviceAddress(page);
        return false;
    }
    return Acquire(page, DispatchDeviceOptionAcquisition);
}

void AcquireNow(Dialog& page) {
    if (ShowMessageBoxById(page.Window(), kMessageJobCaption, kMessageAcquireQuestion, 0, MB_ICONQUESTION | MB_YESNO) !=
        IDYES)
        return;
    SheetOf(page).encryptionAcquired = false;
    ShowAcquired(page, Acquire(page, DispatchDeviceOptionAcquisitionInteractive));
}

void ChangeAcquisitionSettings(Dialog& page) {
    const AcquisitionSettings before(page);
    if (!page.OpenPopup(OpenAcquisitionSettingDlg) || AcquisitionSettings(page) == before) return;
    page.MarkChanged();
    UpdateDeviceAddress(page.Window(), page.Context());
    SheetOf(page).encryptionAcquired = false;
    if (page.DeviceOptions().AutoAcquisition) {
        ShowAcquired(page, Acquire(page, QuietDispatch));
        return;
    }
    AcquireDeviceAddress(page);
    page.Recheck();
    InvalidatePreviewArea(page.Window());
}

bool IsPassphraseAcquired(Dialog& page) {
    const AcquisitionSheet& sheet = SheetOf(page);
    return page.DeviceOptions().AutoAcquisition && (sheet.encryptionAcquired || sheet.acquiredKeyKind == 1);
}

void NoteApplied(Dialog& page) {
    SheetOf(page).applied = true;
}

void NoteLeft(Dialog& page) {
    SheetOf(page).applied = false;
}

}  // namespace orbelis::ui
