/*
 * Turns stored shift lengths into signed mils and back. A table ties the field in inches, which
 * callers pass as the key, to the other fields of the same length, and both functions start by
 * finding that row. The model's dialog type then decides between two forms of storage: a signed
 * number scaled by a factor, or a size with its direction in another field.
 */
#include "cpsui/normal/ticket/converter/image_shift.h"

#include "common/device_data/option_item.h"
#include "common/model/ui_variants.h"
#include "common/paper/length_units.h"

namespace orbelis::plugin {
namespace {

struct ShiftLength {
    DocField inches;
    DocField tenthMm;
    // Only the shifts across and down the page have these.
    DocField direction = {};
    DocField signedTenthMm = {};
    // Mils for one stored unit; a negative factor also turns the direction round. With -10, a
    // stored 5 reads as -50.
    int signedFactor = 1;
    // An offset is rounded as a signed number, the other lengths by their size.
    bool isOffset = false;
};

constexpr ShiftLength kShiftLengths[] = {
    {DOC_FIELD(ImgShiftFronSide.nX_Inch), DOC_FIELD(ImgShiftFronSide.nX), DOC_FIELD(ImgShiftFronSide.byHShift),
     DOC_FIELD(nFrontImgShiftX), 10},
    {DOC_FIELD(ImgShiftFronSide.nY_Inch), DOC_FIELD(ImgShiftFronSide.nY), DOC_FIELD(ImgShiftFronSide.byVShift),
     DOC_FIELD(nFrontImgShiftY), -10},
    {DOC_FIELD(ImgShiftFronSide.nInterval_Inch), DOC_FIELD(ImgShiftFronSide.nInterval)},
    {DOC_FIELD(ImgShiftFronSide.nOffset_Inch), DOC_FIELD(ImgShiftFronSide.nOffset), {}, {}, 1, true},
    {DOC_FIELD(ImgShiftBackSide.nX_Inch), DOC_FIELD(ImgShiftBackSide.nX), DOC_FIELD(ImgShiftBackSide.byHShift),
     DOC_FIELD(nBackImgShiftX), 10},
    {DOC_FIELD(ImgShiftBackSide.nY_Inch), DOC_FIELD(ImgShiftBackSide.nY), DOC_FIELD(ImgShiftBackSide.byVShift),
     DOC_FIELD(nBackImgShiftY), -10},
    {DOC_FIELD(ImgShiftBackSide.nInterval_Inch), DOC_FIELD(ImgShiftBackSide.nInterval)},
    {DOC_FIELD(ImgShiftBackSide.nOffset_Inch), DOC_FIELD(ImgShiftBackSide.nOffset), {}, {}, 1, true},
};

// That dialog has no directions: it keeps signed hundredths of an inch, and counts upwards.
bool KeepsSignedLengths() {
    return IsUiVariantKey("_DLG_IMGSHIFT_TYPE1");
}

// The row is dereferenced without a test, so a new length feature needs its row in the table
// first.
const ShiftLength& LengthOf(DocField inches) {
    return *FindBy(kShiftLengths, &ShiftLength::inches, inches);
}

}  // namespace

int GetImageShift(const DocDMode& settings, DocField inches) {
    const ShiftLength& length = LengthOf(inches);
    const int stored = inches.Get(settings);
    if (KeepsSignedLengths()) return stored * length.signedFactor;
    // Direction 0 means negative: a stored 120 then reads as -120. A length without that field
    // keeps the sign of its number.
    return length.direction && length.direction.Get(settings) == 0 ? -stored : stored;
}

void SetImageShift(DocDMode& settings, DocField inches, int mils) {
    const ShiftLength& length = LengthOf(inches);
    if (KeepsSignedLengths()) {
        // The division drops what is finer than the stored unit: with a factor of 10, 57 mils
        // become 5, and then 12 tenths of a millimetre.
        const int stored = mils / length.signedFactor;
        inches.Set(settings, stored);
        length.signedTenthMm.Set(settings, stored * 254 / 100);
        return;
    }
    // Only a length without a direction field carries its minus in the number; elsewhere -35 is
    // stored as 35 with direction 0. Zero counts as positive.
    const int sign = mils < 0 && !length.direction ? -1 : 1;
    length.direction.Set(settings, mils >= 0);
    inches.Set(settings, sign * std::abs(mils));
    length.tenthMm.Set(settings, length.isOffset ? MilToTenthMmRound(mils) : sign * MilToTenthMmRound(std::abs(mils)));
}

}  // namespace orbelis::plugin
