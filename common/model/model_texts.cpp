#include "common/model/model_texts.h"

namespace orbelis {
namespace {

template <class Map, class Key>
const typename Map::mapped_type& FindOrEmpty(const Map& map, const Key& key) {
    static const typename Map::mapped_type empty;
    const auto found = map.find(key);
    return found == map.end() ? empty : found->second;
}

}  // namespace

const std::wstring& DialogTexts::operator[](std::string_view key) const {
    return FindOrEmpty(texts_, key);
}

void DialogTexts::Set(std::string_view key, std::wstring_view text) {
    texts_[std::string(key)] = text.substr(0, kMaxLength);
}

const DialogTexts& DialogTextTables::operator[](std::string_view section) const {
    return FindOrEmpty(dialogs_, section);
}

DialogTexts& DialogTextTables::Add(std::string_view section) {
    return dialogs_[std::string(section)];
}

const std::wstring& MessageStrTable::operator[](int number) const {
    return FindOrEmpty(texts_, number);
}

void MessageStrTable::Set(int number, std::wstring_view text) {
    if (number >= 0 && number < kSlotCount) {
        texts_[number] = text.substr(0, kMaxLength);
    }
}

ModelTexts::ModelTexts()
    : aszOverlayInfoLabels{L"Overlay Name:", L"File Name:",  L"Folder:",   L"Paper Size:", L"Orientation:",
                           L"Color:",        L"Resolution:", L"FirstPage", L"OtherPages"},
      aszOverlayPageLabels{L"all Page",    L"Overlay Name:", L"File Name:", L"Folder:",
                           L"Paper Size:", L"Orientation:",  L"Color:",     L"Resolution:"},
      PerPageListColumns{{L"PageNumber", "PerPageListNum", -1},
                         {L"PrintType", "PerPageListPrintType", 1},
                         {L"TabPaper", "PerPageListTabPaper", 6},
                         {L"MeidaSource", "PerPageListPaperSrc", 2},
                         {L"Staple", "PerPageListStaple", 3},
                         {L"HolePunch", "PerPageListHolePunch", 5},
                         {L"FinishingStaple", "PerPageListStapleEnd", 4},
                         {L"Caption", "PerPageListCaption", 7},
                         {L"CaptionPosition", "PerPageListCapPos", 8}},
      TabPaperViewLabels{{L"TopSpace", "TabPaperViewTopSpace"},
                         {L"BottomSpace", "TabPaperViewBtmSpace"},
                         {L"Gap", "TabPaperViewGap"},
                         {L"TextPostion", "TabPaperViewTextPos"}},
      OverlayFormColumns{{L"File Name", "OvlForm_FileNameList"},
                         {L"Overlay Name", "OvlForm_FormNameList"},
                         {L"Location", "OvlForm_LocationList"}},
      ProfileKindColumns{
          {L"RGB Color", "Prof_RGBColor"}, {L"Simulation", "Prof_Simulation"}, {L"Destination", "Prof_Destination"}},
      ProfileListColumns{{L"File Name", "Prof_FileNameList"},
                         {L"Profile Name", "Prof_ProfNameList"},
                         {L"Location", "Prof_LocationList"}},
      ColorAdjustTabs{{L"Color Matching", "ColAdj_ColMatching"},
                      {L"Color Balance", "ColAdj_ColBalance"},
                      {L"Color Other", "ColAdj_ColOther"}},
      MediaTypeListColumns{{L"Tray", "MediaTypeList_Tray"},          {L"Size", "MediaTypeList_Size"},
                           {L"Orientation", "MediaTypeList_Orient"}, {L"Type", "MediaTypeList_Type"},
                           {L"Weight", "MediaTypeList_Weight"},      {L"Color", "MediaTypeList_Color"},
                           {L"Hole", "MediaTypeList_Hole"}},
      CustomMediaListColumns{{L"No.", "CustomMediaList_ID"},
                             {L"Custom Media Name", "CustomMediaList_Name"},
                             {L"Paper Type", "CustomMediaList_Type"}} {}

}  // namespace orbelis
