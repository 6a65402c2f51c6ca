// Builds a single-model data file in memory, for tests that need sections the sample models lack:
//
//   const DataFileReader file = DataFileBuilder().Range("Zoom", 25, 400, 100).Open();
//
// Of two sections with one name the reader takes the first, so Required() comes last.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "common/datafile/data_file.h"
#include "common/datafile/sections.h"

namespace orbelis::test {

// For tests that spell the container out in bytes, so that they do not share the reader's layouts: 32-bit words as
// they stand in the file, and a text filled up with zeros to the size of its field.
std::string Words(std::initializer_list<std::uint32_t> words);
std::string Padded(std::string_view text, std::size_t size);

class DataFileBuilder {
public:
    struct Option {
        std::string key;
        std::wstring text = {};
        int value = 0;
        std::string name = {};
    };

    // These store something outside any section, and answer where.
    qpd::Offset Store(ByteView bytes);
    qpd::Offset Text(std::string_view text);
    qpd::Offset Text(std::wstring_view text);
    qpd::OptionHead Head(const Option& option);

    DataFileBuilder& Section(std::string_view name, qpd::SectionDescriptor descriptor = {}, ByteView body = {},
                             qpd::Offset firstItem = 0);

    /// A list of records of any kind.
    template <PlainRecord Item>
    DataFileBuilder& Items(std::string_view name, const std::vector<Item>& items, std::size_t defaultIndex = 0,
                           qpd::Offset firstItem = 0) {
        std::vector<qpd::Offset> table;
        for (const Item& item : items) table.push_back(Store(BytesOfRecord(item)));
        const qpd::Offset defaultItem = table.empty() ? 0 : table.at(defaultIndex);
        return Section(name, {static_cast<std::uint32_t>(table.size()), defaultItem, StoreAll(table)}, {}, firstItem);
    }

    /// Serves as a text list and as an ordinary option list.
    DataFileBuilder& Options(std::string_view name, const std::vector<Option>& options, std::size_t defaultIndex = 0);

    /// A section that only gives a default value.
    DataFileBuilder& Value(std::string_view name, int value) { return Options(name, {{"Default", L"", value}}); }

    DataFileBuilder& Settings(std::string_view name, const std::vector<Setting>& settings,
                              SettingLayout layout = SettingLayout::Short);
    DataFileBuilder& Range(std::string_view name, int minimum, int maximum, int defaultValue = 0);

    /// The six sections without which a model cannot be attached, empty.
    DataFileBuilder& Required();

    Bytes Image() const;
    DataFileReader Open() const { return DataFileReader::FromImage(Image(), L"").value(); }

private:
    template <PlainRecord Record>
    qpd::Offset StoreAll(const std::vector<Record>& records) {
        return Store({reinterpret_cast<const std::uint8_t*>(records.data()), records.size() * sizeof(Record)});
    }

    template <class Item>
    qpd::Offset StoreSettings(const std::vector<Setting>& settings);

    void Patch(std::size_t position, std::uint32_t word);

    // The chain starts with a nameless section, so that data may be stored before the first real one.
    Bytes image_ = Bytes(qpd::kFirstSection + sizeof(qpd::SectionHeader) + sizeof(qpd::SectionDescriptor));
    qpd::Offset lastSection_ = qpd::kFirstSection;
};

}  // namespace orbelis::test
