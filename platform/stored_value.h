// A typed value of the registry or of a printer's data. Anyone may have written it, so each view checks type and size
// and answers nothing when they do not fit. A missing value has no type and no bytes, and so fits no view.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "platform/sized_query.h"

namespace orbelis {

struct StoredValue {
    DWORD type = REG_NONE;
    Bytes bytes;

    static StoredValue Dword(DWORD number);
    static StoredValue Text(std::wstring_view text);  ///< REG_SZ, with its terminator
    static StoredValue Binary(ByteView bytes);

    explicit operator bool() const { return type != REG_NONE || !bytes.empty(); }

    /// Four bytes of REG_DWORD or REG_BINARY.
    std::optional<DWORD> AsDword() const;

    /// REG_SZ or REG_EXPAND_SZ, up to its terminator if it has one.
    std::optional<std::wstring> AsText() const;

    /// Exactly as many bytes as a `Record` has.
    template <PlainRecord Record>
    std::optional<Record> As() const {
        return bytes.size() == sizeof(Record) ? ByteReader(bytes).At<Record>(0) : std::nullopt;
    }

    /// At most as many; what is missing is zero.
    template <PlainRecord Record>
    std::optional<Record> AsPadded() const {
        if (!*this || bytes.size() > sizeof(Record)) return std::nullopt;
        StoredValue padded = *this;
        padded.bytes.resize(sizeof(Record));
        return padded.As<Record>();
    }
};

/// For the calls that answer an error code: true for success, and the code becomes the thread's last error.
inline bool SucceededWith(DWORD error) {
    SetLastError(error);
    return error == ERROR_SUCCESS;
}

/// Reads a value through `ask(DWORD* type, BYTE* buffer, DWORD size, DWORD* needed) -> error code`.
template <class Ask>
StoredValue QueryStoredValue(Ask&& ask) {
    DWORD type = REG_NONE;
    DWORD length = 0;
    auto bytes = QuerySized([&](BYTE* buffer, DWORD size, DWORD* needed) {
        const DWORD error = ask(&type, buffer, size, needed);
        length = *needed;
        if (error != ERROR_MORE_DATA) *needed = 0;
        return SucceededWith(error);
    });
    if (!bytes) return {};
    bytes->resize(length);
    return {type, std::move(*bytes)};
}

}  // namespace orbelis
