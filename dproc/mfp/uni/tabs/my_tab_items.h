// The items that My Tab may show: groups of controls of the home tabs, each named by its key, the first control,
// which carries the item's label and decides whether the item exists on a model. The others are cloned with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

struct MyTabItem {
    int32_t Key() const { return controls.front(); }
    std::vector<int32_t> controls;
};

struct MyTabGroup {
    int pageId;  // of the home tab's template
    std::vector<MyTabItem> items;
};

/// The home tabs, whose controls My Tab copies, in the order of the sheet's pages.
std::vector<const DialogDescriptor*> HomePageDescriptors();
const DialogDescriptor* HomePageDescriptor(int pageId);

/// Every item, by home tab, in the order of the home tabs.
std::span<const MyTabGroup> AllMyTabItems();

/// The items whose key control the sheet's model has, and its home tab; a tab without any is left out.
class MyTabItems {
public:
    MyTabItems(const PageContext* context, const std::function<bool(int pageId, int controlId)>& isOnHomeTab);
    /// For a test: the given groups as they are.
    explicit MyTabItems(std::vector<MyTabGroup> groups) : groups_(std::move(groups)) {}

    std::span<const MyTabGroup> Groups() const { return groups_; }

    struct Found {
        const MyTabGroup* group;
        const MyTabItem* item;
    };
    /// The item that has this control, or the item of this key.
    std::optional<Found> FindByControl(int controlId) const;
    std::optional<Found> FindByKey(int32_t key) const;

    /// How many values a stored layout of these items may have: those of the items' own list, and two.
    std::size_t LayoutCapacity() const;

private:
    std::vector<MyTabGroup> groups_;
};

}  // namespace orbelis::ui
