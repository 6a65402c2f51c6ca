// Writes PrintTickets as the ticket provider does, for the tests of whatever reads them.
//
//   TicketBuilder::A4Job()
//       .Set(Feature("PageQVdmNin1", "ON").With(Feature("PageQVdmNin1Type", "4in1")))
//       .Set(Feature("PageQVdmWatermark", "ON").With(Parameter("PageQVdmWatermarkText", "DRAFT")))
//       .Set(Property("QVdmOverlay", "Printer"))
//       .Xml();
//
// A name without a prefix is one of the Devmode namespace; the others are written "psk:PageOrientation" and
// "qv:PageDuplex". Texts are UTF-8, and are escaped here. It shares no code with the readers that it is to test.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbelis::test {

struct TicketValue {
    TicketValue(int number) : type("integer"), text(std::to_string(number)) {}
    TicketValue(std::string string) : text(std::move(string)) {}
    TicketValue(const char* string) : text(string) {}
    static TicketValue QName(std::string name);

    std::string type = "string";
    std::string text;
};

/// A Feature, or a Property.
struct TicketSetting {
    /// Nests a feature in this one, in place of any of the same name.
    TicketSetting With(TicketSetting feature) const;
    /// Adds a ScoredProperty to the option.
    TicketSetting Scored(std::string property, TicketValue value) const;
    /// Adds the ScoredProperty "Ref", which leads to a ParameterInit of that value.
    TicketSetting Ref(TicketValue value) const;
    /// Adds the option's name in the print schema, such as "psk:ISOA4".
    TicketSetting DeviceName(std::string qualifiedName) const;

    std::string name;
    std::string option;
    std::vector<std::pair<std::string, TicketValue>> scored;
    std::optional<TicketValue> ref;
    std::vector<TicketSetting> nested;
    std::optional<TicketValue> propertyValue;
};

TicketSetting Feature(std::string name, std::string option);
/// A feature that is only a value: an option without a name, and its "Ref".
TicketSetting Parameter(std::string name, TicketValue value);
TicketSetting Property(std::string name, TicketValue value);

struct TicketPaper {
    std::string option;
    std::string deviceName;
    int width = 0;  ///< 1/100 mm
    int height = 0;
    int widthDot = 0;  ///< at 600 dpi
    int heightDot = 0;
    int marginDot = 100;  ///< on every side

    /// The same paper under another option, such as "UsePaperSize".
    TicketPaper As(std::string otherOption) const;
};

inline const TicketPaper kPaperA3{"A3", "psk:ISOA3", 29700, 42000, 7015, 9921};
inline const TicketPaper kPaperA4{"A4", "psk:ISOA4", 21000, 29700, 4960, 7015};
inline const TicketPaper kPaperA5{"A5", "psk:ISOA5", 14800, 21000, 3496, 4960};
inline const TicketPaper kPaperLetter{"Letter", "psk:NorthAmericaLetter", 21590, 27940, 5100, 6600};

/// "PageQVdmPaperSize" or one of its kin, with the eight measures.
TicketSetting PaperFeature(std::string name, const TicketPaper& paper);

class TicketBuilder {
public:
    /// What the provider writes for any job: paper, output paper ("UsePaperSize"), portrait and 600 dpi.
    static TicketBuilder JobOn(const TicketPaper& paper);
    static TicketBuilder A4Job() { return JobOn(kPaperA4); }

    /// In place of any setting of the same name.
    TicketBuilder& Set(TicketSetting setting);
    TicketBuilder& Remove(std::string_view name);
    /// Both the public and the private feature: "Portrait" or "Landscape".
    TicketBuilder& Orientation(const std::string& option);
    /// Adds settings that no filter reads, up to the size of a real model's ticket.
    TicketBuilder& FullSize();
    /// Without its colon. It starts as "ns0000".
    TicketBuilder& DevmodePrefix(std::string prefix);

    std::string Xml() const;

private:
    std::vector<TicketSetting> settings_;
    std::string devmodePrefix_ = "ns0000";
};

}  // namespace orbelis::test
