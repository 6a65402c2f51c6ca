#include "dproc/mfp/uni/settings/factory_presets.h"

#include <algorithm>

#include "base/file.h"
#include "base/guard.h"
#include "base/text.h"
#include "common/datafile/sections.h"
#include "common/exports/ui_exports.h"
#include "common/model/model_context.h"
#include "common/model/model_registry.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/settings/easy_set_list.h"
#include "platform/spooler.h"

namespace orbelis::ui {
namespace {

constexpr wchar_t kPresetsInstalled[] = L"SetEasySetPreset";

bool StaysInDirectory(std::wstring_view name) {
    return !name.empty() && name.find_first_of(L"\\/") != 0 && name.find(L':') == name.npos &&
           name.find(L"..") == name.npos;
}

bool FitsPrinter(const SettingsFileHeader& header, HANDLE printer) {
    const std::wstring_view language = TextOf(header.language);
    return header.IsOurs() && header.versionnum == kSettingsFormatVersion &&
           (language.empty() || EqualsNoCase(language, GetModelLanguageTag())) &&
           TextOf(header.model) == DriverNameOf(printer);
}

// The comment as the header's field holds it: a line break that no longer fits is left out whole, so that the comment
// never ends in half of one, and nothing comes after it.
std::wstring UnescapeComment(std::wstring_view text) {
    constexpr size_t kCapacity = std::size(SettingsFileHeader{}.comment) - 1;
    constexpr std::wstring_view kLineBreak = L"\r\n";
    std::wstring comment;
    size_t used = 0;
    for (size_t i = 0; i < text.size() && used < kCapacity; ++i) {
        if (text[i] != L'\\') {
            comment += text[i];
            ++used;
        } else if (++i == text.size() || text[i] == L'r') {
            continue;
        } else if (text[i] == L'n') {
            if (kCapacity - used >= kLineBreak.size()) comment += kLineBreak;
            used += kLineBreak.size();
        } else {
            comment += text[i];
            ++used;
        }
    }
    return comment;
}

void RefreshWatermarkFromKey(WatermarkRecord& watermark) {
    const std::string_view key = TextOf(watermark.szKey);
    const auto& listed = CurrentModel().WatermarkPresets;
    const auto found =
        std::ranges::find_if(listed, [&](const auto& one) { return EqualsNoCase(TextOf(one.szKey), key); });
    if (key.empty() || found == listed.end()) return;
    CopyText(watermark.szWmkTitle, TextOf(found->szWmkTitle));
    CopyText(watermark.szWmkStr, TextOf(found->szWmkStr));
    CopyText(watermark.szFontName, TextOf(found->szFontName));
}

// Keeps the substitutions of fonts that the model knows, each as the model has it.
void PruneFontSubstitutions(DocDMode& settings) {
    const DocDMode& model = CurrentModel().DocDModeDefault;
    const DocDMode asked = settings;
    const auto namesOf = [](const DocDMode& record) {
        return std::span(record.SubTTFontName).first(std::min<size_t>(record.SubFontEntryNum, kSubstituteFontCount));
    };
    const auto put = [&](size_t slot, const DocDMode& source, size_t from) {
        CopyText(settings.SubTTFontName[slot], TextOf(source.SubTTFontName[from]));
        CopyText(settings.SubPrnFontName[slot], TextOf(source.SubPrnFontName[from]));
        settings.bySubPrnFontIndex[slot] = source.bySubPrnFontIndex[from];
        settings.SubTTFontNameNumber[slot] = source.SubTTFontNameNumber[from];
    };
    const auto known = namesOf(model);
    size_t kept = 0;
    for (const auto& name : namesOf(asked)) {
        const auto match =
            std::ranges::find_if(known, [&](auto& one) { return EqualsNoCase(TextOf(one), TextOf(name)); });
        if (match != known.end()) put(kept++, model, match - known.begin());
    }
    settings.SubFontEntryNum = static_cast<uint16_t>(kept);
    for (const DocDMode empty{}; kept < kSubstituteFontCount; ++kept) put(kept, empty, 0);
}

std::optional<EasySetPreset> LoadEasySetPresetFile(HANDLE printer, const DataFileReader& file, const std::wstring& path,
                                                   const std::string& key) {
    const auto source = SettingsTextStore::ReadSettingsTextFile(path);
    if (!source) return std::nullopt;
    SettingsFileHeader header = ReadSettingsHeader(*source);
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    DocDMode settings = CurrentModel().DocDModeDefault;
    if (!FitsPrinter(header, printer) || !ReadOemDevOnly(*source, settings, capabilities, {SettingsMode::Preset})) {
        return std::nullopt;
    }

    // A file that leaves its wording to the data file serves every language, so its other texts are the model's too.
    const std::string section = "EasySetName_" + key;
    if (header.Complete(ReadItemText(file, section, "name"), UnescapeComment(ReadItemText(file, section, "comment")))) {
        CopyText(header.language, GetModelLanguageTag());
        RefreshWatermarkFromKey(settings.WmkInfo);
        PruneFontSubstitutions(settings);
    }
    SettingsTextStore store;
    WriteSettingsHeader(store, header);
    WriteOemDevOnly(store, settings, capabilities, SettingsMode::Preset);
    EasySetPreset preset = MakeEasySetFromStore(std::move(store));
    preset.header.defaultPreset = 1;
    return preset;
}

void StoreFirstEasySetSettings(HANDLE printer, const EasySetPreset& preset) {
    const auto store = SettingsTextStore::ParseSettingsText(preset.text);
    DocDMode settings = CurrentModel().DocDModeDefault;
    const OemDevScope scope{SettingsMode::Preset, preset.header.switches};
    if (!store || !ReadOemDevOnly(*store, settings, *CurrentModel().pCapabilities, scope)) return;
    settings.nFavoriteKind = kFavoriteOfPrinter;
    CopyText(settings.szFavoriteName, preset.Name());
    SetDocDModeChecksum(settings);
    WritePrinterData(printer, kEasySetFirstOemDev, StoredValue::Binary(BytesOfRecord(settings)));
}

}  // namespace

bool InstallFactoryPresets(HANDLE printer, const DataFileReader& file, std::wstring_view directory) {
    if (ReadPrinterData(printer, kPresetsInstalled).AsDword().value_or(0) != 0) return true;
    EasySetList list;
    const std::vector<SectionText> items = ReadTextChain(file, "EasySet");
    for (const SectionText& item : items) {
        if (!StaysInDirectory(item.text)) continue;
        auto preset = LoadEasySetPresetFile(printer, file, JoinPath(directory, item.text), item.key);
        if (!preset || list.FindEasySet(preset->Name(), false)) continue;
        const EasySetPreset* added = list.AppendEasySet(std::move(*preset), false);
        if (added && &item == &items.front()) StoreFirstEasySetSettings(printer, *added);
    }
    return list.SavePrinterEasySets(printer) && WritePrinterData(printer, kPresetsInstalled, StoredValue::Dword(1));
}

}  // namespace orbelis::ui

using namespace orbelis;

int WINAPI SetEasySetPresetByHandle(HANDLE printer) {
    return Guard(false, [&] {
        return AttachModelByPrinterHandle(printer) &&
               ui::InstallFactoryPresets(printer, *CurrentModel().dataFile, DriverFilePath(L""));
    });
}

int WINAPI SetEasySetPreset(const wchar_t* printerName) {
    return Guard(false, [&] {
        const UniquePrinter printer =
            printerName ? OpenPrinterByName(printerName, PRINTER_ALL_ACCESS) : UniquePrinter();
        return printer && SetEasySetPresetByHandle(printer.Get());
    });
}
