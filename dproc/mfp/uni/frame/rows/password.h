// Password: an edit for a secret, with ES_PASSWORD. What the user types is read into a PlainText, which wipes its
// memory, and goes from there into its cipher: it is kept in no plain buffer. Unless told otherwise the row is
// Commit::Unchecked, and it checks nothing itself: say with Validate what the entry must be.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

#include "common/cipher/plain_text.h"
#include "dproc/mfp/uni/frame/row.h"

namespace orbelis::ui {

// Where a password is kept.
struct SecretSlot {
    std::function<PlainText<wchar_t>(Dialog&)> get;
    std::function<bool(Dialog&, std::wstring_view)> set;  // false when it cannot be kept
};

// A SecretText of a record, under the model's text cipher.
SecretSlot SecretOf(Setting secretText);

// The text of an edit, and nowhere else.
PlainText<wchar_t> ReadSecret(HWND edit);

class Password : public RowOf<Password> {
public:
    // A SecretText of a record. As many characters may be typed as its cipher can hold.
    Password(int editId, std::string_view featureName, Setting secretText);
    Password(int editId, std::string_view featureName, SecretSlot slot, size_t maxLength);

    void Open(Dialog& dialog) const override;
    void Show(Dialog& dialog) const override;
    bool Read(Dialog& dialog, Reading reading) const override;
    bool OnCommand(Dialog& dialog, int controlId, int notification) const override;

private:
    SecretSlot slot_;
    size_t maxLength_;
};

}  // namespace orbelis::ui
