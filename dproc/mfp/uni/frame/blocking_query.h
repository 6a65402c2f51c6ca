// Asks what may keep the caller waiting for long, such as a port monitor of another server or a network share, on a
// thread of its own, while the wait window shows and the dialogs of the calling thread still paint.
//
// The owner's window is disabled meanwhile, as under a modal dialog. A query that has not answered within the limit
// is left to finish alone and its answer is dropped, so it must own what it uses: capture values, never a handle or a
// record of the caller. Its thread keeps the library loaded until it ends.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

namespace orbelis::ui {

// A share or a server that has not answered by then will not.
inline constexpr DWORD kBlockingQueryLimit = 20'000;

// True when the query ended within the limit. Runs it on the calling thread when no thread can be made.
bool RunBlockingQuery(HANDLE printer, HWND owner, std::function<void()> query, DWORD limit = kBlockingQueryLimit);

template <class Result>
std::optional<Result> AskWhileWaiting(HANDLE printer, HWND owner, std::function<Result()> query,
                                      DWORD limit = kBlockingQueryLimit) {
    auto answer = std::make_shared<std::optional<Result>>();
    const bool answered = RunBlockingQuery(
        printer, owner, [answer, query = std::move(query)] { *answer = query(); }, limit);
    return answered ? std::move(*answer) : std::nullopt;
}

}  // namespace orbelis::ui
