// The export through which the plug-in gets the titles of its pages.
#include <windows.h>

#include <optional>

#include "base/file.h"
#include "base/guard.h"
#include "base/text.h"
#include "common/datafile/sections.h"
#include "common/exports/ui_exports.h"
#include "common/model/model_registry.h"
#include "platform/module.h"

namespace orbelis::ui {
namespace {

std::optional<std::wstring> ReadDisplayString(HMODULE module, std::string_view section, std::string_view key) {
    const ModelContext& model = CurrentModel();
    const std::wstring path = JoinPath(DirectoryOf(ModulePath(module)), kDeviceDataFileName);
    if (model.dataFile && EqualsNoCase(path, DriverFilePath(kDeviceDataFileName))) {
        return FindItemText(*model.dataFile, section, key);
    }
    const auto file = OpenDataFile(path, model.wszModelName);
    return file ? FindItemText(*file, section, key) : std::nullopt;
}

}  // namespace
}  // namespace orbelis::ui

using namespace orbelis;

extern "C" BOOL WINAPI SetDispStringSingle(HMODULE module, const char* section, const char* key, wchar_t* out,
                                           int /*reserved*/, HANDLE printer) {
    return Guard(FALSE, [&] {
        AttachModelByPrinterHandle(printer);
        if (!section || !key || !out) return FALSE;
        // A key whose text is empty is found all the same; the reader gives no empty text, so `out` stays as it was.
        const std::optional<std::wstring> text = ui::ReadDisplayString(module, section, key);
        if (!text) return FALSE;
        if (!text->empty()) CopyText(std::span(out, text->size() + 1), *text);
        return TRUE;
    });
}
