// The help topics that a dialog's rows give their controls, as the frame answers help on them.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::test {

/// By control id; a control that no row lists is absent.
inline std::map<int, int> HelpTopicsOf(const ui::DialogDescriptor& descriptor) {
    std::map<int, int> topics;
    for (const ui::Row* row : descriptor.RowsWithHosted()) {
        for (const ui::RowControl& control : row->controls) {
            topics[control.id] = control.helpTopic.value_or(row->helpTopic);
        }
    }
    return topics;
}

/// Controls and the topic that each of them has, as a dialog's help table lists them.
using HelpTopicTable = std::vector<std::pair<std::vector<int>, int>>;

inline void ExpectHelpTopics(const ui::DialogDescriptor& descriptor, const HelpTopicTable& expected) {
    const std::map<int, int> topics = HelpTopicsOf(descriptor);
    for (const auto& [ids, topic] : expected) {
        for (const int id : ids) {
            const auto found = topics.find(id);
            EXPECT_TRUE(found != topics.end() && found->second == topic)
                << "dialog " << descriptor.id << ", control " << id << ": "
                << (found == topics.end() ? "no row" : std::to_string(found->second)) << " for " << topic;
        }
    }
}

}  // namespace orbelis::test
