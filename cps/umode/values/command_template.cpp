#include "cps/umode/values/command_template.h"

#include <algorithm>
#include <optional>

#include "base/xml_escape.h"
#include "common/model/ui_variants.h"
#include "cps/umode/document/command_text.h"
#include "cps/umode/values/command_cipher.h"
#include "cps/umode/values/placeholders.h"

namespace orbelis::render {
namespace {

constexpr std::size_t kMaxCommandSize = 4096;
constexpr std::size_t kMaxLengthDigits = 3;

/// What a formatter may give, in bytes; of that, at most kMaxValueLength characters are used.
constexpr std::size_t kMaxFormattedSize = 2048;

/// The multifunction machines allow every value that is marked "DES" this length.
constexpr std::size_t kDesFieldLength = 72;

/// The position in the per-page list, counted from the number behind this name.
constexpr std::string_view kPageIndex = "PPSIndex";

/// A command is pointless without this value, whether it is marked for omission or not.
constexpr std::string_view kRequiredValue = "UI(DriverJobId_XPS)";

struct Request {
    std::string_view name;
    ValueSource source;
    std::size_t length;
    bool utf8;
    bool secret;
};

std::optional<Request> ParseRequest(std::string_view placeholder) {
    enum { kBeforeComma, kLength, kCode, kCipher };
    const auto call = SplitPlaceholder(placeholder);
    if (!call || call->source == "NS" || call->name.size() > kMaxKeywordLength) return std::nullopt;
    const auto fields = Split(call->rest, ',');
    if (fields.size() <= kCipher || fields[kLength].size() > kMaxLengthDigits) return std::nullopt;

    const bool des = fields[kCipher].starts_with("DES");
    const bool fixedLength = des && !IsUiVariantKey("_PRP_QUALTY_PRN_C") && !IsUiVariantKey("_PRP_QUALTY_PRN_M");
    return Request{.name = call->name,
                   .source = StartsWithNoCase(call->source, "API") ? ValueSource::Api : ValueSource::Settings,
                   .length = fixedLength ? kDesFieldLength
                                         : static_cast<std::size_t>(
                                               std::clamp<int>(LeadingInt(fields[kLength]), 0, kMaxFormattedSize)),
                   .utf8 = fields[kCode].starts_with("UTF8"),
                   .secret = des || fields[kCipher].starts_with("AES")};
}

Placeholder PageIndex(std::string_view name) {
    const int first = std::max(ParseDecimalDigits(name.substr(kPageIndex.size())), 1);
    return {name, Decimal([first](const Job& job) { return static_cast<std::int16_t>(job.perPage.current + first); })};
}

/// As many whole characters as fit.
std::string Encode(std::wstring_view text, bool utf8, std::size_t maxSize) {
    for (text = text.substr(0, maxSize);; text.remove_suffix(1)) {
        if (!text.empty() && IS_HIGH_SURROGATE(text.back())) continue;
        std::string encoded = utf8 ? ToUtf8(text) : ToAnsi(text);
        if (encoded.size() <= maxSize) return encoded;
    }
}

/// Nothing when the formatter fails, which it does by picking no word at all.
std::optional<std::string> ValueOf(Job& job, const Placeholder& placeholder, std::size_t maxSize) {
    const bool list = placeholder.form == ValueForm::List;
    std::optional<std::string> value;
    placeholder.value.Pick(job, [&](std::string_view word) {
        if (value && list) *value += ',';
        value.emplace(value.value_or(std::string())).append(word);
    });
    // A list is cut behind its last whole item: a page number or a stamp word cut short would be another one.
    if (list && value && value->size() > maxSize) {
        const std::size_t comma = value->rfind(',', maxSize);
        value->resize(comma == value->npos ? 0 : comma);
    }
    return value;
}

/// The interim values of the middle server are in the ANSI code page whatever the placeholder asks for, and some
/// values are in UTF-8 whatever it asks for.
bool IsUtf8(const Request& request, const Placeholder* placeholder) {
    if (!placeholder || placeholder->form == ValueForm::Text || placeholder->form == ValueForm::List)
        return request.utf8;
    return placeholder->form == ValueForm::Utf8;
}

/// Nothing when the command must be dropped.
std::optional<std::wstring> ResolveCommandPlaceholder(Job& job, std::string_view text) {
    const auto request = ParseRequest(text);
    if (!request || request->length == 0) return L"";

    const Placeholder index = request->name.starts_with(kPageIndex) ? PageIndex(request->name) : Placeholder();
    const Placeholder* placeholder = index.name.empty() ? FindPlaceholder(request->name) : &index;
    const bool enciphered = request->secret && job.capabilities.nMachineEncryption != MachineEncryption::Unstated;
    if (placeholder && placeholder->source != request->source) return enciphered ? std::nullopt : std::optional(L"");

    const bool utf8 = IsUtf8(*request, placeholder);
    const std::optional<std::string> formatted =
        placeholder ? ValueOf(job, *placeholder, request->length) : std::optional<std::string>("");
    // The cipher of nothing is not empty, so a value that could not be had would go out as if it were one.
    if (!formatted && enciphered) return std::nullopt;
    const std::string value = Encode(FromUtf8(formatted.value_or("")), utf8, request->length);
    // Bytes in the ANSI code page are read as such, not as UTF-8, so that the text reaches the ticket as it was.
    if (!enciphered) return utf8 ? FromUtf8(value) : FromAnsi(value);

    // XML cannot carry the bytes of a cipher, so it goes out in hexadecimal. An AES field is as long as its
    // hexadecimal. A DES field counts the 72 bytes of the cipher itself, and the device gets the cipher whole: cut, it
    // could not be deciphered at all.
    const bool cut = job.capabilities.nMachineEncryption == MachineEncryption::Aes;
    return FromUtf8(ToHex(EncryptCommandValue(job, value)).substr(0, cut ? request->length : std::string::npos));
}

}  // namespace

std::string FillCommandTemplate(Job& job, std::string_view text, const NamespacePrefixes& prefixes) {
    const auto [command, omitWhenEmpty] = UnquoteCommandText(ReplaceNamespaceMacros(text, prefixes));
    std::string filled;
    std::string_view rest = command;
    while (const auto piece = TakePlaceholder(rest)) {
        auto value = piece->closed ? ResolveCommandPlaceholder(job, piece->placeholder) : std::nullopt;
        if (!value) return {};
        if (value->size() > kMaxValueLength)
            value->resize(kMaxValueLength - IS_HIGH_SURROGATE((*value)[kMaxValueLength - 1]));
        // Quotes and white space become references as well, so that the value stands in an attribute too and a
        // parser gives back what it was, line breaks included.
        const std::wstring escaped = ReplaceNamespaceMacros(EscapeXmlText(*value), prefixes);
        if (escaped.empty() && (omitWhenEmpty || piece->placeholder.starts_with(kRequiredValue))) return {};
        AppendUtf8(filled.append(piece->before), escaped);
        if (filled.size() > kMaxCommandSize) return {};
    }
    return filled.append(rest);
}

}  // namespace orbelis::render
