// What the sample models do not reach through the built library.
#include "dproc/mfp/uni/settings/settings_transfer.h"

#include <gmock/gmock.h>

#include "base/encoding.h"
#include "common/cipher/text_cipher.h"
#include "common/stores/inter_sheet_store.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/user_key.h"
#include "dproc/mfp/uni/settings/settings_result.h"
#include "dproc/mfp/uni/ui_library.h"
#include "tests/support/files.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The tests share the name a.qsf within a temporary folder: an import writes its text over what an
// export left there, so a test that needs the exported text later must keep the string.
class SettingsTransfer : public testing::Test {
protected:
    // The result of the export is dropped here; a test that depends on it calls ui::ExportSettings
    // itself.
    std::string Export() const {
        ui::ExportSettings(printer.Name(), folder / L"a.qsf");
        return ReadFileText(folder / L"a.qsf");
    }

    void Import(std::string_view content) const {
        WriteFileText(folder / L"a.qsf", content);
        ui::ImportSettings(printer.Name(), folder / L"a.qsf");
    }

    // Members are built in this order and destroyed in reverse, so the model is attached before
    // the printer is made and outlasts it. The const holds for the wrapper alone: tests still
    // change the model through the arrow.
    const AttachedModel model{kDriverModel, ui::kUiLibrary};
    const TestPrinter printer;
    const TemporaryFolder folder;
};

// Under the key that every copy of the driver holds, a secret in a file that travels would be no secret: it stays
// out, and the export says so. One that is empty tells nothing and goes as on any model. A file that carries a secret
// is still read.
TEST_F(SettingsTransfer, WithoutACipherTheSecretsAreLeftOutAndTheExportSaysSo) {
    model->cipher.dwEncryption = CipherMethod::None;
    const TextCipher cipher(printer.Handle());
    const Bytes community = cipher.EncryptUIText("ours", kCommunityCapacity).value();
    const Bytes password = cipher.EncryptUIText("hunter2", DrvUserPassRecord::kCapacity).value();
    // With both secrets empty nothing has to be left out, so the result is plain Success and both
    // names appear with empty values.
    EXPECT_EQ(ui::ExportSettings(printer.Name(), folder / L"a.qsf"), ui::SettingsResult::Success) << "none stored";
    EXPECT_THAT(ReadFileText(folder / L"a.qsf"), testing::AllOf(HasSubstr("\r\nReadCommunityName=\"\"\r\n"),
                                                                HasSubstr("\r\nOpenAPIDrvUserPass=\"\"\r\n")));
    // A name is stored only after the export, so that the empty value in the file has something to
    // clear.
    ASSERT_TRUE(SetSNMPReadCommunityName(printer.Handle(), community));
    Import(ReadFileText(folder / L"a.qsf"));
    EXPECT_TRUE(GetSNMPReadCommunityName(printer.Handle()).empty()) << "the file says that there is none";

    // Each pass stores one secret and empties the other. With true the password is stored, so its
    // line is missing and the community is written as empty; with false it is the other way round.
    for (const bool withPassword : {true, false}) {
        ASSERT_TRUE(SetSNMPReadCommunityName(printer.Handle(), withPassword ? Bytes() : community));
        ASSERT_TRUE(SetOpenAPIDrvUserPass(printer.Handle(), withPassword ? password : Bytes()));
        EXPECT_EQ(ui::ExportSettings(printer.Name(), folder / L"a.qsf"), ui::SettingsResult::SecretsLeftOut);
        const std::string exported = ReadFileText(folder / L"a.qsf");
        // The name is looked for as well as the value, since an empty value in place of a stored
        // secret would clear it at the import. Both hex texts are looked for in each pass,
        // whichever secret is stored.
        EXPECT_THAT(exported, Not(testing::AnyOf(HasSubstr(withPassword ? "OpenAPIDrvUserPass=" : "ReadCommunityName="),
                                                 HasSubstr(ToHex(community)), HasSubstr(ToHex(password)))));
        EXPECT_THAT(exported, HasSubstr(withPassword ? "ReadCommunityName=\"\"" : "OpenAPIDrvUserPass=\"\""));
    }
    // The number of the result is also the number of its message.
    EXPECT_THAT(ui::GetErrorMessage(static_cast<int>(ui::SettingsResult::SecretsLeftOut)),
                HasSubstr("except for the SNMP community name and the password of the driver's user"));

    ASSERT_TRUE(SetSNMPReadCommunityName(printer.Handle(), community));
    // The last pass had the community stored, so this file has no line for it at all. A missing
    // line keeps the stored value, where the empty value further up cleared it.
    Import(ReadFileText(folder / L"a.qsf"));
    EXPECT_EQ(GetSnmpReadCommunity(printer.Handle()).View(), "ours") << "what the file lacks stays";
    const std::string exported = ReadFileText(folder / L"a.qsf");
    // The exported text is kept up to [OEMDEV] and a section with a secret is put in place of the
    // rest. The secret is encrypted with the same cipher and written as hex, the form in which a
    // file carries it.
    Import(exported.substr(0, exported.find("[OEMDEV]")) + "[AcquistionSetting]\r\nReadCommunityName=\"" +
           ToHex(cipher.EncryptUIText("theirs", kCommunityCapacity).value()) + "\"");
    EXPECT_EQ(GetSnmpReadCommunity(printer.Handle()).View(), "theirs");
}

TEST_F(SettingsTransfer, SecretsThatArePlainOrEmptyOrUndecodableGoAsEmptyValues) {
    model->cipher.dwEncryption = CipherMethod::Aes;
    EXPECT_THAT(Export(), testing::AllOf(HasSubstr("\r\nReadCommunityName=\"\"\r\n"),
                                         HasSubstr("\r\nOpenAPIDrvUserPass=\"\"\r\n")));
    // These bytes do not go through the cipher. They also make sure that the name found empty
    // further down was emptied by the import.
    SetSNMPReadCommunityName(printer.Handle(), BytesOfText(std::string_view("ours")));
    const std::string exported = Export();
    // The text stops right after the equals sign, so that the import can add a quoted value of its
    // own.
    const std::string start =
        exported.substr(0, exported.find("[OEMDEV]")) + "[AcquistionSetting]\r\nReadCommunityName=";
    // "0G" is not hex, as G is no hex digit. The 148 zeros are valid hex for 74 zero bytes, which
    // must come back as a password record of zeros.
    Import(start + "\"0G\"\r\nOpenAPIDrvUserPass=\"" + std::string(148, '0') + "\"\r\n");
    EXPECT_TRUE(GetSNMPReadCommunityName(printer.Handle()).empty());
    const DrvUserPassRecord password = GetOpenAPIDrvUserPass(printer.Handle()).value();
    EXPECT_TRUE(std::ranges::all_of(BytesOfRecord(password), [](auto byte) { return byte == decltype(byte){}; }));
}

TEST_F(SettingsTransfer, AnInterSheetListThatAFileLacksIsKeptNotCleared) {
    // List 2 gets two pages, while the file imported below has a section for list 1 alone.
    InterSheetList kept{.pages = std::vector<ISPerPage>(2)};
    CopyText(kept.InterSheetListName, L"Kept");
    SaveInterSheetList(printer.Handle(), 2, kept);
    const std::string exported = Export();
    Import(exported.substr(0, exported.find("[OEMDEV]")) +
           "[InterSheet1]\r\nISPerPageNum=1\r\nISPerPage1.szPageNumber=\"3\"\r\n");
    const InterSheetList first = LoadInterSheetList(printer.Handle(), 1);
    // The size is asserted because pages[0] is read next.
    ASSERT_EQ(first.pages.size(), 1u);
    EXPECT_STREQ(first.pages[0].szPageNumber, L"3");
    EXPECT_EQ(std::tuple(first.pages[0].TabText.szFontName[0], first.pages[0].TabText.dwSize), std::tuple(L'\0', 0));
    EXPECT_EQ(first.pages[0].nInsertPageNum, 1);  // the text never holds it
    EXPECT_EQ(LoadInterSheetList(printer.Handle(), 2).pages.size(), 2u);
}

TEST_F(SettingsTransfer, CustomTabLayoutTravelsWithTheFile) {
    model->pCapabilities->bMyTab_Management = true;
    const RegistryKey key = OpenPrinterUserKey(printer.Handle(), KeyMode::Create);
    // The -1 parts the left column from the right and the 0 ends the list: 1001 and 1002 become
    // Left01 and Left02, 1003 becomes Right01.
    const StoredValue layout = StoredValue::Binary(BytesOfRecord(std::array{1001, 1002, -1, 1003, 0}));
    key.Write(L"MyTabData", layout);
    const std::string exported = Export();
    EXPECT_THAT(exported,
                testing::EndsWith(
                    "Is_MyTab_Arrangement=1\r\nMyTab_Left01=1001\r\nMyTab_Left02=1002\r\nMyTab_Right01=1003\r\n"));
    // Without this the comparison after the import would pass on the value that was stored before.
    key.DeleteValue(L"MyTabData");
    Import(exported);
    EXPECT_EQ(key.Read(L"MyTabData").bytes, layout.bytes);

    // One that anyone could have written wrong travels as none.
    key.Write(L"MyTabData", StoredValue::Binary(BytesOfRecord(std::array{1001, -1, 1003, -1, 0})));
    // This layout has two -1 entries where the good one has one. It is refused whole: the text
    // ends at the flag, so not even 1001 gets a line.
    EXPECT_THAT(Export(), testing::EndsWith("Is_MyTab_Arrangement=0\r\n"));
}

}  // namespace
}  // namespace orbelis::test
