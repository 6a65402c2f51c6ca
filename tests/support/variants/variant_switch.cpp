/*
 * Answers whether a variant key is on, from the overrides of the living VariantSwitch objects or
 * else from the build.
 */
#include "tests/support/variants/variant_switch.h"

#include "common/model/ui_variant_table.h"
#include "common/model/ui_variants.h"

namespace orbelis {
namespace {

test::VariantSwitch::States switched;

}  // namespace

bool IsUiVariantKey(std::string_view key) {
    const auto state = switched.find(key);
    return state != switched.end() ? state->second : IsOnInThisBuild(key);
}

test::VariantSwitch::VariantSwitch(States states) : previous_(switched) {
    // merge adds only the missing keys, so the new answers win over those of an outer switch.
    states.merge(switched);
    switched = std::move(states);
}

test::VariantSwitch::~VariantSwitch() {
    switched = std::move(previous_);
}

}  // namespace orbelis
