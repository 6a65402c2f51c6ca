// The plug-in's DLL as a COM server.
#include <gmock/gmock.h>

#include <span>

#include "base/com.h"
#include "base/text.h"
#include "common/datafile/model_name.h"
#include "common/exports/driver_name.h"
#include "common/records/doc_dmode.h"
#include "host/core/plugin_sheet.h"
#include "host/core/spooled_job.h"
#include "platform/module.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/ticket_builder.h"

namespace orbelis::test {
namespace {

// Calls the DLL's exports directly, without COM's registration. GetModuleHandleW neither loads the
// DLL nor takes a reference, so it must already be in the process when the fixture is built.
class Server : public testing::Test {
protected:
    HRESULT GetClassObject(REFCLSID classId, REFIID interfaceId, void** object) const {
        return FindExport<decltype(DllGetClassObject)>(module_, "DllGetClassObject")(classId, interfaceId, object);
    }

    // Anything but S_OK, such as S_FALSE, counts as still in use.
    bool CanUnload() const { return FindExport<decltype(DllCanUnloadNow)>(module_, "DllCanUnloadNow")() == S_OK; }

    TestPrinter printer_;
    HMODULE module_ = GetModuleHandleW(L"VELDRW_C.dll");
};

TEST_F(Server, CanUnloadOnlyWithoutObjectsAndLocks) {
    ComPtr<IClassFactory> factory;
    ComPtr<IUnknown> object;
    EXPECT_EQ(GetClassObject(CLSID_NULL, IID_PPV_ARGS(&factory)), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(GetClassObject(CLSID_OEMUI, __uuidof(IStream), &object), E_NOINTERFACE);
    // The two refused requests must not leave anything counted behind.
    EXPECT_TRUE(CanUnload());

    ASSERT_EQ(GetClassObject(CLSID_OEMUIMXDC, IID_PPV_ARGS(&factory)), S_OK);
    // Any outer object is refused; the factory merely serves as one that is at hand.
    EXPECT_EQ(factory->CreateInstance(factory.Get(), IID_PPV_ARGS(&object)), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->CreateInstance(nullptr, __uuidof(IStream), &object), E_NOINTERFACE);
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_PPV_ARGS(&object)), S_OK);
    EXPECT_TRUE(TryQuery<IPrintOemUI>(object.Get()));
    factory->LockServer(TRUE);
    factory.Reset();
    object.Reset();
    // Factory and object are gone, so the lock alone keeps the DLL.
    EXPECT_FALSE(CanUnload());

    GetClassObject(CLSID_OEMPTPROVIDER, IID_PPV_ARGS(&factory));
    // The lock was taken through a factory of another class that no longer exists. Locks must
    // therefore be counted for the whole module, not for each factory or class.
    factory->LockServer(FALSE);
    // The lock is gone, but the factory itself still counts.
    EXPECT_FALSE(CanUnload());
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_PPV_ARGS(&object)), S_OK);
    factory.Reset();
    EXPECT_FALSE(CanUnload());  // the plug-in object alone
    object.Reset();
    EXPECT_TRUE(CanUnload());
}

TEST_F(Server, EachClassGivesAFactoryThatOnlyTheCallerHolds) {
    for (const CLSID& classId : {CLSID_OEMUI, CLSID_OEMPTPROVIDER, CLSID_OEMUIMXDC}) {
        for (const IID& interfaceId : {__uuidof(IClassFactory), __uuidof(IUnknown)}) {
            // A raw pointer, because the test reads the counts that AddRef and Release return. 2
            // after AddRef means that the caller held the only reference, and the last Release
            // must reach 0.
            IUnknown* factory = nullptr;
            ASSERT_EQ(GetClassObject(classId, interfaceId, reinterpret_cast<void**>(&factory)), S_OK);
            EXPECT_EQ(factory->AddRef(), 2u);
            factory->Release();
            EXPECT_EQ(factory->Release(), 0u);
        }
    }
    EXPECT_TRUE(CanUnload());
}

// The first of the plug-in, the ticket provider and the adjuster that has the interface is made.
TEST_F(Server, TheFactoryMakesTheFirstObjectThatHasTheInterface) {
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(GetClassObject(CLSID_OEMUI, IID_PPV_ARGS(&factory)), S_OK);
    // Makes an object for the interface and then asks it for one telling interface of each of the
    // three kinds, so exactly one true in the result names the kind that was made.
    const auto make = [&](REFIID interfaceId) {
        ComPtr<IUnknown> object;
        EXPECT_EQ(factory->CreateInstance(nullptr, interfaceId, &object), S_OK);
        return std::tuple(static_cast<bool>(TryQuery<IPrintOemUI2>(object.Get())),
                          static_cast<bool>(TryQuery<IPrintOemPrintTicketProvider>(object.Get())),
                          static_cast<bool>(TryQuery<IPrintOemUIMXDC>(object.Get())));
    };
    // All three kinds have IUnknown, so this case shows the order in which they are tried.
    EXPECT_EQ(make(__uuidof(IUnknown)), std::tuple(true, false, false));
    EXPECT_EQ(make(__uuidof(IPrintOemUI)), std::tuple(true, false, false));
    EXPECT_EQ(make(__uuidof(IPrintOemPrintTicketProvider)), std::tuple(false, true, false));
    EXPECT_EQ(make(__uuidof(IPrintOemUIMXDC)), std::tuple(false, false, true));
}

// Threads come and go in the spooler all day; only the process's own attach and detach build or free the models.
TEST_F(Server, ThreadsThatComeAndGoLeaveTheModelsAlone) {
    host::DriverCore core(printer_.Name());
    core.FactoryDevMode();
    const auto boundModel = [&] {
        wchar_t name[kModelNameCapacity] = {};
        FindExport<decltype(CopyDriverName)>(module_, "CopyDriverName")(name, kModelNameCapacity);
        return std::wstring(TextOf(name));
    };
    const std::wstring model = boundModel();
    // With an empty name the comparisons below would also pass if no model were bound.
    ASSERT_FALSE(model.empty());
    // The entry point is called by hand, so no thread has to start or end and the reason can be
    // chosen freely.
    const auto entry = FindExport<BOOL WINAPI(HINSTANCE, DWORD, void*)>(module_, "DllMain");
    // DLL_THREAD_DETACH is 3, so the third reason becomes 0x10003. It equals none of the four
    // known reasons, and must leave the models alone like the plain ones.
    constexpr DWORD kFlagsInHighWord = 0x10000;
    for (const DWORD reason :
         {DWORD{DLL_THREAD_ATTACH}, DWORD{DLL_THREAD_DETACH}, DLL_THREAD_DETACH | kFlagsInHighWord}) {
        EXPECT_TRUE(entry(module_, reason, nullptr)) << reason;
        EXPECT_EQ(boundModel(), model) << reason;
    }
    // The name alone could outlast the model's data, so the plug-in must also still build a full
    // private record.
    EXPECT_EQ(core.FactoryDevMode().PluginSize(), sizeof(DocDMode));
}

TEST_F(Server, TheDocumentSheetOffersPassThroughInTheLibrarysWords) {
    host::DriverCore core(printer_.Name());
    host::PluginSheet sheet(core, core.DocumentDevMode());
    const OPTITEM& item = sheet.PluginItems().at(0);
    std::vector<std::wstring> choices;
    for (const OPTPARAM& choice : std::span(item.pOptType->pOptParam, item.pOptType->Count)) {
        choices.emplace_back(static_cast<const wchar_t*>(choice.pData));
    }
    EXPECT_STREQ(item.pName, L"PostScript Pass-Through");
    EXPECT_THAT(choices, testing::ElementsAre(L"Disabled", L"Enabled"));
}

/// Handles are given out lowest first, so the next free ones tell whether any was left open.
std::pair<HANDLE, HANDLE> NextHandles(const std::wstring& printerName) {
    // The 64 events fill gaps among the low free handles, so that the last one moves up when a
    // round has left handles open. The events are closed on return: the results are only numbers
    // to compare, not handles to use.
    std::vector<UniqueHandle> events(64);
    for (UniqueHandle& event : events) event = UniqueHandle(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    return {events.back().Get(), OpenPrinterByName(printerName).Get()};
}

TEST_F(Server, AThousandRoundsLeakNoHandles) {
    const auto round = [&](int number) {
        host::DriverCore core(printer_.Name());
        // Every tenth round also lists the papers, which makes 100 of the 1000.
        if (number % 10 == 0) core.Capability(DC_PAPERS, nullptr, &core.BlankDevMode().Public());
        core.FactoryDevMode();
    };
    // The first round comes before the measurement, so that handles opened once and kept for the
    // process do not count as leaks. Number 0 takes the capability branch too.
    round(0);
    const auto before = NextHandles(printer_.Name());
    for (int number = 0; number < 1000; ++number) round(number);
    EXPECT_EQ(NextHandles(printer_.Name()), before);
    // Objects and locks left behind would not show among the handles, so they are checked
    // separately.
    EXPECT_TRUE(CanUnload());
}

TEST_F(Server, TheEventsOfAJobRunFromStartToEnd) {
    host::DriverCore core(printer_.Name());
    // A memory DC is enough for the GDI events, so nothing is printed.
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    EXPECT_NO_THROW(host::SpooledJob(core, core.DocumentDevMode(), L"Letter").RunGdiEvents(dc.Get()));
    const std::string ticket = TicketBuilder::A4Job().Xml();
    const Bytes answer = host::SpooledJob(core, core.DocumentDevMode(), L"Report").RunXpsEvents(BytesOfText(ticket));
    // Finding the feature's name shows that the plug-in added its private settings to the ticket;
    // the chosen value is not checked here.
    EXPECT_NE(AsChars(answer).find("PageQVdmPaperSize"), std::string_view::npos);
}

}  // namespace
}  // namespace orbelis::test
