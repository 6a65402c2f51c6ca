// Ties each input tray to its bin code and to the option keywords that name it in the cover, insert,
// separator and per-page features. Every model has its own copy, since "ALL_InTray" may give its
// trays other codes. Keywords are compared without regard to case.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbelis {

/// The most that a tray's text keeps: the size of the text field of an "ALL_InTray" item.
inline constexpr std::size_t kMaxTrayTextBytes = 128;

struct InputTray {
    std::string_view keyword;
    std::int16_t bin = 0;
    std::string text;
};

class InputTrayTable {
public:
    InputTrayTable();

    [[nodiscard]] std::span<const InputTray> Trays() const { return trays_; }

    /// The tray that stands for "choose a tray automatically".
    [[nodiscard]] const InputTray& AutoTray() const { return trays_.front(); }
    [[nodiscard]] int AutoBin() const { return AutoTray().bin; }

    /// A keyword that names no tray changes nothing. The text ends at its first zero byte or after
    /// kMaxTrayTextBytes, whichever comes first.
    void SetInputTrayText(std::string_view keyword, std::int16_t bin, std::string_view text);

    /// The tray that an option of a tray feature ("FCoverTray", "PIBackCover" ...) stands for; null for none.
    [[nodiscard]] const InputTray* FindTrayByFeatureOption(std::string_view feature, std::string_view option) const;

    /// Its bin code.
    [[nodiscard]] std::optional<int> FindTrayBinByFeatureOption(std::string_view feature,
                                                                std::string_view option) const;

private:
    std::vector<InputTray> trays_;
};

}  // namespace orbelis
