#include "tests/xps/filter/filters/layout/layout_fixture.h"

namespace orbelis::test {
namespace {

std::string WithSettings(TicketBuilder ticket, const Settings& settings) {
    for (const TicketSetting& setting : settings) ticket.Set(setting);
    return ticket.Xml();
}

std::string CellsOfSheet(const PageText& text, const StoredPage& sheet, int columns, int rows) {
    std::vector<std::string> cells(columns * rows);
    for (const TextLine& line : text.lines) {
        const int column = static_cast<int>(line.box.CentreX() / sheet.width * columns);
        const int row = static_cast<int>(line.box.CentreY() / sheet.height * rows);
        std::string& cell = cells.at(row * columns + column);
        cell += (cell.empty() ? "" : "+") + line.text.substr(line.text.find('-') + 1);
    }
    std::string map;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) map += i % columns == 0 ? '/' : ' ';
        map += cells[i].empty() ? "-" : cells[i];
    }
    return map;
}

}  // namespace

TicketSetting Nup(std::string type, std::string order) {
    return Feature("PageQVdmNin1", "ON")
        .With(Feature("PageQVdmNin1Type", type))
        .With(Feature("PageQVdmNin1OrderType", order));
}

TicketSetting Duplex(std::string type) {
    return Feature("PageQVdmDuplexType", type);
}

TicketSetting Booklet(std::string binding, std::string border) {
    return Duplex("Booklet")
        .With(Feature("PageQVdmBookletBindingType", binding))
        .With(Feature("PageQVdmBookletBorder", border));
}

TicketSetting BoundAt(std::string edge) {
    return Feature("PageQVdmBindingForFilter", edge);
}

TicketSetting Landscape() {
    return Feature("PageQVdmPaperOrientation", "Landscape");
}

TicketSetting Cover(const std::string& which, std::string mode, std::string tray) {
    const std::string name = "JobQVdm" + which + "Cover";
    return Feature(name, "ON").With(Feature(name + "Mode", mode)).With(Feature(name + "Tray", tray));
}

TicketSetting BindShift(std::string mode, int front, int back) {
    return Feature("PageQVdmBindShift", "ON")
        .With(Feature("PageQVdmBindShiftLengthSame", "OFF"))
        .With(Parameter("PageQVdmBindShiftLengthFront", front))
        .With(Parameter("PageQVdmBindShiftLengthBack", back))
        .With(Feature("PageQVdmBindShiftMode", mode));
}

TicketSetting ImageShift(int frontX, int frontY, int backX, int backY) {
    return Feature("PageQVdmImageShift", "ON")
        .With(Parameter("PageQVdmImageShiftLengthFrontHorizontal", frontX))
        .With(Parameter("PageQVdmImageShiftLengthFrontVertical", frontY))
        .With(Parameter("PageQVdmImageShiftLengthBackHorizontal", backX))
        .With(Parameter("PageQVdmImageShiftLengthBackVertical", backY));
}

TicketSetting ManualScale(int percent) {
    return Feature("PageQVdmScaling", "Manual").With(Parameter("PageQVdmScalingScale", percent));
}

std::string JobTicket(const Settings& settings) {
    return WithSettings(TicketBuilder::A4Job(), settings);
}

std::string PartTicket(const Settings& settings) {
    return WithSettings({}, settings);
}

std::string OptionOf(const std::optional<std::string>& ticket, const std::string& feature) {
    const size_t start = ticket ? ticket->find("Feature name=\"" + feature + '"') : std::string::npos;
    if (start == std::string::npos) return "";
    const size_t option = ticket->find(':', ticket->find("Option name=", start)) + 1;
    return ticket->substr(option, ticket->find('"', option) - option);
}

std::vector<std::string> Cells(const PrintRun& run, int columns, int rows) {
    std::vector<std::string> sheets;
    for (const PageText& text : run.Text())
        sheets.push_back(CellsOfSheet(text, run.Output().Page(static_cast<int>(sheets.size()) + 1), columns, rows));
    return sheets;
}

}  // namespace orbelis::test
