/*
 * Checks how the registry builds models by name, keeps them, binds one to the calling thread and
 * releases them. The fixture installs build and release hooks that log their calls, so a test can
 * tell a fresh build from a reused model. Its data file can be replaced or deleted between calls.
 * The tests on the sample models compare the defaults that each library kind builds and run two
 * threads side by side.
 */
#include "common/model/model_registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/support/data_file_builder.h"
#include "tests/support/files.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;

// A registry on a single-model file, which serves every name, with hooks that record their calls.
class ModelRegistry : public testing::Test {
protected:
    ModelRegistry() {
        // The log is static and would otherwise still hold the calls of the test before.
        calls.clear();
        WriteDataFile(DataFileBuilder().Required());
    }

    void WriteDataFile(const DataFileBuilder& file) {
        WriteFileText(folder_ / kDeviceDataFileName, AsChars(file.Image()));
    }

    static void Build(ModelContext& model) {
        calls.push_back(L"build " + CurrentModel().wszModelName);
        // Attaching the model from within its own build must not start a second build; the logs
        // below show one entry per build.
        AttachModelByName(model.wszModelName);
        if (model.wszModelName == L"Throws") throw std::bad_alloc();
    }

    static void Release(ModelContext&) {
        calls.push_back(L"release " + CurrentModel().wszModelName);
        throw std::runtime_error("release");
    }

    // Static, because the hooks are plain functions without access to the fixture object.
    static inline std::vector<std::wstring> calls;
    TemporaryFolder folder_;
    // Declared after folder_, whose path it needs; it is also destroyed first.
    ScopedRegistry registry_{{.kind = LibraryKind::Plugin, .build = Build, .release = Release}, folder_.Path()};
};

TEST_F(ModelRegistry, BuildsEachModelOnceAndReleasesAllDespiteExceptions) {
    ASSERT_TRUE(AttachModelByName(L"One"));
    const ModelContext* first = &CurrentModel();
    ASSERT_TRUE(AttachModelByName(L"ONE"));
    EXPECT_NE(&CurrentModel(), first);

    // With the file gone, only a model kept from before can be attached.
    ASSERT_TRUE(DeleteFileW((folder_ / kDeviceDataFileName).c_str()));
    EXPECT_TRUE(AttachModelByName(L"One"));
    EXPECT_EQ(&CurrentModel(), first);

    FreeModelRegistry();
    // Release throws each time, yet both models get their turn. Names that differ in case are two
    // models.
    EXPECT_THAT(calls, ElementsAre(L"build One", L"build ONE", L"release One", L"release ONE"));
    EXPECT_FALSE(CurrentModel().bBuilt);
    EXPECT_FALSE(AttachModelByName(L"One"));
}

TEST_F(ModelRegistry, AFailedBuildLeavesNoModelHarmsNoOtherAndIsTriedAgain) {
    ASSERT_TRUE(AttachModelByName(L"Good"));
    EXPECT_FALSE(AttachModelByName(L"Throws"));
    WriteDataFile(DataFileBuilder().Section("DeviceOption"));
    EXPECT_FALSE(AttachModelByName(L"Late"));
    // A failed attach leaves an empty model current, not the one bound before.
    EXPECT_EQ(CurrentModel().wszModelName, L"");
    EXPECT_TRUE(CurrentModel().pCapabilities->pPaperSizeList.empty());

    EXPECT_TRUE(AttachModelByName(L"Good"));
    WriteDataFile(DataFileBuilder().Required());
    EXPECT_TRUE(AttachModelByName(L"Late"));
    // `Late` is logged once: its first attempt failed on the damaged file before the build hook
    // ran.
    EXPECT_THAT(calls, ElementsAre(L"build Good", L"build Throws", L"release Throws", L"build Late"));
}

TEST_F(ModelRegistry, WithoutAKeyTheBindingStays) {
    ASSERT_TRUE(AttachModelByName(L"One"));
    EXPECT_FALSE(AttachModelByName(L""));
    EXPECT_FALSE(AttachModelByPrinterName(L"No such printer"));
    EXPECT_FALSE(AttachModelByPrinterName(nullptr));
    EXPECT_FALSE(AttachModelByPrinterHandle(nullptr));
    EXPECT_EQ(CurrentModel().wszModelName, L"One");
}

TEST_F(ModelRegistry, CopiesAtMost64CharactersOfTheName) {
    ASSERT_TRUE(AttachModelByName(std::wstring(70, L'n')));
    const auto copy = [](int count) {
        return std::wstring(CopyCurrentModelName(std::wstring(66, L'-').data(), count), 66);
    };
    // 63 characters and a terminator make 64; the rest of the buffer is untouched. A count of 2
    // leaves no terminator.
    EXPECT_EQ(copy(100), std::wstring(63, L'n') + L'\0' + L"--");
    EXPECT_EQ(copy(2), L"nn" + std::wstring(64, L'-'));
    EXPECT_EQ(copy(0), std::wstring(66, L'-'));
}

TEST_F(ModelRegistry, ALibrarysStateIsPerModelAndEndsWithIt) {
    ASSERT_TRUE(AttachModelByName(L"One"));
    const std::weak_ptr<int> watch = CurrentModel().State<std::shared_ptr<int>>() = std::make_shared<int>();
    ASSERT_TRUE(AttachModelByName(L"Two"));
    EXPECT_EQ(CurrentModel().State<std::shared_ptr<int>>(), nullptr);
    EXPECT_FALSE(watch.expired());
    FreeModelRegistry();
    EXPECT_TRUE(watch.expired());
}

TEST(SampleModels, EveryLibraryBuildsBothWithTheSameDefaults) {
    for (const wchar_t* name : {kDriverModel, kDeviceModel}) {
        const auto defaults = [&](LibraryKind kind) {
            const AttachedModel model(
                name, {.kind = kind, .defaultPaper = [](const ModelContext&) { return std::string("A4"); }});
            EXPECT_FALSE(model->pCapabilities->pPaperSizeList.empty());
            return std::string(AsChars(BytesOfRecord(model->DocDModeDefault))) +
                   std::string(AsChars(BytesOfRecord(model->DevOptionDefault)));
        };
        const std::string expected = defaults(LibraryKind::UserInterface);
        for (const LibraryKind kind : {LibraryKind::Plugin, LibraryKind::Device, LibraryKind::Rendering}) {
            // Compares raw record bytes; a failure prints only the library kind.
            EXPECT_TRUE(defaults(kind) == expected) << static_cast<int>(kind);
        }
    }
}

TEST(SampleModels, TwoThreadsWorkOnTwoModelsAtOnce) {
    const ScopedRegistry registry;
    // Not std::barrier, which hangs here.
    std::atomic<int> arrivals = 0;
    const auto meet = [&] {
        // Arrivals 0 and 1 both wait for 2, arrivals 2 and 3 for 4, so the counter needs no reset.
        const int both = (arrivals++ | 1) + 1;
        while (arrivals < both) Sleep(0);
    };
    const auto work = [&](const wchar_t* name, CipherMethod cipher, bool mark) {
        EXPECT_FALSE(CurrentModel().bBuilt);
        for (int round = 0; round < 100; ++round) {
            meet();
            EXPECT_TRUE(AttachModelByName(name));
            CurrentModel().options["DoubleSides"].at(1).bMarked = mark;
            // Both threads have attached and marked before either checks.
            meet();
            EXPECT_EQ(CurrentModel().wszModelName, name);
            EXPECT_EQ(CurrentModel().cipher.dwEncryption, cipher);
            EXPECT_EQ(CurrentModel().options["DoubleSides"].at(1).bMarked, mark);
        }
    };
    // The threads join when destroyed, before the registry declared above them goes.
    const std::jthread first(work, kDriverModel, CipherMethod::Aes, true);
    const std::jthread second(work, kDeviceModel, CipherMethod::Des, false);
}

}  // namespace
}  // namespace orbelis::test
