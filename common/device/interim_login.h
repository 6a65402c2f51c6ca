// The parameters with which a middle server's user logs in: the values that the user entered for it ("InterimUITmp"),
// deciphered, each as the text that the middle server expects. Under simple authentication the Windows user's name
// takes the user-name item and the password item goes empty.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "common/exports/open_api.h"
#include "common/records/dev_option.h"
#include "common/records/user_auth.h"

namespace orbelis {

/// Owns the list and its texts; the texts are wiped when it goes.
class InterimLoginParams {
public:
    InterimLoginParams() = default;
    InterimLoginParams(InterimLoginParams&&) = default;
    InterimLoginParams& operator=(InterimLoginParams&&) = default;
    ~InterimLoginParams();

    const OAPIParamList* Get() const { return reinterpret_cast<const OAPIParamList*>(block_.data()); }
    size_t Count() const { return names_.size(); }

private:
    friend std::optional<InterimLoginParams> BuildInterimLoginParams(HANDLE, const InterimUIFields&, const DevOption&);
    std::unique_ptr<std::string> tail_;
    std::vector<std::unique_ptr<std::string>> names_, values_;
    std::vector<uint8_t> block_;
};

std::optional<InterimLoginParams> BuildInterimLoginParams(HANDLE printer, const InterimUIFields& record,
                                                          const DevOption& devOption);

/// The seven numbers of a date and time (year, month, day, hour, minute, zone hours, zone minutes), as `dateKind`
/// shows them: 1 date and time, 2 date, 3 time, 4 all of it with the zone. An empty text prints nothing.
std::string FormatInterimDateTime(uint8_t dateKind, const std::string (&parts)[7]);

}  // namespace orbelis
