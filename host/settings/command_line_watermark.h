// The plug-in takes a watermark's title and text only from the printer's lists: settings whose watermark is in none
// get the listed one back. So a watermark that "--set WmkInfo.szWmkStr=..." describes is made the first of the user's
// own while the settings are converted, and the lists are as they were afterwards. One process at a time holds one.
#pragma once

#include <windows.h>

#include <vector>

#include "common/records/watermark_record.h"
#include "platform/named_lock.h"

namespace orbelis::host {

class CommandLineWatermark {
public:
    /// The position of the watermark in the list that the settings choose from.
    static constexpr uint16_t kPosition = 0;

    /// `printer` is borrowed. Throws std::runtime_error when the lists cannot be written.
    CommandLineWatermark(HANDLE printer, WatermarkRecord watermark);
    ~CommandLineWatermark();
    CommandLineWatermark(const CommandLineWatermark&) = delete;
    CommandLineWatermark& operator=(const CommandLineWatermark&) = delete;

private:
    NamedLock lock_;
    HANDLE printer_;
    std::vector<WatermarkRecord> own_;
    std::vector<WatermarkOrderRecord> order_;
};

}  // namespace orbelis::host
