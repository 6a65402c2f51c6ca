// A whole DEVMODE as the driver core lays it out: the public fields, the core's own private part, then the plug-in's.
#pragma once

#include <windows.h>

#include "base/bytes.h"

namespace orbelis::host {

class DevMode {
public:
    /// The core's default fields, and a zeroed part of that size for the plug-in.
    DevMode(std::wstring_view printerName, DWORD pluginSize);

    /// An application's DEVMODE, which is `dmSize + dmDriverExtra` bytes long and may hold anything, in this layout.
    /// Fields that it does not announce, and a plug-in part that it lacks, are those of `base`.
    static DevMode FromApplication(const DEVMODEW& input, const DevMode& base);

    DEVMODEW& Public() { return *reinterpret_cast<DEVMODEW*>(bytes_.data()); }
    const DEVMODEW& Public() const { return *reinterpret_cast<const DEVMODEW*>(bytes_.data()); }

    void* PluginPart();
    DWORD PluginSize() const;

    /// The plug-in's part, for callers that know its record.
    template <PlainRecord Record>
    Record& PluginRecord() {
        return *static_cast<Record*>(PluginPart());
    }

    ByteView AsBytes() const { return bytes_; }

private:
    Bytes bytes_;
};

}  // namespace orbelis::host
