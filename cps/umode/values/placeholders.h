// What each name in a command's placeholder stands for. A value that the job does not have is empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/encoding.h"
#include "common/cipher/text_cipher.h"
#include "cps/umode/job/choice.h"

namespace orbelis::render {

/// Of a value's characters, no more are used.
inline constexpr std::size_t kMaxValueLength = 511;

enum class ValueForm {
    Text,  ///< in the encoding that the placeholder asks for
    Utf8,  ///< whatever it asks for
    Ansi,  ///< in the ANSI code page, whatever it asks for
    List,  ///< its words have commas between them, and it is never cut inside an item
};

/// A placeholder must name the right source: "API" for facts of the job, anything else for its settings.
enum class ValueSource { Settings, Api };

struct Placeholder {
    std::string_view name;
    Choice value;
    ValueForm form = ValueForm::Text;
    ValueSource source = ValueSource::Settings;
};

using Placeholders = std::vector<Placeholder>;

/// Null for an unknown name.
const Placeholder* FindPlaceholder(std::string_view name);

Placeholders JobPlaceholders();
Placeholders MiddleServerPlaceholders();
Placeholders PaperPlaceholders();
Placeholders FinishingPlaceholders();
Placeholders PerPagePlaceholders();
Placeholders StampPlaceholders();
Placeholders ColorPlaceholders();

// What several of the tables need.

Choice Decimal(Number number);
Choice WideText(DocField field);

/// An 8-bit text of the data files or of a record, in which two backslashes stand for a line break.
std::string WithLineBreaks(std::string_view ansi);

/// The reverse, for a secret in UTF-8.
std::string WithoutLineBreaks(std::string text);

/// The print-schema name of the option that has this value.
template <class Option>
std::string NameOfOption(const std::vector<Option>& options, int value, std::string_view missing = {}) {
    const Option* option = FindOptionByValue(options, value);
    return WithLineBreaks(option ? option->szName : missing);
}

/// The type, weight and colour of a tray's paper, without namespace macros.
Choice MediaNames(std::function<const PaperTypeInfo*(const Job&)> media);

/// The word for a staple position of the settings.
Choice StaplePosition(Number position, Choice otherwise);

/// How many holes a hole-punch code of the settings punches, whether it names the count alone or also the edge.
Choice HoleCount(Number punchType);

/// The deciphered text of a password field.
template <std::size_t Capacity>
std::string PasswordText(const Job& job, const SecretText<Capacity>& field) {
    return WithoutLineBreaks(ToUtf8(TextCipher(job.printer).GetPassword(field).View()));
}

}  // namespace orbelis::render
