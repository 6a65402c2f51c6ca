// The printer view of VELDRW_D: the machine seen from the front, with its finisher on the left and its large tray
// on the right. Every layer is 200 x 200 and centred on one point, so that the view stacks them as they are.
#include "tools/pictures/library_pictures.h"

namespace orbelis::pictures {
namespace {

// Builds the printer view from lists of boxes on one 200 x 200 grid. The rectangles below are
// shared: a layer draws a tray or bin in its place, and a highlight lights that same rectangle, so
// moving a constant moves both. Parts are joined with +, Draw turns a list into a drawing, and
// AddDevicePictures gives the drawings to the set under their numbers. Within a list order
// matters, as a later box covers an earlier one.
constexpr int kViewSize = 200;

// One box of the machine. The fill may be left out, which gives Ink::Case; the outline is not
// stored, because Draw uses Ink::Outline for all of them.
struct Part {
    Rect rect;
    Ink fill = Ink::Case;
};
using Parts = std::vector<Part>;

// Takes the first list by value, so a chain such as engine + upperTrays + lowerTrays extends its
// own temporary and leaves the named lists as they were. The second list goes behind the first and
// is therefore drawn on top.
Parts operator+(Parts first, const Parts& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The returned drawing owns its parts: they are moved into the closure, so it does not depend on
// the caller's list. The shift is applied to a copy of each rectangle while drawing.
Drawing Draw(Parts parts, int dx = 0, int dy = 0) {
    return [parts = std::move(parts), dx, dy](Canvas& canvas) {
        for (const Part& part : parts) canvas.Box(part.rect.Moved(dx, dy), part.fill, Ink::Outline);
    };
}

// Trays are numbered from 1, downwards. The step of 15 is one less than the height of 16, so
// neighbours share an outline row: tray 1 covers rows 122 to 137 and tray 2 starts at 137.
constexpr Rect Tray(int number) {
    return {84, 107 + 15 * number, 68, 16};
}
// Takes the place of trays 3 and 4 exactly: it starts at 152 like tray 3 and ends at 183 like tray
// 4.
constexpr Rect kDeepTray{84, 152, 68, 31}, kManualTray{151, 104, 22, 6};
// Both begin at 151, the last column of the trays beside them (84 + 68 = 152), so the outlines
// merge, and end at 183, level with the lowest tray.
constexpr Rect kLargeTray{151, 132, 30, 51}, kLongLargeTray{151, 132, 44, 51};
constexpr Rect kInnerBin{90, 80, 44, 6}, kTopBin{44, 82, 34, 6}, kUpperBin{14, 98, 27, 6}, kMainBin{8, 122, 33, 6};
constexpr Rect kBookletBin{14, 168, 27, 6}, kUpperInserter{40, 58, 26, 6}, kLowerInserter{40, 68, 26, 6};

// The handle is 18 wide and centred: for a tray at 84 with width 68 it starts at 84 + 34 - 9 =
// 109. It comes second, or the tray's own fill would cover it.
Parts Drawer(const Rect& rect) {
    return {{rect}, {{rect.x + rect.width / 2 - 9, rect.y + 5, 18, 4}, Ink::Dark}};
}

}  // namespace

void AddDevicePictures(PictureSet& set) {
    // Order counts here: the dark panels lie over the body, and the screen over the upper panel.
    const Parts engine = {{{92, 40, 46, 6}},
                          {{86, 45, 64, 10}},
                          {{82, 54, 72, 16}, Ink::Dark},
                          {{84, 69, 68, 54}},
                          {{88, 72, 50, 16}, Ink::Dark},
                          {{126, 58, 24, 13}, Ink::Screen},
                          {kManualTray}};
    const Parts upperTrays = Drawer(Tray(1)) + Drawer(Tray(2)), lowerTrays = Drawer(Tray(3)) + Drawer(Tray(4));
    const Parts finisher = {{{40, 87, 45, 96}}, {{46, 112, 33, 44}}, {kTopBin}, {kUpperBin}, {kMainBin}};
    const Parts saddle = {{{46, 160, 33, 18}, Ink::Dark}, {kBookletBin}};
    const Parts inserter = {{{65, 56, 16, 27}}, {kUpperInserter}, {kLowerInserter}};
    // Several numbers carry the same drawing, for instance 261, 265, 267 and 271. Draw copies the
    // parts for each, so the table can go when the function returns.
    const std::pair<int, Parts> layers[] = {{102, engine + upperTrays},
                                            {103, {{kDeepTray}}},
                                            {161, Drawer(Tray(3)) + Parts{{Tray(4)}}},
                                            {162, lowerTrays},
                                            {163, Drawer(kDeepTray)},
                                            {104, engine},
                                            {105, upperTrays + lowerTrays},
                                            {165, Drawer(kLargeTray)},
                                            {166, Drawer(kLongLargeTray)},
                                            {250, {{kInnerBin}}},
                                            {261, finisher},
                                            {262, finisher + saddle},
                                            {284, {{{40, 92, 45, 42}}, {kUpperBin}, {kMainBin}}},
                                            {265, finisher},
                                            {266, finisher + saddle},
                                            {267, finisher},
                                            {268, finisher + saddle},
                                            {269, finisher + inserter},
                                            {270, finisher + saddle + inserter},
                                            {271, finisher},
                                            {272, finisher + saddle},
                                            // The library holds these as well, though the view draws none of them.
                                            {101, engine + upperTrays + lowerTrays},
                                            {263, finisher + inserter},
                                            {264, finisher + saddle + inserter}};
    for (const auto& [id, parts] : layers) set.Bitmap(id, kViewSize, kViewSize, Draw(parts));

    // Each is lit over black, with its mask under the next number.
    const std::pair<int, Rect> highlights[] = {{211, Tray(1)},
                                               {213, Tray(2)},
                                               {215, Tray(3)},
                                               {217, Tray(4)},
                                               {219, kManualTray},
                                               {231, kDeepTray},
                                               {221, Tray(1)},
                                               {223, Tray(2)},
                                               {225, Tray(3)},
                                               {227, Tray(4)},
                                               {229, kManualTray},
                                               {233, kLargeTray},
                                               {235, kLongLargeTray},
                                               {237, kUpperInserter},
                                               {239, kLowerInserter},
                                               {300, kInnerBin},
                                               {350, kUpperBin},
                                               {352, kMainBin},
                                               {354, kBookletBin},
                                               {404, kTopBin},
                                               {550, kUpperBin},
                                               {552, kMainBin},
                                               {408, kUpperBin},
                                               {410, kMainBin},
                                               {412, kBookletBin},
                                               {414, kUpperBin},
                                               {416, kMainBin},
                                               {418, kBookletBin},
                                               {420, kTopBin},
                                               // Held but never lit.
                                               {400, kInnerBin},
                                               {402, kUpperBin},
                                               {406, kMainBin}};
    // Masks of 8 bits like the layers: one of a single bit would take the colours of the DC that it is drawn on.
    for (const auto& [id, rect] : highlights) {
        // The mask takes the number after the image, so the ids in the table must leave that
        // number free. The rectangle is captured by value, since the table is local.
        set.Pair({id, id + 1}, kViewSize, kViewSize,
                 [rect](Canvas& canvas) { canvas.Box(rect, Ink::Lit, Ink::LitOutline); },
                 {.maskDepth = MaskDepth::Palette});
    }

    // The hard disk's badge, off and on. Without a disk it is blank: an empty frame would stand in the view with
    // nothing to say.
    set.Bitmap(601, 39, 17, [](Canvas&) {});
    set.Bitmap(602, 39, 17, [](Canvas& canvas) {
        canvas.Box({0, 0, 39, 17}, Ink::Case, Ink::Outline);
        canvas.Box({4, 6, 21, 5}, Ink::Dark, Ink::Outline);
        canvas.Box({29, 5, 7, 7}, Ink::Lit, Ink::Outline);
    });
    // The smaller picture has its own origin, hence the shift: the top at 40 moves to 4, and the
    // end of tray 2 at 153 moves to 117, inside the height of 120.
    set.Bitmap(801, 176, 120, Draw(engine + upperTrays, -34, -36), {.depth = Depth::TrueColour});
}

}  // namespace orbelis::pictures
