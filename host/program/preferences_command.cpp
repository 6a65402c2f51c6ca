/*
 * Either photographs the settings sheet into a folder and prints the path of each picture, or
 * shows the sheet and stores what was applied as the printer's defaults.
 */
#include <cstdio>

#include "base/encoding.h"
#include "host/core/plugin_sheet.h"
#include "host/core/printer_setup.h"
#include "host/program/commands.h"
#include "host/program/job_settings.h"
#include "host/program/sheet_tour.h"

namespace orbelis::host {

void Preferences(CommandLine& commandLine) {
    const JobSettings job(commandLine);
    const auto folder = commandLine.TakeOption(L"--screenshots");
    // Stands before the installation, so that an exception from here leaves the printer setup
    // untouched.
    commandLine.Finish();

    DriverCore core(job.InstallPrinter());
    const DevMode settings = job.ToDevMode(core);
    if (folder) {
        for (const std::wstring& path : PhotographSheet(core, settings, *folder)) std::puts(ToUtf8(path).c_str());
        return;
    }
    PluginSheet sheet(core, settings);
    sheet.Show();
    if (sheet.Applied()) StoreDefaultDevMode(core.Printer(), *sheet.Applied());
    std::puts(sheet.Applied() ? "The settings are now the printer's defaults." : "Nothing was changed.");
}

}  // namespace orbelis::host
