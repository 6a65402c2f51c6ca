/*
 * Writes user settings through the store or straight into the registry and reads them back, so
 * that both the round trip and the stored form are checked. SaveUserSettingInfo stores a
 * document's record; LoadUserSettingInfo lays stored values over a record that here starts from
 * the model's defaults. What a load takes also depends on the device options, the model's
 * capabilities and whether an external server authenticates, so the tests set these before they
 * load.
 */
#include "common/stores/user_auth_store.h"

#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/records/option_values.h"
#include "platform/security.h"
#include "tests/common/stores/store_test.h"

namespace orbelis::test {
namespace {

class UserAuthStore : public StoreTest {
protected:
    // Each call starts from a fresh copy of the defaults, so a value that differs from them came
    // from the load.
    DocDMode Load(bool externalServer = false) {
        DocDMode settings = model->DocDModeDefault;
        LoadUserSettingInfo(printer, settings, options, externalServer);
        return settings;
    }

    void SetDeviceOption(std::string_view option, std::string_view value) {
        // The option has to be in the model's list, since value() throws when no position is
        // found.
        const int position = FindDeviceOption(*model->pDeviceOptions, option).value();
        options.OptionIndex[position] = FindOption((*model->pDeviceOptions)[position].pValues, value)->nValue;
    }
};

TEST_F(UserAuthStore, HandsBackWhatItWasGivenAndNeverKeepsASecretInTheClear) {
    SetDeviceOption("DevPublicUser", "DevPublicUserAccess_OK");
    model->pCapabilities->bSingleSignOn = true;
    // Without this the output method and the box number set below would not come back, and the
    // comparison of the records would fail.
    options.OutputMethodPreserve = 1;
    for (const CipherMethod method : {CipherMethod::None, CipherMethod::Des, CipherMethod::Aes}) {
        model->cipher.dwEncryption = method;
        const TextCipher cipher(printer);
        DocDMode settings = model->DocDModeDefault;
        CopyText(settings.szUserName, std::wstring(80, L'u'));
        CopyText(settings.szDepartmentName, L"Sales");
        CopyText(settings.SecurePrintId, L"job");
        CopyText(settings.BoxNum, L"17");
        std::ranges::copy("hunter2", settings.MICToken);
        settings.nAuthServer = 5;
        settings.nOutputMethod = kOutputSaveInBox;
        cipher.SetPassword(settings.UserPassword, L"hunter2");
        cipher.SetPassword(settings.CopyPassword, L"hunter2");

        ASSERT_TRUE(SaveUserSettingInfo(printer, settings));
        EXPECT_TRUE(std::ranges::equal(BytesOfRecord(Load()), BytesOfRecord(settings)));
        // This holds for CipherMethod::None as well: even then the password does not stand in the
        // registry as text.
        EXPECT_FALSE(HoldsText(DumpUserValues(installed.UserKeyPath()), L"hunter2"));
    }
    EXPECT_EQ(Key(L"OutputMethod").Read(L"OutputMethodValue").bytes, Bytes{kOutputSaveInBox});
}

TEST_F(UserAuthStore, TheStoredOutputMethodAndBoxCountOnlyWhereTheyArePreserved) {
    DocDMode stored = model->DocDModeDefault;
    stored.nOutputMethod = kOutputSaveInBox;
    CopyText(stored.BoxFileName, L"Stored");
    CopyText(stored.BoxNum, L"17");
    ASSERT_TRUE(SaveUserSettingInfo(printer, stored));
    for (const int16_t preserve : {int16_t{0}, int16_t{1}}) {
        SCOPED_TRACE(preserve);
        options.OutputMethodPreserve = preserve;
        DocDMode document = model->DocDModeDefault;
        document.nOutputMethod = kOutputPrint;
        CopyText(document.BoxFileName, L"Document");
        LoadUserSettingInfo(printer, document, options, false);
        EXPECT_EQ(document.nOutputMethod, preserve ? kOutputSaveInBox : kOutputPrint);
        EXPECT_EQ(TextOf(document.BoxFileName), preserve ? L"Stored" : L"Document");
        // The document leaves BoxNum empty. At 0 it stays so, and the stored 17 is not mixed in;
        // at 1 the stored values replace even those that the document has set.
        EXPECT_EQ(TextOf(document.BoxNum), preserve ? L"17" : L"");
    }
}

TEST_F(UserAuthStore, TakesAnOldPlainPasswordOnlyWhenItFits) {
    Key(L"Authentication").Write(L"UserPass", StoredValue::Binary(Bytes(162, 'x')));
    Key(L"PassCopy").Write(L"Pass", StoredValue::Binary(Bytes(147, 'x')));
    const DocDMode settings = Load();
    // The 162 bytes fit and are taken whole. The 147 bytes are too long for CopyPassword, which
    // stays empty and does not get a shortened text.
    EXPECT_EQ(settings.UserPassword.length, 162);
    EXPECT_EQ(settings.CopyPassword.length, 0);
}

TEST_F(UserAuthStore, AStoredPublicUserCountsOnlyWhereTheDeviceAllowsOne) {
    kAuthUserType.Write(printer, kUserPublic);
    kMiddleServerUserType.Write(printer, kUserPublic);
    std::ranges::fill(options.OptionIndex, 99);
    const DocDMode settings = Load();
    EXPECT_EQ(settings.nUserType, kUserRegistered);
    EXPECT_EQ(settings.nMiddleServerUserType, kUserRegistered);
}

TEST_F(UserAuthStore, AnEmptyNameBecomesTheLogonNameUnlessAServerAuthenticates) {
    model->pCapabilities->bUseDefaultLoginUserName = true;
    EXPECT_EQ(Load().szUserName, LogonUserName());
    EXPECT_STREQ(Load(true).szUserName, L"");
}

TEST_F(UserAuthStore, ANameThatCannotBeReadFailsTheLoadAndIsNotReplacedByTheLogonName) {
    model->pCapabilities->bUseDefaultLoginUserName = true;
    // One character more than the name of 80 that the first test gets back.
    Key(L"Authentication").Write(L"UserName", StoredValue::Text(std::wstring(81, L'n')));
    DocDMode settings = model->DocDModeDefault;
    const UserSettingsLoad load = LoadUserSettingInfo(printer, settings, options, false);
    EXPECT_STREQ(settings.szUserName, L"");
    EXPECT_FALSE(load.complete || load.userNameDefaulted);
    // An empty text can be read, so here the logon name does step in.
    Key(L"Authentication").Write(L"UserName", StoredValue::Text(L""));
    EXPECT_EQ(Load().szUserName, LogonUserName());
}

TEST_F(UserAuthStore, MiddleServerValuesMustHaveTheirExactSize) {
    const RegistryKey key = Key(L"Middle Server Setting");
    for (const size_t size : {4471, 4472, 4473}) {
        key.Write(L"InterimUI", StoredValue::Binary(Bytes(size, 1)));
        EXPECT_EQ(kInterimUI.Read(printer).has_value(), size == 4472);
    }
    kInterimUI.Write(printer, {1, 2});
    // What the store writes is longer than the 4472 bytes accepted above and still reads back, so
    // a plain comparison with 4472 would refuse the store's own values.
    EXPECT_GT(key.Read(L"InterimUI").bytes.size(), 4472u);
    EXPECT_EQ(kInterimUI.Read(printer), (InterimUIRecord{1, 2}));

    kRenewalFlag.Write(printer, 1);
    EXPECT_EQ(key.Read(L"RenewalFlag").type, REG_BINARY);
    key.Write(L"RenewalFlag", StoredValue::Dword(2));
    EXPECT_EQ(kRenewalFlag.Read(printer), 2u);
}

TEST_F(UserAuthStore, BoxListCountIsNotTrusted) {
    const std::vector<std::wstring> boxes{L"1,0,Mine", L"2,0,Ours"};
    ASSERT_TRUE(WriteBoxList(printer, boxes));
    Key(L"BoxList").Write(L"BoxListNum", StoredValue::Dword(0x7FFF));
    EXPECT_EQ(ReadBoxList(printer), boxes);
    // 0x7FFF is accepted and yields just the two boxes that are there; one more is negative as a
    // signed 16-bit number, and the whole list is refused.
    Key(L"BoxList").Write(L"BoxListNum", StoredValue::Dword(0x8000));
    EXPECT_EQ(ReadBoxList(printer), std::nullopt);
}

}  // namespace
}  // namespace orbelis::test
