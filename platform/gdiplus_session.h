// Keeps GDI+ started. Every GDI+ object must be gone before the session ends, and none may begin or end in DllMain.
#pragma once

#include <windows.h>

namespace orbelis {

class CGdiplusSession {
public:
    CGdiplusSession();
    CGdiplusSession(const CGdiplusSession&) = delete;
    CGdiplusSession& operator=(const CGdiplusSession&) = delete;
    ~CGdiplusSession();

    bool IsStarted() const { return started_; }

private:
    ULONG_PTR token_ = 0;
    bool started_ = false;
};

}  // namespace orbelis
