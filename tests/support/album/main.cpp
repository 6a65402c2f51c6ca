// dialog_album FOLDER [HARDWARE-ID]: writes FOLDER/TEMPLATE-SECTION.png for every dialog of the library, pages,
// popups and child pages alike, each opened as the frame lays it out with the sample model's texts. The sheet tour
// reaches only what a sample printer offers; this reaches also the pages of the variants that the build leaves out
// and the popups that no setting of a sample model opens. Nothing is applied.
#include <commctrl.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "base/encoding.h"
#include "base/format.h"
#include "base/owner.h"
#include "common/model/resource_libraries.h"
#include "dproc/mfp/uni/dialog_catalog.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/ui_library.h"
#include "platform/own_manifest.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

using namespace ui;

const DialogDescriptor* opened = nullptr;

INT_PTR CALLBACK OpenedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage([]() -> const DialogDescriptor& { return *opened; }, window, message, wParam, lParam);
}

void Pump() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

// The window that a person sees: the sheet of a page, the popup that stands around a child page, or the popup, in
// one of its forms where its template is made when it opens.
std::wstring Photograph(const DialogDescriptor& descriptor, const FormSample* sample, const std::wstring& path) {
    opened = &descriptor;
    const OwnManifestScope manifest;
    const HMODULE module = GetDialogResourceModule();
    TestSheet sheet;
    std::optional<PrinterTestSheet> printerSheet;
    std::unique_ptr<BuiltForm> form;
    UniqueWindow popup;
    HWND shown = nullptr;
    if (descriptor.kind == DialogKind::DocumentPage) {
        shown = GetAncestor(sheet.OpenPage(module, descriptor.id, OpenedProc), GA_ROOT);
    } else if (descriptor.kind == DialogKind::PrinterPage) {
        shown = GetAncestor(printerSheet.emplace(nullptr).OpenPage(module, descriptor.id, OpenedProc), GA_ROOT);
    } else if (descriptor.kind == DialogKind::ChildPage) {
        popup = UniqueWindow(CreateWindowExW(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr,
                                             nullptr, nullptr));
        const HWND page = CreateDialogParamW(module, MAKEINTRESOURCEW(descriptor.id), popup.Get(), OpenedProc,
                                             reinterpret_cast<LPARAM>(sheet.Context()));
        if (page) {
            RECT place{};
            GetWindowRect(page, &place);
            SetWindowPos(popup.Get(), nullptr, 0, 0, place.right - place.left, place.bottom - place.top,
                         SWP_NOMOVE | SWP_NOZORDER);
            ShowWindow(page, SW_SHOW);
        }
        shown = page ? popup.Get() : nullptr;
    } else if (sample) {
        form = sample->build(*sheet.Context());
        shown = CreateDialogIndirectParamW(module, form->Template(), nullptr, OpenedProc,
                                           reinterpret_cast<LPARAM>(sheet.Context()));
        popup = UniqueWindow(shown);
    } else {
        shown = CreateDialogParamW(module, MAKEINTRESOURCEW(descriptor.id), nullptr, OpenedProc,
                                   reinterpret_cast<LPARAM>(sheet.Context()));
        popup = UniqueWindow(shown);
    }
    if (!shown) return L"it did not open";
    ShowWindow(shown, SW_SHOW);
    Pump();
    try {
        SavePictureAt(CaptureWindow(shown).Get(), path);
    } catch (const std::exception& failure) {
        return FromUtf8(failure.what());
    }
    return {};
}

int Run(const std::wstring& folder, std::wstring_view model) {
    const AttachedModel attached(model, kUiLibrary);
    CreateDirectoryW(folder.c_str(), nullptr);
    int failures = 0;
    const auto take = [&](const DialogDescriptor& descriptor, const FormSample* sample) {
        std::wstring name = Format(L"%d-%s", descriptor.id, FromUtf8(descriptor.texts));
        if (sample) name += L"-" + FromUtf8(sample->name);
        const std::wstring path = Format(L"%s\\%s.png", folder, name);
        const std::wstring failure = Photograph(descriptor, sample, path);
        if (failure.empty()) {
            std::puts(ToUtf8(path).c_str());
        } else {
            std::fprintf(stderr, "%s: %s\n", ToUtf8(path).c_str(), ToUtf8(failure).c_str());
            ++failures;
        }
    };
    for (const DialogDescriptor* descriptor : AllDialogs()) {
        if (descriptor->samples.empty()) take(*descriptor, nullptr);
        for (const FormSample& sample : descriptor->samples) take(*descriptor, &sample);
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace orbelis::test

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fputs("usage: dialog_album FOLDER [HARDWARE-ID]\n", stderr);
        return 2;
    }
    InitCommonControls();
    try {
        return orbelis::test::Run(argv[1], argc > 2 ? argv[2] : orbelis::test::kDriverModel);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "dialog_album: %s\n", failure.what());
        return 1;
    }
}
