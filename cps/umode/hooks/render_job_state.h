// What the hooks know of a job. The rendering host allocates the record, fills in its entry points and the fields
// marked "host", and hands it to every hook as DEVOBJ::pdevOEM. An escape gives out copies, so the layout is fixed.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "common/exports/render_exports.h"
#include "common/records/doc_dmode.h"

namespace orbelis {
struct ModelContext;
}

namespace orbelis::render {

/// The order of RenderJobState::pfnCore.
enum class Hook {
    RealizeBrush,
    CopyBits,
    BitBlt,
    StretchBlt,
    StretchBltROP,
    PlgBlt,
    TransparentBlt,
    AlphaBlend,
    GradientFill,
    Text,
    StrokePath,
    FillPath,
    StrokeAndFillPath,
    StartPage,
    SendPage,
    Escape,
    StartDocument,
    EndDocument,
    QueryFont,
    QueryFontTree,
    QueryFontData,
    QueryAdvanceWidths,
    FontManagement,
    GetGlyphMode,
    IcmCreateColorTransform,
    IcmDeleteColorTransform,
    QueryDeviceSupport,
    Count,
};

/// The features that an outside program wants switched off for the job.
struct FeatureDisableRecord {
    struct Entry {
        std::uint8_t reserved[584];
        std::int32_t bDisable;
    } entries[13];
};
static_assert(sizeof(FeatureDisableRecord) == 7644);

struct RenderJobState {
    void* pfnCore[static_cast<std::size_t>(Hook::Count)];  ///< host
    std::uint8_t reserved108[4];
    wchar_t szDocName[201];
    std::uint8_t reserved514[50];
    std::uint32_t nPagesSinceStartDoc;
    BOOL bDocOpen;
    std::uint8_t reserved572[16];
    DWORD dwJobId;
    std::uint32_t nNupPage;
    std::int32_t nNupCode;  ///< host; as DocDMode::nNup
    std::uint32_t nPagesLastDoc;
    std::uint32_t nSheets;
    std::uint32_t nHostCountA;
    std::int32_t nFirstOrientation;
    std::uint8_t reserved616[8];
    std::uint32_t nHostCountB;
    BOOL bFrontSide;
    std::uint32_t nDocPages;
    std::uint32_t nPrevDocPages;
    std::uint8_t reserved640[8];
    BOOL bNoTextClip;  ///< host
    std::uint8_t reserved652[4];
    HANDLE hOverlayForm;  ///< INVALID_HANDLE_VALUE when there is none
    std::uint32_t nSides;
    std::uint8_t reserved664[2];
    char szDriverJobId[30];  ///< host
    BOOL bSuppressOutput;
    std::uint8_t reserved700[4];
    FeatureDisableRecord* pDisableRecord;  ///< local memory, owned
    ModelContext* pModelContext;           ///< when the host leaves it null, OEMStartDoc fills it in
};
static_assert(sizeof(RenderJobState) == kRenderJobStateSize && sizeof(BlankRenderJobState) == kRenderJobStateSize);
static_assert(offsetof(RenderJobState, szDocName) == 112 && offsetof(RenderJobState, nPagesSinceStartDoc) == 564);
static_assert(offsetof(RenderJobState, dwJobId) == 588 && offsetof(RenderJobState, bFrontSide) == 628);
static_assert(offsetof(RenderJobState, hOverlayForm) == 656 && offsetof(RenderJobState, szDriverJobId) == 666);
static_assert(offsetof(RenderJobState, bSuppressOutput) == 696 && offsetof(RenderJobState, pModelContext) == 708);

inline RenderJobState& StateOf(const DEVOBJ& device) {
    return *static_cast<RenderJobState*>(device.pdevOEM);
}

inline DocDMode& SettingsOf(const DEVOBJ& device) {
    return *static_cast<DocDMode*>(device.pOEMDM);
}

}  // namespace orbelis::render
