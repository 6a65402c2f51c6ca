#include "common/stores/form_list_store.h"

#include "base/format.h"
#include "base/text.h"
#include "tests/common/stores/store_test.h"
#include "tests/support/files.h"

namespace orbelis::test {
namespace {

using FormListStore = StoreTest;

TEST(FormFileHeader, MustBeWholeAndOfAKnownVersion) {
    const TemporaryFolder folder;
    const std::tuple<char, size_t, bool> cases[] = {
        {1, 96, true}, {1, 95, false}, {2, 224, true}, {2, 100, false}, {3, 224, false}};
    for (const auto& [version, size, usable] : cases) {
        EXPECT_EQ(ReadFormFileHeader(WriteFormFile(folder / L"a.QFO", version, size)).has_value(), usable) << size;
    }
}

// The filters write a name that the ANSI code page cannot hold as a wide one only.
TEST(FormFileHeader, NamesAFormByItsAnsiOrElseItsWideName) {
    FormFileHeader header{};
    CopyText(header.wideName, L"\u03a9mega");
    EXPECT_EQ(FormNameOf(header), L"\u03a9mega");
    CopyText(header.ansiName, "Logo");
    EXPECT_EQ(FormNameOf(header), L"Logo");
    std::ranges::fill(header.ansiName, '\0');
    std::ranges::fill(header.wideName, L'x');  // unterminated
    EXPECT_EQ(FormNameOf(header), std::wstring(64, L'x'));
}

TEST_F(FormListStore, SharedFormsComeFirstAndLocalOnesStayValid) {
    const TemporaryFolder shared;
    const TemporaryFolder own;
    options.Overlay_Shared = 1;
    CopyText(options.OverlaySharedFolder, shared.Path() + L"\\");
    WriteFormFile(shared / L"a.qfo");
    WriteFormFile(shared / L"damaged.QFO", 9);
    FormFileList list;
    ASSERT_TRUE(list.AddFormFile(WriteFormFile(own / L"b.QFO")));
    ASSERT_EQ(list.ScanSharedFormFolder(shared.Path()), 1u);
    Key().Write(L"FormCount", StoredValue::Dword(3));
    Key().Write(L"Form3", StoredValue::Text(L"stale"));

    ASSERT_TRUE(SaveFormFileList(printer, list));
    EXPECT_EQ(Key().Read(L"Form2").AsText(), own / L"b.QFO");
    EXPECT_FALSE(Key().Read(L"Form3"));
    EXPECT_EQ(LoadFormFileList(printer, options).local.size(), 1u);
    EXPECT_TRUE(IsFormFileValid(printer, options, 0));
    EXPECT_TRUE(IsFormFileValid(printer, options, 1));

    CopyText(options.OverlaySharedFolder, own.Path());
    EXPECT_FALSE(IsFormFileValid(printer, options, 0));
    EXPECT_TRUE(LoadFormFileList(printer, options).local.empty());
}

// Over an old list of seven: the shared forms, then the local ones, each count after the forms that it counts.
TEST_F(FormListStore, SavingReplacesTheWholeListAndItsCounts) {
    const TemporaryFolder folder;
    for (const auto& [shared, local] : {std::pair{2, 3}, {2, 0}, {0, 3}, {0, 0}}) {
        Key().Write(L"FormCount", StoredValue::Dword(7));
        Key().Write(L"SharedFormCount", StoredValue::Dword(4));
        for (int n = 1; n <= 7; ++n) Key().Write(Format(L"Form%d", n), StoredValue::Text(L"old"));
        FormFileList list;
        for (int i = 0; i < shared; ++i)
            list.shared.push_back({WriteFormFile(folder / Format(L"s%d.QFO", i)), FormFileHeader{}});
        for (int i = 0; i < local; ++i) ASSERT_TRUE(list.AddFormFile(WriteFormFile(folder / Format(L"l%d.QFO", i))));

        ASSERT_TRUE(SaveFormFileList(printer, list));
        EXPECT_EQ(Key().Read(L"SharedFormCount").AsDword(), DWORD(shared)) << shared << "+" << local;
        EXPECT_EQ(Key().Read(L"FormCount").AsDword(), DWORD(shared + local)) << shared << "+" << local;
        for (int n = 1; n <= 7; ++n) {
            const auto form = Key().Read(Format(L"Form%d", n)).AsText();
            const std::wstring expected = n <= shared           ? folder / Format(L"s%d.QFO", n - 1)
                                          : n <= shared + local ? folder / Format(L"l%d.QFO", n - shared - 1)
                                                                : L"";
            EXPECT_EQ(form.value_or(L""), expected) << shared << "+" << local << " Form" << n;
        }
    }
}

TEST_F(FormListStore, OnlyTheUsersDeviceFormsAreStored) {
    FormEntryList list;
    EXPECT_TRUE(list.AddFormEntry({"LOGO", "Logo, blue", 2, false, true}));
    EXPECT_FALSE(list.AddFormEntry({"logo", "Again", 2}));
    list.MergeDeviceFormEntries(std::vector<FormListEntry>{{"Logo", "", 2}, {"Logo", "Elsewhere", 1}});
    EXPECT_TRUE(list.entries.at(0).onDevice);
    ASSERT_TRUE(SaveFormEntries(printer, list));

    EXPECT_EQ(Key().Read(L"Form1").AsText(), L"LOGO,Logo, blue,2");
    const FormEntryList loaded = LoadFormEntryList(printer);
    ASSERT_EQ(loaded.entries.size(), 1u);
    EXPECT_STREQ(loaded.entries[0].szFormName, "Logo, blue");
    EXPECT_EQ(loaded.entries[0].dwSrcType, 2);
}

}  // namespace
}  // namespace orbelis::test
