// The thirteen colour settings popups: which controls each template has, what its Help and hints are, and what its
// Defaults reset. The device library runs them all from this table, and the UI library tells its constraints of
// their controls from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/dialogs/help.h"
#include "common/model/table_names.h"

namespace orbelis {

struct ModelCapabilities;

enum class ColourControlKind : uint8_t {
    List,         // a value of the model's list
    RgbProfile,   // a list value, or a registered RGB source profile, with its record
    Destination,  // none, or a registered destination profile, with its record
    Simulation,   // a list value, or a registered simulation profile, with its record
    Check,
    Radio,   // graphics follow the photos (1) or the text (0)
    Button,  // answered by the UI library
};

enum class ColourObject : uint8_t { Image, Text, Graphics, None };

inline constexpr size_t kNoRecord = SIZE_MAX;

struct ColourControl {
    int id;
    ColourControlKind kind;
    ColourObject object;
    size_t field;   // of the value in DocDMode
    size_t width;   // of the value: 1 or 2 bytes
    size_t record;  // of the profile that goes with the value, or kNoRecord
    std::optional<TableName> list;
    std::optional<TableName> ownPageList;  // on a page of the driver's own block, where it differs
    int label;                             // the static with the same help, or 0
    int helpTopic;
    std::string_view textKey;
    std::string_view labelTextKey;
    std::string_view feature;  // that the rules speak of
};

// The group box over the controls of one kind of object, or of the simulation.
struct ColourHeading {
    ColourObject object;
    int id;
    int helpTopic;
    std::string_view textKey;
};

std::span<const ColourHeading> ColourHeadings();

// What Defaults takes from the default settings.
enum ColourDefaults : uint32_t {
    kImageBlock = 1 << 0,  // ColorImage, and its RGB source value and record
    kTextBlock = 1 << 1,
    kGraphicsBlock = 1 << 2,
    kImageColours = 1 << 3,  // ColorImage alone
    kTextColours = 1 << 4,
    kGraphicsColours = 1 << 5,
    kRgbRecords = 1 << 6,          // the three RGB source records, not their values
    kObjectDestinations = 1 << 7,  // each object's destination value and record
    kObjectDestinationRecords = 1 << 8,
    kGraphicsDestinationRecord = 1 << 9,
    kGraphicsRule = 1 << 10,  // nColorGraphics
    kSimulation = 1 << 11,    // simulation profile, match paper colour, CMYK grey
    kDestination = 1 << 12,   // nDestProfileMode and DestProfile
    kEdges = 1 << 13,
    kCommonRgb = 1 << 14,
};

// The help topics of the popup, opened from its own page or from the sheet.
inline constexpr int kColourOwnPageHelp = 6632, kColourSheetHelp = 6633;

struct ColourVariant {
    int id;
    bool forTypeThree;  // 123 serves dialog type 3 with its own disable list
    int hintPage;
    int helpTopic;
    bool refreshes;   // answers the profile manager's change notice
    bool activates;   // takes the constraints again when it comes to the front
    bool registered;  // the profile lists also offer the registered profiles
    std::vector<int> controls;
    uint32_t defaults;
    std::vector<ui::HelpPair> extraHelp = {};
    std::vector<int> neverDisabled = {};
    std::vector<int> onlyDisabled = {};  // where the disable list is not the help table's
};

const ColourControl* FindColourControl(int controlId);

// Null for an id that is no colour settings popup. Only 123 depends on the model's dialog type.
const ColourVariant* FindColourVariant(int dialogId, int dialogType);

ui::HelpTable HelpTableOf(const ColourVariant& variant);
// The controls that are disabled when the user may not change the settings.
std::vector<int> DisabledWithoutPermission(const ColourVariant& variant);
// The buttons of the profiles that the model leaves out of the popup: the profile download on a colour printer whose
// model has no download manager, and in the popup of dialog type 4 the profile manager where the model has none.
std::vector<int> HiddenByModel(const ColourVariant& variant, const ModelCapabilities& capabilities);

}  // namespace orbelis
