#include "base/unknown_base.h"

#include <gtest/gtest.h>

struct IShape : IUnknown {};
struct ISquare : IShape {
    using BaseInterface = IShape;
};
struct IColoured : IUnknown {};
__CRT_UUID_DECL(IShape, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
__CRT_UUID_DECL(ISquare, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
__CRT_UUID_DECL(IColoured, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)

namespace orbelis {
namespace {

class Tile final : public CUnknownBase<IColoured, ISquare> {};

TEST(UnknownBase, AnswersForItsInterfacesWithOneIdentityAndGoesWithTheLastReference) {
    ComPtr<IShape> shape;
    {
        const ComPtr<IColoured> tile = MakeObject<Tile>();
        shape = Query<IShape>(tile.Get());
        EXPECT_NE(static_cast<void*>(shape.Get()), tile.Get());
        EXPECT_EQ(Query<IUnknown>(shape.Get()).Get(), Query<IUnknown>(tile.Get()).Get());
        EXPECT_FALSE(TryQuery<IStream>(tile.Get()));
    }
    EXPECT_EQ(liveComObjects, 1);
    shape.Reset();
    EXPECT_EQ(liveComObjects, 0);
}

}  // namespace
}  // namespace orbelis
