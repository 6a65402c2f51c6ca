// Looks into an XPS file: what its parts hold, and whether all that its markup names is there.
// Pages count from 1 through the whole job, as on paper. Failures throw std::runtime_error.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/package/package_reader.h"
#include "tests/support/xps/test_job.h"

namespace orbelis::test {

struct StoredPage {
    std::string name;
    int document = 0;    ///< from 1
    std::string markup;  ///< as stored
    double width = 0;
    double height = 0;
    std::optional<std::string> ticket;
    std::vector<std::string> resources;
};

class XpsFile {
public:
    explicit XpsFile(const std::wstring& path);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    int DocumentCount() const { return static_cast<int>(documents_.size()); }
    StoredPage Page(int number) const;

    std::optional<std::string> JobTicket() const { return TicketOf(sequence_); }
    std::optional<std::string> DocumentTicket(int number) const { return TicketOf(documents_.at(number - 1)); }

    /// As stored.
    TestPart Part(std::string_view name) const;
    std::vector<std::string> PartsOfType(std::string_view contentType) const;

    /// One line for each font, image, profile or dictionary that a page or its dictionaries name, and that is not in
    /// the package or not among the page's resources.
    std::vector<std::string> DanglingReferences() const;

private:
    std::optional<std::string> TicketOf(const std::string& source) const;
    std::vector<std::string> ResourcesOf(const std::string& page) const;
    std::vector<std::string> ReferencesIn(const std::string& part) const;

    host::PackageReader package_;
    std::string sequence_;
    std::vector<std::string> documents_;
    std::vector<std::pair<std::string, int>> pages_;  // with their documents' numbers
};

}  // namespace orbelis::test
