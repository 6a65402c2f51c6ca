// The part loop against a pipeline and a spooler that only write down what they are told.
#include <gmock/gmock.h>

#include <thread>

#include "base/format.h"
#include "base/guard.h"
#include "platform/module.h"
#include "platform/os_version.h"
#include "platform/spooler.h"
#include "tests/support/files.h"
#include "tests/support/ticket_builder.h"
#include "xps/filter/framework/pipeline/xps_filter.h"

namespace orbelis {
namespace {

constexpr HRESULT kHookFailure = STG_E_MEDIUMFULL;
constexpr HRESULT kJobIdUnreadable = E_ACCESSDENIED;

enum class Token { None, Valid, Invalid };

struct World {
    HRESULT hookResult = S_OK;
    bool shutDownInHook = false;
    bool servicePack = true;
    bool spoolerDeletes = true;
    Token token = Token::None;
    bool knowsJobId = true;
    bool speaksXps = true;
    std::wstring printerName = L"Printer";
    COINIT apartment = COINIT_APARTMENTTHREADED;
    bool hasPrinterName = true;
    bool sendsNullPage = false;
    bool shutDownFirst = false;
    int parts = 3;
    bool documentsArePages = false;
    bool ticketReadBefore = false;  // by another filter, so that its stream stands at its end
    int ticketStreams = 0;
    std::string log;
} world;

HRESULT Log(std::string_view event) {
    world.log.append(world.log.empty() ? "" : " ").append(event);
    return S_OK;
}

}  // namespace

OsVersion QueryOsVersion() {
    return {6, 0, VER_PLATFORM_WIN32_NT, world.servicePack};
}

bool ControlJob(HANDLE printer, DWORD jobId, DWORD command) {
    EXPECT_EQ(std::tuple(printer, jobId, command), std::tuple(ULongToHandle(5), 5, JOB_CONTROL_DELETE));
    UniqueHandle token;
    Log(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, token.Put()) ? "delete-as-user" : "delete");
    return world.spoolerDeletes;
}

namespace xps {
namespace {

// Gives an XPS document, a part of no known kind, and another XPS document; or as many of these as the world says, with
// parts that are both a fixed document and a fixed page in place of the XPS documents.
class FakePipeline final
    : public CUnknownBase<IInterFilterCommunicator, IPrintPipelinePropertyBag, IPrintPipelineManagerControl,
                          IXpsDocumentProvider, IXpsDocumentConsumer, IPrintReadStreamFactory, IPrintReadStream> {
public:
    STDMETHODIMP RequestReader(void** out) override { return QueryInterface(__uuidof(IUnknown), out); }
    STDMETHODIMP RequestWriter(void** out) override {
        return world.speaksXps ? RequestReader(out) : MakeObject<Document>()->QueryInterface(__uuidof(IUnknown), out);
    }

    STDMETHODIMP GetXpsPart(IUnknown** part) override {
        *part = nullptr;
        if (++taken_ > world.parts) return S_OK;
        Log("take");
        if (taken_ == 2) return RequestReader(reinterpret_cast<void**>(part));
        return world.documentsArePages ? MakeObject<DocumentPage>().CopyTo(part) : MakeObject<Document>().CopyTo(part);
    }

    STDMETHODIMP SendXpsUnknown(IUnknown*) override { return Log("unknown"); }
    STDMETHODIMP SendXpsDocument(IXpsDocument*) override { return Log("send"); }
    STDMETHODIMP CloseSender() override { return Log("close"); }
    STDMETHODIMP RequestShutdown(HRESULT reason, IImgErrorInfo*) override {
        return Log(Format("shutdown:%X", static_cast<DWORD>(reason)));
    }
    STDMETHODIMP FilterFinished() override { return Log("finished"); }

    STDMETHODIMP GetProperty(const wchar_t* name, VARIANT* out) override {
        const std::wstring_view property = name;
        if (property == L"PerUserPrintTicket") return Give(Variant(static_cast<IPrintReadStreamFactory*>(this)), out);
        if (property == L"PrinterName") return world.hasPrinterName ? Give(Variant(world.printerName), out) : kNotFound;
        if (property == L"PrintJobId" && !world.knowsJobId) return kJobIdUnreadable;
        if (property != L"UserSecurityToken") return Give(Variant(5), out);
        if (world.token == Token::None) return kNotFound;
        if (world.token == Token::Valid)
            OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY | TOKEN_DUPLICATE, token_.Put());
        return Give(Variant(HandleToLong(token_.Get())), out);
    }

    STDMETHODIMP GetStream(IPrintReadStream** stream) override {
        ++world.ticketStreams;
        if (world.ticketReadBefore) ticketRead_ = ticket_.size();
        return QueryInterface(IID_PPV_ARGS(stream));
    }
    STDMETHODIMP ReadBytes(void* buffer, ULONG size, ULONG* read, BOOL*) override {
        *read = ticket_.copy(static_cast<char*>(buffer), size, ticketRead_);
        ticketRead_ += *read;
        return S_OK;
    }
    // Only the stream that was read before can seek, and only to its start.
    STDMETHODIMP Seek(LONGLONG move, DWORD origin, ULONGLONG*) override {
        if (!world.ticketReadBefore || move != 0 || origin != STREAM_SEEK_SET) return E_NOTIMPL;
        ticketRead_ = 0;
        return S_OK;
    }
    STDMETHODIMP SendFixedDocumentSequence(IFixedDocumentSequence*) override { return E_NOTIMPL; }
    STDMETHODIMP SendFixedDocument(IFixedDocument*) override { return E_NOTIMPL; }
    STDMETHODIMP SendFixedPage(IFixedPage*) override { return E_NOTIMPL; }
    STDMETHODIMP GetNewEmptyPart(const wchar_t*, REFIID, void**, IPrintWriteStream**) override { return E_NOTIMPL; }
    STDMETHODIMP AddProperty(const wchar_t*, const VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP_(BOOL) DeleteProperty(const wchar_t*) override { return FALSE; }

private:
    struct Document final : CUnknownBase<IXpsDocument> {
        STDMETHODIMP GetThumbnail(IPartThumbnail**) override { return kNotFound; }
        STDMETHODIMP SetThumbnail(IPartThumbnail*) override { return E_NOTIMPL; }
    };

    struct DocumentPage final : CUnknownBase<IFixedDocument, IFixedPage> {
        STDMETHODIMP GetUri(BSTR*) override { return E_NOTIMPL; }
        STDMETHODIMP GetPrintTicket(IPartPrintTicket**) override { return E_NOTIMPL; }
        STDMETHODIMP SetPrintTicket(IPartPrintTicket*) override { return E_NOTIMPL; }
        STDMETHODIMP GetStream(IPrintReadStream**) override { return E_NOTIMPL; }
        STDMETHODIMP GetPartCompression(EXpsCompressionOptions*) override { return E_NOTIMPL; }
        STDMETHODIMP SetPartCompression(EXpsCompressionOptions) override { return E_NOTIMPL; }
        STDMETHODIMP GetPagePart(const wchar_t*, IUnknown**) override { return E_NOTIMPL; }
        STDMETHODIMP GetWriteStream(IPrintWriteStream**) override { return E_NOTIMPL; }
        STDMETHODIMP SetPagePart(IUnknown*) override { return E_NOTIMPL; }
        STDMETHODIMP DeleteResource(const wchar_t*) override { return E_NOTIMPL; }
        STDMETHODIMP GetXpsPartIterator(IXpsPartIterator**) override { return E_NOTIMPL; }
    };

    static HRESULT Give(Variant&& value, VARIANT* out) { return VariantCopy(out, &value); }

    int taken_ = 0;
    std::string ticket_ = test::TicketBuilder().Xml();
    size_t ticketRead_ = 0;
    UniqueHandle token_;
};

class Filter final : public CXpsFilter {
    void OnXpsDocument(IXpsDocument& document) override {
        if (world.shutDownInHook) std::thread([this] { ShutdownOperation(); }).join();
        ThrowIfFailed(world.hookResult);
        if (world.sendsNullPage) {
            std::vector<std::wstring> list{L"one", L"two"};
            const HRESULT sent = GuardResult([&] { SendPageAndClearList(nullptr, list); });
            Log(Format("null-page:%X:%d", static_cast<DWORD>(sent), static_cast<int>(list.size())));
        }
        Send(document);
    }
    void OnFixedDocument(IFixedDocument&) override { Log("document"); }
    void OnFixedPage(IFixedPage&) override { Log("page"); }
    void OnEndOfParts() override { Log("end"); }
    void OnJobEndedEarly(HRESULT) override { Log("early"); }
};

HRESULT RunFilter() {
    const auto pipeline = MakeObject<FakePipeline>();
    const auto filter = MakeObject<Filter>();
    HRESULT result = filter->InitializeFilter(pipeline.Get(), pipeline.Get(), pipeline.Get());
    if (world.shutDownFirst) filter->ShutdownOperation();
    std::thread([&] {
        const ComApartment apartment(world.apartment);
        result = filter->StartOperation();
    }).join();
    return result;
}

// A failed job that is not deleted is reported to the manager, so that it never ends as if it had printed.
TEST(PartLoop, EndsEveryWayWithTheRightReportsAndNeverLeavesAFailedJobUnreported) {
    const struct {
        World world;
        HRESULT result;
        const char* log;
    } cases[] = {
        {{}, S_OK, "take send take unknown take send end close finished"},
        {{.parts = 0}, S_OK, "end close finished"},
        // A part of two kinds goes to the hook of the first kind that it answers for, and to that alone.
        {{.documentsArePages = true}, S_OK, "take document take unknown take document end close finished"},
        {{.hookResult = kJobCancelled, .servicePack = false},
         kJobCancelled,
         "take early take take shutdown:8007003F close finished"},
        {{.hookResult = kHookFailure}, kHookFailure, "take early shutdown:80030070 close finished"},
        {{.shutDownInHook = true}, S_OK, "take finished send take end close"},
        {{.hookResult = kHookFailure, .shutDownInHook = true}, S_OK, "take finished early close"},
        // The part taken after the shutdown goes to no hook, and the manager hears of the end once.
        {{.shutDownFirst = true}, S_OK, "finished take end close"},
        {{.hookResult = kHookFailure, .servicePack = false}, S_OK, "take early delete close finished"},
        {{.hookResult = kHookFailure, .servicePack = false, .token = Token::Valid},
         S_OK,
         "take early delete-as-user close finished"},
        {{.hookResult = kHookFailure, .servicePack = false, .token = Token::Invalid},
         kHookFailure,
         "take early shutdown:80030070 close finished"},
        {{.hookResult = kHookFailure, .servicePack = false, .spoolerDeletes = false},
         kHookFailure,
         "take early delete shutdown:80030070 close finished"},
        // The job stays, and with it the failure, but it is told to the manager.
        {{.hookResult = kHookFailure, .servicePack = false, .knowsJobId = false},
         kJobIdUnreadable,
         "take early shutdown:80030070 close finished"},
        {{.speaksXps = false}, E_FAIL, "shutdown:80004005 finished"},
        {{.servicePack = false, .speaksXps = false}, S_OK, "delete finished"},
        {{.printerName = L""}, E_INVALIDARG, "finished"},
        {{.ticketReadBefore = true}, S_OK, "take send take unknown take send end close finished"},
        {{.apartment = COINIT_MULTITHREADED}, RPC_E_CHANGED_MODE, "finished"},
    };
    for (const auto& row : cases) {
        world = row.world;
        EXPECT_EQ(RunFilter(), row.result) << row.log;
        EXPECT_EQ(world.log, row.log);
        EXPECT_EQ(liveComObjects, 0) << row.log;
    }
}

TEST(PartLoop, ReadsBothPropertiesOfTheTicketBeforeItsStream) {
    world = {.hasPrinterName = false};
    EXPECT_EQ(RunFilter(), kNotFound);
    EXPECT_EQ(world.ticketStreams, 0);
    world = {};
    EXPECT_EQ(RunFilter(), S_OK);
    EXPECT_EQ(world.ticketStreams, 1);
}

TEST(PartLoop, AFilterThatNeverRanStillReports) {
    world = {};
    const auto pipeline = MakeObject<FakePipeline>();
    auto filter = MakeObject<Filter>();
    EXPECT_EQ(filter->InitializeFilter(pipeline.Get(), nullptr, pipeline.Get()), E_POINTER);
    EXPECT_EQ(filter->StartOperation(), E_PENDING);
    EXPECT_EQ(filter->InitializeFilter(pipeline.Get(), pipeline.Get(), pipeline.Get()), S_OK);
    EXPECT_EQ(filter->InitializeFilter(nullptr, pipeline.Get(), pipeline.Get()), E_POINTER);
    filter.Reset();
    EXPECT_EQ(world.log, "shutdown:80004003 finished");
}

TEST(PartLoop, SendingANullPageEmptiesTheListFirst) {
    world = {.sendsNullPage = true};
    EXPECT_EQ(RunFilter(), S_OK);
    EXPECT_THAT(world.log, testing::StartsWith("take null-page:80004003:0 send"));
}

TEST(ComServer, HandsOutTheFilterItself) {
    constexpr CLSID kCleanUp{0x4549EBEC, 0x4E19, 0x40C8, {0x9D, 0x83, 0x1E, 0x1C, 0x62, 0x5D, 0xE6, 0x73}};
    const UniqueModule library(LoadLibraryW(test::DistPath(L"VELDRX_C.dll").c_str()));
    const auto canUnload = FindExport<decltype(DllCanUnloadNow)>(library.Get(), "DllCanUnloadNow");
    const auto create = FindExport<decltype(DllGetClassObject)>(library.Get(), "DllGetClassObject");
    int ordinal = 0;
    for (const char* name : {"DllCanUnloadNow", "DllGetClassObject", "DllMain"}) {
        ASSERT_NE(GetProcAddress(library.Get(), name), nullptr) << name;
        EXPECT_EQ(GetProcAddress(library.Get(), name), GetProcAddress(library.Get(), MAKEINTRESOURCEA(++ordinal)))
            << name;
    }

    ComPtr<IClassFactory> factory;
    ComPtr<IPrintPipelineFilter> filter;
    EXPECT_EQ(create(CLSID{}, IID_PPV_ARGS(filter.GetAddressOf())), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(create(kCleanUp, __uuidof(IUnknown), nullptr), E_POINTER);
    EXPECT_EQ(create(kCleanUp, IID_PPV_ARGS(factory.GetAddressOf())), E_NOINTERFACE);
    EXPECT_EQ(canUnload(), S_OK);
    EXPECT_EQ(create(kCleanUp, IID_PPV_ARGS(filter.GetAddressOf())), S_OK);
    EXPECT_EQ(canUnload(), S_FALSE);
    ComPtr<IUnknown> another;
    EXPECT_EQ(create(kCleanUp, IID_PPV_ARGS(another.GetAddressOf())), S_OK);
    EXPECT_NE(another.Get(), TryQuery<IUnknown>(filter.Get()).Get());

    // The filter is no factory of itself either, and says so without leaving anything behind.
    EXPECT_EQ(filter->QueryInterface(__uuidof(IUnknown), nullptr), E_POINTER);
    void* none = &none;
    EXPECT_EQ(filter->QueryInterface(__uuidof(IClassFactory), &none), E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);
    filter.Reset();
    EXPECT_EQ(canUnload(), S_FALSE);
    another.Reset();
    EXPECT_EQ(canUnload(), S_OK);
}

}  // namespace
}  // namespace xps
}  // namespace orbelis
