/*
 * Makes sample records and form files for the stores, and gathers what was stored under a user key
 * so that HoldsText can search it in either encoding.
 */
#include "tests/support/stores/store_samples.h"

#include "base/encoding.h"
#include "base/format.h"
#include "base/text.h"
#include "tests/support/files.h"

namespace orbelis::test {

WatermarkRecord SampleWatermark(std::wstring_view title, std::string_view key) {
    WatermarkRecord watermark{
        .szFontName = L"Arial", .nStyle = 1, .wSize = 60, .nAngle = -30, .ptWmkPos = {-4, 5}, .wFrame = 1};
    CopyText(watermark.szKey, key);
    CopyText(watermark.szWmkTitle, title);
    // The title Draft gives "Draft" in its quotes, a space, a Chinese character and a backslash,
    // so a store must cope with quoting, escaping and text beyond Latin-1.
    CopyText(watermark.szWmkStr, Format(L"\"%s\" \u4e2d\\", title));
    return watermark;
}

std::wstring DescribeOrder(std::span<const WatermarkOrderRecord> order) {
    std::wstring text;
    for (const WatermarkOrderRecord& entry : order)
        text += Format(L" %s%s", entry.bPublic ? L"+" : L"-", TextOf(entry.szName));
    return std::wstring(Trim(text));
}

std::wstring WriteFormFile(const std::wstring& path, char version, size_t size) {
    std::string content = std::string("QFO3") + version;
    // Pads with zero bytes or cuts: size 96 gives the five bytes and 91 zeros, size 3 leaves just
    // "QFO".
    content.resize(size);
    WriteFileText(path, content);
    return path;
}

bool HoldsText(std::string_view bytes, std::wstring_view text) {
    return bytes.find(ToUtf8(text)) != bytes.npos || bytes.find(AsChars(BytesOfText(text))) != bytes.npos;
}

void ForEachUserValue(const std::wstring& path,
                      const std::function<void(const RegistryKey&, const std::wstring&)>& visit) {
    const RegistryKey key = RegistryKey::Open(HKEY_CURRENT_USER, path, KEY_READ | KEY_WRITE);
    // Values are addressed by index, so `visit` must not add or delete values of the key while
    // this loop runs.
    for (DWORD index = 0;; ++index) {
        wchar_t name[MAX_PATH];
        // The call overwrites the length with that of the name found, so it starts anew at the
        // full buffer size each time.
        DWORD length = std::size(name);
        if (RegEnumValueW(key.Get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        visit(key, name);
    }
    for (const std::wstring& subkey : key.SubkeyNames())
        ForEachUserValue(path.empty() ? subkey : path + L'\\' + subkey, visit);
}

std::string DumpUserValues(const std::wstring& path) {
    std::string dump;
    ForEachUserValue(path, [&](const RegistryKey& key, const std::wstring& name) {
        dump.append(ToUtf8(name)).append(AsChars(key.Read(name).bytes));
    });
    return dump;
}

}  // namespace orbelis::test
