/*
 * Drives the exported functions of the built UI library, which import and export settings files,
 * and checks their effect on the printer's and the user's stores. Most tests fill the stores,
 * export to one file, change its text or the stores, import it again and compare snapshots.
 * Passwords get special attention: they must survive the round trip without appearing in readable
 * form. The expected numbers are the result codes of the exports, 0 for success; a refused file
 * has to leave the stores as they were.
 */
#include <gmock/gmock.h>

#include <random>

#include "base/encoding.h"
#include "base/format.h"
#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/exports/ui_exports.h"
#include "common/records/devmode.h"
#include "common/settings/settings_text.h"
#include "common/stores/custom_paper_store.h"
#include "common/stores/dev_option_store.h"
#include "common/stores/fix_setting_list.h"
#include "common/stores/form_list_store.h"
#include "common/stores/inter_sheet_store.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/profile_store.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/watermark_store.h"
#include "platform/module.h"
#include "tests/support/files.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/stores/store_samples.h"

namespace orbelis::test {
namespace {

using testing::HasSubstr;

// The passwords share the beginning "hunter2", so one search can find any of them. BoxNum is
// deliberately no number.
constexpr wchar_t kPersonalInfo[] =
    L"[PersonalInfo]\r\nQVUserName=ada\r\nQVUserKey=hunter2-user\r\nQVSectionName=Sales\r\nQVSectionKey=hunter2\r\n"
    L"SecurePrintId=job\r\nSecPassword=hunter2-job\r\nBoxNum=not a number\r\nServerSetting=7\r\n";

// Loaded on first use and kept until the process ends, so the procedures found in it stay valid
// across tests.
HMODULE UiLibrary() {
    static const HMODULE library = LoadLibraryW(InstalledPath(L"VELDRW_U.dll").c_str());
    return library;
}

// The type is taken from the declaration and the lookup uses the same word as a string, so a name
// has to be both declared in the exports header and exported by the library.
#define UI_EXPORT(name) FindExport<decltype(name)>(UiLibrary(), #name)

// The built library does the work; the test looks into the stores through its own copy of the driver core.
class SettingsExports : public testing::Test {
protected:
    explicit SettingsExports(const host::PrinterModel& kind = host::kTarvosC450)
        : model(kind.hardwareId), installed(kind) {}

    // Fits all exports that take a printer name and a file path, whatever they do; the import's
    // type stands for them. Both arguments go in as 8-bit text.
    int Call(decltype(SPRINST_SettingImport)* procedure) const {
        return procedure(ToAnsi(installed.Name()).c_str(), ToAnsi(path).c_str());
    }

    // Overwrites the same file that exports write to, so the content must be taken out before the
    // next call if it is still needed.
    int CallWith(decltype(SPRINST_SettingImport)* procedure, std::string_view content) const {
        WriteFileText(path, content);
        return Call(procedure);
    }

    int Import(std::string_view content) const { return CallWith(UI_EXPORT(SPRINST_SettingImport), content); }

    // Reads the file even after a failed export, so a test may then see the content of an earlier
    // call. The failure itself is still reported.
    std::string Export() const {
        EXPECT_EQ(Call(UI_EXPORT(SPRINST_SettingExport)), 0);
        return ReadFileText(path);
    }

    // An export with some lines changed.
    std::string Edited(std::initializer_list<std::array<const wchar_t*, 3>> changes) const {
        // Renews the file, so the edits start from what the stores hold now.
        Export();
        SettingsTextStore store = SettingsTextStore::ReadSettingsTextFile(path).value();
        // Values go in as they would stand in the file, so a text needs its own quotation marks.
        for (const auto& [section, key, value] : changes) store.SetSettingsValue(section, key, value);
        return ToUtf8(store.BuildSettingsText());
    }

    // Keeps everything before the settings: the driver's identification and the preset's name.
    // Such a file passes as one of ours but brings nothing with it.
    std::string HeaderOnly() const {
        const std::string exported = Export();
        return exported.substr(0, exported.find("[OEMDEV]"));
    }

    Bytes DevMode() const { return QueryDocumentDevMode(printer, installed.Name()); }
    // Points into the caller's bytes, so it is good only as long as these are neither resized nor
    // destroyed.
    static DEVMODEW* Public(Bytes& devMode) { return reinterpret_cast<DEVMODEW*>(devMode.data()); }

    // Returns a copy, because the record lies within a local DEVMODE that ends with this call.
    DocDMode Settings() const {
        Bytes devMode = DevMode();
        return *UI_EXPORT(FindOEMDevPtr)(Public(devMode));
    }

    // All that an import may write.
    std::string Stored() const {
        // One string of bytes to compare before and after. A value that an import writes but that
        // is missing from these names would change unnoticed, so the list has to grow along with
        // the import.
        std::string stored = DumpUserValues(installed.UserKeyPath()).append(AsChars(DevMode()));
        for (const wchar_t* name : {L"DevOption", L"CustomPaperData", L"WMInfoCnt", L"WaterMark1",
                                    L"OpenAPIDrvUserPass", L"SNMPReadCommunityName", L"MacAddress"}) {
            stored += AsChars(ReadPrinterData(printer, name).bytes);
        }
        return stored;
    }

    // Fills each store with data that depends on `name` and `number`, so that two fillings differ
    // and an import that skips a store can be noticed.
    void FillStores(std::wstring_view name, int number) const {
        const std::vector ours{SampleWatermark(name, "WM_1")};
        const std::vector mine(number, SampleWatermark(Format(L"My %s", name)));
        WritePrinterWatermarks(installed.Name(), ours);
        WriteUserWatermarks(printer, mine);
        // The user's watermark is put first and the printer's second, against the usual sequence,
        // so a lost order shows.
        WriteWatermarkOrder(printer, std::vector{InitNamedItem(mine[0], false), InitNamedItem(ours[0], true)});

        InterSheetList list{.pages = std::vector<ISPerPage>(
                                number, {.szPageNumber = L"1,5-6", .TabText = {.szText = L"Two\r\nlines"}})};
        CopyText(list.InterSheetListName, name);
        SaveInterSheetList(printer, 10, list);

        FormFileList forms;
        forms.AddFormFile(WriteFormFile(folder / Format(L"%s.QFO", name)));
        SaveFormFileList(printer, forms);

        DevOption options = model->DevOptionDefault;
        options.OptionIndex[1] = number % 2;
        // One number goes into places far apart in the record, two of them at high indexes, so
        // that a list cut short shows as well.
        options.Trays[9].PaperColor = options.CustomMediaList[19].media = options.ChkFixPassword = number;
        CopyText(options.IPAddress, name);
        WriteDevOptionRecord(printer, options);
        WriteCustomPaperData(printer,
                             {.PaperCount = 1, .papers = {{L"Card", 100000 * number, 150000, {1, 2, 3, 4}, 512, 0}}});

        // Secrets are handed to the stores already enciphered for this printer. For "First" the
        // plain text is "hunter2First".
        const Bytes secret = TextCipher(printer).EncryptUIText("hunter2" + ToAnsi(name), 73).value();
        SetOpenAPIDrvUserPass(printer, secret);
        SetSNMPReadCommunityName(printer, secret);
        // Sixteen bytes, each with the value of `number`.
        SetPrinterMacAddress(printer, Bytes(16, number));
    }

    // Later members are built from earlier ones: the handle from the installed printer, the path
    // from the folder. They are destroyed in reverse, the folder before the printer.
    const AttachedModel model;
    const TestPrinter installed;
    const HANDLE printer = installed.Handle();
    const TemporaryFolder folder;
    const std::wstring path = folder / L"settings.qsf";
};

// One whose own cipher covers only the 8-bit texts.
class DesSettingsExports : public SettingsExports {
protected:
    DesSettingsExports() : SettingsExports(host::kTarvosC650) {}
};

class EveryModelsSettingsExports : public SettingsExports, public testing::WithParamInterface<host::PrinterModel> {
protected:
    EveryModelsSettingsExports() : SettingsExports(GetParam()) {}

    // Gathers the names and contents of all values of the driver. On failure it returns an empty
    // text, in which a search for secrets would find nothing, so a caller has to check first that
    // a known name is there.
    std::string AllPrinterData() const {
        DWORD size = 0, count = 0;
        // The first call passes no buffer and only learns the size needed.
        EnumPrinterDataExW(printer, L"PrinterDriverData", nullptr, 0, &size, &count);
        std::vector<BYTE> buffer(size);
        if (EnumPrinterDataExW(printer, L"PrinterDriverData", buffer.data(), size, &size, &count) != ERROR_SUCCESS)
            return {};
        std::string all;
        // The entries point to names and data elsewhere in the same buffer, so all is copied out
        // while it lives.
        for (const auto& value : std::span(reinterpret_cast<const PRINTER_ENUM_VALUESW*>(buffer.data()), count))
            all.append(ToUtf8(value.pValueName)).append(AsChars(ByteView(value.pData, value.cbData)));
        return all;
    }
};

// In any form in which a password could be written: UTF-16, UTF-8, and their hexadecimal digits.
bool HoldsSecret(std::string_view bytes, std::wstring_view secret) {
    // The letter h, for example, is the digits 6800 in UTF-16 and 68 in UTF-8, so both rows of
    // digits have to be sought.
    const std::string wide = ToHex(BytesOfText(secret)), narrow = ToHex(BytesOfText(ToUtf8(secret)));
    return HoldsText(bytes, secret) || HoldsText(bytes, FromUtf8(wide)) || HoldsText(bytes, FromUtf8(narrow));
}

TEST_P(EveryModelsSettingsExports, NoSecretIsStoredInTheClearAndEachComesBack) {
    ASSERT_EQ(CallWith(UI_EXPORT(SPRINST_PersonalInfoImport), ToUtf8(kPersonalInfo)), 0);
    const TextCipher cipher(printer);
    DevOption options = model->DevOptionDefault;
    SetEncryptedKeyText(printer, "hunter2-passphrase12", true, options);
    WriteDevOptionRecord(printer, options);
    SetOpenAPIDrvUserPass(printer, cipher.EncryptUIText("hunter2-driver", DrvUserPassRecord::kCapacity).value());
    SetSNMPReadCommunityName(printer, cipher.EncryptUIText("hunter2-community", kCommunityCapacity).value());
    // A copy of the stored settings. The two passwords set next are in this copy alone, which is
    // why its bytes are added to the searched text separately.
    DocDMode settings = Settings();
    ASSERT_TRUE(cipher.SetPassword(settings.CopyPassword, L"hunter2-copy"));
    ASSERT_TRUE(cipher.SetPassword(settings.ExpenseCodePassword, L"hunter2-expense"));

    const std::string exported = Export();
    const std::string stored = std::string(AsChars(DevMode())).append(AsChars(BytesOfRecord(settings))) +
                               AllPrinterData() + DumpUserValues(installed.UserKeyPath());
    // Shows that the enumeration worked. Without it the search below could succeed on an empty
    // text.
    ASSERT_THAT(AllPrinterData(), HasSubstr("SNMPReadCommunityName"));
    EXPECT_FALSE(HoldsSecret(exported + stored, L"hunter2"));
    EXPECT_THAT(exported, HasSubstr("ReadCommunityName="));

    EXPECT_EQ(cipher.GetPassword(settings.UserPassword).View(), L"hunter2-user");
    EXPECT_EQ(cipher.GetPassword(settings.DepartmentPassword).View(), L"hunter2");
    EXPECT_EQ(cipher.GetPassword(settings.SecPassword).View(), L"hunter2-job");
    EXPECT_EQ(cipher.GetPassword(settings.CopyPassword).View(), L"hunter2-copy");
    EXPECT_EQ(cipher.GetPassword(settings.ExpenseCodePassword).View(), L"hunter2-expense");
    const DevOption read = ReadDevOptionRecord(printer).value();
    EXPECT_EQ(cipher.DecryptUIText(ByteView(read.EncryptionKeyData).first(read.EncryptionKeyLen)).View(),
              "hunter2-passphrase12");

    // Both secrets are emptied first, so what is read afterwards can only have come out of the
    // exported file.
    SetOpenAPIDrvUserPass(printer, {});
    SetSNMPReadCommunityName(printer, {});
    ASSERT_EQ(Import(exported), 0);
    EXPECT_EQ(GetSnmpReadCommunity(printer).View(), "hunter2-community");
    EXPECT_EQ(cipher.DecryptUIText(GetOpenAPIDrvUserPass(printer).value().Stored().value()).View(), "hunter2-driver");
}

INSTANTIATE_TEST_SUITE_P(SampleModels, EveryModelsSettingsExports, testing::ValuesIn(host::kSampleModels),
                         [](const auto& info) { return ToUtf8(info.param.hardwareId); });

TEST_F(SettingsExports, FileHasItsSectionsInOrder) {
    const std::string exported = Export();
    // The file begins with the three bytes of the UTF-8 byte order mark.
    EXPECT_THAT(exported,
                testing::StartsWith(
                    "\xEF\xBB\xBF[DriverInfo]\r\nmodel=\"Orbelis Tarvos C450\"\r\nversion=\"1.2.6\"\r\nversionnum=1\r\n"
                    "system=\"Windows NT x86 Version-3\"\r\nlanguage=\"EN\"\r\n\r\n"
                    "[EasySetName]\r\nname=\"DD-SETTING\"\r\ncomment=\"\"\r\n\r\n[OEMDEV]\r\nnOrientation=1\r\n"));
    std::string sections;
    for (const std::string_view line : Split(exported, '\n')) {
        // [DriverInfo] does not turn up among the collected sections, since the byte order mark
        // stands before its bracket. The MyTab sections are passed over.
        if (line.starts_with('[') && !line.starts_with("[MyTab")) sections += Trim(line);
    }
    EXPECT_EQ(
        sections,
        "[EasySetName][OEMDEV][ExcelJobCtrl][AuthUseEngine][InterSheet1][InterSheet2][InterSheet3][InterSheet4]["
        "InterSheet5]"
        "[InterSheet6][InterSheet7][InterSheet8][InterSheet9][InterSheet10][Overlay][Watermark_Private][Watermark_"
        "Public]"
        "[Watermark_Order][DeviceOption][SourceTraySetting][AcquistionSetting][InitialSetting][Lumeview][CustomPaper]"
        "[CustomMedia][WakeOnLanSetting]");
}

TEST_F(SettingsExports, ImportBringsBackTheRecordAndEveryList) {
    FillStores(L"First", 1);
    // The changes cover a number in the public part, the orientation and a text outside the 8-bit
    // range.
    ASSERT_EQ(Import(Edited({{L"OEMDEV", L"nCopies", L"7"},
                             {L"OEMDEV", L"nOrientation", L"2"},
                             {L"OEMDEV", L"szCPText", L"\"\u4e2d\""}})),
              0);
    // The copies must arrive in the public DEVMODE as well as in the private record, or an
    // application would see the old number.
    Bytes devMode = DevMode();
    EXPECT_EQ(Public(devMode)->dmCopies, 7);
    EXPECT_STREQ(Settings().szCPText, L"\u4e2d");
    EXPECT_EQ(Settings().dwApplyRequest1, 1u);
    // Taken after the import, so it describes a state that an import itself produced and a second
    // one can restore exactly.
    const std::string exported = Export();

    // Replaces every list, and the import after it changes the settings too. The inequality below
    // makes sure there is something to bring back.
    FillStores(L"Second", 2);
    ASSERT_EQ(Import(HeaderOnly() +
                     "[OEMDEV]\r\nnCopies=2\r\nnOrientation=1\r\nbStaple=1\r\n[ExcelJobCtrl]\r\nExcelJobCtrl=5"),
              0);
    ASSERT_NE(Export(), exported);

    ASSERT_EQ(Import(exported), 0);
    EXPECT_EQ(Export(), exported);
    EXPECT_EQ(DevMode(), devMode);
    // The line break within the tab text must come through the line-based file as well.
    EXPECT_STREQ(LoadInterSheetList(printer, 10).pages.at(0).TabText.szText, L"Two\r\nlines");
    // The user's watermark, marked with a minus, still stands before the printer's, marked with a
    // plus.
    EXPECT_EQ(DescribeOrder(ReadWatermarkOrder(printer, ReadPrinterWatermarks(printer), ReadUserWatermarks(printer))),
              L"-My First +First");
    EXPECT_EQ(GetFormFilePath(printer, {}, 0), folder / L"First.QFO");
    EXPECT_EQ(GetSnmpReadCommunity(printer).View(), "hunter2First");
}

TEST_F(SettingsExports, WhatAFileLacksStaysAsItIs) {
    FillStores(L"First", 1);
    WriteResidentProfiles(printer, ProfileKind::RgbSource, std::vector<ResidentProfileRecord>(2));
    // The first import brings the stores into the state that an import leaves. Otherwise its own
    // side effects could look like a change made by the second file.
    ASSERT_EQ(Import(Export()), 0);
    const std::string exported = Export();
    ASSERT_EQ(Import(HeaderOnly()), 0);
    EXPECT_EQ(Export(), exported);
    EXPECT_EQ(ReadResidentProfiles(printer, ProfileKind::RgbSource).size(), 2u);
}

TEST_F(SettingsExports, ForeignOrDamagedFileChangesNothing) {
    FillStores(L"First", 1);
    // 10 stands for another model, 11 for another language, 13 for a wrong version or a text that
    // is no settings file. 7 answers a negative count, an empty file and one of 9 MiB.
    const std::pair<std::string, int> cases[] = {
        {Edited({{L"DriverInfo", L"model", L"\"Orbelis Tarvos C650\""}}), 10},
        {Edited({{L"DriverInfo", L"language", L"\"DE\""}}), 11},
        {Edited({{L"DriverInfo", L"versionnum", L"2"}}), 13},
        {Edited({{L"Watermark_Private", L"WMInfoCnt", L"-1"}}), 7},
        {"not a settings file", 13},
        {"", 7},
        {std::string(9 << 20, 'x'), 7},
    };
    // The cases were exported from the first filling. With other data in the stores, a part of a
    // refused file that is written after all shows as a difference.
    FillStores(L"Second", 2);
    Export();
    const std::string stored = Stored();
    for (const auto& [content, result] : cases) {
        EXPECT_EQ(Import(content), result);
        EXPECT_TRUE(Stored() == stored) << result;
    }
    EXPECT_STREQ(UI_EXPORT(SPRINST_GetErrorMsg)(10), "The settings file was made for another printer model.");
    // Numbers that have no message of their own share one text, below the range, within it and
    // above.
    for (const int code : {-1, 12, 16})
        EXPECT_STREQ(UI_EXPORT(SPRINST_GetErrorMsg)(code), "An unknown error occurred.");
    // The unknown printer is reported as 1 before the empty file name can matter.
    EXPECT_EQ(UI_EXPORT(SPRINST_SettingImport)("No such printer", ""), 1);
}

TEST_F(SettingsExports, HugeCountsAreCutAndOptionsMatchWithoutCase) {
    // The option's last value is written in lower case. Its index is the number of values less
    // one, which sets it apart from a fallback to the first.
    const DeviceOptionEntry& option = model->pDeviceOptions->at(1);
    ASSERT_EQ(Import(Edited({{L"InterSheet1", L"ISPerPageNum", L"2000000000"},
                             {L"Overlay", L"FormListNum", L"2000000000"},
                             {L"Watermark_Private", L"WMInfoCnt", L"99"},
                             {L"DeviceOption", L"OptionCount", L"65"},
                             {L"DeviceOption", FromAnsi(option.szKeyword).c_str(),
                              ToLower(FromAnsi(option.pValues.back().szKeyword)).c_str()},
                             {L"CustomPaper", L"PaperCount", L"11"}})),
              0);
    // Counts that are too large are cut and do not make the file invalid, unlike the negative one
    // that is refused elsewhere: two thousand million pages become 256, and 99 watermarks become
    // 20.
    EXPECT_EQ(LoadInterSheetList(printer, 1).pages.size(), 256u);
    EXPECT_EQ(ReadUserWatermarks(printer).size(), 20u);
    // The count stored is the model's own and not the 65 from the file.
    EXPECT_EQ(ReadDevOptionRecord(printer)->OptionCount, model->pDeviceOptions->size());
    EXPECT_EQ(ReadDevOptionRecord(printer)->OptionIndex[1], option.pValues.size() - 1);
}

TEST_F(SettingsExports, FailedExportLeavesTheOldFile) {
    WriteFileText(path, "old");
    {
        // Opened without sharing, so the export cannot write to the file. The block closes the
        // handle again before the content is read.
        const UniqueHandle lock(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_EQ(Call(UI_EXPORT(SPRINST_SettingExport)), 8);
    }
    EXPECT_EQ(ReadFileText(path), "old");
}

TEST_F(SettingsExports, PersonalInfoIsCheckedAndEnciphered) {
    ASSERT_EQ(CallWith(UI_EXPORT(SPRINST_PersonalInfoImport), ToUtf8(kPersonalInfo)), 0);
    const DocDMode settings = Settings();
    EXPECT_STREQ(settings.szUserName, L"ada");
    EXPECT_EQ(TextCipher(printer).GetPassword(settings.UserPassword).View(), L"hunter2-user");
    EXPECT_EQ(TextCipher(printer).GetPassword(settings.SecPassword).View(), L"hunter2-job");
    // The 7 is the file's ServerSetting; the other three follow from a user and a section having
    // been given.
    EXPECT_EQ(
        std::vector<int>({settings.nUserType, settings.bUserAuthSet, settings.bAccountTrackSet, settings.nAuthServer}),
        std::vector({1, 1, 1, 7}));
    // The text in BoxNum is no number. It is left empty, and the rest of the file is still taken.
    EXPECT_STREQ(settings.BoxNum, L"");
    EXPECT_FALSE(HoldsText(Export() + Stored() + DumpUserValues(L""), L"hunter2-"));
}

// The public user's words match exactly; the public user counts as signed in, whatever its password.
TEST_F(SettingsExports, PersonalInfoKnowsThePublicUserByItsExactWords) {
    // The order of the cases matters, because each import works on the settings that the one
    // before left. The last file names only the public user, in the wrong case, and therefore
    // still finds "ada" from the third. In the same way the third keeps the 1 that the second set
    // in nMiddleServerUserType, since "x" is not the expected word.
    const struct {
        const char* file;
        const wchar_t* name;
        std::vector<int> state;  // nUserType, bUserAuthSet, nMiddleServerUserType
    } cases[] = {
        {"QVUserName=Public\r\nQVUserKey=\r\nInterimPublicUser=InterimPublicUserON\r\n", L"", {0, 1, 0}},
        {"QVUserName=public\r\nQVUserKey=key-1\r\nInterimPublicUser=interimpublicuseron\r\n", L"public", {1, 1, 1}},
        {"QVUserName=ada\r\nQVUserKey=key-2\r\nPublicUser=PublicUser\r\nInterimPublicUser=x\r\n", L"ada", {0, 1, 1}},
        {"QVUserName=Public\r\nPublicUser=publicuser\r\n", L"ada", {1, 1, 1}},
    };
    for (const auto& [file, name, state] : cases) {
        ASSERT_EQ(CallWith(UI_EXPORT(SPRINST_PersonalInfoImport), std::string("[PersonalInfo]\r\n") + file), 0);
        const DocDMode settings = Settings();
        EXPECT_STREQ(settings.szUserName, name) << file;
        EXPECT_EQ(std::vector<int>({settings.nUserType, settings.bUserAuthSet, settings.nMiddleServerUserType}), state)
            << file;
    }
}

TEST_F(DesSettingsExports, NoPasswordIsLeftInAnExportTheUsersHiveOrOtherUsersDefaults) {
    // The suffix gives the stored device secrets the form "hunter2-device", so the search for
    // "hunter2-" covers them together with the personal ones.
    FillStores(L"-device", 1);
    ASSERT_EQ(CallWith(UI_EXPORT(SPRINST_PersonalInfoImport), ToUtf8(kPersonalInfo)), 0);
    const std::string exported = Export();
    EXPECT_FALSE(HoldsText(exported + DumpUserValues(L""), L"hunter2-"));
    EXPECT_THAT(exported, testing::Not(HasSubstr(ToHex(BytesOfText("hunter2")))));

    // These defaults are for other users too, so they must hold neither the passwords nor the
    // section name of the user who made the file.
    ASSERT_EQ(CallWith(UI_EXPORT(SPRINST_DefaultSetting), exported), 0);
    const std::string defaults(AsChars(ReadPrinterData(printer, L"DefaultOEMDEV").bytes));
    EXPECT_FALSE(HoldsText(defaults, L"hunter2") || HoldsText(defaults, L"Sales"));

    ASSERT_EQ(Import(exported), 0);
    // After the import the printer's own DEVMODE, which everyone gets, has to be free of
    // passwords, while the user's settings must still give the password back.
    const DocDMode* everyones = FindSizedDocDModeInDevMode(QueryPrinter(printer)->pDevMode);
    EXPECT_FALSE(HoldsText(AsChars(BytesOfRecord(*everyones)), L"hunter2"));
    DocDMode own{};
    LoadUserSettingInfo(printer, own, model->DevOptionDefault, false);
    EXPECT_EQ(TextCipher(printer).GetPassword(own.UserPassword).View(), L"hunter2-user");
}

TEST_F(SettingsExports, DefaultSettingsLeaveThePresentOnesAlone) {
    // One change in the settings and one in the device options, which are stored as two separate
    // defaults.
    const std::string file = Edited({{L"OEMDEV", L"nCopies", L"3"}, {L"InitialSetting", L"ChkFixUserName", L"1"}});
    ASSERT_EQ(CallWith(UI_EXPORT(SPRINST_DefaultSetting), file), 0);
    const DocDMode defaults = ReadPrinterData(printer, L"DefaultOEMDEV").As<DocDMode>().value();
    EXPECT_EQ(defaults.nCopies, 3);
    EXPECT_TRUE(VerifyDocDModeChecksum(defaults));
    EXPECT_EQ(ReadPrinterData(printer, L"DefaultDevOption").As<DevOption>().value().ChkFixUserName, 1);
    // Beside the two records the whole file is kept, as wide text.
    EXPECT_EQ(ToUtf8(AsWideChars(ReadPrinterData(printer, L"DefaultEasySet").bytes)), file);
    // The printer still prints one copy; the 3 is only in the defaults.
    EXPECT_EQ(Settings().nCopies, 1);
}

// The defaults are those of the file, not of a favourite that the user happened to have applied.
TEST_F(SettingsExports, DefaultSettingsForgetTheAppliedFavourite) {
    Bytes devMode = DevMode();
    // A reference into `devMode`, so the changes below are in the DEVMODE that is then stored.
    DocDMode& applied = *UI_EXPORT(FindOEMDevPtr)(Public(devMode));
    applied.nFavoriteKind = kFavoriteOfUser;
    CopyText(applied.szFavoriteName, L"Mine");
    // Computed after the last change, since a later one would no longer agree with the checksum.
    SetDocDModeChecksum(applied);
    ASSERT_TRUE(WriteDefaultDevMode(printer, DefaultDevModeOwner::User, *Public(devMode)));

    ASSERT_EQ(CallWith(UI_EXPORT(SPRINST_DefaultSetting), Export()), 0);
    const DocDMode defaults = ReadPrinterData(printer, L"DefaultOEMDEV").As<DocDMode>().value();
    EXPECT_EQ(defaults.nFavoriteKind, kFavoriteOfModel);
    EXPECT_STREQ(defaults.szFavoriteName, L"");
    // The user's present settings keep their favourite; only the stored defaults have dropped it.
    EXPECT_EQ(Settings().nFavoriteKind, kFavoriteOfUser);
}

// The record counts only where its header fits into the DEVMODE's private area; the last error tells a caller why.
TEST_F(SettingsExports, PrivateRecordIsLookedForOnlyBehindTheDevMode) {
    // The private area begins dmSize bytes into a DEVMODE, which is where `record` lies here. It
    // is all zero, so its signature cannot match.
    struct {
        DEVMODEW devMode{.dmSize = sizeof(DEVMODEW)};
        DocDMode record{};
    } area;
    // A mark put in before each call, so that an error code left alone can be told from one that
    // was set.
    constexpr DWORD kUntouched = 77;
    // Three fields of four bytes make 12. With 11 bytes there is no record to judge and the last
    // error stays; from 12 on the header is read and found invalid.
    constexpr WORD kHeaderSize = 3 * sizeof(uint32_t);  // size, signature, version
    const struct {
        WORD driverExtra;
        DWORD error;
    } cases[] = {
        {kHeaderSize - 1, kUntouched}, {kHeaderSize, ERROR_INVALID_DATA}, {sizeof(DocDMode), ERROR_INVALID_DATA}};
    for (const auto& [driverExtra, error] : cases) {
        area.devMode.dmDriverExtra = driverExtra;
        SetLastError(kUntouched);
        EXPECT_EQ(UI_EXPORT(FindOEMDevPtr)(&area.devMode), nullptr) << driverExtra;
        EXPECT_EQ(GetLastError(), error) << driverExtra;
    }
    SetLastError(kUntouched);
    EXPECT_EQ(UI_EXPORT(FindOEMDevPtr)(nullptr), nullptr);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PARAMETER});

    // The counterpart: a DEVMODE from the driver itself must yield a record with the right size,
    // signature and version.
    Bytes devMode = DevMode();
    const DocDMode* found = UI_EXPORT(FindOEMDevPtr)(Public(devMode));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(std::tuple(found->dwSize, found->dwSignature, found->dwVersion),
              std::tuple(uint32_t{sizeof(DocDMode)}, kDocDModeSignature, kDocDModeVersion));
}

TEST_F(SettingsExports, FirstSevenFixedSettingsCountAndUnknownValuesDoNot) {
    // Eight lines, written partly in other cases than the known names. ChkFixPassword comes eighth
    // and must have no effect, although its value is valid.
    ASSERT_EQ(
        CallWith(UI_EXPORT(SPRINST_FixSetting),
                 "[FixSetting]\r\nselectcolor=grayscale\r\nOutputMethod=Fax\r\nEmpty=\r\nChangeUserNotPermit=on\r\n"
                 "SecurePrintModeChoice=ID\r\nFixSecurePrint=maybe\r\nOther=1\r\nChkFixPassword=ON\r\n"),
        0);
    const FixSettingRecord list = ReadFixSettingList(printer).value();
    // Entries without a key show as two commas in a row, so the text pins down their places as
    // well as the names. Other is unknown and is listed all the same.
    std::string keys;
    for (const FixSetting& entry : list.entries) keys += Format("%s,", entry.key);
    EXPECT_EQ(keys, "selectcolor,SelectColor_RB,,ChangeUserNotPermit,SecurePrintModeChoice,,Other,");
    EXPECT_EQ(Settings().nColorMode, kColorModeGrayscale);
    // The settings also reach the device options: ChangeUserNotPermit sets ChkFixUserName, and the
    // choice ID is stored as 0. The last 0 shows that the eighth line was left out.
    const DevOption options = ReadDevOptionRecord(printer).value();
    EXPECT_EQ(std::vector<int>({options.ChkFixUserName, options.SecurePrintModeChoice, options.ChkFixPassword}),
              std::vector({1, 0, 0}));
}

TEST_F(SettingsExports, JobWithAUsableFormMayGoOn) {
    // Creates the form file as well as its entry, so the form at position 0, which the settings
    // choose by leaving that field zero, can really be found.
    FillStores(L"First", 1);
    DocDMode settings{.bOverlay = 1};
    DevOption options{};
    EXPECT_TRUE(UI_EXPORT(CheckFormFile)(printer, &settings, &options));
}

TEST_F(SettingsExports, SurviveDamagedFiles) {
    FillStores(L"First", 2);
    const std::string exported = Export();
    // Pieces that mean something to the parser: line ends, brackets, quotes, a number too large
    // for 32 bits, a byte that is invalid in UTF-8. The zero byte needs its length given, since as
    // a plain literal it would count as empty.
    const std::string_view splinters[] = {"\r\n", "[", "=", "\"", "\\", "-", "99999999999", "\xFF", {"\0", 1}};
    // A fixed seed gives the same sequence of numbers in each run, so a failing round can be
    // repeated.
    std::mt19937 random(6);
    for (int round = 0; round < 60; ++round) {
        std::string damaged = exported;
        // Up to three characters give way to a splinter; where the number is 0, it is only
        // inserted. The position stays below the present length, as `replace` requires.
        for (int i = 0; i < 25; ++i)
            damaged.replace(random() % damaged.size(), random() % 4, splinters[random() % std::size(splinters)]);
        const std::string before = Stored();
        const int result = Import(damaged);
        // Damage may leave a file acceptable, so success is allowed beside the codes for refusal.
        // Only a refused file has to leave the stores untouched.
        ASSERT_THAT(result, testing::AnyOf(0, 7, 10, 11, 13)) << round;
        ASSERT_TRUE(result == 0 || Stored() == before) << round;
    }
}

TEST_F(DesSettingsExports, SurviveDamagedValues) {
    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        // Each round starts by writing the stores anew, so the damage does not pile up until
        // nothing readable is left.
        FillStores(L"First", 2);
        DocDMode settings = model->DocDModeDefault;
        // Puts an enciphered password among the user's values, so that it can be damaged along
        // with the lists.
        TextCipher(printer).SetPassword(settings.UserPassword, L"secret");
        SaveUserSettingInfo(printer, settings);
        ForEachUserValue(installed.UserKeyPath(), [&](const RegistryKey& key, const std::wstring& name) {
            StoredValue value = key.Read(name);
            // A quarter of the values get another length, from 0 to 699 bytes, and about one byte
            // in eight is replaced. Only half of the results are written back, so sound and
            // damaged values stand side by side.
            if (random() % 4 == 0) value.bytes.resize(random() % 700);
            for (uint8_t& byte : value.bytes) byte = random() % 8 == 0 ? random() : byte;
            if (random() % 2 == 0) key.Write(name, value);
        });
        // Whatever the export makes of the damaged values, its file must be one that the import
        // accepts.
        ASSERT_EQ(Import(Export()), 0) << round;
    }
}

}  // namespace
}  // namespace orbelis::test
