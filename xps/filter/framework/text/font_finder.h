// Finds the installed font that stands for the user's choice: one that may be embedded and has the text's characters.
// It tries the face or the system's substitute for it, then the desktop's icon-title face, then every TrueType family;
// when none has all characters, the first with the most is taken.
//
// Failures throw CXDException: E_INVALIDARG for an empty text or an empty or overlong face, E_FAIL when neither the
// face nor the icon-title face may be embedded.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "xps/filter/framework/text/font_dc.h"
#include "xps/filter/framework/text/text_shaper.h"

namespace orbelis::xps {

class CFontFinder : CFontDC {
public:
    /// The style is the one asked for if the family has it, else Regular if it has that, else whichever it has.
    FontChoice ResolveFont(std::wstring_view face, FontStyle style, int pointSize, std::wstring_view text);

private:
    std::wstring SelectFace(std::wstring face, int pointSize);
    std::wstring FindCoveringFont(std::wstring initial, Coverage initialCoverage, int pointSize,
                                  std::wstring_view text);
    FontStyle ChooseStyle(std::wstring_view face, FontStyle wanted) const;

    bool FamilyExists(std::wstring_view face) const;
    bool StyleExists(std::wstring_view face, FontStyle style) const;
    bool IsEmbeddable() const;
    Coverage CheckCoverage(std::wstring_view text) const;
    const std::vector<std::wstring>& ListTrueTypeFamilies();

    std::vector<std::wstring> families_;
};

/// A finder that searches once for each request.
class CFontSelection {
public:
    const FontChoice& Resolve(std::wstring_view face, FontStyle style, int pointSize, std::wstring_view text);

private:
    using Request = std::tuple<std::wstring, FontStyle, int, std::wstring>;

    CFontFinder finder_;
    std::map<Request, FontChoice> resolved_;
};

}  // namespace orbelis::xps
