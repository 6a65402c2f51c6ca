#include <future>

#include "base/bytes.h"
#include "base/text.h"
#include "common/records/option_values.h"
#include "cps/umode/hooks/escapes.h"
#include "cps/umode/hooks/graphics_ddi.h"
#include "cps/umode/hooks/render_job_state.h"
#include "tests/cps/umode/library/render_library.h"

namespace orbelis::test {
namespace {

using namespace render;
using namespace std::chrono_literals;

using StartDocHook = BOOL WINAPI(SURFOBJ*, const wchar_t*, DWORD);
using TextOutHook = BOOL WINAPI(SURFOBJ*, void*, void*, void*, void*, void*, void*, void*, void*, ULONG);
using EscapeHook = ULONG WINAPI(SURFOBJ*, ULONG, ULONG, const void*, ULONG, void*);

constexpr ULONG kHostsAnswer = 77;

/// A rendering host whose own functions do nothing but answer.
struct RenderingHost {
    explicit RenderingHost(const TestPrinter& printer) {
        device.hPrinter = printer.Handle();
        Provide(Hook::StartDocument, HostStartDoc);
        Provide(Hook::Text, HostTextOut);
        Provide(Hook::Escape, HostEscape);
    }

    template <class Function>
    void Provide(Hook hook, Function* function) {
        state.pfnCore[static_cast<int>(hook)] = reinterpret_cast<void*>(function);
    }

    static BOOL WINAPI HostStartDoc(SURFOBJ*, const wchar_t* name, DWORD) { return !name || *name; }
    static ULONG WINAPI HostEscape(SURFOBJ*, ULONG, ULONG, const void*, ULONG, void*) { return kHostsAnswer; }
    static BOOL WINAPI HostTextOut(SURFOBJ*, void*, void*, void* clip, void*, void*, void*, void*, void*, ULONG mix) {
        return clip ? mix : FALSE;
    }

    BOOL StartDocument(const wchar_t* name, DWORD id) {
        return RenderExport<StartDocHook>("OEMStartDoc")(&surface, name, id);
    }
    void NewPage() { RenderExport<BOOL WINAPI(SURFOBJ*)>("OEMStartPage")(&surface); }
    void EndDocument() { RenderExport<BOOL WINAPI(SURFOBJ*, ULONG)>("OEMEndDoc")(&surface, 0); }
    BOOL DrawClippedText() {
        return RenderExport<TextOutHook>("OEMTextOut")(&surface, 0, 0, this, 0, 0, 0, 0, 0, kHostsAnswer);
    }

    ULONG Send(ULONG escape, ByteView input = {}, std::size_t outputSize = 0) {
        output.assign(outputSize, 0xFF);
        return RenderExport<EscapeHook>("OEMEscape")(&surface, escape, input.size(), input.data(), outputSize,
                                                     output.data());
    }

    DocDMode settings{};
    RenderJobState state{};
    DEVOBJ device{.pdevOEM = &state, .pOEMDM = &settings};
    SURFOBJ surface{.dhpdev = &device};
    Bytes output;
};

class Hooks : public testing::Test {
protected:
    const TestPrinter printer;
    RenderingHost host{printer};
};

TEST_F(Hooks, AdmitOneJobAtATime) {
    EXPECT_FALSE(host.StartDocument(L"", 1)) << "and a job that the host refuses does not keep the gate";
    EXPECT_TRUE(host.StartDocument(L"First\nline", 2));
    EXPECT_TRUE(host.StartDocument(L"Again", 3));
    EXPECT_EQ(TextOf(host.state.szDocName), L"First");
    EXPECT_EQ(host.state.dwJobId, 2u);

    RenderingHost second(printer);
    auto started = std::async(std::launch::async, [&] { return second.StartDocument(nullptr, 4); });
    EXPECT_EQ(started.wait_for(300ms), std::future_status::timeout);
    host.EndDocument();
    EXPECT_TRUE(started.get());
    EXPECT_EQ(TextOf(second.state.szDocName), L"null");
    second.EndDocument();
}

TEST_F(Hooks, KeepTheDocumentNameUpToItsLimit) {
    const std::wstring name(250, L'n');
    EXPECT_TRUE(host.StartDocument(name.c_str(), 1));
    EXPECT_EQ(TextOf(host.state.szDocName), name.substr(0, 200));
    host.EndDocument();
}

TEST_F(Hooks, AJobWithoutIdLeavesTheGateOpen) {
    EXPECT_TRUE(host.StartDocument(L"Unknown", 0));
    RenderingHost other(printer);
    auto started = std::async(std::launch::async, [&] { return other.StartDocument(L"Other", 5); });
    EXPECT_EQ(started.wait_for(2s), std::future_status::ready);
    EXPECT_TRUE(started.get());
    other.EndDocument();
    host.EndDocument();
}

TEST_F(Hooks, OnlyTheJobThatHoldsTheGateOpensIt) {
    EXPECT_TRUE(host.StartDocument(L"Holder", 2));
    RenderingHost stray(printer);
    stray.EndDocument();  // ends a document that it never started

    RenderingHost waiting(printer);
    auto started = std::async(std::launch::async, [&] { return waiting.StartDocument(L"Waiting", 3); });
    EXPECT_EQ(started.wait_for(300ms), std::future_status::timeout);
    host.EndDocument();
    EXPECT_TRUE(started.get());
    waiting.EndDocument();
}

TEST_F(Hooks, CountSidesAndSheets) {
    const std::tuple<int, int, unsigned, unsigned, std::string_view> cases[] = {
        {kNup2, kDuplexOneSided, 3, 3, "FFFFF"},
        {kNup2, kDuplexTwoSided, 3, 2, "FFBBF"},
        {kNupPoster2x2, kDuplexBooklet, 5, 3, "FBFBF"},
    };
    for (const auto& [nup, duplex, sides, sheets, faces] : cases) {
        RenderingHost job(printer);
        job.state.nNupCode = nup;
        job.settings.nDuplex = duplex;
        job.StartDocument(L"Job", 1);
        std::string printed;
        while (printed.size() < faces.size()) {
            job.NewPage();
            printed += job.state.bFrontSide ? 'F' : 'B';
        }
        job.EndDocument();
        EXPECT_EQ(std::tie(job.state.nSides, job.state.nSheets, printed), std::tie(sides, sheets, faces));
        EXPECT_EQ(job.state.nPagesLastDoc, 5u);
    }
}

TEST_F(Hooks, DrawUntilOutputIsSuppressed) {
    EXPECT_EQ(host.DrawClippedText(), BOOL{kHostsAnswer});
    host.state.bNoTextClip = TRUE;
    EXPECT_EQ(host.DrawClippedText(), FALSE);
    EXPECT_EQ(host.Send(kEscapeSuppressOutput), 1u);
    EXPECT_EQ(host.DrawClippedText(), TRUE);

    CopyText(host.settings.szProcessName, L"tswpfwrp.exe");
    EXPECT_EQ(RenderExport<ULONG WINAPI(DEVOBJ*, void*)>("OEMGetGlyphMode")(&host.device, nullptr), FO_PATHOBJ);
}

TEST_F(Hooks, AnswerThePrivateEscapes) {
    EXPECT_EQ(host.Send(kEscapeGetJobState, {}, 711), 0u);
    EXPECT_EQ(host.Send(kEscapeGetJobState, {}, 712), 1u);
    EXPECT_EQ(host.Send(QUERYESCSUPPORT, BytesOfRecord(kEscapeImportSettings)), 1u);
    EXPECT_EQ(host.Send(QUERYESCSUPPORT, BytesOfRecord(POSTSCRIPT_PASSTHROUGH)), kHostsAnswer);
    host.settings.bPassthruOff = TRUE;
    EXPECT_EQ(host.Send(QUERYESCSUPPORT, BytesOfRecord(POSTSCRIPT_PASSTHROUGH)), 0u);
    EXPECT_EQ(host.Send(kEscapeExportSettings, Bytes(sizeof(SettingsFileRequest), 'x'), 4), 1u);
    EXPECT_EQ(host.Send(kEscapeErrorMessage, BytesOfRecord(1), 3), 1u);
    EXPECT_EQ(host.output.back(), 0);

    FeatureDisableRecord record{};
    record.entries[8].bDisable = TRUE;
    host.settings.bWmk = host.settings.nOverlay_Switch_op = 1;
    EXPECT_EQ(host.Send(kEscapeDisableFeatures), 0u);
    host.Send(kEscapeSetDisabledFeatures, BytesOfRecord(record));
    EXPECT_EQ(host.Send(kEscapeDisableFeatures), 1u);
    host.Send(kEscapeDropDisabledFeatures);
    EXPECT_TRUE(host.settings.bWmk && !host.settings.nOverlay_Switch_op && VerifyDocDModeChecksum(host.settings));
}

// A request is read whole or not at all, and the procedure's result goes back as it is.
TEST_F(Hooks, SettingsFileEscapesTakeOnlyWholeRequests) {
    EXPECT_EQ(host.Send(kEscapeExportSettings, Bytes(sizeof(SettingsFileRequest) - 1, 'x'), sizeof(int)), 0u);
    EXPECT_EQ(host.Send(kEscapeImportSettings, Bytes(sizeof(SettingsFileRequest), 'x'), sizeof(int) - 1), 0u);
    SettingsFileRequest request{};
    CopyText(request.printerName, "No such printer");
    for (const ULONG escape :
         {kEscapeExportSettings, kEscapeImportSettings, kEscapeImportPersonalInfo, kEscapeDefaultSettings}) {
        EXPECT_EQ(host.Send(QUERYESCSUPPORT, BytesOfRecord(static_cast<WORD>(escape))), 1u) << escape;
        EXPECT_EQ(host.Send(escape, BytesOfRecord(request), sizeof(int)), 1u) << escape;
        EXPECT_EQ(ByteReader(host.output).At<int>(0), 1) << escape;  // the printer cannot be opened
    }
    EXPECT_EQ(host.Send(kEscapeErrorMessage, BytesOfRecord(10), 8), 1u);
    EXPECT_EQ(AsChars(host.output), std::string_view("The set\0", 8));
}

TEST_F(Hooks, CloseTheFormThatTheDocumentCreated) {
    const HANDLE form = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    host.settings.bCreateForm = true;
    host.StartDocument(L"Form", 1);
    host.Send(kEscapeSetOverlayForm, BytesOfRecord(reinterpret_cast<ULONG_PTR>(form)));
    host.EndDocument();
    EXPECT_FALSE(SetEvent(form));
}

}  // namespace
}  // namespace orbelis::test
