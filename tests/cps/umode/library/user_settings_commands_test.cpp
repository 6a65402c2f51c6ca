// What the user types into the user settings popup when a job starts reaches the job's commands.
#include "base/encoding.h"
#include "base/format.h"
#include "base/xml_namespaces.h"
#include "common/cipher/text_cipher.h"
#include "common/exports/render_exports.h"
#include "common/exports/ui_exports.h"
#include "common/records/option_values.h"
#include "common/stores/job_values.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/user_key.h"
#include "platform/msxml.h"
#include "resources/dialogs/user_setting.h"
#include "tests/cps/umode/library/render_library.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/files.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/outside_tool.h"

namespace orbelis::test {
namespace {

using Document = ComPtr<IXMLDOMDocument2>;

class UserSettingsCommands : public testing::Test {
protected:
    int AskAtJobStart(const std::function<void(DialogUser)>& script) {
        static const HMODULE ui = LoadLibraryW(InstalledPath(L"VELDRW_U.dll").c_str());
        const auto popup = FindExport<decltype(Popup_UserSettingDlgT2)>(ui, "Popup_UserSettingDlgT2");
        if (!popup) return -1;
        HANDLE handle = printer.Handle();
        UserSettingPopupArgs arguments{&settings, &options, &handle, nullptr};
        return static_cast<int>(InPopup([&] { return popup(&arguments); }, script));
    }

    Document Convert() {
        const Document ticket = LoadDomDocument(
            Format(R"(<?xml version="1.0" encoding="UTF-8"?><psf:PrintTicket xmlns:psf="%s"/>)", xmlns::kFramework));
        EXPECT_TRUE(SUCCEEDED(RENDER_EXPORT(DeletePrintTicket)(ticket.Get(), printer.Handle())));
        EXPECT_TRUE(RENDER_EXPORT(OutputPJL_StartCommand)(&device, 0, ticket.Get()));
        RENDER_EXPORT(OutputPJL_WPFDocEvent)(ticket.Get(), &device, kWriteOutputMethod);
        return ticket;
    }

    std::string Value(const Document& ticket, const std::string& name) {
        WriteFileText(folder / L"ticket.xml", ToUtf8(XmlTextOf(ticket.Get())));
        return std::string(Trim(
            ToolOutput({"xmllint", "--xpath", "string(//*[@name='" + name + "'])", UnixPath(folder / L"ticket.xml")})));
    }

    const TemporaryFolder folder;
    const TestPrinter printer{host::kTarvosC650};
    const AttachedModel model{kDeviceModel, {.kind = LibraryKind::Rendering}};
    DocDMode settings = model->DocDModeDefault;
    DevOption options = model->DevOptionDefault;
    BlankRenderJobState state;
    DEVOBJ device{.pdevOEM = &state, .hPrinter = printer.Handle(), .pOEMDM = &settings};
};

// The plug-in keeps what the popup returned in the user's store, as the job start does, and the commands take it there.
TEST_F(UserSettingsCommands, TheSecurePrintIdAndPasswordReachTheTicket) {
    settings.nOutputMethod = kOutputSecurePrint;
    ASSERT_EQ(AskAtJobStart([](DialogUser user) {
                  user.Type(IDC_USER_SECURE_ID, L"4242");
                  user.Type(IDC_USER_PASSWORD, L"Pa55word");
                  user.Click(IDOK);
              }),
              IDOK);
    UserSettingInfo kept{};
    CopyText(kept.SecurePrintId, TextOf(settings.SecurePrintId));
    kept.SecPassword = settings.SecPassword;
    WriteUserSettingInfo(OpenPrinterUserKey(printer.Handle(), KeyMode::Create), &kept);

    const Document ticket = Convert();
    EXPECT_EQ(Value(ticket, "qv:JobSecurePrintId"), "4242");
    const std::string password = Value(ticket, "qv:JobSecurePrintPassword");
    EXPECT_FALSE(password.empty());
    EXPECT_EQ(password.find("Pa55word"), std::string::npos);
}

TEST_F(UserSettingsCommands, TheBoxReachesTheTicket) {
    settings.nOutputMethod = kOutputSaveInBox;
    ASSERT_EQ(AskAtJobStart([](DialogUser user) {
                  user.Type(IDC_USER_BOX_FILE, L"Minutes");
                  user.Type(IDC_USER_BOX_NUMBER, L"12");
                  user.Click(IDOK);
              }),
              IDOK);
    kBoxFileNameValueTmp.Write(printer.Handle(), std::wstring(TextOf(settings.BoxFileName)));
    kBoxNumberValueTmp.Write(printer.Handle(), std::wstring(TextOf(settings.BoxNum)));

    const Document ticket = Convert();
    EXPECT_EQ(Value(ticket, "qv:JobBoxFileName"), "Minutes");
    EXPECT_EQ(Value(ticket, "qv:JobBoxNumber"), "12");
}

}  // namespace
}  // namespace orbelis::test
