// Makes any text safe inside an XML element or a quoted attribute. Markup characters and white space other than the
// blank become references, so that a parser gives the same text back; what XML cannot hold at all is dropped.
#pragma once

#include <string>
#include <string_view>

namespace orbelis {

void AppendEscapedXml(std::wstring& out, std::wstring_view text);
std::wstring EscapeXmlText(std::wstring_view text);

}  // namespace orbelis
