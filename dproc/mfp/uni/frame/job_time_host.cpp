/*
 * Carries a caller's records, printer and device conversation through the single LPARAM that a
 * dialog receives. RunJobTimePopup packs them into a parameter block and starts the popup; within
 * the popup, JobTimeHost::Of unpacks the same block by the same item numbers. Both ends refuse to
 * go on without the settings, the device options or the printer.
 */
#include "dproc/mfp/uni/frame/job_time_host.h"

#include <cstddef>

namespace orbelis::ui {
namespace {

// The items of the block, in the order in which the plug-in passes them.
enum Item : std::uint32_t { kSettings, kDevOption, kPrinter, kOapiCom, kItemCount };

// Ties each item number to its field's place in the structure, so that a moved, added or removed
// field stops the build instead of shifting the items.
static_assert(offsetof(UserSettingPopupArgs, settings) == kSettings * sizeof(void*));
static_assert(offsetof(UserSettingPopupArgs, devOption) == kDevOption * sizeof(void*));
static_assert(offsetof(UserSettingPopupArgs, printer) == kPrinter * sizeof(void*));
static_assert(offsetof(UserSettingPopupArgs, oapiCom) == kOapiCom * sizeof(void*));
static_assert(sizeof(UserSettingPopupArgs) == kItemCount * sizeof(void*));

}  // namespace

std::optional<JobTimeHost> JobTimeHost::Of(LPARAM parameter) {
    const PopupParam* block = CheckPopupParam(reinterpret_cast<void*>(parameter), kJobTimePopup);
    if (!block) return std::nullopt;
    // The item is a pointer to the handle, not the handle itself, so it is followed only when
    // present.
    const auto* printer = static_cast<const HANDLE*>(GetPopupParamItem(block, kPrinter));
    JobTimeHost host{static_cast<DocDMode*>(GetPopupParamItem(block, kSettings)),
                     static_cast<DevOption*>(GetPopupParamItem(block, kDevOption)), printer ? *printer : nullptr,
                     GetPopupParamItem(block, kOapiCom), GetPopupParamData(block, kJobTimeWork)};
    if (!host.settings || !host.devOption || !host.printer) return std::nullopt;
    return host;
}

INT_PTR RunJobTimePopup(const UserSettingPopupArgs& arguments, void* work,
                        const std::function<INT_PTR(LPARAM parameter)>& run) {
    PopupParam block;
    // The chain stops at the first item that cannot be set. The conversation and the popup's work
    // are optional and are entered only when given.
    const bool filled = InitPopupParam(block, kJobTimePopup, kItemCount) &&
                        SetPopupParamItem(block, kSettings, arguments.settings) &&
                        SetPopupParamItem(block, kDevOption, arguments.devOption) &&
                        SetPopupParamItem(block, kPrinter, arguments.printer) &&
                        (!arguments.oapiCom || SetPopupParamItem(block, kOapiCom, arguments.oapiCom)) &&
                        (!work || SetPopupParamData(block, kJobTimeWork, work));
    if (!filled || !arguments.printer || !*arguments.printer) return -1;
    // The block lies on this function's stack, so `run` must be done with it when it returns; a
    // modal dialog fits, a modeless one would keep a dangling parameter.
    return run(reinterpret_cast<LPARAM>(&block));
}

}  // namespace orbelis::ui
