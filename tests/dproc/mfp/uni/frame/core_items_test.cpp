#include "dproc/mfp/uni/frame/core_items.h"

#include "common/model/capabilities/device_options.h"
#include "common/model/model_context.h"
#include "platform/spooler.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using namespace ui;

// Notes what the core is told, and whether the item was visible to it then.
class RecordingDriverUi : public IPrintOemDriverUI {
public:
    struct Update {
        std::wstring name;
        LONG selection;
        DWORD mode;
        // The flag as it was during the call; the item may be hidden again by the time a test
        // looks at it.
        bool hidden;
    };

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // The count is fixed because the fixture owns the object; a release must not delete it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE DrvGetDriverSetting(void*, PCSTR, void*, DWORD, DWORD*, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DrvUpgradeRegistrySetting(HANDLE, PCSTR, PCSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DrvUpdateUISetting(void*, void* pointer, DWORD, DWORD mode) override {
        const auto& item = *static_cast<const OPTITEM*>(pointer);
        // pName holds either a string or a resource number, and a number must not be read as a
        // pointer. Number 400 is noted as "#400".
        const std::wstring name = IS_INTRESOURCE(item.pName) ? L"#" + std::to_wstring(LOWORD(item.pName)) : item.pName;
        updates.push_back({name, item.Sel, mode, (item.Flags & OPTIF_HIDE) != 0});
        return S_OK;
    }

    std::vector<Update> updates;
};

// Builds a hidden item at level 2. The default selection 7 is a marker: if it is still there after
// a call, the item was left alone.
OPTITEM Installed(const wchar_t* name, LONG selection = 7) {
    OPTITEM item{.cbSize = sizeof(OPTITEM), .Level = 2, .Flags = OPTIF_HIDE, .pName = const_cast<wchar_t*>(name)};
    item.Sel = selection;
    return item;
}

class CoreItemsTest : public testing::Test {
protected:
    // The sheet only borrows the items. Their address is taken in the body, when items_ has been
    // built although it is declared after sheet_.
    CoreItemsTest() {
        sheet_.block.driverUi = &core_;
        sheet_.commonUi.pDrvOptItems = items_.data();
        sheet_.commonUi.cDrvOptItems = items_.size();
    }

    // Selects a value for an option of the model: the slot is the option's position in the list,
    // and the stored number is the value's nValue, not its position.
    void Install(std::string_view option, std::string_view value) {
        const DeviceOptionList& list = *model_->pDeviceOptions;
        const auto* entry = FindOption(list, option);
        ASSERT_TRUE(entry);
        options_.OptionIndex[entry - list.data()] = FindOption(entry->pValues, value)->nValue;
    }

    AttachedModel model_;
    TestPrinter printer_;
    TestSheet sheet_{printer_.Handle()};
    RecordingDriverUi core_;
    DevOption options_ = model_->DevOptionDefault;
    // The second "Hard Disk" is there to be confused with the first. The last item has a number
    // for a name and sits at level 1.
    std::array<OPTITEM, 6> items_{Installed(L"Hard Disk"),    Installed(L"Duplex Unit"),
                                  Installed(L"Tray 5"),       Installed(L"Memory", 3),
                                  Installed(L"Hard Disk", 1), OPTITEM{.Level = 1, .pName = MAKEINTRESOURCEW(400)}};
};

TEST_F(CoreItemsTest, InstalledOptionsFollowTheDeviceOptions) {
    Install("OpHDD", "EnaOpHDD");
    Install("OpDuplex", "DisOpDuplex");
    // Moves the second "Hard Disk" off level 2, so that its name alone must not make it an
    // installable option.
    items_[4].Level = 3;
    SyncInstalledOptionItems(sheet_.Context(), options_);

    EXPECT_EQ(items_[0].Sel, 1);
    EXPECT_EQ(items_[1].Sel, 0);
    EXPECT_EQ(items_[2].Sel, 7) << "the model has no fifth tray";
    EXPECT_EQ(items_[3].Sel, 3) << "nor a memory option";
    ASSERT_EQ(core_.updates.size(), 2u);
    // The items are hidden, yet the core must see them as visible while it is told; the next check
    // shows that the hide flag is back afterwards.
    for (const auto& update : core_.updates) EXPECT_TRUE(update.mode == OEMCUIP_PRNPROP && !update.hidden);
    EXPECT_TRUE(items_[0].Flags & OPTIF_HIDE && items_[0].Flags & OPTIF_CHANGED);

    Install("OpHDD", "DisOpHDD");
    SyncInstalledOptionItems(sheet_.Context(), options_);
    // The option is now off, so the first item goes from 1 to 0, while the namesake at level 3
    // keeps its 1.
    EXPECT_EQ(items_[0].Sel, 0);
    EXPECT_EQ(items_[4].Sel, 1) << "not an installable option";
}

TEST_F(CoreItemsTest, TheMemorySetsTheFreeMemory) {
    // Ten values, 0 to 9, so that the last index is a valid choice and still lies beyond those
    // that set the free memory.
    DeviceOptionEntry memory{{.szKeyword = "OpMemory"}};
    for (int index = 0; index < 10; ++index) memory.pValues.push_back({.szKeyword = "Mem", .nValue = index});
    model_->pDeviceOptions->push_back(memory);
    const size_t slot = model_->pDeviceOptions->size() - 1;
    options_.OptionCount = std::max<decltype(options_.OptionCount)>(options_.OptionCount, slot + 1);

    const std::pair<uint32_t, LONG> cases[] = {{0, 11534}, {1, 12582}, {8, 12582}};
    for (const auto& [index, freeMemory] : cases) {
        options_.OptionIndex[slot] = index;
        SyncInstalledOptionItems(sheet_.Context(), options_);
        // The memory item takes the index itself, while the free memory comes from a table: 0
        // gives 11534, and 1 and 8 both give 12582.
        EXPECT_EQ(items_[3].Sel, static_cast<LONG>(index));
        EXPECT_EQ(items_[5].Sel, freeMemory);
    }
    // 5 is a marker: index 9 has no free memory of its own, so the item must keep it.
    items_[5].Sel = 5;
    options_.OptionIndex[slot] = 9;
    SyncInstalledOptionItems(sheet_.Context(), options_);
    EXPECT_EQ(items_[5].Sel, 5);

    SaveFreeMemory(sheet_.Context());
    // What is saved is the item's present selection, here the marker 5.
    EXPECT_EQ(ReadPrinterData(printer_.Handle(), L"FreeMem").AsDword(), 5u);
}

TEST_F(CoreItemsTest, DocumentItemsAreFoundByIdOrName) {
    // One choice is named by a string and the other by a number, as both kinds occur in an item's
    // parameters.
    OPTPARAM choices[] = {{.pData = const_cast<wchar_t*>(L"A4")}, {.pData = MAKEINTRESOURCEW(12)}};
    OPTTYPE type{.cbSize = sizeof type, .Count = 2, .pOptParam = choices};
    items_[1].DMPubID = DMPUB_FORMNAME;
    items_[1].pOptType = &type;

    EXPECT_EQ(FindOptItemByPubId(items_, DMPUB_FORMNAME), &items_[1]);
    EXPECT_EQ(FindOptItemByName(items_, L"Tray 5"), &items_[2]);
    EXPECT_EQ(FindOptItemByName(items_, MAKEINTRESOURCEW(400)), &items_[5]);
    EXPECT_FALSE(FindOptItemByName(items_, MAKEINTRESOURCEW(401)));

    SetOptItemSelByParamName(sheet_.Context(), DMPUB_FORMNAME, MAKEINTRESOURCEW(12));
    EXPECT_EQ(items_[1].Sel, 1);
    // A name that is not among the choices selects the first one, so the selection falls from 1
    // back to 0. Selecting the last then gives 1, the count of 2 less one.
    SetOptItemSelByParamName(sheet_.Context(), DMPUB_FORMNAME, L"Letter");
    EXPECT_EQ(items_[1].Sel, 0);
    SetOptItemSelLast(sheet_.Context(), DMPUB_FORMNAME);
    EXPECT_EQ(items_[1].Sel, 1);
    ASSERT_EQ(core_.updates.size(), 3u);
    // Document items are reported in document mode, unlike the installed options, which go out in
    // printer mode.
    EXPECT_EQ(core_.updates[0].mode, OEMCUIP_DOCPROP);
}

TEST_F(CoreItemsTest, TheOwnBlockHasNone) {
    // A null argument yields the context of the driver's own block, which is not tied to the
    // fixture's sheet.
    const PageContext* own = GetPageContext(nullptr);
    EXPECT_TRUE(GetCoreOptItems(own).empty());
    SyncInstalledOptionItems(own, options_);
    SetOptItemSelByPubId(own, DMPUB_FORMNAME, 3);
    EXPECT_TRUE(core_.updates.empty());
}

}  // namespace
}  // namespace orbelis::test
