#include "dproc/mfp/uni/settings/personal_info.h"

#include "base/file.h"
#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/user_key.h"
#include "common/stores/user_switches.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/settings/ini_file.h"
#include "dproc/mfp/uni/settings/printer_settings.h"

namespace orbelis::ui {
namespace {

constexpr wchar_t kSection[] = L"PersonalInfo";
constexpr UINT kPasswordCodePage = 1252;
constexpr int kMaxPasswordLength = 64;
constexpr int kMaxExpensePasswordLength = 8;
constexpr int kServerSettingDevice = 101;

// nUserAuthentic_UseEngine: how a user chooses the device's own authentication over a server's.
constexpr int kEngineAsLastServer = 0;
constexpr int kEngineBySwitch = 2;

class PersonalInfoReader {
public:
    PersonalInfoReader(PrinterSettings& printer, const std::wstring& path)
        : printer_(printer.Handle()),
          settings_(printer.Settings()),
          path_(path),
          section_(path, kSection),
          keys_(section_.Keys()) {}

    void Read() {
        if (const std::wstring value = section_.Value(L"AuthUseEngine"); !value.empty()) SetUseEngine(value == L"ON");
        ReadUser();
        ReadDepartment();
        ReadServer();
        if (IsUiVariantKey("_DLG_USRSET_TYPE2")) ReadJobRelease();
        ReadUserType(L"PublicUser", L"PublicUser", settings_.nUserType);
        ReadUserType(L"InterimPublicUser", L"InterimPublicUserON", settings_.nMiddleServerUserType);
    }

private:
    bool Has(std::wstring_view key) const {
        return std::ranges::any_of(keys_, [&](const std::wstring& each) { return EqualsNoCase(each, key); });
    }

    static bool Passes(const char* rule, const std::wstring& text, size_t maxLength) {
        return !text.empty() && text.size() <= maxLength && CheckTextLimitByName(rule, text, maxLength);
    }

    bool ReadText(const wchar_t* key, const char* rule, std::span<wchar_t> field) const {
        const std::wstring text = section_.Value(key);
        return Passes(rule, text, field.size() - 1) && CopyText(field, text);
    }

    void TakePassword(std::wstring password, const char* rule, auto& field,
                      size_t maxLength = kMaxPasswordLength) const {
        if (Passes(rule, password, maxLength)) TextCipher(printer_).SetPassword(field, password);
        SecureZeroMemory(password.data(), password.size() * sizeof(wchar_t));
    }

    void ReadUser() {
        const std::wstring useLogonName = section_.Value(L"UseDefaultLoginUserName");
        if (!useLogonName.empty()) capabilities_.bUseDefaultLoginUserName = useLogonName == L"Enable";
        if (useLogonName != L"Enable") ReadUserName();
        std::wstring password = GetIniValue(path_, kPasswordCodePage, kSection, L"QVUserKey").value_or(L"");
        TakePassword(std::move(password), "RecipientPassword", settings_.UserPassword);

        if (!Has(L"QVUserName")) return;
        if (settings_.nUserType == kUserPublic) {
            settings_.bUserAuthSet = 1;
        } else if (Has(L"QVUserKey")) {
            settings_.bUserAuthSet = settings_.szUserName[0] != 0 && settings_.UserPassword.length > 0;
        }
    }

    void ReadUserName() {
        if (section_.Value(L"QVUserName") == L"Public") {
            settings_.nUserType = kUserPublic;
        } else if (ReadText(L"QVUserName", "RecipientUserName", settings_.szUserName)) {
            settings_.nUserType = kUserRegistered;
        }
    }

    void ReadDepartment() {
        ReadText(L"QVSectionName", "DepartmentName", settings_.szDepartmentName);
        TakePassword(section_.Value(L"QVSectionKey"), "DepartmentPassword", settings_.DepartmentPassword);
        if (Has(L"QVSectionName") && Has(L"QVSectionKey")) {
            settings_.bAccountTrackSet = settings_.szDepartmentName[0] != 0 && settings_.DepartmentPassword.length > 0;
        }
    }

    void ReadServer() {
        const int server = LeadingInt(section_.Value(L"ServerSetting"));
        if (server >= kAuthServerFirst && server <= kAuthServerLast)
            settings_.nAuthServer = static_cast<int16_t>(server);
        if (server == kServerSettingDevice) {
            settings_.nAuthServer = ChoosesEngine(kEngineAsLastServer) ? kAuthServerDevice : kAuthServerFirst;
            if (ChoosesEngine(kEngineBySwitch)) SetUseEngine(true);
        }
        if (capabilities_.bTreeDomainName) ReadText(L"TreeDomainName", "TreeDomainName", settings_.szTreeDomainName);
        if (capabilities_.bExpenseCode) ReadText(L"ExpenseCode", "ExpenseCode", settings_.szExpenseCode);
        if (capabilities_.bExpenseCodePassword) {
            TakePassword(section_.Value(L"ExpenseCodePassword"), "ExpenseCodePassword", settings_.ExpenseCodePassword,
                         kMaxExpensePasswordLength);
        }
    }

    void ReadJobRelease() {
        ReadText(L"SecurePrintId", "SecurePrintId", settings_.SecurePrintId);
        TakePassword(section_.Value(L"SecPassword"), "SecPassword", settings_.SecPassword);
        ReadText(L"BoxFileName", "BoxFileName", settings_.BoxFileName);
        ReadText(L"BoxNum", "BoxNum", settings_.BoxNum);
    }

    void ReadUserType(const wchar_t* key, std::wstring_view publicValue, uint8_t& type) const {
        if (const std::wstring value = section_.Value(key); !value.empty())
            type = value == publicValue ? kUserPublic : kUserRegistered;
    }

    bool ChoosesEngine(int how) const {
        return capabilities_.bUserAuthentic_UseEngine && capabilities_.nUserAuthentic_UseEngine == how;
    }

    void SetUseEngine(bool on) const {
        if (!IsUiVariantKey("OTHERTAB_ENABLE")) return;
        Require(OpenPrinterUserKey(printer_, KeyMode::Create) && SetAuthUseEngine(printer_, on),
                SettingsResult::CannotWriteSettings);
    }

    HANDLE printer_;
    DocDMode& settings_;
    ModelCapabilities& capabilities_ = *CurrentModel().pCapabilities;
    std::wstring path_;
    IniSection section_;
    std::vector<std::wstring> keys_;
};

}  // namespace

void ImportPersonalInfo(const std::wstring& printerName, const std::wstring& path) {
    PrinterSettings printer(printerName, PrinterSettings::Access::User);
    printer.ReadDevOptionOrDefault();  // a printer whose options are damaged takes no settings
    // A file that is not there is a failure, not an empty section: the caller is told that nothing was imported.
    Require(FileExists(path), SettingsResult::CannotReadFile);
    PersonalInfoReader(printer, path).Read();
    Require(SaveUserSettingInfo(printer.Handle(), printer.Settings()), SettingsResult::CannotWriteSettings);
    printer.WriteBackDevMode();
}

}  // namespace orbelis::ui
