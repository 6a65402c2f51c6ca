/*
 * Composes a print ticket as XML from a list of settings. Feature, Parameter and Property make
 * single settings, whose methods return changed copies and can therefore be chained, while
 * TicketBuilder collects them and changes itself. Xml hands the list to a TicketWriter, which
 * walks it recursively. Parameter values met on the way are set aside and written after all the
 * features, at the end of the ticket.
 */
#include "tests/support/ticket_builder.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/format.h"
#include "base/xml_escape.h"
#include "base/xml_namespaces.h"

namespace orbelis::test {
namespace {

// The new setting goes to the end, not to the place of the old one. Names are compared as given,
// before any prefix is added, so "psk:X" and "X" are two settings.
void Replace(std::vector<TicketSetting>& settings, TicketSetting setting) {
    std::erase_if(settings, [&](const TicketSetting& old) { return old.name == setting.name; });
    settings.push_back(std::move(setting));
}

// Good for one ticket only, as parameters_ grows with each setting written and is not emptied; Xml
// makes a new writer each time.
class TicketWriter {
public:
    explicit TicketWriter(std::string devmodePrefix) : devmodePrefix_(std::move(devmodePrefix)) {}

    std::string Write(const std::vector<TicketSetting>& settings) {
        // Writing the settings is what fills parameters_, so this must be finished before the text
        // below reads it.
        const std::string body = Settings(settings);
        return Format(R"(<?xml version="1.0" encoding="UTF-8"?>)"
                      R"(<psf:PrintTicket xmlns:psf="%s" xmlns:xsi="%s" xmlns:xsd="%s" version="1" xmlns:psk="%s")"
                      R"( xmlns:%s="%s" xmlns:qv="%s">)",
                      xmlns::kFramework, xmlns::kSchemaInstance, xmlns::kSchema, xmlns::kKeywords, devmodePrefix_,
                      xmlns::kDevmode, xmlns::kProduct) +
               "\n" + body + parameters_ + "</psf:PrintTicket>";
    }

private:
    // With the prefix ns0, "JobX" becomes "ns0:JobX", while "psk:PageMediaSize" has its own prefix
    // and stays.
    std::string Qualify(const std::string& name) const {
        return name.find(':') == std::string::npos ? devmodePrefix_ + ":" + name : name;
    }

    // The content is inserted as it is, since it may be elements; text must have been escaped
    // before, as Value does. An empty name leaves the attribute out.
    std::string Element(const std::string& word, const std::string& name, const std::string& content) const {
        const std::string attribute = name.empty() ? "" : " name=\"" + Qualify(name) + "\"";
        return "<psf:" + word + attribute + ">" + content + "</psf:" + word + ">\n";
    }

    std::string Value(const TicketValue& value) const {
        // The text of a QName is itself a name, so it gets the default prefix by the same rule as
        // element names.
        const std::string text = value.type == "QName" ? Qualify(value.text) : value.text;
        return "<psf:Value xsi:type=\"xsd:" + value.type + "\">" + ToUtf8(EscapeXmlText(FromUtf8(text))) +
               "</psf:Value>";
    }

    std::string Option(const TicketSetting& feature) {
        std::string content;
        for (const auto& [name, value] : feature.scored) content += Element("ScoredProperty", name, Value(value));
        // A reference is written in two halves that share a name: for feature A with the value 5,
        // the option refers to ARef, and parameters_ receives the initialiser ARef with 5.
        if (feature.ref) {
            content += Element("ScoredProperty", "Ref", Element("ParameterRef", feature.name + "Ref", ""));
            parameters_ += Element("ParameterInit", feature.name + "Ref", Value(*feature.ref));
        }
        return Element("Option", feature.option, content);
    }

    std::string Settings(const std::vector<TicketSetting>& settings) {
        std::string xml;
        for (const TicketSetting& setting : settings) {
            // A setting with a property value is written as a property alone; its option, scored
            // properties and nested settings are not looked at.
            if (setting.propertyValue) {
                xml += Element("Property", setting.name, Value(*setting.propertyValue));
            } else {
                // As a statement of its own this fixes the order of the parameters: the setting's
                // own comes before those of its nested settings. Within one expression the order
                // of the two calls would not be fixed.
                const std::string option = Option(setting);
                xml += Element("Feature", setting.name, option + Settings(setting.nested));
            }
        }
        return xml;
    }

    std::string devmodePrefix_;
    std::string parameters_;
};

}  // namespace

TicketValue TicketValue::QName(std::string name) {
    TicketValue value(std::move(name));
    value.type = "QName";
    return value;
}

TicketSetting TicketSetting::With(TicketSetting feature) const {
    TicketSetting copy = *this;
    // A nested feature replaces an earlier one of the same name, whereas Scored appends, so a
    // property given twice is written twice.
    Replace(copy.nested, std::move(feature));
    return copy;
}

TicketSetting TicketSetting::Scored(std::string property, TicketValue value) const {
    TicketSetting copy = *this;
    copy.scored.emplace_back(std::move(property), std::move(value));
    return copy;
}

TicketSetting TicketSetting::Ref(TicketValue value) const {
    TicketSetting copy = *this;
    copy.ref = std::move(value);
    return copy;
}

TicketSetting TicketSetting::DeviceName(std::string qualifiedName) const {
    return Scored("QVDevicePrintTicketName", TicketValue::QName(std::move(qualifiedName)));
}

TicketSetting Feature(std::string name, std::string option) {
    return {.name = std::move(name), .option = std::move(option)};
}

// Has no option name, so it is written as a feature whose nameless option holds only the
// reference.
TicketSetting Parameter(std::string name, TicketValue value) {
    return {.name = std::move(name), .ref = std::move(value)};
}

TicketSetting Property(std::string name, TicketValue value) {
    return {.name = std::move(name), .propertyValue = std::move(value)};
}

TicketPaper TicketPaper::As(std::string otherOption) const {
    TicketPaper copy = *this;
    copy.option = std::move(otherOption);
    return copy;
}

// The margin lies on both sides, so it is taken off twice: 4960 dots wide with a margin of 100
// leaves 4760 printable.
TicketSetting PaperFeature(std::string name, const TicketPaper& paper) {
    const TicketSetting feature = Feature(name, paper.option)
                                      .Scored(name + "Width", paper.width)
                                      .Scored(name + "Height", paper.height)
                                      .Scored(name + "WidthDot", paper.widthDot)
                                      .Scored(name + "HeightDot", paper.heightDot)
                                      .Scored(name + "PrintableWidthDot", paper.widthDot - 2 * paper.marginDot)
                                      .Scored(name + "PrintableHeightDot", paper.heightDot - 2 * paper.marginDot)
                                      .Scored(name + "MarginDotX", paper.marginDot)
                                      .Scored(name + "MarginDotY", paper.marginDot);
    return paper.deviceName.empty() ? feature : feature.DeviceName(paper.deviceName);
}

TicketBuilder TicketBuilder::JobOn(const TicketPaper& paper) {
    // The keyword sizes are in micrometres and the paper's in hundredths of a millimetre: 21000
    // becomes 210000, which is 210 mm.
    constexpr int kMicrometres = 10;
    return TicketBuilder()
        .Set(Feature("psk:PageMediaSize", paper.deviceName)
                 .Scored("psk:MediaSizeWidth", paper.width * kMicrometres)
                 .Scored("psk:MediaSizeHeight", paper.height * kMicrometres))
        .Set(PaperFeature("PageQVdmPaperSize", paper))
        .Set(PaperFeature("PageQVdmOutputPaperSize", paper.As("UsePaperSize")))
        .Set(Feature("JobQVdmPrintQualityResolutionForFilter", "600dpi"))
        .Orientation("Portrait");
}

TicketBuilder& TicketBuilder::Set(TicketSetting setting) {
    Replace(settings_, std::move(setting));
    return *this;
}

// Looks at the top level only, not into nested settings, and needs the name as it was set, prefix
// included. An unknown name changes nothing.
TicketBuilder& TicketBuilder::Remove(std::string_view name) {
    std::erase_if(settings_, [name](const TicketSetting& setting) { return setting.name == name; });
    return *this;
}

TicketBuilder& TicketBuilder::Orientation(const std::string& option) {
    // Sets the public keyword and the feature under the devmode prefix together, so that the two
    // agree.
    return Set(Feature("psk:PageOrientation", "psk:" + option)).Set(Feature("PageQVdmPaperOrientation", option));
}

TicketBuilder& TicketBuilder::FullSize() {
    constexpr int kGroups = 104;  // about 74 KB in all
    for (int group = 0; group < kGroups; ++group) {
        // The number makes each name unique, so no Set replaces another group's:
        // PageQVdmUnreadSetting0, JobQVdmUnreadSetting1 and so on. A second call replaces the same
        // names and does not make the ticket larger.
        const std::string name = Format("%sQVdmUnreadSetting%d", group % 2 ? "Job" : "Page", group);
        Set(Feature(name, "OFF").With(Feature(name + "Mode", "Auto")).With(Parameter(name + "Length", group)));
    }
    return *this;
}

TicketBuilder& TicketBuilder::DevmodePrefix(std::string prefix) {
    // Prefixes are added only when the ticket is written, so this also holds for settings made
    // before the call.
    devmodePrefix_ = std::move(prefix);
    return *this;
}

std::string TicketBuilder::Xml() const {
    return TicketWriter(devmodePrefix_).Write(settings_);
}

}  // namespace orbelis::test
