// A stand-in of the printer-font library: it names the fonts that the printer holds, each with its number in the
// printer as its attribute. One name is longer than the 31 bytes that a field of the settings keeps.
#include <windows.h>

#include <cwchar>
#include <iterator>

namespace {

struct Font {
    const wchar_t* name;
    BYTE number;
};

constexpr Font kFonts[] = {
    {L"Arial", 5},   {L"Courier", 11},   {L"Times New Roman", 23},
    {L"Symbol", 20}, {L"Wingdings", 26}, {L"Letter Gothic Condensed Bold Oblique", 40},
};

bool open = false;

}  // namespace

extern "C" int WINAPI InitXLFontData(int) {
    open = true;
    return 1;
}

extern "C" int WINAPI GetXLFontCount() {
    return open ? static_cast<int>(std::size(kFonts)) : 0;
}

// Writes the name, terminated, into at most `bytes` bytes.
extern "C" int WINAPI GetXLFontData(int index, BYTE* attribute, wchar_t* name, int bytes, int) {
    if (!open || index < 0 || index >= static_cast<int>(std::size(kFonts)) || !attribute || !name || bytes < 2)
        return 0;
    *attribute = kFonts[index].number;
    const size_t room = static_cast<size_t>(bytes) / sizeof(wchar_t);
    wcsncpy(name, kFonts[index].name, room - 1);
    name[room - 1] = L'\0';
    return 1;
}

extern "C" int WINAPI TermXLFontData() {
    open = false;
    return 1;
}
