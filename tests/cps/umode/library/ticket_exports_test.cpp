#include "base/encoding.h"
#include "base/format.h"
#include "base/xml_namespaces.h"
#include "common/cipher/text_cipher.h"
#include "common/exports/render_exports.h"
#include "common/model/capabilities/device_options.h"
#include "common/records/option_values.h"
#include "common/stores/dev_option_store.h"
#include "common/stores/job_values.h"
#include "common/stores/user_key.h"
#include "platform/msxml.h"
#include "tests/cps/umode/library/render_library.h"
#include "tests/support/files.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/outside_tool.h"

namespace orbelis::test {
namespace {

using Document = ComPtr<IXMLDOMDocument2>;

class TicketExports : public testing::Test {
protected:
    /// Declares the framework under an unusual prefix, and nothing else unless told to.
    static Document Make(std::string_view root, std::string_view attributes = {}, std::string_view content = {}) {
        return LoadDomDocument(Format(R"(<?xml version="1.0" encoding="UTF-8"?><f:%s xmlns:f="%s" %s>%s</f:%s>)", root,
                                      xmlns::kFramework, attributes, content, root));
    }

    void Convert(const Document& ticket) {
        EXPECT_TRUE(SUCCEEDED(RENDER_EXPORT(DeletePrintTicket)(ticket.Get(), printer.Handle())));
        EXPECT_TRUE(RENDER_EXPORT(OutputPJL_StartCommand)(&device, 0, ticket.Get()));
    }

    /// What xmllint, which must have nothing to complain of, makes of the expression.
    std::string Query(const Document& document, const std::string& xpath) {
        WriteFileText(folder / L"document.xml", ToUtf8(XmlTextOf(document.Get())));
        const ToolResult result = RunTool({"xmllint", "--xpath", xpath, UnixPath(folder / L"document.xml")});
        EXPECT_EQ(result.errors, "");
        return std::string(Trim(result.output));
    }

    std::string Option(const Document& d, const std::string& name) {
        return Query(d, "string(/*/*[@name='" + name + "']/*/@name)");
    }
    std::string Value(const Document& d, const std::string& name) {
        return Query(d, "string(/*/*[@name='" + name + "'])");
    }
    std::string Duplicates(const Document& d) { return Query(d, "count(/*/*[@name = preceding-sibling::*/@name])"); }

    std::string OpenSsl(std::vector<std::string> arguments, ByteView input) {
        WriteFileText(folder / L"input", AsChars(input));
        arguments.insert(arguments.begin(), "openssl");
        if (arguments[1] == "enc") arguments.push_back("-in");
        arguments.push_back(UnixPath(folder / L"input"));
        return ToolOutput(arguments);
    }

    const TemporaryFolder folder;
    const TestPrinter printer{host::kTarvosC650};
    const AttachedModel model{kDeviceModel, {.kind = LibraryKind::Rendering}};
    DocDMode settings = model->DocDModeDefault;
    BlankRenderJobState state;
    DEVOBJ device{.pdevOEM = &state, .hPrinter = printer.Handle(), .pOEMDM = &settings};
};

TEST_F(TicketExports, TheDevicesFunctionsBecomeCommandsOnce) {
    const Document ticket = Make("PrintTicket", Format(R"(xmlns:p="%s")", xmlns::kProduct),
                                 R"(<!-- <f:Feature name="p:JobLayout"> --><f:Feature name="p:JobLayout"><f:Feature/>)"
                                 R"(</f:Feature><f:Feature name="p:Foreign"><f:Option name="a>b"/></f:Feature>)");
    Convert(ticket);
    settings.nDuplex = kDuplexBooklet;
    settings.bFrontCover = settings.bEmailNotify = true;
    settings.nFrontCoverMode = kCoverBlankByDevice;
    CopyText(settings.szEmailAddress, L"\u00C4</f:Value><x/>\x02");
    Convert(ticket);

    EXPECT_EQ(Duplicates(ticket), "0");
    EXPECT_EQ(Option(ticket, "psk:PageOrientation"), "psk:Portrait");
    EXPECT_EQ(Option(ticket, "qv:JobLayout"), "qv:Booklet");
    EXPECT_EQ(Option(ticket, "qv:JobFrontCover"), "qv:Blank");
    EXPECT_EQ(Option(ticket, "p:JobLayout"), "");
    EXPECT_EQ(Option(ticket, "p:Foreign"), "a>b");
    EXPECT_EQ(Value(ticket, "qv:JobEmailAddress"), "\xC3\x84</f:Value><x/>");
    EXPECT_TRUE(VerifyDocDModeChecksum(settings));
}

TEST_F(TicketExports, AbsurdSettingsStillGiveAWellFormedTicket) {
    for (const int filler : {0x01, 0x7F, 0xD8, 0xFF}) {
        std::memset(&settings, filler, sizeof settings);
        const Document ticket = Make("PrintTicket");
        Convert(ticket);
        EXPECT_EQ(Duplicates(ticket), "0");
    }
}

TEST_F(TicketExports, TheStartOfTheJobRewritesOnlyTheFlaggedGroupsAndEnciphersThePassword) {
    const Document ticket = Make("PrintTicket");
    Convert(ticket);
    const RegistryKey key = OpenPrinterUserKey(printer.Handle(), KeyMode::Create);
    UserSettingInfo entered{.SecurePrintId = L"id"};
    TextCipher(printer.Handle()).SetPassword(entered.SecPassword, L"fifteen letters");
    WriteUserSettingInfo(key, &entered);
    key.Write(kJobIdValue, StoredValue::Text(L"JOB1"));
    settings.nOutputMethod = kOutputSecurePrint;
    settings.nCopies = 9;
    for (int time = 0; time < 2; ++time) {
        RENDER_EXPORT(OutputPJL_WPFDocEvent)(ticket.Get(), &device, kWriteOutputMethod | kRemoveJobId | kWriteJobId);
    }
    EXPECT_EQ(Duplicates(ticket), "0");
    EXPECT_EQ(Option(ticket, "qv:JobOutputMethod"), "qv:SecurePrint");
    EXPECT_EQ(Value(ticket, "qv:JobDriverId"), "JOB1");
    EXPECT_EQ(Value(ticket, "psk:JobCopiesAllDocuments"), "1");

    const CipherKeyRecord material = AesKeyMaterialFor({.keyId = 2});
    const std::string aesKey = OpenSsl({"dgst", "-sha256", "-r"}, std::span(material).first(10)).substr(0, 64);
    const std::string vector = OpenSsl({"dgst", "-sha256", "-r"}, std::span(material).last(10)).substr(0, 32);
    EXPECT_EQ(OpenSsl({"enc", "-d", "-aes-256-cbc", "-nopad", "-K", aesKey, "-iv", vector},
                      FromHex(Value(ticket, "qv:JobSecurePrintPassword")).value()),
              std::string("fifteen letters") + '\0');
}

// At the start of the job only the groups that the flags name are taken out of the ticket and written again, from what
// the settings are then; the job's name always is.
TEST_F(TicketExports, TheStartOfTheJobRewritesNoGroupThatItsFlagsLeaveOut) {
    OpenPrinterUserKey(printer.Handle(), KeyMode::Create).Write(kJobIdValue, StoredValue::Text(L"JOB1"));
    const Document ticket = Make("PrintTicket");
    Convert(ticket);
    const std::string collated = Option(ticket, "psk:DocumentCollate");
    const auto written = [&] {
        return Query(ticket, "count(/*/*[@name='psk:JobName'])") + " " + Option(ticket, "qv:JobOutputMethod") + " " +
               Value(ticket, "qv:JobDriverId") + " [" + Value(ticket, "qv:JobBoxNumber") + "|" +
               Value(ticket, "qv:JobBoxFileName") + "]";
    };
    // One that the conversion writes no command for.
    constexpr int kOutputProofPrint = 5;
    settings.nCopies = 9;
    settings.bCollate = !settings.bCollate;
    CopyText(settings.BoxFileName, L"Minutes");
    const struct {
        int outputMethod;
        DWORD flags;
        std::string ticket;
    } cases[] = {
        {kOutputSaveInBox, 0, "1 qv:NormalPrint JOB1 [|]"},
        {kOutputSaveInBox, kWriteBox, "1 qv:NormalPrint JOB1 [|Minutes]"},  // no number, so none is written
        {kOutputSaveInBox, kRemoveJobId, "1 qv:NormalPrint  [|Minutes]"},
        {kOutputSecurePrint, kWriteOutputMethod, "1 qv:SecurePrint  [|Minutes]"},
        {kOutputProofPrint, kWriteOutputMethod | kWriteBox, "1 qv:NormalPrint  [|]"},
    };
    for (const auto& [outputMethod, flags, expected] : cases) {
        settings.nOutputMethod = static_cast<std::uint8_t>(outputMethod);
        RENDER_EXPORT(OutputPJL_WPFDocEvent)(ticket.Get(), &device, flags);
        EXPECT_EQ(written(), expected) << flags;
    }
    EXPECT_EQ(Value(ticket, "psk:JobCopiesAllDocuments"), "1");
    EXPECT_EQ(Option(ticket, "psk:DocumentCollate"), collated);
    EXPECT_EQ(Duplicates(ticket), "0");
}

// The option values that the plug-in left for the user are the newer view of the device: the user's stored settings are
// held against them, and not against the printer's record, from the first step on.
TEST_F(TicketExports, TheUsersViewOfTheDeviceDecidesWhetherAPublicUserPrints) {
    const DeviceOptionList& list = *model->pDeviceOptions;
    const int position = FindDeviceOption(list, "DevPublicUser").value();
    const auto withPublicUser = [&](std::string_view value) {
        DevOption record = model->DevOptionDefault;
        record.OptionCount = std::max<std::uint32_t>(record.OptionCount, position + 1);
        record.OptionIndex[position] = FindOption(list[position].pValues, value)->nValue;
        return record;
    };
    const struct {
        std::string_view printer, user;
        int userType;
    } cases[] = {
        {"DevPublicUserAccess_NG", "DevPublicUserAccess_OK", kUserPublic},
        {"DevPublicUserAccess_OK", "DevPublicUserAccess_NG", kUserRegistered},
    };
    for (const auto& [ofPrinter, ofUser, userType] : cases) {
        WriteDevOptionRecord(printer.Handle(), withPublicUser(ofPrinter));
        WriteOptionIdList(OpenPrinterUserKey(printer.Handle(), KeyMode::Create), withPublicUser(ofUser));
        settings.nUserType = settings.nMiddleServerUserType = kUserPublic;
        Convert(Make("PrintTicket"));
        EXPECT_EQ(+settings.nUserType, userType) << ofUser;
        EXPECT_EQ(+settings.nMiddleServerUserType, userType) << ofUser;
    }
}

TEST_F(TicketExports, CapabilitiesListTheModelsOptionsOnce) {
    const Document capabilities = Make("PrintCapabilities", Format(R"(xmlns:qv="%s")", xmlns::kProduct));
    for (int time = 0; time < 2; ++time) {
        EXPECT_TRUE(SUCCEEDED(RENDER_EXPORT(DeleteCapabilities)(capabilities.Get(), printer.Handle())));
        EXPECT_EQ(RENDER_EXPORT(OutputPC_StartCommand)(capabilities.Get(), printer.Handle()), S_OK);
    }
    EXPECT_EQ(Duplicates(capabilities), "0");
    EXPECT_EQ(Query(capabilities, "count(/*/*[@name='psk:PageMediaSize']/*[@constrained])"),
              std::to_string(model->pCapabilities->pPaperSizeList.size()));
    EXPECT_EQ(Query(capabilities, "count(/*/*[starts-with(@name, 'qv:JobPageSetting')])"), "21");
    EXPECT_EQ(Query(capabilities, "normalize-space(//*[@name='qv:Tray2'])"), "Tray 2");
    EXPECT_EQ(Query(capabilities, "//*[@name='psk:ExtentWidth'] > 200000"), "true");
}

TEST_F(TicketExports, TheProductTakesAnotherPrefixOnlyWhereQvIsTaken) {
    const Document ticket = Make("PrintTicket", R"(xmlns:qv="urn:another")", R"(<qv:kept/>)");
    Convert(ticket);
    EXPECT_EQ(Query(ticket, "count(/*/*[starts-with(@name, 'qv:')])"), "0");
    EXPECT_NE(Query(ticket, "count(/*/*[starts-with(@name, '_qv:')])"), "0");
    EXPECT_EQ(Query(ticket, "count(/*/*[local-name() = 'kept'])"), "1");
}

TEST_F(TicketExports, WithoutATicketTheSettingsAreStillCompleted) {
    settings.bCopyProtect = settings.bStamp = 1;
    settings.nFixedStamp = 103;
    settings.nStampType = 0;
    EXPECT_FALSE(RENDER_EXPORT(OutputPJL_StartCommand)(&device, 0, nullptr));
    EXPECT_EQ(+settings.nStampType, 1);
}

TEST_F(TicketExports, BadArgumentsLeaveTheDocumentAlone) {
    const Document ticket = Make("PrintTicket");
    const std::wstring before = XmlTextOf(ticket.Get());
    EXPECT_FALSE(RENDER_EXPORT(OutputPJL_StartCommand)(nullptr, 0, ticket.Get()));
    EXPECT_FALSE(RENDER_EXPORT(OutputPJL_StartCommand)(&device, 0, nullptr));
    EXPECT_TRUE(FAILED(RENDER_EXPORT(OutputPC_StartCommand)(ticket.Get(), nullptr)));
    EXPECT_EQ(XmlTextOf(ticket.Get()), before);
}

}  // namespace
}  // namespace orbelis::test
