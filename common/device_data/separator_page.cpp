// The texts of the separator page that a device prints them with, from its "SeparatorPage" section.
#include "common/device_data/device_data_model.h"

namespace orbelis {
namespace {

// The lines of the section's record, in its order.
enum class PageLine { StartTitle, EndTitle, UserName, HostName, AccessNumber, SheetCount };

enum class LineField { Text, FontName, FontSize };

struct SeparatorValue {
    std::string_view key;
    PageLine line;
    LineField field;
};

// The access number is no value of a ticket; the end title is the model's own (GetSeparatorPageText).
constexpr SeparatorValue kSeparatorValues[] = {
    {"TitleText", PageLine::StartTitle, LineField::Text},
    {"TitleFontName", PageLine::StartTitle, LineField::FontName},
    {"TitleFontSizePoint", PageLine::StartTitle, LineField::FontSize},
    {"UserSubjectText", PageLine::UserName, LineField::Text},
    {"UserFontName", PageLine::UserName, LineField::FontName},
    {"UserFontSizePoint", PageLine::UserName, LineField::FontSize},
    {"ModelFontName", PageLine::HostName, LineField::FontName},
    {"ModelFontSizePoint", PageLine::HostName, LineField::FontSize},
    {"CopyCountSubjectText", PageLine::SheetCount, LineField::Text},
    {"CopyCountFontName", PageLine::SheetCount, LineField::FontName},
    {"CopyCountFontSizePoint", PageLine::SheetCount, LineField::FontSize},
};

const qpd::SeparatorLine& LineOf(const qpd::SeparatorPageItem& page, PageLine line) {
    return page.lines[static_cast<size_t>(line)];
}

// Empty where the line states nothing: no text, or a size below one point.
std::string ReadField(const DataFileReader& file, const qpd::SeparatorLine& line, LineField field) {
    switch (field) {
        case LineField::Text: return file.ReadDataStringA(line.label);
        case LineField::FontName: return file.ReadDataStringA(line.fontFace);
        case LineField::FontSize: return line.fontSize >= 1 ? std::to_string(line.fontSize) : std::string();
    }
    return {};
}

}  // namespace

void CDeviceDataModel::ReadSeparatorPageValues(std::vector<Setting>& values) const {
    const auto page = file_ ? ReadDefaultItem<qpd::SeparatorPageItem>(*file_, "SeparatorPage") : std::nullopt;
    if (!page) return;
    for (Setting& value : values) {
        const SeparatorValue* source = FindBy(kSeparatorValues, &SeparatorValue::key, value.name);
        if (!source) continue;
        std::string stated = ReadField(*file_, LineOf(*page, source->line), source->field);
        if (!stated.empty()) value.value = std::move(stated);
    }
}

std::string CDeviceDataModel::GetSeparatorPageText() const {
    const auto page = file_ ? ReadDefaultItem<qpd::SeparatorPageItem>(*file_, "SeparatorPage") : std::nullopt;
    return page ? file_->ReadDataStringA(LineOf(*page, PageLine::EndTitle).label) : std::string();
}

}  // namespace orbelis
