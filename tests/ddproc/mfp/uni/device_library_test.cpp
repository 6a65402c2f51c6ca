/*
 * Loads VELDRW_D.dll at run time and calls its exports through GetProcAddress, so the checks run
 * against the entries a caller would bind to. Most tests share a fixture that resets a device
 * record, then a job record together with its public DEVMODE, for a test printer; merges, updates
 * and capability queries then work on those same three records. Tests of the capability hook pass
 * hand-built option lists and model data straight to the entry. Drawing tests render into memory
 * bitmaps and compare single pixels, while others check bitmap resources, entries with fixed
 * answers and the lookup of the printer's address.
 */
#include <gmock/gmock.h>

#include <functional>
#include <numeric>

#include "common/exports/device_exports.h"
#include "common/records/doc_dmode.h"
#include "common/records/option_values.h"
#include "common/records/printer_view_info.h"
#include "common/stores/custom_paper_store.h"
#include "common/stores/user_key.h"
#include "common/stores/user_switches.h"
#include "platform/registry.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/files.h"
#include "tests/support/printer/test_printer.h"

// Takes the function type from the declaration in the header, so a call with wrong arguments fails
// to compile. It expects a variable called library_ in scope, which is why tests without the
// fixture give their local handle that name. An entry that is not exported yields a null pointer,
// and calling it would crash the test. The step through void* avoids a direct cast between
// unrelated function types.
#define DEVICE_EXPORT(name) reinterpret_cast<decltype(&name)>(reinterpret_cast<void*>(GetProcAddress(library_, #name)))

namespace orbelis::test {
namespace {

// GoogleTest builds a new fixture for each test, so changes that a test makes to the three records
// never reach the next one.
class DeviceLibrary : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, and returning here also
        // avoids a call through a null entry below.
        ASSERT_TRUE(library_);
        ASSERT_TRUE(DEVICE_EXPORT(Prc_ResetDevDMode)(&device_, nullptr, name_));
        // Fills the private settings and the public DEVMODE in one call, so a test starts with the
        // two in step.
        ASSERT_TRUE(DEVICE_EXPORT(Prc_ResetDocDMode)(&devMode_, &settings_, nullptr, name_));
    }

    // The assertion returns from this helper alone; a test whose merge failed goes on and reports
    // the expectations that follow as well.
    void Merge(const DEVMODEW& input) {
        ASSERT_TRUE(DEVICE_EXPORT(Prc_MergeDMode)(&devMode_, &settings_, nullptr, &input, name_, &device_.devOption));
    }

    // With no output buffer the answer is a plain value or the number of items, which callers use
    // to size the buffer for a second call. As an int, GDI_ERROR (0xFFFFFFFF) reads as -1, the
    // value the tests expect for an index that is refused.
    int Ask(DWORD capability, void* output = nullptr) {
        return DEVICE_EXPORT(Prc_DeviceCapabilities)(&devMode_, &settings_, &device_, nullptr, capability, output,
                                                     printer_.Handle());
    }

    TestPrinter printer_;
    // Members are initialised in the order of their declaration, so printer_ has to stay above
    // this line.
    const wchar_t* name_ = printer_.Name().c_str();
    HMODULE library_ = LoadLibraryW(InstalledPath(L"VELDRW_D.dll").c_str());
    DevDMode device_;
    DocDMode settings_{};
    DEVMODEW devMode_{};
};

// The paper code is left at 0, so the size has to decide. Lengths are in tenths of a millimetre:
// 2971 x 4198 is 1 and 2 units away from A3 (2970 x 4200) and is taken as A3, with the width
// corrected to 2970. The 30000 copies are cut to the maximum that DC_COPIES reports, and the
// unknown source 9999 leaves the tray as it was.
TEST_F(DeviceLibrary, MergesOnlyWhatTheModelHas) {
    // Read before the merge, because the merge may write to settings_.
    const int tray = settings_.nDefaultSource;
    DEVMODEW input{};
    input.dmFields = DM_PAPERSIZE | DM_COPIES | DM_DEFAULTSOURCE;
    input.dmPaperWidth = 2971;
    input.dmPaperLength = 4198;
    input.dmCopies = 30000;
    input.dmDefaultSource = 9999;
    Merge(input);
    EXPECT_EQ(devMode_.dmPaperSize, DMPAPER_A3);
    EXPECT_EQ(devMode_.dmPaperWidth, 2970);
    EXPECT_EQ(devMode_.dmCopies, Ask(DC_COPIES));
    EXPECT_EQ(devMode_.dmDefaultSource, tray);

    // 2500 is too far from A3's 2970 to be drawn to it, so the paper becomes a user size and the
    // width is kept as given.
    input.dmPaperWidth = 2500;
    Merge(input);
    EXPECT_EQ(devMode_.dmPaperSize, DMPAPER_USER);
    EXPECT_EQ(devMode_.dmPaperWidth, 2500);
}

// The model's own default is A4; the user's locale (the United States here) asks for Letter.
TEST_F(DeviceLibrary, ResetsTheSettingsToThePaperOfTheUsersLocale) {
    wchar_t country[8] = {};
    // The country is a precondition of the whole test: under a user locale with another code the
    // assertion stops it here, before the paper is looked at.
    GetLocaleInfoW(GetUserDefaultLCID(), LOCALE_ICOUNTRY, country, std::size(country));
    ASSERT_STREQ(country, L"1");
    char keyword[16] = {};
    // The returned length counts the terminator: six letters of "Letter" plus one make 7.
    EXPECT_EQ(DEVICE_EXPORT(Prc_GetDefaultInPaperKey)(keyword, sizeof keyword, nullptr, printer_.Handle()), 7);
    EXPECT_STREQ(keyword, "Letter");
    // 2159 x 2794 tenths of a millimetre are 8.5 x 11 inches.
    EXPECT_EQ(std::tuple(settings_.nPaperSize, settings_.sizPaper.cx, settings_.sizPaper.cy),
              std::tuple(DMPAPER_LETTER, 2159, 2794));
    EXPECT_EQ(std::tuple(devMode_.dmPaperSize, TextOf(devMode_.dmFormName)), std::tuple(DMPAPER_LETTER, L"Letter"));
}

// Both programs send the same one-sided request against settings that are two-sided with
// bMusenToji set. With the Excel control switched on for the printer, the merge ignores the
// request if the settings name Excel.exe as the process and obeys it for WINWORD.EXE.
TEST_F(DeviceLibrary, KeepsTheSidesOfAnExcelRecordThatTheDeviceBinds) {
    ASSERT_TRUE(OpenPrinterUserKey(printer_.Handle(), KeyMode::Create));
    ASSERT_TRUE(SetExcelJobCtrl(printer_.Handle(), 1));
    DEVMODEW input{};
    input.dmFields = DM_DUPLEX;
    input.dmDuplex = DMDUP_SIMPLEX;
    // The type of the first pair fixes the element type of the list, which lets the second be
    // written in bare braces.
    for (const auto& [program, sides] : {std::pair{L"Excel.exe", kDuplexTwoSided}, {L"WINWORD.EXE", kDuplexOneSided}}) {
        // Set anew on every pass, because the merge writes its result back into the same record
        // and the next program must not start from it.
        settings_.nDuplex = kDuplexTwoSided;
        settings_.bMusenToji = 1;
        CopyText(settings_.szProcessName, program);
        Merge(input);
        EXPECT_EQ(settings_.nDuplex, sides) << "made by " << program;
    }
}

// The public fields that the exports write are those of the job's settings; colour management is not among them.
TEST_F(DeviceLibrary, LeavesTheColourManagementOfThePublicSettingsAsTheCallerSetIt) {
    const auto update = DEVICE_EXPORT(Prc_UpdateCmnDModeArea);
    const auto reset = DEVICE_EXPORT(Prc_ResetDocDMode);
    // Three ways of writing the public DEVMODE, each behind the same signature. The assertions
    // inside the lambdas end the lambda, not the test, so the comparison after a failed writer
    // still runs.
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"update", [&] { ASSERT_TRUE(update(&devMode_, &settings_, &device_, nullptr, name_)); }},
        {"merge", [&] { Merge(DEVMODEW{.dmFields = DM_ORIENTATION, .dmOrientation = DMORIENT_LANDSCAPE}); }},
        {"reset", [&] { ASSERT_TRUE(reset(&devMode_, &settings_, nullptr, name_)); }},
    };
    for (const auto& [name, write] : writers) {
        // The private record and the public one get different values on purpose. Were a writer to
        // copy the colour fields across, DMICMMETHOD_DEVICE and DMICM_COLORIMETRIC would replace
        // the two USER values and the comparison would show it.
        settings_.ColorICM = {.nMethod = DMICMMETHOD_DEVICE, .nIntent = DMICM_COLORIMETRIC};
        devMode_.dmICMMethod = DMICMMETHOD_USER;
        devMode_.dmICMIntent = DMICM_USER;
        write();
        EXPECT_EQ(std::pair(devMode_.dmICMMethod, devMode_.dmICMIntent),
                  std::pair(DWORD{DMICMMETHOD_USER}, DWORD{DMICM_USER}))
            << name;
    }
    // Runs once, after the reset as the last writer. Without it, a writer that touched nothing at
    // all would pass the colour checks.
    EXPECT_EQ(devMode_.dmOrientation, settings_.nOrientation) << "the other fields are still written";
}

TEST_F(DeviceLibrary, AnswersCapabilities) {
    // Two calls are needed: the first gives the count, the second fills a buffer of that size.
    // Paper and bin codes are WORDs, so the element type must match or the entries would be read
    // at the wrong offsets.
    std::vector<WORD> papers(Ask(DC_PAPERS));
    Ask(DC_PAPERS, papers.data());
    EXPECT_THAT(papers, testing::Contains(DMPAPER_A4));
    std::vector<WORD> bins(Ask(DC_BINS));
    Ask(DC_BINS, bins.data());
    EXPECT_THAT(bins, testing::Contains(kTray1));
    EXPECT_GT(Ask(DC_MEDIATYPES), 0);
    EXPECT_EQ(Ask(DC_NUP), -1);
}

TEST_F(DeviceLibrary, ListsTheModelsPapersThenThePrintersThenTheSpoolersForms) {
    // Counted before any custom paper is stored. From here on it also serves as the index of the
    // first custom paper in every list.
    const int own = Ask(DC_PAPERS);
    // Custom sizes are in thousandths of a millimetre and are reported in tenths, rounded to the
    // nearest: 123449 becomes 1234.49 and so 1234, while 250050 becomes 2500.5 and so 2501.
    CustomPaperData custom{.PaperCount = 2};
    custom.papers[0] = {.name = L"Receipt", .width = 123449, .length = 250050, .paper = 512};
    custom.papers[1] = {.name = L"Card", .width = 100000, .length = 148000, .paper = 513};
    ASSERT_TRUE(WriteCustomPaperData(printer_.Handle(), custom));

    // The second parameter carries just the element type, and its value is never used. The lambda
    // also checks that the filling call returns the same count as the counting call, since a
    // larger one would mean writing past the buffer.
    const auto list = [&]<class Item>(DWORD capability, Item) {
        std::vector<Item> items(Ask(capability));
        EXPECT_EQ(Ask(capability, items.data()), int(items.size()));
        return items;
    };
    const auto codes = list(DC_PAPERS, WORD{});
    ASSERT_EQ(codes.size(), std::size_t(own + 2));
    EXPECT_THAT(std::vector(codes.end() - 2, codes.end()), testing::ElementsAre(512, 513));
    const auto sizes = list(DC_PAPERSIZE, POINT{});
    EXPECT_EQ(sizes[own].x, 1234);
    EXPECT_EQ(sizes[own].y, 2501);
    // DC_PAPERNAMES writes fixed slots of 64 wide characters, hence an array of that size for each
    // name.
    const auto names = list(DC_PAPERNAMES, std::array<wchar_t, 64>{});
    EXPECT_EQ(std::wstring(names[own + 1].data()), L"Card");
    // The two custom papers count as ready along with the model's own.
    EXPECT_EQ(Ask(DC_MEDIAREADY), own + 2);
    // Without a printer the printer's own papers are unknown, whatever the record's printer slot holds.
    settings_.dwPrinterSlot = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(printer_.Handle()));
    const auto ask = DEVICE_EXPORT(Prc_DeviceCapabilities);
    // The same question with a null printer handle falls back to the model's papers, two fewer
    // than above.
    EXPECT_EQ(ask(&devMode_, &settings_, &device_, nullptr, DC_MEDIAREADY, nullptr, nullptr), own);
    settings_.dwPrinterSlot = 0;

    // The public settings name the paper from the same list.
    const auto update = DEVICE_EXPORT(Prc_UpdateCmnDModeArea);
    // 513 is the stored "Card". 514 is in no list, so its code is still written to the public
    // settings but the name is emptied.
    for (const auto& [code, formName] : {std::pair{513, L"Card"}, std::pair{514, L""}}) {
        settings_.nPaperSize = code;
        // Set before each update, so that the missing flag for 514 proves that the update cleared
        // it.
        devMode_.dmFields |= DM_FORMNAME;
        ASSERT_TRUE(update(&devMode_, &settings_, &device_, nullptr, name_));
        EXPECT_EQ(devMode_.dmPaperSize, code);
        EXPECT_STREQ(devMode_.dmFormName, formName);
        EXPECT_EQ((devMode_.dmFields & DM_FORMNAME) != 0, *formName != 0) << code;
    }
    // Without a printer name the printer is unknown, whatever the record's printer slot holds: it may come from
    // another process, where it named another printer or none.
    settings_.nPaperSize = 513;
    settings_.dwPrinterSlot = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(printer_.Handle()));
    ASSERT_TRUE(update(&devMode_, &settings_, &device_, nullptr, nullptr));
    EXPECT_STREQ(devMode_.dmFormName, L"");
    settings_.dwPrinterSlot = 0;

    // The spooler's own forms come last, those that the model can take; a form of a model paper's name is not one.
    device_.devOption.UseServerForm = TRUE;
    const auto withForms = list(DC_PAPERS, WORD{});
    // Fatal, because without at least one spooler form the range checks below would run over
    // nothing and pass.
    ASSERT_GT(withForms.size(), codes.size());
    EXPECT_TRUE(std::equal(codes.begin(), codes.end(), withForms.begin()));
    // Forms are told apart from the model's and the printer's papers by a flag in their code.
    EXPECT_TRUE(std::all_of(withForms.begin() + codes.size(), withForms.end(),
                            [](WORD code) { return (code & kPaperFormFlag) != 0; }));
    const auto formNames = list(DC_PAPERNAMES, std::array<wchar_t, 64>{});
    EXPECT_THAT(std::vector(formNames.begin() + codes.size(), formNames.end()),
                testing::Not(testing::Contains(names[0])));
}

TEST_F(DeviceLibrary, AnswersEveryIndexFromTheRecordsOrRefusesIt) {
    // Set before the table is built: the font setting decides the DC_TRUETYPE answer, 1 giving
    // DCTT_DOWNLOAD and 2, further down, giving 0.
    settings_.nTTFont = 1;
    const int papers = Ask(DC_PAPERS);
    // Where an answer is a field of a record, the expected value is read from that record instead
    // of being written out. For the last three rows, MAKELONG(DC_DUPLEX, 1) is 65536 + 7: its low
    // word is 7, so it is answered like DC_DUPLEX, whereas the same trick on DC_FIELDS and
    // DC_COPIES gives an index nobody knows.
    const std::pair<DWORD, int> answers[] = {
        {0, -1},
        {DC_FIELDS, int(devMode_.dmFields)},
        {DC_PAPERSIZE, papers},
        {DC_PAPERNAMES, papers},
        {DC_MEDIAREADY, papers},
        {DC_SIZE, devMode_.dmSize},
        {DC_EXTRA, devMode_.dmDriverExtra},
        {DC_VERSION, devMode_.dmSpecVersion},
        {DC_DRIVER, devMode_.dmDriverVersion},
        {DC_DUPLEX, 1},
        {DC_FILEDEPENDENCIES, -1},
        {DC_TRUETYPE, DCTT_DOWNLOAD},
        {DC_ORIENTATION, 90},
        {DC_BINADJUST, -1},
        {DC_EMF_COMPLIANT, -1},
        {DC_DATATYPE_PRODUCED, -1},
        {DC_COLLATE, 1},
        {DC_MANUFACTURER, -1},
        {DC_MODEL, -1},
        {DC_PERSONALITY, -1},
        {DC_PRINTERMEM, -1},
        {DC_NUP, -1},
        {DC_MEDIATYPES + 1, -1},
        // The hook that answers what is installed reads the low word alone; the rest takes the index whole.
        {MAKELONG(DC_DUPLEX, 1), 1},
        {MAKELONG(DC_FIELDS, 1), -1},
        {MAKELONG(DC_COPIES, 1), -1},
    };
    for (const auto& [capability, answer] : answers) EXPECT_EQ(Ask(capability), answer) << capability;
    EXPECT_GT(papers, 0);

    settings_.nTTFont = 2;
    // Turns the landscape answer from 90, as listed in the table, to 270 degrees.
    settings_.bRotateLandscape270 = 1;
    EXPECT_EQ(Ask(DC_TRUETYPE), 0);
    EXPECT_EQ(Ask(DC_ORIENTATION), 270);
    POINT smallest{};
    // The smallest paper comes back twice, as a POINT in the buffer and packed into the return
    // value with the width in the low word and the length in the high word. The call without a
    // buffer must give the same packed value.
    const DWORD packed = Ask(DC_MINEXTENT, &smallest);
    EXPECT_EQ(packed, DWORD(MAKELONG(smallest.x, smallest.y)));
    EXPECT_EQ(Ask(DC_MINEXTENT), int(packed));

    const auto ask = DEVICE_EXPORT(Prc_DeviceCapabilities);
    // One of the three records is left out in turn, and each gap alone is enough for GDI_ERROR,
    // even though the printer handle is valid.
    EXPECT_EQ(ask(&devMode_, &settings_, nullptr, nullptr, DC_COPIES, nullptr, printer_.Handle()), GDI_ERROR);
    EXPECT_EQ(ask(&devMode_, nullptr, &device_, nullptr, DC_COPIES, nullptr, printer_.Handle()), GDI_ERROR);
    EXPECT_EQ(ask(nullptr, &settings_, &device_, nullptr, DC_COPIES, nullptr, printer_.Handle()), GDI_ERROR);
}

TEST_F(DeviceLibrary, ResetsTheDeviceRecordToTheModelsOptions) {
    // Compared as raw bytes because the layout itself is under test: a field that moved or changed
    // its width would pass a comparison by name but not this one.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&device_);
    // Read as little-endian 32-bit values, these twelve bytes are 2, 7 and 0.
    EXPECT_THAT(std::vector(bytes, bytes + 12), testing::ElementsAre(2, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(device_.colorInfo.cyan.luminance, 65534);
    EXPECT_GT(device_.devOption.OptionCount, 0u);
    // From byte 6808 to its end the record must be zero after a reset, so a field added in that
    // stretch with another default fails here.
    EXPECT_TRUE(std::all_of(bytes + 6808, bytes + sizeof device_, [](uint8_t byte) { return byte == 0; }));
}

// One size and colour depth, with the ids of the pictures that share it.
struct PictureFormat {
    std::vector<int> ids;
    LONG width, height;
    WORD bitsPerPixel;
};

/// Every id from `first` to `last`.
std::vector<int> Ids(int first, int last) {
    // Both ends are included, hence the + 1: Ids(101, 105) holds five ids.
    std::vector<int> ids(last - first + 1);
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

// Joins two lists. The left one is taken by value, so in a long chain each intermediate result is
// extended instead of being copied again.
std::vector<int> operator+(std::vector<int> first, const std::vector<int>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Those that no drawing uses (101, 263, 264, 400 to 403, 406 and 407) are among them too.
TEST_F(DeviceLibrary, HoldsEveryPictureInItsOwnFormat) {
    const PictureFormat formats[] = {
        {Ids(101, 105) + Ids(161, 163) + Ids(165, 166) + Ids(211, 240) + std::vector{250} + Ids(261, 272) +
             std::vector{284} + Ids(300, 301) + Ids(350, 355) + Ids(400, 421) + Ids(550, 553),
         200, 200, 8},
        {{601, 602}, 39, 17, 8},
        {{801}, 176, 120, 24},
    };
    for (const PictureFormat& format : formats) {
        for (const int id : format.ids) {
            const HRSRC found = FindResourceW(library_, MAKEINTRESOURCEW(id), RT_BITMAP);
            ASSERT_TRUE(found) << id;
            // A bitmap resource has no file header and begins directly with its BITMAPINFOHEADER,
            // so the locked pointer can be read as one. It stays valid as long as the library is
            // loaded.
            const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(library_, found)));
            ASSERT_TRUE(header) << id;
            // A negative height marks a bitmap stored from the top row down; the sign says nothing
            // about the size and is dropped.
            EXPECT_EQ(std::tuple(header->biWidth, std::abs(header->biHeight), header->biBitCount),
                      std::tuple(format.width, format.height, format.bitsPerPixel))
                << id;
        }
    }
    // The logo is a brand's own, and this library has none.
    EXPECT_FALSE(FindResourceW(library_, MAKEINTRESOURCEW(700), RT_BITMAP));
    EXPECT_FALSE(FindResourceW(library_, MAKEINTRESOURCEW(701), RT_BITMAP));
}

TEST_F(DeviceLibrary, DrawsTheVersionPictureButNoLogoOfItsOwn) {
    // Declared before the device context, so it is destroyed after it. GDI does not delete a
    // bitmap that is still selected into a context.
    const UniqueBitmap picture(CreateBitmap(300, 200, 1, 32, nullptr));
    const Owner<HDC, DeleteDC> dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.Get(), picture.Get());
    const RECT all{0, 0, 300, 200};
    // A bitmap created without pixel data has undefined content, and the checks for white corners
    // need a known background.
    FillRect(dc.Get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // Reports success even without the pointers it is handed.
    EXPECT_TRUE(DEVICE_EXPORT(DrawLogoImage)(dc.Get(), nullptr, nullptr, 6));
    EXPECT_TRUE(DEVICE_EXPORT(DrawLogoVersionTab)(dc.Get(), nullptr, 150, 100));
    // 176 x 120 about its centre; the corners stay white.
    EXPECT_NE(GetPixel(dc.Get(), 150, 100), RGB(255, 255, 255));
    // Centred on (150, 100), the picture begins at 150 - 88 = 62 and 100 - 60 = 40, and ends
    // before 238 and 160. The two points checked lie just outside its upper left and lower right
    // corners.
    EXPECT_EQ(GetPixel(dc.Get(), 61, 39), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc.Get(), 239, 161), RGB(255, 255, 255));
    SavePicture(picture.Get(), L"version_picture");
}

/// Calls an export whose arguments are not read with as many nulls as it takes.
template <size_t... I>
int CallWithNulls(FARPROC export_, std::index_sequence<I...>) {
    using Export = int(WINAPI*)(decltype((void)I, static_cast<void*>(nullptr))...);
    // The indices serve merely to repeat a void* parameter and a null argument as often as needed.
    // The count has to be right: under the 32-bit WINAPI convention the callee removes its own
    // arguments, and a wrong number would leave the stack unbalanced.
    return reinterpret_cast<Export>(reinterpret_cast<void*>(export_))(((void)I, nullptr)...);
}

// Turns an argument count into a function with one common signature, so that entries of different
// arity fit into a single table.
template <size_t Arguments>
int CallUnread(FARPROC export_) {
    return CallWithNulls(export_, std::make_index_sequence<Arguments>());
}

// The number given to CallUnread is the count of arguments the entry takes, the last value its
// constant answer. Nulls suffice because the answer does not depend on the arguments.
TEST_F(DeviceLibrary, FixedAnswersShareTheirEntries) {
    struct FixedAnswer {
        const char* name;
        int (*call)(FARPROC);
        int answer;
    };
    for (const auto& [name, call, answer] : {FixedAnswer{"DDProc_BdcGroupTableCnt", CallUnread<0>, 6},
                                             {"DDProc_CheckPPSSettingChangeCBTray", CallUnread<1>, 0},
                                             {"DDProc_CheckStopEntryPaper", CallUnread<7>, 0},
                                             {"DDProc_CheckStopPBCoverTray", CallUnread<13>, 0},
                                             {"DDProc_Chk_AvailablePunch", CallUnread<6>, 1},
                                             {"DDProc_Chk_AvailableStaple", CallUnread<4>, 1},
                                             {"DDProc_Chk_ChangeMessage_Punch", CallUnread<4>, 1},
                                             {"DDProc_Chk_ChangeMessage_Staple", CallUnread<5>, 1},
                                             {"MIB_IsAccessOK", CallUnread<2>, 1},
                                             {"DDProc_FeatureNameItemTable", CallUnread<1>, 0},
                                             {"DDProc_FeatureNameValuePtr", CallUnread<4>, 0},
                                             {"DDProc_InfinitePaperStatus", CallUnread<3>, 0},
                                             {"DDProc_lGetMaxCheckValue", CallUnread<2>, 0},
                                             {"SetChildInfo", CallUnread<0>, 0}}) {
        const FARPROC export_ = GetProcAddress(library_, name);
        ASSERT_TRUE(export_) << name;
        EXPECT_EQ(call(export_), answer) << name;
    }
    // Two names with the same argument count and the same answer, four and 1 in the table above,
    // lead to one address.
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(library_, "DDProc_Chk_AvailableStaple")),
              reinterpret_cast<void*>(GetProcAddress(library_, "DDProc_Chk_ChangeMessage_Punch")));
    // MAKEINTRESOURCEA asks by ordinal instead of by name. The numbers are part of the interface
    // as well: 8 and 9 must share an entry, and 30 must be DrawLogoImage.
    EXPECT_EQ(GetProcAddress(library_, MAKEINTRESOURCEA(9)), GetProcAddress(library_, MAKEINTRESOURCEA(8)));
    EXPECT_EQ(GetProcAddress(library_, MAKEINTRESOURCEA(30)), GetProcAddress(library_, "DrawLogoImage"));
}

/// Device options that each offer "not installed" and the one value given.
DeviceOptionList Equipment(std::initializer_list<std::pair<std::string, std::string>> installed, DevOption& current) {
    DeviceOptionList options;
    // Clears what an earlier case left behind, so that OptionCount starts at zero for the loop
    // below.
    current = DevOption{};
    for (const auto& [option, value] : installed) {
        DeviceOptionEntry& entry = options.emplace_back();
        entry.szKeyword = option;
        // Value 0 stands for "not installed" and value 1 is the given one: {"OpHDD", "EnaOpHDD"}
        // offers DisOpHDD and EnaOpHDD. A case may also pass a "Dis" keyword as its value; it is
        // then selected at index 1 all the same, so what counts is the keyword and not the index.
        entry.pValues = {{.szKeyword = "Dis" + option, .szText = L"None"},
                         {.szKeyword = value, .nValue = 1, .szText = std::wstring(value.begin(), value.end())}};
        // OptionIndex runs parallel to the option list: entry i holds the chosen value of option
        // i. The two must therefore grow together.
        current.OptionIndex[current.OptionCount++] = 1;
    }
    return options;
}

// An initializer_list does not own its elements. They live as long as the array of cases that is
// initialised with them, so a case must not be kept beyond that array.
struct CapabilityCase {
    const char* name;
    std::initializer_list<std::pair<std::string, std::string>> installed;
    DWORD capability;
    int answer;  ///< -2: not answered
};

TEST(DeviceCapabilityHook, AnswersWhatIsInstalled) {
    const HMODULE library_ = LoadLibraryW(InstalledPath(L"VELDRW_D.dll").c_str());
    ASSERT_TRUE(library_);
    ModelCapabilities capabilities;
    // Two trays, so that the bin count shows the effect of an option. InTray1 has none in any case
    // and is counted throughout; InTray3 drops out when OpInTray3 holds a value that is not its
    // installed one, which turns 2 into 1.
    capabilities.pInTrayList = {{{.szKeyword = "InTray1", .nValue = kTray1}}, {{.szKeyword = "InTray3", .nValue = 3}}};
    const CapabilityCase cases[] = {
        {"no options: the caller's answer stands", {}, DC_STAPLE, 7},
        {"other options only: no stapler", {{"OpHDD", "EnaOpHDD"}}, DC_STAPLE, 0},
        {"finisher removed", {{"OpOutTrayUnit", "DisOpOutTrayUnit"}}, DC_STAPLE, 0},
        {"finisher", {{"OpOutTrayUnit", "OpOutTrayUnit2"}}, DC_STAPLE, 1},
        {"tray without its option", {}, DC_BINS, 2},
        {"tray not installed", {{"OpInTray3", "InTray3Missing"}}, DC_BINS, 1},
        {"tray installed", {{"OpInTray3", "EnaOpInTray3"}}, DC_BINNAMES, 2},
        {"duplex", {}, DC_DUPLEX, 1},
        {"not the hook's", {}, DC_PAPERS, -2},
    };
    for (const CapabilityCase& test : cases) {
        DevOption current;
        const DeviceOptionList options = Equipment(test.installed, current);
        // Starts at 7, a number that none of the computed answers takes. In the first case the
        // hook reports success yet leaves it alone, and that is how "the caller's answer stands"
        // can be seen.
        DWORD result = 7;
        const BOOL answered = DEVICE_EXPORT(DDProc_DeviceCapabilities)(&capabilities, &options, nullptr, &current,
                                                                       test.capability, nullptr, &result);
        EXPECT_EQ(answered ? int(result) : -2, test.answer) << test.name;
    }
}

TEST(DeviceCapabilityHook, NamesCustomMediaTypesWithinTheirSlots) {
    const HMODULE library_ = LoadLibraryW(InstalledPath(L"VELDRW_D.dll").c_str());
    ASSERT_TRUE(library_);
    ModelCapabilities capabilities;
    capabilities.bCustomMediaType = true;
    // Builds one media type. The optional second argument fills szName2, which here just type 1
    // receives.
    const auto type = [](int code, std::string base = "") {
        MediaTypeEntry entry;
        entry.szKeyword = "Media" + std::to_string(code);
        entry.nValue = code;
        entry.szText = L"Standard";
        entry.szName2 = std::move(base);
        return entry;
    };
    // 1021 is based on a type without a second side; 1041 has no record and keeps its name.
    capabilities.pMediaTypeList = {type(1, "Plain"), type(2),    type(1001), type(1002),
                                   type(1021),       type(1022), type(1041)};
    DevOption current{};
    // Record 0 belongs to type 1001 and to its second side 1021, record 1 to 1002 and 1022. Record
    // 0 is based on media 2, which has no szName2, so 1021 is left out. Record 1 is based on media
    // 1, which has one, so 1022 stays.
    current.CustomMediaList[0] = {L"Gone", 2};
    std::ranges::fill(current.CustomMediaList[1].name, L'W');  // no terminator in its 128 characters
    current.CustomMediaList[1].media = 1;
    const DeviceOptionList options;
    // Starts from 0 and expects every call to be answered; the same lambda first counts and then
    // fills.
    const auto ask = [&](DWORD capability, void* output) {
        DWORD result = 0;
        EXPECT_TRUE(DEVICE_EXPORT(DDProc_DeviceCapabilities)(&capabilities, &options, nullptr, &current, capability,
                                                             output, &result));
        return result;
    };
    std::vector<DWORD> codes(ask(DC_MEDIATYPES, nullptr));
    // Media type codes are DWORDs, unlike the WORDs used for papers and bins.
    ask(DC_MEDIATYPES, codes.data());
    EXPECT_THAT(codes, testing::ElementsAre(1, 2, 1001, 1002, 1022, 1041));
    std::vector<std::array<wchar_t, 64>> names(ask(DC_MEDIATYPENAMES, nullptr));
    ask(DC_MEDIATYPENAMES, names.data());
    ASSERT_EQ(names.size(), 6u);
    // The stored name is cut to 32 characters. With the seven of "(Side2)" that makes 39, which
    // still fits a slot of 64 with its terminator.
    const std::wstring name32(32, L'W');
    EXPECT_EQ(std::wstring(names[2].data()), L"Gone");
    EXPECT_EQ(std::wstring(names[3].data()), name32);
    EXPECT_EQ(std::wstring(names[4].data()), name32 + L"(Side2)");
    EXPECT_EQ(std::wstring(names[5].data()), L"Standard");
}

TEST_F(DeviceLibrary, LightsTheChosenTrayOnlyWithSettings) {
    const DeviceOptionList options;
    // The record holds bare pointers to the options, so both must live until the drawing call has
    // returned.
    PrinterViewInfo info{};
    info.options = &options;
    info.devOption = &device_.devOption;
    CopyText(info.inputTray, "InTray2");
    const Owner<HGDIOBJ, DeleteObject> bitmap(CreateBitmap(210, 210, 1, 32, nullptr));
    const Owner<HDC, DeleteDC> dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.Get(), bitmap.Get());
    const RECT area{10, 10, 210, 210};
    constexpr COLORREF kLit = RGB(0x3C, 0xB4, 0x5A), kCase = RGB(0xE6, 0xE8, 0xEB);
    // Both passes draw on the same bitmap. The unlit pass comes first, so the green of the second
    // cannot be left over from it.
    for (const bool withSettings : {false, true}) {
        info.withSettings = withSettings;
        ASSERT_TRUE(DEVICE_EXPORT(DrawPrinterView)(dc.Get(), &area, &info));
        // This spot lies on tray 1, which was not chosen and keeps the colour of the case in both
        // passes.
        EXPECT_EQ(GetPixel(dc.Get(), 100, 140), kCase);
        EXPECT_EQ(GetPixel(dc.Get(), 100, 155), withSettings ? kLit : kCase);
        // The right and bottom edges of a RECT are exclusive, so (209, 209) is the last pixel
        // inside the area.
        EXPECT_EQ(GetPixel(dc.Get(), 209, 209), RGB(255, 255, 255));
    }
}

namespace view {

// Exact colours are compared, so a change of shade in the drawing has to be repeated here. The
// namespace keeps names such as kTray1, a point in this place, apart from the tray code of the
// same name.
constexpr COLORREF kWhite = RGB(255, 255, 255), kCase = RGB(230, 232, 235), kDark = RGB(124, 132, 142),
                   kOutline = RGB(80, 86, 94), kLit = RGB(60, 180, 90);

// Places on the 200 x 200 pictures where one layer shows.
constexpr POINT kTray1{95, 130}, kTray3{95, 160}, kTray4{95, 175}, kManualTray{160, 107};
// Handles tell whether a tray is drawn at all: dark where there is one, the colour of the case
// where there is none. The tray's own spot cannot show this, since an unlit tray looks like the
// case.
constexpr POINT kTray3Handle{115, 158}, kTray4Handle{115, 173}, kTray3Bottom{95, 167};
// The second point is reached by the long variant alone; with the shorter one it stays white.
constexpr POINT kLargeTray{165, 160}, kLongLargeTray{190, 160};
// The foot separates the finishers: dark with a saddle kit, the colour of the case on one that
// folds without the kit, white below the short one.
constexpr POINT kFinisher{60, 100}, kFinisherFoot{60, 170}, kInserter{73, 65}, kInnerBin{100, 83};
constexpr POINT kUpperBin{25, 101}, kMainBin{20, 125}, kBookletBin{25, 171}, kLowerInserter{50, 71};
constexpr POINT kDiskLight{186, 16}, kDiskBadgeTop{173, 8};

// One picture: the equipment, what the job chose, and the colours expected at chosen points. The
// pointers inside info stay unset until the loop has built the options.
struct Layers {
    const char* name;
    std::initializer_list<std::pair<std::string, std::string>> installed;
    PrinterViewInfo info;
    std::initializer_list<std::pair<POINT, COLORREF>> seen;
};

// Sets withSettings, without which nothing would be lit, and then each flag given as a pointer to
// a member, for example &PrinterViewInfo::bin274.
PrinterViewInfo Chosen(const char* tray, std::initializer_list<uint32_t PrinterViewInfo::*> flags = {}) {
    PrinterViewInfo info{.withSettings = 1};
    CopyText(info.inputTray, tray);
    for (const auto flag : flags) info.*flag = 1;
    return info;
}

}  // namespace view

TEST_F(DeviceLibrary, StacksTheLayersOfWhatIsInstalledAndLightsWhatIsChosen) {
    using namespace view;
    const std::pair<std::string, std::string> compact{"OpMachine", "OpMachine1"}, large{"OpMachine", "OpMachine9"};
    // Cases vary one layer at a time where they can. A deep feed tray fills the place of trays 3
    // and 4, so choosing InTray3 lights both spots. Choosing InTray3 without a feed unit lights
    // neither. With fold2 and bin272 both set, the main bin is lit and the upper one is not, which
    // shows the order of precedence.
    const Layers cases[] = {
        {"compact machine, tray 1",
         {compact},
         Chosen("InTray1"),
         {{kTray1, kLit},
          {kTray3Handle, kCase},
          {kTray3Bottom, kCase},
          {kFinisher, kWhite},
          {kDiskLight, kWhite},
          {kDiskBadgeTop, kWhite}}},
        {"one feed tray",
         {compact, {"OpInTrayDBUnit", "OpInTrayDBUnit4"}},
         Chosen("InTray2"),
         {{kTray3Handle, kDark}, {kTray4Handle, kCase}, {kTray3Bottom, kOutline}}},
        {"two feed trays, tray 4",
         {compact, {"OpInTrayDBUnit", "OpInTrayDBUnit5"}},
         Chosen("InTray4"),
         {{kTray3Handle, kDark}, {kTray4, kLit}}},
        {"deep feed tray, tray 3",
         {compact, {"OpInTrayDBUnit", "OpInTrayDBUnit6"}},
         Chosen("InTray3"),
         {{kTray3, kLit}, {kTray4, kLit}}},
        {"no feed unit has no tray 3", {compact}, Chosen("InTray3"), {{kTray3, kCase}, {kTray3Handle, kCase}}},
        {"inner finisher",
         {compact, {"OpOutTrayUnit", "OpOutTrayUnit1"}},
         Chosen("InTrayManual", {&PrinterViewInfo::bin272}),
         {{kInnerBin, kLit}, {kManualTray, kLit}, {kFinisher, kWhite}}},
        {"saddle finisher, main bin",
         {compact, {"OpOutTrayUnit", "OpOutTrayUnit2"}, {"OpSaddleKit", "SaddleKit1"}},
         Chosen("InTray1", {&PrinterViewInfo::bin274}),
         {{kFinisher, kCase}, {kFinisherFoot, kDark}, {kMainBin, kLit}, {kUpperBin, kCase}}},
        {"finisher folds",
         {compact, {"OpOutTrayUnit", "OpOutTrayUnit2"}},
         Chosen("InTray1", {&PrinterViewInfo::centerStaple}),
         {{kFinisherFoot, kCase}, {kBookletBin, kLit}}},
        {"short finisher",
         {compact, {"OpOutTrayUnit", "OpOutTrayUnit5"}},
         Chosen("InTray1", {&PrinterViewInfo::bin272}),
         {{kFinisher, kCase}, {kFinisherFoot, kWhite}, {kUpperBin, kLit}}},
        {"large machine, long tray, inserter",
         {large,
          {"OpInTrayUnit", "OpInTrayUnit4"},
          {"OpOutTrayUnit", "OpOutTrayUnit7"},
          {"OpSaddleKit", "SaddleKit2"},
          {"OpCoverSheetUnit", "OpCoverSheetUnit1"}},
         Chosen("InTrayLCT", {&PrinterViewInfo::inserterCover2}),
         {{kLongLargeTray, kLit}, {kInserter, kCase}, {kFinisherFoot, kDark}, {kLowerInserter, kLit}}},
        {"Z-fold outranks the bins",
         {large,
          {"OpInTrayUnit", "OpInTrayUnit3"},
          {"OpOutTrayUnit", "OpOutTrayUnit8"},
          {"OpZFoldUnit", "OpZFoldUnit4"}},
         Chosen("InTrayLCT", {&PrinterViewInfo::fold2, &PrinterViewInfo::bin272}),
         {{kLargeTray, kLit}, {kLongLargeTray, kWhite}, {kMainBin, kLit}, {kUpperBin, kCase}, {kInserter, kWhite}}},
        {"large finisher folds, disk",
         {large, {"OpOutTrayUnit", "OpOutTrayUnit6"}, {"OpHDD", "EnaOpHDD"}},
         Chosen("InTray1", {&PrinterViewInfo::fold18}),
         {{kBookletBin, kLit}, {kFinisherFoot, kCase}, {kDiskLight, kLit}, {kTray4Handle, kDark}}},
        {"without settings nothing is lit",
         {large, {"OpInTrayUnit", "OpInTrayUnit3"}},
         PrinterViewInfo{.withSettings = 0, .inputTray = "InTrayManual"},
         {{kManualTray, kCase}, {kLargeTray, kCase}, {kLongLargeTray, kWhite}}},
        {"no machine option draws the large body", {}, Chosen("None"), {{kTray4Handle, kDark}, {kTray1, kCase}}},
    };
    constexpr RECT kArea{10, 10, 210, 210};
    const UniqueBitmap picture(CreateBitmap(220, 220, 1, 32, nullptr));
    const Owner<HDC, DeleteDC> dc(CreateCompatibleDC(nullptr));
    SelectObject(dc.Get(), picture.Get());
    for (const Layers& test : cases) {
        // Created anew for every case, since Equipment fills it through a reference and info
        // points to it while drawing.
        DevOption current;
        const DeviceOptionList options = Equipment(test.installed, current);
        PrinterViewInfo info = test.info;
        info.options = &options;
        info.devOption = &current;
        // Black is none of the expected colours, so neither an earlier picture nor an area left
        // unpainted can satisfy a check.
        FillRect(dc.Get(), &kArea, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ASSERT_TRUE(DEVICE_EXPORT(DrawPrinterView)(dc.Get(), &kArea, &info)) << test.name;
        for (const auto& [spot, colour] : test.seen) {
            // The points are relative to the picture, and the area starts at (10, 10), so its
            // corner is added: kTray1 at (95, 130) is read at (105, 140).
            EXPECT_EQ(GetPixel(dc.Get(), kArea.left + spot.x, kArea.top + spot.y), colour)
                << test.name << " at " << spot.x << "," << spot.y;
        }
        EXPECT_EQ(GetPixel(dc.Get(), kArea.left, kArea.bottom - 1), kWhite) << test.name << ": the whole area";
        std::wstring file = L"printer_view_" + std::wstring(test.name, test.name + strlen(test.name));
        // Characters that are not letters or digits are replaced one by one, so "machine, tray"
        // becomes "machine__tray" with two underscores.
        std::ranges::replace_if(
            file, [](wchar_t c) { return !iswalnum(c); }, L'_');
        SavePicture(picture.Get(), file);
    }
}

TEST(DeviceLibraryAddress, TellsItsSizeFromThePortOrTheRecord) {
    // The port's key lies under HKEY_LOCAL_MACHINE, so the test needs the right to write there.
    const RegistryKey ports = RegistryKey::Create(
        HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\Print\\Monitors\\LPR Port\\Ports");
    const std::wstring port = UniqueName(L"Port");
    // Declared before the printer, so it runs after the printer has been destroyed, and the key
    // exists for as long as a printer names the port.
    const ScopeExit remove([&] { ports.DeleteSubkey(port); });
    // The host is stored before the printer that uses the port is created.
    RegistryKey::Create(ports.Get(), port).Write(L"Server Name", StoredValue::Text(L"192.0.2.9"));
    const TestPrinter printer({.portName = port});
    const HMODULE library = LoadLibraryW(InstalledPath(L"VELDRW_D.dll").c_str());
    const auto getAddress = reinterpret_cast<decltype(&DDProc_GetPrinterIPAddress)>(
        reinterpret_cast<void*>(GetProcAddress(library, "DDProc_GetPrinterIPAddress")));
    ASSERT_TRUE(getAddress);
    for (const auto& [source, expected] :
         {std::pair(kAddressFromPort, "192.0.2.9"), std::pair(kAddressStored, "mfp-77")}) {
        SCOPED_TRACE(expected);
        DevOption options{.CustomAcquisition = static_cast<uint8_t>(source)};
        // The stored address is filled in for both sources. If the port's source read the wrong
        // place, "mfp-77" would turn up in its answer.
        CopyText(options.IPAddress, L"mfp-77");
        // The size includes the terminator, so "mfp-77" needs 7 bytes. It counts narrow
        // characters, although the record stores the address as wide ones.
        const DWORD size = static_cast<DWORD>(strlen(expected) + 1);
        char address[16] = {};
        DWORD needed = 0;
        // One byte short is the edge case: the call fails, reports the full size and leaves the
        // buffer empty instead of handing out a truncated address.
        EXPECT_FALSE(getAddress(printer.Name().c_str(), &options, address, size - 1, &needed));
        EXPECT_EQ(needed, size);
        EXPECT_STREQ(address, "") << "too small a buffer gets no address";
        // Cleared so that the check after the successful call cannot pass on the value of the
        // failed one.
        needed = 0;
        ASSERT_TRUE(getAddress(printer.Name().c_str(), &options, address, size, &needed));
        EXPECT_STREQ(address, expected);
        EXPECT_EQ(needed, size);
        // The pointer for the needed size is optional when the buffer is large enough.
        EXPECT_TRUE(getAddress(printer.Name().c_str(), &options, address, size, nullptr));
    }
    // Comes after the last call, because getAddress points into the library.
    FreeLibrary(library);
}

}  // namespace
}  // namespace orbelis::test
