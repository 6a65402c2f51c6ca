#include "common/records/devmode.h"

#include <cstring>
#include <span>

namespace orbelis {
namespace {

std::span<const uint8_t> PrivateArea(const DEVMODEW& devMode) {
    return {reinterpret_cast<const uint8_t*>(&devMode) + devMode.dmSize, devMode.dmDriverExtra};
}

// A header counts only where the whole record fits behind it: callers read all of it, and a header near the end of
// the area would have them read past the DEVMODE.
const DocDMode* Find(const DEVMODEW* devMode, bool checkSize) {
    if (!devMode) return nullptr;
    for (auto rest = PrivateArea(*devMode); rest.size() >= sizeof(DocDMode); rest = rest.subspan(1)) {
        const auto* record = reinterpret_cast<const DocDMode*>(rest.data());
        if (record->dwSignature == kDocDModeSignature && record->dwVersion == kDocDModeVersion &&
            (!checkSize || record->dwSize == sizeof(DocDMode))) {
            return record;
        }
    }
    return nullptr;
}

}  // namespace

const DocDMode* FindDocDModeInDevMode(const DEVMODEW* devMode) {
    return Find(devMode, false);
}

DocDMode* FindDocDModeInDevMode(DEVMODEW* devMode) {
    return const_cast<DocDMode*>(Find(devMode, false));
}

const DocDMode* FindSizedDocDModeInDevMode(const DEVMODEW* devMode) {
    return Find(devMode, true);
}

DocDMode* FindSizedDocDModeInDevMode(DEVMODEW* devMode) {
    return const_cast<DocDMode*>(Find(devMode, true));
}

bool HasDocDModeExtraSize(const DEVMODEW& devMode) {
    constexpr size_t kCoreSizeOffset = 8;
    const auto area = PrivateArea(devMode);
    if (area.size() < sizeof(DocDMode)) return false;
    uint16_t coreSize;
    std::memcpy(&coreSize, &area[kCoreSizeOffset], sizeof coreSize);
    return area.size() == coreSize + sizeof(DocDMode);
}

bool IsDocDModeValid(const DEVMODEW* devMode, const DocDMode& record, const DocDMode& modelDefault) {
    const auto sameText = [&](DocField field) { return field.AnsiText(record) == field.AnsiText(modelDefault); };
    return (!devMode || HasDocDModeExtraSize(*devMode)) && HasDocDModeHeader(record) && sameText(DOC_FIELD(szSeries)) &&
           sameText(DOC_FIELD(szLanguage)) && VerifyDocDModeChecksum(record);
}

}  // namespace orbelis
