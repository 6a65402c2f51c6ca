#include "tools/qpdc/family.h"

#include <fstream>
#include <set>
#include <sstream>

#include "common/datafile/rule_layout.h"
#include "tools/qpdc/command_file.h"
#include "tools/qpdc/device_file.h"
#include "tools/qpdc/rule_file.h"

namespace orbelis::qpdc {
namespace {

namespace fs = std::filesystem;

struct CompiledModel {
    qpd::ModelRecord record;
    Bytes device;
    Bytes rules;
    Bytes commands;
};

Node ReadSource(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw SourceError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return Node::Parse(text.str(), path.string());
}

/// Every source file in or below the folder, in the order of their paths.
Node ReadLayer(const fs::path& folder, const Node& origin) {
    if (!fs::is_directory(folder)) origin.Fail("there is no folder " + folder.string());
    std::set<fs::path> files;
    for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
        if (path.extension() == ".yaml") files.insert(path);
    }
    Node layer;
    for (const fs::path& path : files) layer.Merge(ReadSource(path), Node::OnClash::Refuse);
    return layer;
}

CompiledModel CompileModel(const Node& listing, const fs::path& folder, TextIds& ids) {
    listing.ExpectFields({"name", "hardware_id", "sources"});
    Node model;
    for (const Node& layer : listing.Get("sources").Elements()) {
        model.Merge(ReadLayer(folder / layer.Text(), layer), Node::OnClash::Override);
    }
    model.ExpectFields({"settings", "options", "switches", "choices", "dialogs", "texts", "messages", "ranges",
                        "tables", "papers", "output_papers", "device_options", "watermarks", "language",
                        "supplies_link", "separator_page", "rules", "rules_version", "commands"});

    CompiledModel compiled{.record = {.mark = qpd::kModelRecordMark}};
    CopyInto(compiled.record.name, listing.Get("name").Text(), listing);
    CopyInto(compiled.record.hardwareId, listing.Get("hardware_id").Text(), listing);
    MessageTables messages(model, ids);
    compiled.rules = CompileRuleBlock(model, messages);
    compiled.device = CompileDeviceBlock(model, messages);
    compiled.commands = CompileCommandBlock(model);
    return compiled;
}

void AppendDirectoryEntry(Block& file, qpd::ModelRecord record, const Bytes& block) {
    record.blockOffset = file.End() + sizeof record;
    file.Append(record);
    file.AppendAll(block);
}

/// The first model is the default block, which needs no record to be found.
Bytes SectionFile(const std::vector<CompiledModel>& models, Bytes CompiledModel::*block) {
    Block file;
    file.AppendAll(models.front().*block);
    for (const CompiledModel& model : models | std::views::drop(1)) {
        AppendDirectoryEntry(file, model.record, model.*block);
    }
    return file.Contents();
}

// A rule base starts with its own header, not with a BlockHead. Alone, it is recognised by its
// mark. In a directory it needs a wrapper, which the default block cannot have: that one is an
// empty rule base.
Bytes RuleFile(const std::vector<CompiledModel>& models) {
    if (models.size() == 1) return models.front().rules;
    Block file;
    file.Append(qpd::ConstraintRuleHeader{});
    file.Overwrite(0, qpd::BlockHead{.length = file.End()});
    for (const CompiledModel& model : models) {
        Block wrapped;
        wrapped.Append(
            qpd::BlockHead{qpd::kWrapperTag, static_cast<std::uint32_t>(sizeof(qpd::BlockHead) + model.rules.size())});
        wrapped.AppendAll(model.rules);
        AppendDirectoryEntry(file, model.record, wrapped.Contents());
    }
    return file.Contents();
}

Bytes CommonFile(const Node& version) {
    DeviceSections sections;
    sections.Begin("Version", version);
    qpd::SettingItem item{.name = "Ver_driver"};
    CopyInto(item.value, version.Text(), version);
    const Offset first = sections.Append(item);
    sections.EndTable({sections.Append(qpd::SettingListHead{1, first, first})});
    return sections.Finish();
}

void CheckHardwareIds(const std::vector<Node>& listings) {
    for (const Node& listing : listings) {
        const Node& id = listing.Get("hardware_id");
        const auto first = std::ranges::find_if(
            listings, [&](const Node& other) { return SameName(other.Get("hardware_id").Text(), id.Text()); });
        if (&*first != &listing) id.Fail("another model has this hardware ID");
    }
}

}  // namespace

CompiledFamily CompileFamily(const fs::path& folder) {
    const Node family = ReadSource(folder / "family.yaml");
    family.ExpectFields({"driver_version", "models"});
    const Node& listings = family.Get("models");
    if (listings.Elements().empty()) listings.Fail("a family has at least one model");
    CheckHardwareIds(listings.Elements());

    TextIds ids;
    std::vector<CompiledModel> models;
    for (const Node& listing : listings.Elements()) models.push_back(CompileModel(listing, folder, ids));
    return {.dataFiles = {{"VELDRW_D.QPD", SectionFile(models, &CompiledModel::device)},
                          {"VELDRW_M.QPD", SectionFile(models, &CompiledModel::commands)},
                          {"VELDRW_C.QPD", RuleFile(models)},
                          {"VELDRW__.QPD", CommonFile(family.Get("driver_version"))}},
            .textIds = ids.Header()};
}

}  // namespace orbelis::qpdc
