#include "host/core/dev_mode.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "base/text.h"
#include "platform/print_oem.h"

namespace orbelis::host {
namespace {

struct CorePart {
    DWORD signature = 0x45524F43;  // "CORE"
    DWORD version = 1;
    WORD size = sizeof(CorePart);  // plug-ins look for it at this offset
    WORD reserved = 0;
};

constexpr std::size_t kPluginOffset = sizeof(DEVMODEW) + sizeof(CorePart);

// The values that the core accepts from an application; any other keeps the core's own. A print quality is a dpi or
// one of the four DMRES_ levels.
struct PublicField {
    DWORD flag;
    std::size_t offset;
    std::size_t size;
    int least = SHRT_MIN;
    int greatest = SHRT_MAX;
    bool orLevel = false;
};

constexpr int kMaxScale = 1000;

#define PUBLIC_FIELD(flag, member, ...)                                         \
    PublicField {                                                               \
        flag, offsetof(DEVMODEW, member), sizeof(DEVMODEW::member), __VA_ARGS__ \
    }
constexpr PublicField kPublicFields[] = {
    PUBLIC_FIELD(DM_ORIENTATION, dmOrientation, DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE),
    PUBLIC_FIELD(DM_PAPERSIZE, dmPaperSize, 1),
    PUBLIC_FIELD(DM_PAPERLENGTH, dmPaperLength, 1),
    PUBLIC_FIELD(DM_PAPERWIDTH, dmPaperWidth, 1),
    PUBLIC_FIELD(DM_SCALE, dmScale, 1, kMaxScale),
    PUBLIC_FIELD(DM_COPIES, dmCopies, 1),
    PUBLIC_FIELD(DM_DEFAULTSOURCE, dmDefaultSource),
    PUBLIC_FIELD(DM_PRINTQUALITY, dmPrintQuality, 1, SHRT_MAX, true),
    PUBLIC_FIELD(DM_COLOR, dmColor, DMCOLOR_MONOCHROME, DMCOLOR_COLOR),
    PUBLIC_FIELD(DM_DUPLEX, dmDuplex, DMDUP_SIMPLEX, DMDUP_HORIZONTAL),
    PUBLIC_FIELD(DM_YRESOLUTION, dmYResolution, 1),
    PUBLIC_FIELD(DM_COLLATE, dmCollate, DMCOLLATE_FALSE, DMCOLLATE_TRUE),
    PUBLIC_FIELD(DM_MEDIATYPE, dmMediaType),
};
#undef PUBLIC_FIELD

/// The media type, the one field that is no short, takes any value.
bool Accepts(const PublicField& field, const std::uint8_t* bytes) {
    if (field.size != sizeof(short)) return true;
    short value = 0;
    std::memcpy(&value, bytes + field.offset, sizeof value);
    return (value >= field.least && value <= field.greatest) || (field.orLevel && value >= DMRES_HIGH && value < 0);
}

/// Empty when the private area is another driver's, or too short for the size that the plug-in's header gives.
ByteView PluginPartOf(ByteView privateArea) {
    const ByteReader reader(privateArea);
    const auto core = reader.At<CorePart>(0);
    if (!core || core->signature != CorePart().signature) return {};
    const auto header = reader.At<OEM_DMEXTRAHEADER>(core->size);
    return header ? reader.BytesAt(core->size, header->dwSize).value_or(ByteView()) : ByteView();
}

}  // namespace

DevMode::DevMode(std::wstring_view printerName, DWORD pluginSize) : bytes_(kPluginOffset + pluginSize) {
    DEVMODEW& fields = Public();
    CopyText(fields.dmDeviceName, printerName);
    fields.dmSpecVersion = DM_SPECVERSION;
    fields.dmSize = sizeof fields;
    fields.dmDriverExtra = bytes_.size() - sizeof fields;
    for (const PublicField& field : kPublicFields) fields.dmFields |= field.flag;
    fields.dmOrientation = DMORIENT_PORTRAIT;
    fields.dmPaperSize = DMPAPER_A4;
    fields.dmPaperWidth = 2100;
    fields.dmPaperLength = 2970;
    fields.dmScale = 100;
    fields.dmCopies = 1;
    fields.dmDefaultSource = DMBIN_AUTO;
    fields.dmPrintQuality = fields.dmYResolution = 600;
    fields.dmColor = DMCOLOR_COLOR;
    fields.dmDuplex = DMDUP_SIMPLEX;
    std::ranges::copy(BytesOfRecord(CorePart()), bytes_.begin() + sizeof fields);
}

DevMode DevMode::FromApplication(const DEVMODEW& input, const DevMode& base) {
    DevMode result = base;
    DEVMODEW& fields = result.Public();
    fields.dmFields = 0;
    if (input.dmSize < offsetof(DEVMODEW, dmOrientation)) return result;

    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&input);
    for (const PublicField& field : kPublicFields) {
        if (!(input.dmFields & field.flag) || field.offset + field.size > input.dmSize) continue;
        // As the core validates an application's DEVMODE: a field out of range keeps the default.
        if (!Accepts(field, bytes)) continue;
        std::memcpy(&result.bytes_[field.offset], bytes + field.offset, field.size);
        fields.dmFields |= field.flag;
    }
    // A size without a code asks for whichever paper has that size.
    constexpr DWORD kSizeFields = DM_PAPERWIDTH | DM_PAPERLENGTH;
    if ((fields.dmFields & (kSizeFields | DM_PAPERSIZE)) == kSizeFields) fields.dmPaperSize = 0;

    const ByteView part = PluginPartOf({bytes + input.dmSize, input.dmDriverExtra});
    if (part.size() == result.PluginSize()) std::ranges::copy(part, result.bytes_.begin() + kPluginOffset);
    return result;
}

void* DevMode::PluginPart() {
    return bytes_.data() + kPluginOffset;
}

DWORD DevMode::PluginSize() const {
    return bytes_.size() - kPluginOffset;
}

}  // namespace orbelis::host
