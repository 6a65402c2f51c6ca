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
    return Request{
        .name = call->name,
        .source = StartsWithNoCase(call->source, "API") ? ValueSource::Api : ValueSource::Settings,
        .length = fixedLength ? kDesFieldLength : std::clamp<int>(LeadingInt(fields[kLength]), 0, kMaxValueLength),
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

std::string ValueOf(Job& job, const Placeholder& placeholder, std::size_t maxSize) {
    if (placeholder.form != ValueForm::List) return placeholder.value.Join(job);
    std::string list = placeholder.value.Join(job, ",");
    if (list.size() > maxSize) {
        const std::size_t comma = list.rfind(',', maxSize);
        list.resize(comma == list.npos ? 0 : comma);
    }
    return list;
}

/// Nothing when the command must be dropped.
std::optional<std::wstring> ResolveCommandPlaceholder(Job& job, std::string_view text) {
    const auto request = ParseRequest(text);
    if (!request || request->length == 0) return L"";

    const Placeholder index = request->name.starts_with(kPageIndex) ? PageIndex(request->name) : Placeholder();
    const Placeholder* placeholder = index.name.empty() ? FindPlaceholder(request->name) : &index;
    const bool enciphered = request->secret && job.capabilities.nMachineEncryption != MachineEncryption::Unstated;
    if (placeholder && placeholder->source != request->source) return enciphered ? std::nullopt : std::optional(L"");

    const bool utf8 = request->utf8 || (placeholder && placeholder->form == ValueForm::Utf8);
    const std::string value =
        placeholder ? Encode(FromUtf8(ValueOf(job, *placeholder, request->length)), utf8, request->length) : "";
    if (!enciphered) return utf8 ? FromUtf8(value) : FromAnsi(value);

    // A DES cipher has one length, which no field has room for in hexadecimal.
    const bool cut = job.capabilities.nMachineEncryption == MachineEncryption::Aes;
    return FromUtf8(ToHex(EncryptCommandValue(job, value)).substr(0, cut ? request->length : kMaxValueLength));
}

}  // namespace

std::string FillCommandTemplate(Job& job, std::string_view text, const NamespacePrefixes& prefixes) {
    const auto [command, omitWhenEmpty] = UnquoteCommandText(ReplaceNamespaceMacros(text, prefixes));
    std::string filled;
    std::string_view rest = command;
    while (const auto piece = TakePlaceholder(rest)) {
        const auto value = piece->closed ? ResolveCommandPlaceholder(job, piece->placeholder) : std::nullopt;
        if (!value) return {};
        const std::wstring escaped = ReplaceNamespaceMacros(EscapeXmlText(*value), prefixes);
        if (escaped.empty() && (omitWhenEmpty || piece->placeholder.starts_with(kRequiredValue))) return {};
        AppendUtf8(filled.append(piece->before), escaped);
        if (filled.size() > kMaxCommandSize) return {};
    }
    return filled.append(rest);
}

}  // namespace orbelis::render
