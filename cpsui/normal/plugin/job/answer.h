// How a question at the start of a job ended, and the boxes in which such questions are put.
#pragma once

#include <windows.h>

#include <string>

#include "base/text.h"
#include "common/model/model_context.h"
#include "generated/text_ids.h"

namespace orbelis::plugin {

enum class Answer { NotAsked, Accepted, Refused };

/// A text of the current model's "MessageStr", with real line breaks.
inline std::wstring JobMessage(int number) {
    std::wstring text = CurrentModel().texts.MessageStr[number];
    ReplaceAll(text, L"\\n", L" \n");
    return text;
}

inline int ShowJobMessage(const std::wstring& text, UINT buttons) {
    return MessageBoxW(GetActiveWindow(), text.c_str(), JobMessage(kMessageJobCaption).c_str(),
                       buttons | MB_ICONINFORMATION);
}

}  // namespace orbelis::plugin
