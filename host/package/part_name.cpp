/*
 * Works on part names purely as text, without looking at any archive: it resolves references,
 * makes keys for comparison and derives related names.
 */
#include "host/package/part_name.h"

#include "base/encoding.h"
#include "base/text.h"

namespace orbelis::host {

// In "/a/b/c.xml", "../d.png#x" loses "#x", becomes "/a/b/../d.png" and ends as "/a/d.png". Empty
// and "." segments vanish.
std::string ResolvePartName(std::string_view base, std::string_view reference) {
    reference = reference.substr(0, reference.find('#'));
    const std::string path = std::string(reference.starts_with('/') ? "" : FolderOfPart(base)).append(reference);
    std::string name;
    for (const std::string_view segment : Split(path, '/')) {
        if (segment == "..") {
            // Cuts the last segment with its slash; at the root there is nothing to cut.
            if (!name.empty()) name.resize(name.rfind('/'));
        } else if (!segment.empty() && segment != ".") {
            name.append("/").append(segment);
        }
    }
    return name;
}

// Decodes once only: "%41" gives "a", but "%2541" gives "%41", as decoded bytes are not scanned
// again. A "%" that starts no valid escape stays.
std::string PartKey(std::string_view name) {
    std::string decoded;
    for (std::size_t percent; (percent = name.find('%')) != name.npos;) {
        const auto byte = FromHex(name.substr(percent + 1, 2));
        const bool escape = byte && byte->size() == 1;
        decoded.append(name.substr(0, percent)).push_back(escape ? static_cast<char>(byte->front()) : '%');
        name.remove_prefix(percent + (escape ? 3 : 1));
    }
    return decoded.empty() ? ToLower(name) : ToLower(decoded.append(name));
}

// "/a/b.xml" gives "/a/_rels/b.xml.rels", and the root "/" gives "/_rels/.rels".
std::string RelationshipsPartOf(std::string_view name) {
    const std::string_view folder = FolderOfPart(name);
    return std::string(folder).append("_rels/").append(name.substr(folder.size())).append(".rels");
}

std::string_view FolderOfPart(std::string_view name) {
    return name.substr(0, name.rfind('/') + 1);
}

std::string_view ExtensionOfPart(std::string_view name) {
    // Stopping at a slash too keeps a dot in a folder's name from counting.
    const std::size_t dot = name.find_last_of("./");
    return dot != name.npos && name[dot] == '.' ? name.substr(dot + 1) : std::string_view();
}

std::string NumberedPartName(std::string_view name, int number) {
    const std::string_view extension = ExtensionOfPart(name);
    const std::size_t stemEnd = name.size() - (extension.empty() ? 0 : extension.size() + 1);
    return std::string(name).insert(stemEnd, "-" + std::to_string(number));
}

}  // namespace orbelis::host
