#include "common/commands/namespace_macros.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/format.h"

namespace orbelis {
namespace {

struct Macro {
    std::string_view name;
    std::wstring NamespacePrefixes::*prefix;
};

constexpr Macro kMacros[] = {
    {"qvpse", &NamespacePrefixes::product},   {"mspsk", &NamespacePrefixes::keywords},
    {"mspsf", &NamespacePrefixes::framework}, {"w3xsi", &NamespacePrefixes::schemaInstance},
    {"w3xs", &NamespacePrefixes::schema},     {"qvpsd", &NamespacePrefixes::devmode},
};

constexpr std::string_view kOpening = "%s{NS(";
constexpr std::string_view kClosing = ")}";

template <class Char>
bool Skip(std::basic_string_view<Char>& text, std::string_view ascii) {
    if (!std::ranges::equal(text.substr(0, ascii.size()), ascii)) return false;
    text.remove_prefix(ascii.size());
    return true;
}

// Takes the macro from the start of the text, if one stands there.
template <class Char>
const Macro* TakeMacro(std::basic_string_view<Char>& text) {
    auto inside = text;
    if (!Skip(inside, kOpening)) return nullptr;
    for (const Macro& macro : kMacros) {
        if (auto rest = inside; Skip(rest, macro.name) && Skip(rest, kClosing)) {
            text = rest;
            return &macro;
        }
    }
    return nullptr;
}

template <class Char>
std::basic_string<Char> Replace(std::basic_string_view<Char> text, const NamespacePrefixes* prefixes) {
    std::basic_string<Char> result;
    result.reserve(text.size());
    for (std::size_t percent; (percent = text.find(Char{'%'})) != text.npos;) {
        result += text.substr(0, percent);
        text.remove_prefix(percent);
        const Macro* macro = TakeMacro(text);
        if (!macro) {
            result += text.front();
            text.remove_prefix(1);
        } else if (prefixes) {
            if constexpr (std::is_same_v<Char, char>) {
                AppendUtf8(result, prefixes->*macro->prefix);
            } else {
                result += prefixes->*macro->prefix;
            }
        }
    }
    return result += text;
}

}  // namespace

const std::wstring* FindNamespacePrefix(const NamespacePrefixes& prefixes, std::string_view macroName) {
    for (const Macro& macro : kMacros) {
        if (macroName.starts_with(macro.name)) return &(prefixes.*macro.prefix);
    }
    return nullptr;
}

std::string ReplaceNamespaceMacros(std::string_view text, const NamespacePrefixes& prefixes) {
    return Replace(text, &prefixes);
}

std::wstring ReplaceNamespaceMacros(std::wstring_view text, const NamespacePrefixes& prefixes) {
    return Replace(text, &prefixes);
}

std::string RemoveNamespaceMacros(std::string_view text) {
    return Replace(text, nullptr);
}

std::wstring RemoveNamespaceMacros(std::wstring_view text) {
    return Replace(text, nullptr);
}

std::wstring CollapsePrefixes(std::wstring_view name, const NamespacePrefixes& prefixes) {
    for (const Macro& macro : kMacros) {
        const std::wstring& prefix = prefixes.*macro.prefix;
        if (!prefix.empty() && name.starts_with(prefix)) {
            return Format(L"%s%s%s%s", kOpening, macro.name, kClosing, name.substr(prefix.size()));
        }
    }
    return std::wstring(name);
}

std::wstring StripNamespaces(std::wstring_view name, const NamespacePrefixes& prefixes) {
    return RemoveNamespaceMacros(CollapsePrefixes(name, prefixes));
}

}  // namespace orbelis
