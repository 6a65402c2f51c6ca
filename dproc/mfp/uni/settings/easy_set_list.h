// The favourite settings that a user sees for a printer, and where they are stored: those of all users in its printer
// data, the user's own and the order of all in the user's key.
#pragma once

#include <list>

#include "dproc/mfp/uni/settings/easy_set.h"

namespace orbelis::ui {

// How many presets each store keeps, the default one not counted.
inline constexpr size_t kMaxPrinterEasySets = 30;
inline constexpr size_t kMaxUserEasySets = 20;

class EasySetList {
public:
    EasySetList() = default;
    EasySetList(EasySetList&&) = default;
    EasySetList& operator=(EasySetList&&) = default;

    /// The default one, then the printer's and the user's, in the user's order. None is current.
    static EasySetList Load(HANDLE printer);

    /// Each rewrites all presets of its kind; the first needs an administrator's handle.
    bool SavePrinterEasySets(HANDLE printer) const;
    bool SavePrinterEasySetsByName(const std::wstring& printerName) const;
    bool SaveUserEasySets(HANDLE printer) const;
    bool SaveEasySetOrder(HANDLE printer) const;

    /// Null for a preset of another format.
    EasySetPreset* AppendEasySet(EasySetPreset preset, bool perUser);

    /// The first of exactly that name and kind, or null.
    EasySetPreset* FindEasySet(std::wstring_view name, bool perUser);

    /// The printer's include the default one.
    size_t CountEasySets(bool perUser) const;
    /// Those of a store, which never holds the default one.
    size_t CountStoredEasySets(bool perUser) const;

    /// Presets keep their addresses, however the list is changed or moved.
    std::list<EasySetPreset> presets;
    EasySetPreset* current = nullptr;

private:
    void AppendStored(ByteView blob, bool perUser);
    void ApplyEasySetOrder(HANDLE printer);
    Bytes Blob(bool perUser) const;
};

}  // namespace orbelis::ui
