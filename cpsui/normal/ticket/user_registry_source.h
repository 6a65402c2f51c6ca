// The lists that a user keeps for a printer outside the DEVMODE, and that settings name by position. They are read when
// first asked for and then kept, so make one of these for each call. What is missing reads as empty.
#pragma once

#include <map>
#include <optional>

#include "common/records/inter_sheet_list.h"
#include "common/records/watermark_record.h"
#include "common/stores/user_key.h"

namespace orbelis::plugin {

struct ListedWatermark {
    WatermarkRecord record;
    bool shared = false;
};

class CUserRegistrySource {
public:
    explicit CUserRegistrySource(HANDLE printer) : printer_(printer) {}

    HANDLE Printer() const { return printer_; }

    /// The printer's and the user's, in the order in which the user sees them.
    const std::vector<ListedWatermark>& GetWatermarks();

    /// The flag of the entry at `index` of the stored order, 1 for a shared watermark; 0 where the order has no entry,
    /// whatever the lists hold.
    int GetWatermarkOrderFlag(size_t index);

    /// `number` counts from 1.
    const InterSheetList& GetInterSheetList(int number);

    /// `index` counts from 0.
    std::wstring GetFormPath(int index);

    /// Where the next job is to be stored as a form, and under which name.
    std::wstring GetCreateFormPath() { return ReadText(L"CreateFormPath_XPS"); }
    std::wstring GetCreateFormName() { return ReadText(L"CreateFormName_XPS"); }

private:
    const RegistryKey& Key();
    std::wstring ReadText(const std::wstring& name);

    HANDLE printer_;
    std::optional<RegistryKey> key_;
    std::optional<std::vector<ListedWatermark>> watermarks_;
    std::optional<std::vector<WatermarkOrderRecord>> storedOrder_;
    std::map<int, InterSheetList> interSheetLists_;
};

/// The name of a form's file, and in parentheses the name that the form was given.
std::wstring GetFormDisplayName(const std::wstring& path);

}  // namespace orbelis::plugin
