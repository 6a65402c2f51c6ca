// Fills the templates of job commands. A placeholder is %s{SOURCE(Name),length,code,cipher}: the value is cut to
// `length` bytes of UTF-8 (code "UTF8") or of the ANSI code page, and goes out as hexadecimal cipher when the last
// field is "AES" or "DES" and the model has a cipher. Values are escaped for XML; the template's own text is not.
#pragma once

#include <string>
#include <string_view>

#include "common/commands/namespace_macros.h"
#include "cps/umode/job/job.h"

namespace orbelis::render {

/// The command in UTF-8, or nothing at all when it is to be omitted or cannot be filled. `text` is still quoted.
std::string FillCommandTemplate(Job& job, std::string_view text, const NamespacePrefixes& prefixes);

}  // namespace orbelis::render
