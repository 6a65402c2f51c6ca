/*
 * Puts the current model's words on a dialog's caption and controls, looking each one up by key
 * within a section. CurrentModel() takes no argument, so the right model has to be attached before
 * either function is called.
 */
#include "ddproc/mfp/uni/dialogs/dialog_texts.h"

#include "common/model/model_context.h"
#include "resources/dialog_ids.h"

namespace orbelis::device {
namespace {

constexpr std::string_view kCommonTexts = "Property_0";

// GetDlgItem gives null for a control that the template lacks, so one list of ids can serve
// several templates.
void SetText(HWND window, const std::wstring& text) {
    if (window && !text.empty()) SetWindowTextW(window, text.c_str());
}

}  // namespace

void SetPageTexts(HWND dialog) {
    const DialogTexts& common = CurrentModel().texts.dialogs[kCommonTexts];
    const std::pair<int, std::string_view> kButtons[] = {
        {IDOK, "OK"}, {IDCANCEL, "Cancel"}, {IDC_DEFAULTS, "Default"}, {IDHELP, "Help"}};
    for (const auto& [id, key] : kButtons) SetText(GetDlgItem(dialog, id), common[key]);
}

void SetDialogTexts(HWND dialog, std::string_view section, std::span<const std::pair<int, std::string_view>> texts) {
    const DialogTexts& table = CurrentModel().texts.dialogs[section];
    SetText(dialog, table[section]);
    for (const auto& [id, key] : texts) SetText(GetDlgItem(dialog, id), table[key]);
}

}  // namespace orbelis::device
