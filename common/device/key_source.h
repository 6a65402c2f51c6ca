// Where the device's key for encrypted jobs comes from, as the device names it in its encryption setting.
#pragma once

namespace orbelis {

enum class KeySourceType { Unknown, FactoryDefault, UserDefined, Unidentified };

/// Compared without regard to case; Unknown for null or any other name.
KeySourceType ParseSourceTypeName(const char* name);

}  // namespace orbelis
