#include "dproc/mfp/uni/frame/rows/password.h"

#include <vector>

#include "common/cipher/text_cipher.h"
#include "dproc/mfp/uni/frame/dialog.h"

namespace orbelis::ui {
namespace {

constexpr size_t kAesBlock = 16;
constexpr wchar_t kMask = L'\u25CF';

// The longest UTF-16 text whose AES cipher, padded by at least one byte, fits `capacity` bytes.
size_t MaxCharacters(size_t capacity) {
    const size_t blocks = capacity / kAesBlock;
    return blocks == 0 ? 0 : (blocks * kAesBlock - 1) / sizeof(wchar_t);
}

}  // namespace

SecretSlot SecretOf(Setting secretText) {
    return {
        .get =
            [secretText](Dialog& dialog) {
                return TextCipher(dialog.Printer()).GetPassword(secretText.Bytes(dialog.Records()));
            },
        .set =
            [secretText](Dialog& dialog, std::wstring_view password) {
                return TextCipher(dialog.Printer()).SetPassword(secretText.Bytes(dialog.Records()), password);
            },
    };
}

PlainText<wchar_t> ReadSecret(HWND edit) {
    const int length = GetWindowTextLengthW(edit);
    if (length <= 0) return {};
    std::vector<wchar_t, WipingAllocator<wchar_t>> buffer(static_cast<size_t>(length) + 1);
    const int read = GetWindowTextW(edit, buffer.data(), static_cast<int>(buffer.size()));
    return PlainText(std::wstring_view(buffer.data(), static_cast<size_t>(std::max(read, 0))));
}

Password::Password(int editId, std::string_view featureName, Setting secretText)
    : Password(editId, featureName, SecretOf(secretText), 0) {
    settings.push_back(secretText);
}

Password::Password(int editId, std::string_view featureName, SecretSlot slot, size_t maxLength)
    : RowOf(editId, ControlType::NumericEdit, featureName), slot_(std::move(slot)), maxLength_(maxLength) {
    commit = Commit::Unchecked;
}

void Password::Open(Dialog& dialog) const {
    const HWND edit = dialog.Control(id);
    // The bytes of the field hold the length behind them.
    const size_t limit =
        maxLength_ != 0 ? maxLength_ : MaxCharacters(settings.front().Bytes(dialog.Records()).size() - sizeof(int16_t));
    SendMessageW(edit, EM_LIMITTEXT, limit, 0);
    if (!(GetWindowLongW(edit, GWL_STYLE) & ES_PASSWORD)) SendMessageW(edit, EM_SETPASSWORDCHAR, kMask, 0);
}

void Password::Show(Dialog& dialog) const {
    SetWindowTextW(dialog.Control(id), slot_.get(dialog).c_str());
}

bool Password::Read(Dialog& dialog, Reading) const {
    const PlainText<wchar_t> typed = ReadSecret(dialog.Control(id));
    // Enciphering the same text again changes no byte, but asks the cipher for nothing.
    return typed.View() == slot_.get(dialog).View() || slot_.set(dialog, typed.View());
}

bool Password::OnCommand(Dialog& dialog, int controlId, int notification) const {
    if (controlId != id || notification != EN_CHANGE) return false;
    Edited(dialog, id);
    return true;
}

}  // namespace orbelis::ui
