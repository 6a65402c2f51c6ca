// Where the layout of My Tab is kept, and the user's choice to hide its notice.
//
// The layout is read from the first of these that holds a well-formed one of at most `capacity` values: the layout
// that the printer's administrator shares (printer data, while the management shares it), the user's own (a value
// of the printer's user key), the data file's default; else it is empty. Saving writes the user's own and, while the
// management shares the layout, the printer's too, as far as the user may.
#pragma once

#include <windows.h>

#include <cstddef>

#include "common/model/capabilities/model_capabilities.h"
#include "common/records/dev_option.h"
#include "dproc/mfp/uni/settings/my_tab_layout.h"

namespace orbelis::ui {

MyTabLayout LoadMyTabLayout(HANDLE printer, const DevOption& options, std::size_t capacity);

/// The data file's default of the thread's model; empty when it has none.
MyTabLayout ReadDefaultMyTabLayout();

/// False when the user's own could not be written.
bool SaveMyTabLayout(HANDLE printer, const DevOption& options, const MyTabLayout& layout);

/// The layout that a settings file takes: the shared one while it is shared, else the user's; nothing without one.
std::optional<MyTabLayout> ReadStoredMyTabLayout(HANDLE printer, const DevOption& options);

/// Writes a layout where ReadStoredMyTabLayout reads it. A shared one that the user may not write is no failure.
bool WriteStoredMyTabLayout(HANDLE printer, const DevOption& options, const MyTabLayout& layout);

/// "MyTabInfo": whether the user has asked not to see the notice of My Tab again.
bool IsMyTabNoticeHidden(HANDLE printer);
bool HideMyTabNotice(HANDLE printer, bool hidden);

// While the printer's administrator manages My Tab (MT_MngOpen is 1), the management decides in the model's place.

/// The capability record takes who sees the tab and who may edit it as the management decides them, so that every
/// reader of the record finds them; unless the layout is shared, the guide follows the user's "MyTabInfo".
void SyncMyTabManagement(HANDLE printer, ModelCapabilities& capabilities, DevOption& options);

/// What the printer's Settings tab stores when it is applied: the capability record as above; without sharing the
/// user's "MyTabInfo" from the guide; with sharing the layout that every user then sees, the administrator's own or
/// else the data file's default, in the printer's data. False when a value could not be written.
bool StoreMyTabManagement(HANDLE printer, ModelCapabilities& capabilities, const DevOption& options);

}  // namespace orbelis::ui
