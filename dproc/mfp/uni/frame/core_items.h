// The driver core's own option items, which the plug-in hides and the pages keep in step with their settings, so that
// the core writes the same choices into the job. Nothing happens on the own block, or for an item that the core lacks.
//
// A name is a text, or a resource id made with MAKEINTRESOURCEW.
#pragma once

#include <windows.h>

#include <span>

#include "common/records/dev_option.h"
#include "common/sheet/page_context.h"

namespace orbelis::ui {

// The core's items of the page's document block; empty on the own block.
std::span<OPTITEM> GetCoreOptItems(const PageContext* context);

// Null when none has it.
OPTITEM* FindOptItemByPubId(std::span<OPTITEM> items, BYTE publicId);
OPTITEM* FindOptItemByName(std::span<OPTITEM> items, const wchar_t* name);

// Selects the first choice when none has this name.
void SelectOptParamByName(OPTITEM& item, const wchar_t* choiceName);

void SetOptItemSelByPubId(const PageContext* context, BYTE publicId, LONG selection);
void SetOptItemSelByParamName(const PageContext* context, BYTE publicId, const wchar_t* choiceName);
void SetOptItemSelByName(const PageContext* context, const wchar_t* itemName, LONG selection);
void SetOptItemSelLast(const PageContext* context, BYTE publicId);

// Of the check box that extends the item.
void SetOptItemChecked(const PageContext* context, BYTE publicId, bool checked);

// The core's installable options (memory, trays, duplex unit, bypass tray, disk, memory card) as the printer's device
// options say. The core knows them by the names in VELDRW_R, which must be those of its printer description.
void SyncInstalledOptionItems(const PageContext* context, const DevOption& options);

// Keeps the core's choice of free memory in the printer data "FreeMem", as the core reads it when a job starts.
void SaveFreeMemory(const PageContext* context);

}  // namespace orbelis::ui
