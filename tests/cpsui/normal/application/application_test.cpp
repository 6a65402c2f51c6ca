// What a program gets that knows nothing but DocumentPropertiesW and DeviceCapabilitiesW.
#include <gmock/gmock.h>

#include <random>

#include "base/text.h"
#include "common/records/devmode.h"
#include "common/records/option_values.h"
#include "tests/support/guarded_bytes.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// The reference points into the buffer itself, so a write through it changes the bytes that a
// later call passes to the driver.
DEVMODEW& FieldsOf(Bytes& devMode) {
    return *reinterpret_cast<DEVMODEW*>(devMode.data());
}

// Throws instead of recording a failure, because it has to return a reference and there is no
// record to return. The reference lies within the given buffer.
const DocDMode& RecordOf(Bytes& devMode) {
    const DocDMode* record = FindSizedDocDModeInDevMode(&FieldsOf(devMode));
    if (!record || !VerifyDocDModeChecksum(*record)) throw std::runtime_error("no valid private record");
    return *record;
}

class Application : public testing::TestWithParam<int> {
protected:
    // Goes through the two calls of an ordinary program: mode 0 only returns the size in bytes,
    // public part and private record together, and the second call fills a buffer of that size. An
    // input adds DM_IN_BUFFER, so that its settings are merged into the result.
    Bytes Properties(DEVMODEW* input = nullptr) {
        const Bytes blank(DocumentPropertiesW(nullptr, printer_.Handle(), name_.data(), nullptr, nullptr, 0));
        const GuardedBytes output(blank);
        const DWORD mode = DM_OUT_BUFFER | (input ? DM_IN_BUFFER : 0);
        EXPECT_EQ(DocumentPropertiesW(nullptr, printer_.Handle(), name_.data(), output.As<DEVMODEW>(), input, mode),
                  IDOK);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(output.As<DEVMODEW>());
        return {bytes, bytes + blank.size()};
    }

    // Item must have the exact layout that the capability writes, since the driver fills the array
    // blindly: a WORD for a paper code, 64 characters for a name, two LONGs for a size.
    template <class Item>
    std::vector<Item> List(WORD capability) {
        std::vector<Item> items(DeviceCapabilitiesW(name_.c_str(), nullptr, capability, nullptr, nullptr));
        EXPECT_EQ(
            DeviceCapabilitiesW(name_.c_str(), nullptr, capability, reinterpret_cast<wchar_t*>(items.data()), nullptr),
            std::ssize(items));
        return items;
    }

    TestPrinter printer_{host::kSampleModels[GetParam()]};
    // Has to stay below printer_, whose name it reads while the fixture is being built.
    std::wstring name_ = printer_.Name();
};

TEST_P(Application, ChangesTheDefaultsAndFindsThemInThePrivateRecord) {
    Bytes defaults = Properties();
    EXPECT_EQ(FieldsOf(defaults).dmPaperSize, DMPAPER_LETTER);  // the prefix's locale is that of the USA
    EXPECT_EQ(FieldsOf(defaults).dmPaperWidth, 2159);
    EXPECT_EQ(RecordOf(defaults).nPaperSize, DMPAPER_LETTER);
    EXPECT_EQ(RecordOf(defaults).nCopies, 1);
    EXPECT_TRUE(Properties(&FieldsOf(defaults)) == defaults);

    // Only public fields change here; the private record in the same buffer still says Letter and
    // one copy, so the driver has to carry the new values over.
    FieldsOf(defaults).dmPaperSize = DMPAPER_A3;
    FieldsOf(defaults).dmCopies = 7;
    FieldsOf(defaults).dmOrientation = DMORIENT_LANDSCAPE;
    Bytes changed = Properties(&FieldsOf(defaults));
    const DocDMode& record = RecordOf(changed);
    EXPECT_EQ(std::tuple(record.nPaperSize, record.nCopies, record.nOrientation),
              std::tuple(kPaperA3, 7, kOrientationLandscape));
    // Tenths of a millimetre: A3 is 297 by 420 mm.
    EXPECT_TRUE(record.sizPaper == (Size16{2970, 4200}));
    EXPECT_EQ(FieldsOf(changed).dmPaperLength, 4200);
    EXPECT_EQ(TextOf(record.szProcessName), L"plugin_applicat");
}

TEST_P(Application, ListsThePapersAndTheResolutions) {
    const auto codes = List<WORD>(DC_PAPERS);
    const auto names = List<std::array<wchar_t, 64>>(DC_PAPERNAMES);
    const auto sizes = List<std::pair<LONG, LONG>>(DC_PAPERSIZE);
    ASSERT_THAT(codes, IsSupersetOf({DMPAPER_A3, DMPAPER_A4, DMPAPER_LETTER, DMPAPER_USER}));
    // The three lists run in parallel, so the position of the A4 code also finds its name and
    // size.
    const auto a4 = std::ranges::find(codes, DMPAPER_A4) - codes.begin();
    EXPECT_STREQ(names.at(a4).data(), L"A4");
    EXPECT_EQ(sizes.at(a4), std::pair(2100L, 2970L));
    EXPECT_THAT((List<std::pair<LONG, LONG>>(DC_ENUMRESOLUTIONS)), Contains(std::pair(600L, 600L)).Times(1));
}

TEST_P(Application, SurvivesDamagedDevModes) {
    Bytes good = Properties();
    const std::size_t recordStart = good.size() - sizeof(DocDMode);
    const std::size_t marker = recordStart + offsetof(DocDMode, bRotate180);
    // The marker is a private setting without a public field to restore it from, so it shows
    // whether the record was taken over. The sum must be renewed after the edit, or the undamaged
    // record would already count as broken.
    good[marker] = 1;
    SetDocDModeChecksum(*FindDocDModeInDevMode(&FieldsOf(good)));

    // A fixed seed repeats the same damage in every run, so a failing round can be reproduced.
    std::mt19937 random(GetParam());
    const auto below = [&](std::size_t limit) { return random() % limit; };
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        Bytes damaged = good;
        bool recordSurvives = false;
        if (round % 4 == 0) {  // cut off, with sizes that say so
            // dmOrientation lies at offset 76, so dmSize, dmDriverExtra and dmFields always
            // remain. Rounds 0, 8, 16 cut at 76 to 275 bytes, around the end of the 220-byte
            // public part; the others cut anywhere, at least 5 bytes short. A cut to 250 gives
            // dmSize 220 and dmDriverExtra 30.
            damaged.resize(offsetof(DEVMODEW, dmOrientation) + below(round % 8 ? damaged.size() - 80 : 200));
            FieldsOf(damaged).dmSize = std::min(damaged.size(), sizeof(DEVMODEW));
            FieldsOf(damaged).dmDriverExtra = damaged.size() - FieldsOf(damaged).dmSize;
        } else if (round % 4 == 1) {  // wrongly summed, or foreign
            // The XOR value is 1 to 255 and never 0, so the byte really changes.
            damaged[recordStart + below(round % 8 == 1 ? offsetof(DocDMode, dwChecksum) : 20)] ^= 1 + below(255);
        } else {  // nonsense with a right sum
            const bool inRecord = round % 4 == 2;
            const std::size_t first =
                inRecord ? recordStart + offsetof(DocDMode, nOrientation) : offsetof(DEVMODEW, dmFields);
            const std::size_t last = inRecord ? damaged.size() : sizeof(DEVMODEW);
            for (std::size_t count = (last - first) / 3; count > 0; --count)
                damaged[first + below(last - first)] = random();
            // The random bytes may have hit the marker, so it is set again before the sum is made.
            // The sizes lie before dmFields and stay intact, which lets the record still be found.
            damaged[marker] = 1;
            SetDocDModeChecksum(*FindDocDModeInDevMode(&FieldsOf(damaged)));
            recordSurvives = true;
        }
        Bytes merged = Properties(GuardedBytes(damaged).As<DEVMODEW>());
        // RecordOf throws without a valid record, so even hopeless input must yield a complete
        // one, with the marker back at 0.
        EXPECT_EQ(RecordOf(merged).bRotate180, recordSurvives);
    }
}

INSTANTIATE_TEST_SUITE_P(SampleModels, Application, testing::Values(0, 1));

}  // namespace
}  // namespace orbelis::test
