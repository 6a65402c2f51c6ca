#include "common/settings/section_mapper.h"

#include "base/encoding.h"

namespace orbelis {

bool SectionMapper::Enter(std::wstring_view section) {
    section_ = section;
    return !Reading() || store_.HasSection(section);
}

std::optional<size_t> SectionMapper::MapCount(std::wstring_view key, size_t count, size_t capacity) {
    if (!Reading()) {
        Written(target_->SetSettingsInt(section_, key, static_cast<int>(count)));
        return count;
    }
    const auto stored = store_.GetSettingsInt(section_, key);
    if (stored && *stored >= 0) return std::min<size_t>(*stored, capacity);
    if (stored) Fail(ERROR_INVALID_DATA);
    return std::nullopt;
}

void SectionMapper::MapText(std::wstring_view key, std::optional<std::wstring>& text) {
    if (Reading()) {
        text = store_.GetSettingsString(section_, key);
    } else if (text) {
        Written(target_->SetSettingsString(section_, key, *text));
    }
}

void SectionMapper::Written(bool written) {
    if (!written) Fail(GetLastError());
}

bool SectionMapper::Succeeded() const {
    if (error_ != ERROR_SUCCESS) SetLastError(error_);
    return error_ == ERROR_SUCCESS;
}

void SectionMapper::MapField(std::wstring_view key, FieldRef<uint8_t> field, uint8_t& start) {
    if (Reading()) {
        ReadField(key, field, start);
    } else if (field.IsNumber()) {
        Written(target_->SetSettingsInt(section_, key, field.Get(start)));
    } else if (field.kind == FieldKind::AnsiText) {
        Written(target_->SetSettingsString(section_, key, FromAnsi(field.AnsiText(start))));
    } else {
        Written(target_->SetSettingsString(section_, key, field.WideText(start)));
    }
}

void SectionMapper::ReadField(std::wstring_view key, FieldRef<uint8_t> field, uint8_t& start) {
    if (field.IsNumber()) {
        if (const auto number = store_.GetSettingsInt(section_, key)) field.Set(start, *number);
        return;
    }
    const auto text = store_.GetSettingsString(section_, key);
    if (!text) return;
    if (field.kind == FieldKind::WideText) {
        field.SetText(start, *text);
    } else if (const std::string narrow = ToAnsi(*text); narrow.size() < field.size) {
        field.SetText(start, narrow);
    } else {
        field.SetText(start, field.AnsiText(start));  // the old text stays, and ends within the field
        Fail(ERROR_INSUFFICIENT_BUFFER);
    }
}

}  // namespace orbelis
