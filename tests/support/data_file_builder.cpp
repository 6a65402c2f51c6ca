/*
 * Builds the data file as one growing byte image in which records refer to each other by offset.
 * Whatever a record points to is therefore stored before the record itself, and the offset that
 * Store returns goes into it. Each kind of section ends in Section, which appends it and links it
 * to the one before through lastSection_. Image puts in the total length at the very end.
 */
#include "tests/support/data_file_builder.h"

#include <cstring>

#include "base/text.h"

namespace orbelis::test {

std::string Words(std::initializer_list<std::uint32_t> words) {
    // The length is given explicitly because words may contain zero bytes, which would end a C
    // string: {1} becomes 01 00 00 00 on a little-endian machine.
    return {reinterpret_cast<const char*>(words.begin()), words.size() * sizeof(std::uint32_t)};
}

std::string Padded(std::string_view text, std::size_t size) {
    // The text must not be longer than `size`: the difference is unsigned and would wrap to a huge
    // count.
    return std::string(text).append(size - text.size(), '\0');
}

qpd::Offset DataFileBuilder::Store(ByteView bytes) {
    const auto offset = static_cast<qpd::Offset>(image_.size());
    image_.insert(image_.end(), bytes.begin(), bytes.end());
    return offset;
}

qpd::Offset DataFileBuilder::Text(std::string_view text) {
    // The added zero becomes part of the stored text, since a view carries no terminator of its
    // own.
    return Store(BytesOfText(std::string(text) + '\0'));
}

qpd::Offset DataFileBuilder::Text(std::wstring_view text) {
    return Store(BytesOfText(std::wstring(text) + L'\0'));
}

qpd::OptionHead DataFileBuilder::Head(const Option& option) {
    return {.key = Text(option.key), .text = Text(option.text), .value = option.value};
}

void DataFileBuilder::Patch(std::size_t position, std::uint32_t word) {
    // Copied rather than assigned, because texts of any length come earlier in the image and the
    // position need not be aligned.
    std::memcpy(&image_[position], &word, sizeof word);
}

DataFileBuilder& DataFileBuilder::Section(std::string_view name, qpd::SectionDescriptor descriptor, ByteView body,
                                          qpd::Offset firstItem) {
    qpd::SectionHeader header{.firstItem = firstItem};
    CopyText(header.name, name);
    const qpd::Offset offset = Store(BytesOfRecord(header));
    Store(BytesOfRecord(descriptor));
    Store(body);
    // Until here lastSection_ still names the previous section, or the nameless one on the first
    // call. Its link can only be set now that the offset of its successor is known.
    Patch(lastSection_ + offsetof(qpd::SectionHeader, next), offset);
    lastSection_ = offset;
    return *this;
}

DataFileBuilder& DataFileBuilder::Options(std::string_view name, const std::vector<Option>& options,
                                          std::size_t defaultIndex) {
    std::vector<qpd::OptionItem> items;
    for (const Option& option : options) {
        items.push_back({.head = Head(option)});
        CopyText(items.back().name, option.name);
    }
    qpd::Offset next = 0;
    // Stored from last to first, so that each item's successor already has an offset. For A, B, C
    // the item of C goes in with next 0, B points to C and A to B, and `next` ends at A. Without
    // options it stays 0.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        next = Store(BytesOfRecord(qpd::TextItem{.key = item->head.key, .text = item->head.text, .next = next}));
    }
    return Items(name, items, defaultIndex, next);
}

template <class Item>
qpd::Offset DataFileBuilder::StoreSettings(const std::vector<Setting>& settings) {
    std::vector<Item> items(settings.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        CopyText(items[i].name, settings[i].name);
        CopyText(items[i].value, settings[i].value);
    }
    return StoreAll(items);
}

DataFileBuilder& DataFileBuilder::Settings(std::string_view name, const std::vector<Setting>& settings,
                                           SettingLayout layout) {
    qpd::SettingListHead head{.count = static_cast<std::uint32_t>(settings.size())};
    (layout == SettingLayout::Cipher ? head.cipherFirst : head.first) =
        layout == SettingLayout::Long ? StoreSettings<qpd::LongSettingItem>(settings)
                                      : StoreSettings<qpd::SettingItem>(settings);
    const qpd::Offset headOffset = Store(BytesOfRecord(head));
    // The table has one entry, the offset of the head, hence the count of 1; the number of
    // settings is in the head.
    return Section(name, {.count = 1, .table = Store(BytesOfRecord(headOffset))});
}

DataFileBuilder& DataFileBuilder::Range(std::string_view name, int minimum, int maximum, int defaultValue) {
    const qpd::RangeRecord range{.minimum = minimum, .maximum = maximum, .defaultValue = defaultValue};
    return Section(name, {}, BytesOfRecord(range));
}

DataFileBuilder& DataFileBuilder::Required() {
    for (const char* name :
         {"DeviceOption", "OutPaperSize", "MediaType2", "MediaWeight", "MediaColor", "MediaPrePunched"}) {
        Section(name);
    }
    return *this;
}

Bytes DataFileBuilder::Image() const {
    // The length goes into a copy, so the builder stays unchanged and can take more sections
    // afterwards.
    DataFileBuilder copy = *this;
    copy.Patch(offsetof(qpd::BlockHead, length), static_cast<std::uint32_t>(image_.size()));
    return std::move(copy.image_);
}

}  // namespace orbelis::test
