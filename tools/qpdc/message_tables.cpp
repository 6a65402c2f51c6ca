#include "tools/qpdc/message_tables.h"

namespace orbelis::qpdc {
namespace {

constexpr int kLastNumber = 999;

}  // namespace

MessageTables::MessageTables(const Node& model, TextIds& ids) {
    const Node* const messages = model.Find("messages");
    if (!messages) return;
    messages->ExpectFields({"MessageStr", "ChgMessageStr", "CstMessageStr", "ToolChipStr", "ViewTipsStr", "HintStr"});
    for (const Node& table : messages->Items()) {
        for (const Node& message : table.Items()) {
            const int number = ids.Add(table.Key(), message);
            if (number < 0 || number > kLastNumber) message.Fail("a message number lies in 0..999");
            if (!tables_[table.Key()].emplace(number, &message).second) {
                message.Fail("message " + std::to_string(number) + " is already given");
            }
        }
    }
}

// Counting down keeps clear of the low numbers that the driver uses, given or not.
std::uint32_t MessageTables::Number(const std::string& table, const Node& text) {
    auto& messages = tables_[table];
    for (int number = kLastNumber; number > 0; --number) {
        if (messages.try_emplace(number, &text).first->second->Text() == text.Text()) return number;
    }
    text.Fail("'" + table + "' has no room for another message");
}

void MessageTables::WriteTo(DeviceSections& sections) const {
    for (const auto& [name, messages] : tables_) {
        sections.Begin(name, *messages.begin()->second);
        std::vector<ListItem> items;
        for (const auto& [number, message] : messages) {
            items.push_back(sections.MakeItem("Msg" + std::to_string(number), MarkLineBreaks(message->Text()),
                                              kMaxMessageText, *message));
        }
        sections.EndList(items);
    }
}

}  // namespace orbelis::qpdc
