/*
 * A thread polls for the pipe until it opens or the job has ended, then collects its bytes; Stream
 * joins that thread before it touches the text.
 */
#include "tests/support/road/preview_application.h"

#include <windows.h>

#include "base/owner.h"

namespace orbelis::test {

// reader_ is the last member, so the flag and the stream exist before the thread uses them.
PreviewApplication::PreviewApplication(std::wstring pipe) : reader_([this, pipe = std::move(pipe)] { Read(pipe); }) {}

std::string PreviewApplication::Stream() {
    jobEnded_ = true;
    if (reader_.joinable()) reader_.join();
    return stream_;
}

void PreviewApplication::Read(const std::wstring& pipe) {
    UniqueHandle connection;
    while (!connection && !jobEnded_) {
        connection = UniqueHandle(CreateFileW(pipe.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        if (!connection) Sleep(20);
    }
    char block[4096];
    for (DWORD read = 0; connection && ReadFile(connection.Get(), block, sizeof block, &read, nullptr);) {
        stream_.append(block, read);
    }
}

}  // namespace orbelis::test
