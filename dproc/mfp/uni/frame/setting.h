// Setting: the field that a control edits, in the job's settings, in the device options or in a working record of
// its dialog.
//
// A working record is anything else that a dialog edits and must be able to put back: a paper list, a profile list,
// the current entry of a list, a value of the sheet state. It is a trivially copyable object that the dialog's
// descriptor locates (DialogDescriptor::records); the frame then backs it up with the two records, restores it after
// a refused change and on Cancel, and compares it byte for byte. A field of it is named as any other:
//
//     Setting(RECORD_FIELD(PaperListWork, entry.width))
//
// A field whose record the dialog has not located reads as 0 and takes nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"

namespace orbelis::ui {

// Stands for the type of a working record; one address for each type.
using RecordType = const void*;

template <class Record>
RecordType RecordTypeOf() {
    static constexpr char kKey = 0;
    return &kKey;
}

// The bytes of a working record, where they live.
struct WorkingRecord {
    RecordType type = nullptr;
    std::span<uint8_t> bytes;
};

template <class Record>
WorkingRecord WorkingRecordOf(Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>, "a working record is copied byte for byte");
    return {RecordTypeOf<Record>(), {reinterpret_cast<uint8_t*>(&record), sizeof record}};
}

// The records that dialogs edit.
struct RecordView {
    DocDMode& settings;
    DevOption& devOption;
    std::span<const WorkingRecord> working = {};

    // Null when the dialog has no record of this type.
    template <class Record>
    Record* Find() const {
        for (const WorkingRecord& record : working) {
            if (record.type == RecordTypeOf<Record>()) return reinterpret_cast<Record*>(record.bytes.data());
        }
        return nullptr;
    }

    // The bytes of the working record of this type; empty when there is none.
    std::span<uint8_t> BytesOf(RecordType type) const;
};

// A copy of all of them, for a backup, a refusal or the defaults.
struct RecordCopy {
    RecordCopy(const DocDMode& settings, const DevOption& devOption, std::span<const WorkingRecord> working = {});
    RecordCopy(RecordView records);
    RecordCopy(const RecordCopy& other);
    RecordCopy& operator=(const RecordCopy& other);

    RecordView View();

    // Copies every record into `records`; a record that the view lacks is left out.
    void CopyTo(RecordView records) const;
    bool IsSameAs(RecordView records) const;

    DocDMode settings;
    DevOption devOption;
    std::vector<std::pair<RecordType, std::vector<uint8_t>>> working;

private:
    std::vector<WorkingRecord> views_;
};

// A field of a working record, whatever its type.
struct WorkingField {
    RecordType record;
    FieldRef<uint8_t> field;
};

class Setting {
public:
    Setting(DocField field) : field_(field) {}
    Setting(DevOptionField field) : field_(field) {}
    template <class Record>
    Setting(FieldRef<Record> field)
        : field_(WorkingField{RecordTypeOf<Record>(), {field.offset, field.size, field.kind}}) {}

    int Get(RecordView records) const;
    void Set(RecordView records, int value) const;

    // Whether storing the value, of which only the low bits may fit, would change nothing.
    bool Holds(RecordView records, int value) const;

    std::wstring_view Text(RecordView records) const;
    void SetText(RecordView records, std::wstring_view text) const;
    std::span<uint8_t> Bytes(RecordView records) const;

private:
    std::variant<DocField, DevOptionField, WorkingField> field_;
};

}  // namespace orbelis::ui
