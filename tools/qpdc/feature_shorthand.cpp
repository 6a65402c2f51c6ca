#include "tools/qpdc/feature_shorthand.h"

#include <algorithm>

namespace orbelis::qpdc {
namespace {

bool IsPlaceholder(const std::string& text) {
    return text.find("%s{") != text.npos;
}

std::string Property(const std::string& name, const std::string& type, const std::string& value) {
    return "<psf:Property name=\"" + name + "\"><psf:Value xsi:type=\"xsd:" + type + "\">" + value +
           "</psf:Value></psf:Property>\n";
}

std::string OptionLoop(const std::string& list) {
    return " <psf:Option name=\"%s{" + list + "(Name)}\" constrained=\"psk:None\">\n " +
           Property("psk:DisplayName", "string", "%s{DN(" + list + "),}") + " </psf:Option>\n";
}

}  // namespace

std::string FeatureShorthand::Select(const std::string& option) {
    if (!IsPlaceholder(option) && std::ranges::count(options_, option) == 0) options_.push_back(option);
    return "<psf:Feature name=\"" + group_.Get("$feature").Text() + "\"><psf:Option name=\"" + option +
           "\"/></psf:Feature>\n";
}

std::string FeatureShorthand::Expand(const Node& entry) {
    if (!entry.IsMap()) {
        const std::string& text = entry.Text();
        if (text.starts_with('<') || !group_.Find("$feature")) return text;
        return Select(text) + (IsPlaceholder(text) ? "/OMIT" : "");
    }
    const Node* option = entry.Find("$option");
    std::string xml = option ? Select(option->Text()) : "";
    for (const Node& property : entry.Items({"$option"})) xml += Property(property.Key(), "string", property.Text());
    return xml;
}

std::string FeatureShorthand::Capabilities() const {
    const Node* feature = group_.Find("$feature");
    if (!feature) return {};
    std::string xml = "<psf:Feature name=\"" + feature->Text() + "\">\n ";
    xml += Property("psf:SelectionType", "QName", "psk:PickOne");
    if (const Node* list = group_.Find("$options")) xml += OptionLoop(list->Text());
    for (const std::string& option : options_)
        xml += " <psf:Option name=\"" + option + "\" constrained=\"psk:None\"/>\n";
    return xml + "</psf:Feature>\n";
}

}  // namespace orbelis::qpdc
