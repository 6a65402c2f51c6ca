// The hooks at the start and end of a document and of its pages. They admit one job at a time in the process, and count
// pages, sides and sheets.
#include <atomic>
#include <utility>

#include "base/guard.h"
#include "base/owner.h"
#include "base/text.h"
#include "common/records/option_values.h"
#include "cps/umode/hooks/host_call.h"
#include "cps/umode/render_library.h"

using namespace orbelis;
using namespace orbelis::render;

namespace {

constexpr DWORD kNoJob = 0;
constexpr DWORD kGatePollMilliseconds = 100;

std::atomic<DWORD> currentJob = kNoJob;

void TakeGate(DWORD jobId) {
    for (DWORD expected = kNoJob; !currentJob.compare_exchange_strong(expected, jobId); expected = kNoJob) {
        Sleep(kGatePollMilliseconds);
    }
}

// The gate is taken when a document opens, and only then: a second StartDoc of an open document that has no page yet
// would otherwise wait for the gate that the document holds itself, for ever.
void OpenDocument(RenderJobState& state, std::wstring_view name, DWORD jobId) {
    if (state.nPagesSinceStartDoc == 0) TakeGate(jobId);
    state.bDocOpen = TRUE;
    state.dwJobId = jobId;
    CopyText(state.szDocName, name.substr(0, name.find(L'\n')));
}

/// Only the job that holds the gate opens it: a document that never took it must not let a third job in beside the
/// one that did.
void ReleaseGate(DWORD jobId) {
    currentJob.compare_exchange_strong(jobId, kNoJob);
}

unsigned PagesPerSide(int nup) {
    constexpr std::pair<int, unsigned> kPages[] = {{kNup2, 2}, {kNup4, 4}, {kNup6, 6}, {kNup9, 9}, {kNup16, 16}};
    for (const auto& [code, pages] : kPages) {
        if (code == nup) return pages;
    }
    return 1;
}

void CountPage(RenderJobState& state, const DEVOBJ& device) {
    ++state.nPagesSinceStartDoc;
    ++state.nDocPages;
    const unsigned pagesBefore = state.nNupPage++;
    if (pagesBefore == 0 && device.pPublicDM) state.nFirstOrientation = device.pPublicDM->dmOrientation;

    const bool oneSided = SettingsOf(device).nDuplex == kDuplexOneSided;
    if (oneSided) state.bFrontSide = TRUE;
    if (pagesBefore % PagesPerSide(state.nNupCode) != 0) return;
    ++state.nSides;
    if (!oneSided) state.bFrontSide = state.bFrontSide != TRUE;
    if (state.bFrontSide) ++state.nSheets;
}

bool CreatesOverlayForm(const ModelCapabilities& capabilities, const DocDMode& settings) {
    if (capabilities.nOverlay_DlgType == kSoftOverlay) return settings.bCreateForm;
    return capabilities.nOverlay_DlgType == kSoftAndPrinter2Overlay &&
           (settings.nOverlay_Switch_op == kOverlayModeCreate ||
            settings.nOverlay_Switch_op == kOverlayModeCreateShared);
}

void CloseOverlayForm(RenderJobState& state, const DocDMode& settings) {
    if (!CreatesOverlayForm(*CurrentModel().pCapabilities, settings)) return;
    const UniqueHandle form(std::exchange(state.hOverlayForm, INVALID_HANDLE_VALUE));
}

}  // namespace

extern "C" {

BOOL WINAPI OEMStartDoc(SURFOBJ* surface, wchar_t* name, DWORD jobId) {
    RenderJobState& state = EnterJob(surface);
    // Without its model the job is rendered by the host alone: every hook below asks for the model before using it.
    if (!state.pModelContext) Guard([&] { state.pModelContext = &AttachModel(surface->dhpdev->hPrinter); });

    const bool opens = !state.bDocOpen;
    if (opens) OpenDocument(state, name ? name : L"null", jobId);
    const BOOL started = CallHost(state, Hook::StartDocument, surface, name, jobId);
    // A document that the host refuses gets no EndDoc, so it gives the gate back at once; kept, the gate would hold
    // every later job of the process in StartDoc.
    if (opens && !started) {
        state.bDocOpen = FALSE;
        ReleaseGate(jobId);
    }
    return started;
}

BOOL WINAPI OEMStartPage(SURFOBJ* surface) {
    RenderJobState& state = EnterJob(surface);
    CountPage(state, *surface->dhpdev);
    return CallHost(state, Hook::StartPage, surface);
}

BOOL WINAPI OEMEndDoc(SURFOBJ* surface, ULONG flags) {
    RenderJobState& state = EnterJob(surface);
    state.bDocOpen = FALSE;
    state.nPagesLastDoc = std::exchange(state.nPagesSinceStartDoc, 0);
    state.nPrevDocPages = std::exchange(state.nDocPages, 0);
    state.nHostCountA = state.nHostCountB = state.nNupPage = 0;

    const BOOL ended = CallHost(state, Hook::EndDocument, surface, flags);
    Guard([&] { CloseOverlayForm(state, SettingsOf(*surface->dhpdev)); });
    ReleaseGate(state.dwJobId);
    return ended;
}
}
