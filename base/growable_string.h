// `CWString` and `CAString`: the scratch strings of the print-schema code. They are standard strings that also take the
// null pointers which COM hands out for "no text", and that report their failures as `CXDException`.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "base/encoding.h"
#include "base/exception.h"
#include "base/format.h"
#include "base/text.h"

namespace orbelis {

template <class Char>
class GrowableString {
public:
    using View = std::basic_string_view<Char>;

    GrowableString() = default;
    explicit GrowableString(const Char* text) { Assign(text); }
    explicit GrowableString(View text) : text_(text) {}

    operator View() const { return text_; }
    const Char* CStr() const { return text_.c_str(); }
    int GetLength() const { return static_cast<int>(text_.size()); }

    /// A null text changes nothing.
    void Assign(const Char* text) {
        if (text) text_ = text;
    }

    /// Takes ANSI text of one byte a character; throws E_FAIL for any other.
    void AssignNarrow(std::string_view text) requires std::is_same_v<Char, wchar_t> {
        std::wstring wide = FromAnsi(text);
        if (wide.size() != text.size()) throw CXDException(E_FAIL);
        text_ = std::move(wide);
    }

    GrowableString& Append(const Char* text) { return text ? Append(View(text)) : *this; }

    GrowableString& Append(View text) {
        text_ += text;
        return *this;
    }

    /// Replaces the content and answers its length; throws E_INVALIDARG for a null or refused format.
    template <class... Arguments>
    int Format(const Char* format, const Arguments&... arguments) {
        if (!format) throw CXDException(E_INVALIDARG);
        text_ = orbelis::Format(format, arguments...);
        return GetLength();
    }

    int Replace(View pattern, View replacement) { return ReplaceAll(text_, pattern, replacement); }

    /// Answers the new length. Negative arguments count as 0; throws E_INVALIDARG for a range beyond the end.
    int Delete(int position, int count) {
        position = std::max(position, 0);
        count = std::max(count, 0);
        if (count > GetLength() - position) throw CXDException(E_INVALIDARG);
        text_.erase(position, count);
        return GetLength();
    }

    /// Throws E_FAIL for a null text.
    bool Equals(const Char* text) const {
        if (!text) throw CXDException(E_FAIL);
        return text_ == text;
    }

private:
    std::basic_string<Char> text_;
};

using CWString = GrowableString<wchar_t>;
using CAString = GrowableString<char>;

}  // namespace orbelis
