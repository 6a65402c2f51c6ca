// ValueField: where a feature's current value is, whichever record holds it.
//
// It borrows the record. An unbound one reads as 0 and ignores what is written.
#pragma once

#include <cstddef>

#include "common/records/field_ref.h"

namespace orbelis::ui {

class ValueField {
public:
    ValueField() = default;

    template <class Record>
    ValueField(FieldRef<Record> field, Record& record)
        : field_{field.offset, field.size, field.kind}, record_(reinterpret_cast<std::byte*>(&record)) {}

    explicit operator bool() const { return field_.IsNumber(); }

    int Read() const { return record_ ? field_.Get(*record_) : 0; }

    void Write(int value) const {
        if (record_ && writable_) field_.Set(*record_, value);
    }

    ValueField ReadOnly() const {
        ValueField copy = *this;
        copy.writable_ = false;
        return copy;
    }

private:
    FieldRef<std::byte> field_;
    std::byte* record_ = nullptr;
    bool writable_ = true;
};

}  // namespace orbelis::ui
