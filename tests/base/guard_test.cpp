#include "base/guard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <typeinfo>

namespace orbelis {
namespace {

struct Span {
    int first = 0;
    int count = 0;
    bool operator==(const Span&) const = default;
};

template <class Value>
[[gnu::noinline]] Value Made(bool fails, Value value) {
    if (fails) throw CXDException(E_ACCESSDENIED);
    return value;
}

struct Kept {
    bool guarded;
    bool plain;
    bool answered;
};

// A guarded body that fails before it assigns leaves the value as it was. The body assigns a call's result straight to
// a value of the caller that may live in registers, the shape in which the optimizer could drop the earlier value, and
// each value is read before anything else runs.
template <class Value>
[[gnu::noinline]] Kept KeptWhereTheBodyFails(Value before, Value made) {
    Value guarded = before;
    GuardResult([&] { guarded = Made(true, made); });
    const bool keptGuarded = guarded == before;
    Value plain = before;
    Guard([&] { plain = Made(true, made); });
    const bool keptPlain = plain == before;
    Value answered = before;
    Guard(false, [&] {
        answered = Made(true, made);
        return true;
    });
    return {keptGuarded, keptPlain, answered == before};
}

template <class Value>
void ExpectKeptWhereTheBodyFails(Value before, Value made) {
    const Kept kept = KeptWhereTheBodyFails(before, made);
    EXPECT_TRUE(kept.guarded) << "GuardResult, " << typeid(Value).name();
    EXPECT_TRUE(kept.plain) << "Guard, " << typeid(Value).name();
    EXPECT_TRUE(kept.answered) << "Guard with a result, " << typeid(Value).name();
    Value assigned = before;
    EXPECT_EQ(GuardResult([&] { assigned = Made(false, made); }), S_OK);
    EXPECT_TRUE(assigned == made);
}

TEST(Guard, AFailedBodyLeavesWhatItWouldHaveAssigned) {
    ExpectKeptWhereTheBodyFails<std::string_view>({}, "made");
    ExpectKeptWhereTheBodyFails<std::string_view>("before", "made");
    ExpectKeptWhereTheBodyFails(Span{}, Span{3, 4});
    ExpectKeptWhereTheBodyFails(std::optional<int>(), std::optional<int>(7));
    ExpectKeptWhereTheBodyFails(std::optional<Span>(), std::optional<Span>(Span{1, 2}));
    ExpectKeptWhereTheBodyFails<const char*>(nullptr, "made");
}

}  // namespace
}  // namespace orbelis
