/*
 * Starts GDI+ on construction and, only if that succeeded, shuts it down with the same token on
 * destruction.
 */
#include "platform/gdiplus_session.h"

#include <gdiplus.h>
#include <objidl.h>

namespace orbelis {

CGdiplusSession::CGdiplusSession() {
    const Gdiplus::GdiplusStartupInput input;
    started_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;
}

CGdiplusSession::~CGdiplusSession() {
    if (started_) Gdiplus::GdiplusShutdown(token_);
}

}  // namespace orbelis
