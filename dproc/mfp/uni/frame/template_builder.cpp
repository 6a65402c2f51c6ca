#include "dproc/mfp/uni/frame/template_builder.h"

#include <cstring>

namespace orbelis::ui {
namespace {

constexpr WORD kButton = 0x0080, kEdit = 0x0081, kStatic = 0x0082, kComboBox = 0x0085;
constexpr WORD kAtomFollows = 0xFFFF;

}  // namespace

TemplateBuilder::TemplateBuilder(DWORD style, TemplatePlace place, std::wstring_view title, WORD pointSize,
                                 std::wstring_view fontFace)
    : words_(sizeof(DLGTEMPLATE) / sizeof(WORD)) {
    DLGTEMPLATE& header = Header();
    header.style = style | DS_SETFONT;
    header.x = static_cast<short>(place.x);
    header.y = static_cast<short>(place.y);
    header.cx = static_cast<short>(place.cx);
    header.cy = static_cast<short>(place.cy);
    PutWord(0);  // no menu
    PutWord(0);  // the dialog class
    PutText(title);
    PutWord(pointSize);
    PutText(fontFace);
}

void TemplateBuilder::AlignToDword() {
    if (words_.size() % 2 != 0) PutWord(0);
}

void TemplateBuilder::PutText(std::wstring_view text) {
    words_.insert(words_.end(), text.begin(), text.end());
    PutWord(0);
}

void TemplateBuilder::PutItemHead(int id, TemplatePlace place, DWORD style, DWORD exStyle) {
    AlignToDword();
    DLGITEMTEMPLATE item{.style = style | WS_CHILD,
                         .dwExtendedStyle = exStyle,
                         .x = static_cast<short>(place.x),
                         .y = static_cast<short>(place.y),
                         .cx = static_cast<short>(place.cx),
                         .cy = static_cast<short>(place.cy),
                         .id = static_cast<WORD>(id)};
    const size_t at = words_.size();
    words_.resize(at + sizeof item / sizeof(WORD));
    std::memcpy(words_.data() + at, &item, sizeof item);
}

void TemplateBuilder::PutItemTail(std::wstring_view title) {
    PutText(title);
    PutWord(0);  // no creation data
    ++Header().cdit;
}

void TemplateBuilder::AddItem(WORD classAtom, std::wstring_view title, int id, TemplatePlace place, DWORD style,
                              DWORD exStyle) {
    PutItemHead(id, place, style, exStyle);
    PutWord(kAtomFollows);
    PutWord(classAtom);
    PutItemTail(title);
}

void TemplateBuilder::AddItem(std::wstring_view className, std::wstring_view title, int id, TemplatePlace place,
                              DWORD style, DWORD exStyle) {
    PutItemHead(id, place, style, exStyle);
    PutText(className);
    PutItemTail(title);
}

void TemplateBuilder::AddDefPushButton(std::wstring_view title, int id, TemplatePlace place, DWORD style) {
    AddItem(kButton, title, id, place, style | BS_DEFPUSHBUTTON);
}

void TemplateBuilder::AddPushButton(std::wstring_view title, int id, TemplatePlace place, DWORD style) {
    AddItem(kButton, title, id, place, style | BS_PUSHBUTTON);
}

void TemplateBuilder::AddCheckBox(std::wstring_view title, int id, TemplatePlace place, DWORD style) {
    AddItem(L"Button", title, id, place, style | BS_AUTOCHECKBOX | WS_TABSTOP);
}

void TemplateBuilder::AddRadioButton(std::wstring_view title, int id, TemplatePlace place, DWORD style) {
    AddItem(L"Button", title, id, place, style | BS_AUTORADIOBUTTON | WS_TABSTOP);
}

void TemplateBuilder::AddEditBox(int id, TemplatePlace place, DWORD style) {
    AddItem(kEdit, {}, id, place, style | WS_BORDER | ES_AUTOHSCROLL);
}

void TemplateBuilder::AddPasswordBox(int id, TemplatePlace place, DWORD style) {
    AddEditBox(id, place, style | ES_PASSWORD);
}

void TemplateBuilder::AddStaticText(std::wstring_view title, int id, TemplatePlace place, DWORD style) {
    AddItem(kStatic, title, id, place, style);
}

void TemplateBuilder::AddCenteredText(std::wstring_view title, int id, TemplatePlace place, DWORD style) {
    AddStaticText(title, id, place, style | SS_CENTER);
}

void TemplateBuilder::AddGroupBox(std::wstring_view title, int id, TemplatePlace place, DWORD style) {
    AddItem(kButton, title, id, place, style | BS_GROUPBOX);
}

void TemplateBuilder::AddDropDownList(int id, TemplatePlace place, DWORD style) {
    AddItem(kComboBox, {}, id, place, style | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP);
}

void TemplateBuilder::AddEtchedLine(int id, TemplatePlace place, DWORD style) {
    AddItem(kStatic, {}, id, place, style | SS_ETCHEDHORZ);
}

void TemplateBuilder::AddEtchedFrame(int id, TemplatePlace place, DWORD style) {
    AddItem(kStatic, {}, id, place, style | SS_ETCHEDFRAME);
}

}  // namespace orbelis::ui
