// The two ends of every hook: entering the job, and going on to the rendering host's own function.
#pragma once

#include "common/model/model_context.h"
#include "cps/umode/hooks/graphics_ddi.h"
#include "cps/umode/hooks/render_job_state.h"

namespace orbelis::render {

/// Binds the job's model to the calling thread.
inline RenderJobState& EnterJob(const DEVOBJ* device) noexcept {
    RenderJobState& state = StateOf(*device);
    BindModel(state.pModelContext);
    return state;
}

inline RenderJobState& EnterJob(const SURFOBJ* surface) noexcept {
    return EnterJob(surface->dhpdev);
}

/// The arguments must have the types of the hook's parameters. A function that the host lacks fails.
template <class Result = BOOL, class... Arguments>
Result CallHost(const RenderJobState& state, Hook hook, Arguments... arguments) noexcept {
    const auto function = reinterpret_cast<Result(WINAPI*)(Arguments...)>(state.pfnCore[static_cast<int>(hook)]);
    return function ? function(arguments...) : Result{};
}

}  // namespace orbelis::render
