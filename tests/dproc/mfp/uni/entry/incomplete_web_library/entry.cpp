// A web-interface library with 24 of the 25 names that the UI library binds: it lacks OAPIGetJobList, which the UI
// library never calls. Each name answers 1 and reads nothing.
#include <windows.h>

#include "tests/dproc/mfp/uni/entry/incomplete_web_library/incomplete_web_library.h"

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        ACTCTX_SECTION_KEYED_DATA found{.cbSize = sizeof found};
        const bool redirected =
            FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll", &found);
        SetEnvironmentVariableW(orbelis::test::kCommonControlsVariable, redirected ? L"1" : L"0");
    }
    return TRUE;
}

int Unanswered() {
    return 1;
}
}
