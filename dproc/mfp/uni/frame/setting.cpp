#include "dproc/mfp/uni/frame/setting.h"

#include <cstring>

namespace orbelis::ui {
namespace {

DocDMode& RecordOf(DocField, RecordView records) {
    return records.settings;
}

DevOption& RecordOf(DevOptionField, RecordView records) {
    return records.devOption;
}

}  // namespace

int Setting::Get(RecordView records) const {
    return std::visit([&](auto field) { return field.Get(RecordOf(field, records)); }, field_);
}

void Setting::Set(RecordView records, int value) const {
    std::visit([&](auto field) { field.Set(RecordOf(field, records), value); }, field_);
}

bool Setting::Holds(RecordView records, int value) const {
    const std::span<const uint8_t> field = Bytes(records);
    return field.size() <= sizeof value && std::memcmp(field.data(), &value, field.size()) == 0;
}

std::wstring_view Setting::Text(RecordView records) const {
    return std::visit([&](auto field) { return field.WideText(RecordOf(field, records)); }, field_);
}

void Setting::SetText(RecordView records, std::wstring_view text) const {
    std::visit([&](auto field) { field.SetText(RecordOf(field, records), text); }, field_);
}

std::span<uint8_t> Setting::Bytes(RecordView records) const {
    return std::visit([&](auto field) { return field.Bytes(RecordOf(field, records)); }, field_);
}

}  // namespace orbelis::ui
