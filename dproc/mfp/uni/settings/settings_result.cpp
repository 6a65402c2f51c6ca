#include "dproc/mfp/uni/settings/settings_result.h"

#include <mutex>

#include "base/format.h"
#include "base/text.h"
#include "common/datafile/sections.h"

namespace orbelis::ui {
namespace {

constexpr int kCodeCount = 16;
constexpr int kGeneralText = kCodeCount;

std::mutex messagesLock;
char messages[kCodeCount + 1][290];

}  // namespace

void LoadErrorMessages(const DataFileReader& file) {
    const std::vector<SectionText> texts = ReadTextChain(file, "DDZEQ_ErrMsg");
    const std::scoped_lock lock(messagesLock);
    for (int code = 0; code <= kGeneralText; ++code) {
        const std::string key = code == kGeneralText ? "ERMSG_XX" : Format("ERMSG_%02d", code);
        const auto found =
            std::ranges::find_if(texts, [&](const SectionText& text) { return EqualsNoCase(text.key, key); });
        if (found != texts.end() && messages[code][0] == 0) CopyText(messages[code], found->label);
    }
}

void FreeErrorMessages() {
    const std::scoped_lock lock(messagesLock);
    for (auto& message : messages) std::ranges::fill(message, '\0');
}

const char* GetErrorMessage(int code) {
    const std::scoped_lock lock(messagesLock);
    return messages[code >= 0 && code < kCodeCount && messages[code][0] != 0 ? code : kGeneralText];
}

}  // namespace orbelis::ui
