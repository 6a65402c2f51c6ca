// TemplateBuilder: a DLGTEMPLATE made in memory, for a dialog whose controls are known only when it opens.
//
// Positions are in dialog units. Every control gets WS_CHILD; each kind adds its own styles to those it is given. The
// template grows as items are added, and the builder owns it: keep the builder while the dialog is being created.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace orbelis::ui {

struct TemplatePlace {
    int x = 0, y = 0, cx = 0, cy = 0;
};

class TemplateBuilder {
public:
    // A window of these styles, with the font of DS_SETFONT.
    TemplateBuilder(DWORD style, TemplatePlace place, std::wstring_view title, WORD pointSize,
                    std::wstring_view fontFace);

    void AddDefPushButton(std::wstring_view title, int id, TemplatePlace place, DWORD style = 0);
    void AddPushButton(std::wstring_view title, int id, TemplatePlace place, DWORD style = 0);
    void AddCheckBox(std::wstring_view title, int id, TemplatePlace place, DWORD style = 0);
    void AddRadioButton(std::wstring_view title, int id, TemplatePlace place, DWORD style = 0);
    void AddEditBox(int id, TemplatePlace place, DWORD style = 0);
    void AddPasswordBox(int id, TemplatePlace place, DWORD style = 0);
    void AddStaticText(std::wstring_view title, int id, TemplatePlace place, DWORD style = 0);
    void AddCenteredText(std::wstring_view title, int id, TemplatePlace place, DWORD style = 0);
    void AddGroupBox(std::wstring_view title, int id, TemplatePlace place, DWORD style = 0);
    void AddDropDownList(int id, TemplatePlace place, DWORD style = 0);
    void AddEtchedLine(int id, TemplatePlace place, DWORD style = 0);
    // A frame without a title, around controls that belong together.
    void AddEtchedFrame(int id, TemplatePlace place, DWORD style = 0);

    // Any class, by its predefined atom or by name.
    void AddItem(WORD classAtom, std::wstring_view title, int id, TemplatePlace place, DWORD style, DWORD exStyle = 0);
    void AddItem(std::wstring_view className, std::wstring_view title, int id, TemplatePlace place, DWORD style,
                 DWORD exStyle = 0);

    void SetSize(int cx, int cy) {
        Header().cx = static_cast<short>(cx);
        Header().cy = static_cast<short>(cy);
    }

    const DLGTEMPLATE* Template() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    DLGTEMPLATE& Header() { return *reinterpret_cast<DLGTEMPLATE*>(words_.data()); }
    const DLGTEMPLATE& Header() const { return *Template(); }

    void AlignToDword();
    void PutWord(WORD word) { words_.push_back(word); }
    void PutText(std::wstring_view text);
    void PutItemHead(int id, TemplatePlace place, DWORD style, DWORD exStyle);
    void PutItemTail(std::wstring_view title);

    std::vector<WORD> words_;
};

}  // namespace orbelis::ui
