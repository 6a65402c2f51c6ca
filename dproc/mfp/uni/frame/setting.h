// Setting: the field that a control edits, in the job's settings or in the device options.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"

namespace orbelis::ui {

// The two records that dialogs edit.
struct RecordView {
    DocDMode& settings;
    DevOption& devOption;
};

struct RecordCopy {
    RecordView View() { return {settings, devOption}; }

    DocDMode settings;
    DevOption devOption;
};

class Setting {
public:
    Setting(DocField field) : field_(field) {}
    Setting(DevOptionField field) : field_(field) {}

    int Get(RecordView records) const;
    void Set(RecordView records, int value) const;

    // Whether storing the value, of which only the low bits may fit, would change nothing.
    bool Holds(RecordView records, int value) const;

    std::wstring_view Text(RecordView records) const;
    void SetText(RecordView records, std::wstring_view text) const;
    std::span<uint8_t> Bytes(RecordView records) const;

private:
    std::variant<DocField, DevOptionField> field_;
};

}  // namespace orbelis::ui
