#include "cps/umode/hooks/escapes.h"

#include <algorithm>
#include <optional>
#include <span>

#include "base/bytes.h"
#include "base/guard.h"
#include "base/text.h"
#include "common/exports/sibling.h"
#include "common/exports/ui_exports.h"
#include "common/model/ui_variants.h"
#include "cps/umode/hooks/host_call.h"

namespace orbelis::render {
namespace {

using Output = std::span<char>;

constexpr ULONG kLegacyPassThrough = 4568;
constexpr ULONG kPassThroughEscapes[] = {
    PASSTHROUGH, POSTSCRIPT_DATA, POSTSCRIPT_IGNORE, POSTSCRIPT_PASSTHROUGH, POSTSCRIPT_IDENTIFY, kLegacyPassThrough};

struct SwitchableFeature {
    std::size_t entry;
    DocField field;
    bool (*exists)() = [] { return true; };
};

constexpr SwitchableFeature kSwitchableFeatures[] = {
    {0, DOC_FIELD(bWmk)},
    {2, DOC_FIELD(CoverPrinter.bSeparator), [] { return IsUiVariantKey("_PRP_COVER_TYPE1"); }},
    {3, DOC_FIELD(bCopyProtect)},
    {5, DOC_FIELD(bPPTRmvWhiteBkg), [] { return IsUiVariantKey("OTHERTAB_ENABLE"); }},
    {7, DOC_FIELD(nOverlay_Switch_op)},
    {8, DOC_FIELD(nOverlay_Switch_op)},
    {9, DOC_FIELD(CoverMFP.bUsePerPageSet), [] { return !IsUiVariantKey("_PRP_COVER_TYPE1"); }},
};

template <PlainRecord Record>
bool Give(const Record& record, Output output) {
    if (output.size() < sizeof record) return false;
    std::memcpy(output.data(), &record, sizeof record);
    return true;
}

auto SettingsFileProcedure(ULONG escape) -> decltype(&SPRINST_SettingExport) {
    switch (escape) {
        case kEscapeExportSettings: return SIBLING_EXPORT(Sibling::Ui, SPRINST_SettingExport);
        case kEscapeImportSettings: return SIBLING_EXPORT(Sibling::Ui, SPRINST_SettingImport);
        case kEscapeImportPersonalInfo: return SIBLING_EXPORT(Sibling::Ui, SPRINST_PersonalInfoImport);
        default: return SIBLING_EXPORT(Sibling::Ui, SPRINST_DefaultSetting);
    }
}

bool HandleSettingsFile(ULONG escape, const ByteReader& input, Output output) {
    auto request = input.At<SettingsFileRequest>(0);
    const auto procedure = SettingsFileProcedure(escape);
    if (!request || output.size() < sizeof(int) || !procedure) return false;
    Terminate(request->path, request->printerName);
    return Give(procedure(request->printerName, request->path), output);
}

bool GiveErrorMessage(const ByteReader& input, Output output) {
    const auto number = input.At<int>(0);
    const auto procedure = SIBLING_EXPORT(Sibling::Ui, SPRINST_GetErrorMsg);
    if (!number || output.empty() || !procedure) return false;
    const char* message = procedure(*number);
    CopyText(output, message ? message : "");
    return true;
}

std::optional<bool> IsSupported(const ByteReader& query, const DocDMode& settings) {
    const ULONG shortCode = query.At<WORD>(0).value_or(0);
    if (shortCode == kEscapeErrorMessage) return SIBLING_EXPORT(Sibling::Ui, SPRINST_GetErrorMsg) != nullptr;
    if (shortCode >= kEscapeExportSettings && shortCode < kEscapeErrorMessage) {
        return SettingsFileProcedure(shortCode) != nullptr;
    }
    if (settings.bPassthruOff && std::ranges::count(kPassThroughEscapes, query.At<ULONG>(0).value_or(0))) return false;
    return std::nullopt;
}

void ReplaceDisableRecord(RenderJobState& state, FeatureDisableRecord* record) {
    LocalFree(std::exchange(state.pDisableRecord, record));
}

bool KeepDisableRecord(RenderJobState& state, const ByteReader& input) {
    const auto record = input.At<FeatureDisableRecord>(0);
    void* memory = record ? LocalAlloc(LMEM_FIXED, sizeof *record) : nullptr;
    if (memory) ReplaceDisableRecord(state, new (memory) FeatureDisableRecord(*record));
    return memory != nullptr;
}

bool DisableFeatures(const FeatureDisableRecord* record, DocDMode& settings) {
    if (!record) return false;
    for (const auto& [entry, field, exists] : kSwitchableFeatures) {
        if (record->entries[entry].bDisable && exists()) field.Set(settings, 0);
    }
    // The record is renewed with its checksum: left stale, the next reader would take the settings for damaged ones
    // and put the model's defaults in their place.
    SetDocDModeChecksum(settings);
    return true;
}

bool KeepOverlayForm(RenderJobState& state, const ByteReader& input) {
    const auto handle = input.At<ULONG_PTR>(0);
    if (handle) state.hOverlayForm = reinterpret_cast<HANDLE>(*handle);
    return handle.has_value();
}

/// Nothing for an escape that is the host's to answer.
std::optional<bool> Answer(ULONG escape, RenderJobState& state, DocDMode& settings, const ByteReader& input,
                           Output output) {
    switch (escape) {
        case QUERYESCSUPPORT: return IsSupported(input, settings);
        case kEscapeExportSettings:
        case kEscapeImportSettings:
        case kEscapeImportPersonalInfo:
        case kEscapeDefaultSettings: return HandleSettingsFile(escape, input, output);
        case kEscapeErrorMessage: return GiveErrorMessage(input, output);
        case kEscapeGetSettings: return Give(settings, output);
        case kEscapeGetJobState: return Give(state, output);
        case kEscapeSetDisabledFeatures: return KeepDisableRecord(state, input);
        case kEscapeDropDisabledFeatures: ReplaceDisableRecord(state, nullptr); return true;
        case kEscapeDisableFeatures: return DisableFeatures(state.pDisableRecord, settings);
        case kEscapeSetOverlayForm: return KeepOverlayForm(state, input);
        case kEscapeSuppressOutput:
        case kEscapeSuppressOutput2:
        case kEscapeSuppressOutput3: state.bSuppressOutput = TRUE; return true;
        case kEscapeIsOutputSuppressed:
        case kEscapeIsOutputSuppressed2:
        case kEscapeIsOutputSuppressed3: return Give(state.bSuppressOutput, output);
        default: return std::nullopt;
    }
}

}  // namespace

extern "C" ULONG WINAPI OEMEscape(SURFOBJ* surface, ULONG escape, ULONG inputSize, void* input, ULONG outputSize,
                                  void* output) {
    return Guard(0UL, [&]() -> ULONG {
        RenderJobState& state = EnterJob(surface);
        const ByteReader in({static_cast<const std::uint8_t*>(input), input ? inputSize : 0});
        const Output out(static_cast<char*>(output), output ? outputSize : 0);
        if (const auto answer = Answer(escape, state, SettingsOf(*surface->dhpdev), in, out)) return *answer;
        return CallHost<ULONG>(state, Hook::Escape, surface, escape, inputSize, input, outputSize, output);
    });
}

}  // namespace orbelis::render
