#include "dproc/mfp/uni/frame/setting.h"

#include <algorithm>
#include <cstring>

namespace orbelis::ui {
namespace {

uint8_t kMissing = 0;

}  // namespace

std::span<uint8_t> RecordView::BytesOf(RecordType type) const {
    const auto found = std::ranges::find(working, type, &WorkingRecord::type);
    return found == working.end() ? std::span<uint8_t>{} : found->bytes;
}

RecordCopy::RecordCopy(const DocDMode& settingsRecord, const DevOption& devOptionRecord,
                       std::span<const WorkingRecord> workingRecords)
    : settings(settingsRecord), devOption(devOptionRecord) {
    for (const WorkingRecord& record : workingRecords) {
        working.emplace_back(record.type, std::vector<uint8_t>(record.bytes.begin(), record.bytes.end()));
    }
}

RecordCopy::RecordCopy(RecordView records) : RecordCopy(records.settings, records.devOption, records.working) {}

RecordCopy::RecordCopy(const RecordCopy& other)
    : settings(other.settings), devOption(other.devOption), working(other.working) {}

RecordCopy& RecordCopy::operator=(const RecordCopy& other) {
    settings = other.settings;
    devOption = other.devOption;
    working = other.working;
    views_.clear();
    return *this;
}

RecordView RecordCopy::View() {
    views_.clear();
    for (auto& [type, bytes] : working) views_.push_back({type, bytes});
    return {settings, devOption, views_};
}

void RecordCopy::CopyTo(RecordView records) const {
    records.settings = settings;
    records.devOption = devOption;
    for (const auto& [type, bytes] : working) {
        const std::span<uint8_t> target = records.BytesOf(type);
        if (target.size() == bytes.size()) std::ranges::copy(bytes, target.begin());
    }
}

bool RecordCopy::IsSameAs(RecordView records) const {
    if (std::memcmp(&settings, &records.settings, sizeof settings) != 0 ||
        std::memcmp(&devOption, &records.devOption, sizeof devOption) != 0) {
        return false;
    }
    return std::ranges::all_of(
        working, [&](const auto& record) { return std::ranges::equal(record.second, records.BytesOf(record.first)); });
}

namespace {

DocDMode& RecordOf(DocField, RecordView records) {
    return records.settings;
}

DevOption& RecordOf(DevOptionField, RecordView records) {
    return records.devOption;
}

// The start of the record's bytes; with the record missing, its field is unbound and reads nothing from here.
uint8_t& RecordOf(const WorkingField& field, RecordView records) {
    const std::span<uint8_t> bytes = records.BytesOf(field.record);
    return bytes.empty() ? kMissing : bytes.front();
}

// A missing record gives an unbound field, which reads as 0 and as an empty text.
template <class Field>
auto Bound(const Field& field, RecordView) {
    return field;
}

FieldRef<uint8_t> Bound(const WorkingField& field, RecordView records) {
    const std::span<uint8_t> bytes = records.BytesOf(field.record);
    return field.field.offset + field.field.size <= bytes.size() ? field.field : FieldRef<uint8_t>{};
}

}  // namespace

int Setting::Get(RecordView records) const {
    return std::visit([&](const auto& field) { return Bound(field, records).Get(RecordOf(field, records)); }, field_);
}

void Setting::Set(RecordView records, int value) const {
    std::visit([&](const auto& field) { Bound(field, records).Set(RecordOf(field, records), value); }, field_);
}

bool Setting::Holds(RecordView records, int value) const {
    const std::span<const uint8_t> field = Bytes(records);
    return field.size() <= sizeof value && std::memcmp(field.data(), &value, field.size()) == 0;
}

std::wstring_view Setting::Text(RecordView records) const {
    return std::visit([&](const auto& field) { return Bound(field, records).WideText(RecordOf(field, records)); },
                      field_);
}

void Setting::SetText(RecordView records, std::wstring_view text) const {
    std::visit([&](const auto& field) { Bound(field, records).SetText(RecordOf(field, records), text); }, field_);
}

std::span<uint8_t> Setting::Bytes(RecordView records) const {
    return std::visit([&](const auto& field) { return Bound(field, records).Bytes(RecordOf(field, records)); }, field_);
}

}  // namespace orbelis::ui
