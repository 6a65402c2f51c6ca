#include <gmock/gmock.h>

#include <cstdio>

#include "base/com.h"

namespace {

LONG WINAPI EndOnCrash(EXCEPTION_POINTERS* crash) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::fprintf(stderr, "Crash 0x%08lX at %p in %s.%s\n", crash->ExceptionRecord->ExceptionCode,
                 crash->ExceptionRecord->ExceptionAddress, test ? test->test_suite_name() : "",
                 test ? test->name() : "");
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
    SetUnhandledExceptionFilter(EndOnCrash);
    const orbelis::ComApartment apartment;
    testing::InitGoogleMock(&count, arguments);
    return RUN_ALL_TESTS();
}
