// The hooks that draw or answer questions about fonts and colours. They add almost nothing to the host's own functions,
// and nothing in them can throw.
#include "base/text.h"
#include "cps/umode/hooks/host_call.h"

using namespace orbelis;
using namespace orbelis::render;

namespace {

/// The system's converter from XPS to GDI, whose text must be printed as outlines.
constexpr std::wstring_view kOutlineTextProcess = L"TSWPFWRP.EXE";

template <class Result = BOOL, class Device, class... Arguments>
Result PassOn(Hook hook, Device* device, Arguments... arguments) noexcept {
    return CallHost<Result>(EnterJob(device), hook, device, arguments...);
}

template <class... Arguments>
BOOL Draw(Hook hook, SURFOBJ* target, Arguments... arguments) noexcept {
    const RenderJobState& state = EnterJob(target);
    return state.bSuppressOutput ? TRUE : CallHost(state, hook, target, arguments...);
}

}  // namespace

extern "C" {

BOOL WINAPI OEMBitBlt(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* colors, RECTL* to,
                      POINTL* from, POINTL* maskOrigin, BRUSHOBJ* brush, POINTL* brushOrigin, ULONG operation) {
    return Draw(Hook::BitBlt, target, source, mask, clip, colors, to, from, maskOrigin, brush, brushOrigin, operation);
}

BOOL WINAPI OEMStretchBlt(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* colors,
                          COLORADJUSTMENT* adjustment, POINTL* origin, RECTL* to, RECTL* from, POINTL* maskOrigin,
                          ULONG mode) {
    return Draw(Hook::StretchBlt, target, source, mask, clip, colors, adjustment, origin, to, from, maskOrigin, mode);
}

BOOL WINAPI OEMStretchBltROP(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* colors,
                             COLORADJUSTMENT* adjustment, POINTL* origin, RECTL* to, RECTL* from, POINTL* maskOrigin,
                             ULONG mode, BRUSHOBJ* brush, ULONG operation) {
    return Draw(Hook::StretchBltROP, target, source, mask, clip, colors, adjustment, origin, to, from, maskOrigin, mode,
                brush, operation);
}

BOOL WINAPI OEMCopyBits(SURFOBJ* target, SURFOBJ* source, CLIPOBJ* clip, XLATEOBJ* colors, RECTL* to, POINTL* from) {
    return Draw(Hook::CopyBits, target, source, clip, colors, to, from);
}

BOOL WINAPI OEMPlgBlt(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* colors,
                      COLORADJUSTMENT* adjustment, POINTL* origin, POINTFIX* corners, RECTL* from, POINTL* maskOrigin,
                      ULONG mode) {
    return Draw(Hook::PlgBlt, target, source, mask, clip, colors, adjustment, origin, corners, from, maskOrigin, mode);
}

BOOL WINAPI OEMTransparentBlt(SURFOBJ* target, SURFOBJ* source, CLIPOBJ* clip, XLATEOBJ* colors, RECTL* to, RECTL* from,
                              ULONG transparentColor, ULONG reserved) {
    return Draw(Hook::TransparentBlt, target, source, clip, colors, to, from, transparentColor, reserved);
}

BOOL WINAPI OEMAlphaBlend(SURFOBJ* target, SURFOBJ* source, CLIPOBJ* clip, XLATEOBJ* colors, RECTL* to, RECTL* from,
                          BLENDOBJ* blend) {
    return Draw(Hook::AlphaBlend, target, source, clip, colors, to, from, blend);
}

BOOL WINAPI OEMGradientFill(SURFOBJ* target, CLIPOBJ* clip, XLATEOBJ* colors, TRIVERTEX* vertices, ULONG vertexCount,
                            void* mesh, ULONG meshCount, RECTL* extents, POINTL* origin, ULONG mode) {
    return Draw(Hook::GradientFill, target, clip, colors, vertices, vertexCount, mesh, meshCount, extents, origin,
                mode);
}

BOOL WINAPI OEMTextOut(SURFOBJ* target, STROBJ* text, FONTOBJ* font, CLIPOBJ* clip, RECTL* extra, RECTL* opaque,
                       BRUSHOBJ* foreground, BRUSHOBJ* background, POINTL* origin, ULONG mix) {
    if (StateOf(*target->dhpdev).bNoTextClip) clip = nullptr;
    return Draw(Hook::Text, target, text, font, clip, extra, opaque, foreground, background, origin, mix);
}

BOOL WINAPI OEMStrokePath(SURFOBJ* target, PATHOBJ* path, CLIPOBJ* clip, XFORMOBJ* transform, BRUSHOBJ* pen,
                          POINTL* origin, LINEATTRS* line, ULONG mix) {
    return Draw(Hook::StrokePath, target, path, clip, transform, pen, origin, line, mix);
}

BOOL WINAPI OEMFillPath(SURFOBJ* target, PATHOBJ* path, CLIPOBJ* clip, BRUSHOBJ* brush, POINTL* origin, ULONG mix,
                        ULONG options) {
    return Draw(Hook::FillPath, target, path, clip, brush, origin, mix, options);
}

BOOL WINAPI OEMStrokeAndFillPath(SURFOBJ* target, PATHOBJ* path, CLIPOBJ* clip, XFORMOBJ* transform, BRUSHOBJ* pen,
                                 LINEATTRS* line, BRUSHOBJ* brush, POINTL* origin, ULONG mix, ULONG options) {
    return Draw(Hook::StrokeAndFillPath, target, path, clip, transform, pen, line, brush, origin, mix, options);
}

BOOL WINAPI OEMRealizeBrush(BRUSHOBJ*, SURFOBJ* target, SURFOBJ*, SURFOBJ*, XLATEOBJ*, ULONG) {
    EnterJob(target);
    return TRUE;
}

BOOL WINAPI OEMSendPage(SURFOBJ* surface) {
    return PassOn(Hook::SendPage, surface);
}

IFIMETRICS* WINAPI OEMQueryFont(DEVOBJ* device, ULONG_PTR file, ULONG face, ULONG_PTR* id) {
    return PassOn<IFIMETRICS*>(Hook::QueryFont, device, file, face, id);
}

void* WINAPI OEMQueryFontTree(DEVOBJ* device, ULONG_PTR file, ULONG face, ULONG mode, ULONG_PTR* id) {
    return PassOn<void*>(Hook::QueryFontTree, device, file, face, mode, id);
}

LONG WINAPI OEMQueryFontData(DEVOBJ* device, FONTOBJ* font, ULONG mode, ULONG glyph, GLYPHDATA* glyphData, void* output,
                             ULONG size) {
    return PassOn<LONG>(Hook::QueryFontData, device, font, mode, glyph, glyphData, output, size);
}

BOOL WINAPI OEMQueryAdvanceWidths(DEVOBJ* device, FONTOBJ* font, ULONG mode, ULONG* glyphs, void* widths, ULONG count) {
    return PassOn(Hook::QueryAdvanceWidths, device, font, mode, glyphs, widths, count);
}

ULONG WINAPI OEMFontManagement(SURFOBJ* surface, FONTOBJ* font, ULONG mode, ULONG inputSize, void* input,
                               ULONG outputSize, void* output) {
    return PassOn<ULONG>(Hook::FontManagement, surface, font, mode, inputSize, input, outputSize, output);
}

ULONG WINAPI OEMGetGlyphMode(DEVOBJ* device, FONTOBJ* font) {
    const RenderJobState& state = EnterJob(device);
    if (EqualsNoCase(TextOf(SettingsOf(*device).szProcessName), kOutlineTextProcess)) return FO_PATHOBJ;
    return CallHost<ULONG>(state, Hook::GetGlyphMode, device, font);
}

HANDLE WINAPI OEMIcmCreateColorTransform(DEVOBJ* device, LOGCOLORSPACEW* colorSpace, void* source, ULONG sourceSize,
                                         void* destination, ULONG destinationSize, void* target, ULONG targetSize,
                                         DWORD reserved) {
    return PassOn<HANDLE>(Hook::IcmCreateColorTransform, device, colorSpace, source, sourceSize, destination,
                          destinationSize, target, targetSize, reserved);
}

BOOL WINAPI OEMIcmDeleteColorTransform(DEVOBJ* device, HANDLE transform) {
    return PassOn(Hook::IcmDeleteColorTransform, device, transform);
}

BOOL WINAPI OEMQueryDeviceSupport(SURFOBJ* surface, XLATEOBJ* colors, XFORMOBJ* transform, ULONG type, ULONG inputSize,
                                  void* input, ULONG outputSize, void* output) {
    return PassOn(Hook::QueryDeviceSupport, surface, colors, transform, type, inputSize, input, outputSize, output);
}
}
