// The document features of one model with their option tables.
//
// Each model has its own copy, since the data file changes texts, order and membership and the
// constraint engine marks options. Once the model is built no table changes its size.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/model/option_table.h"
#include "common/model/table_names.h"

namespace orbelis {

class FeatureTable {
public:
    /// All tables empty, as in a context without a model.
    FeatureTable();

    /// The tables as they are before a data file is read.
    static FeatureTable BuiltIn();

    /// A table by its own name: options["Nup_op"], options["BindingPositionOptions"].
    OptionTable& operator[](TableName name) { return tables_[name.Index()]; }
    const OptionTable& operator[](TableName name) const { return tables_[name.Index()]; }

    /// The options that a feature offers, by a keyword known only at run time (letter case
    /// ignored). Null for an unknown keyword and for the features whose options are in the
    /// capability record or the device-option list, such as "PaperSize".
    OptionTable* FindFeature(std::string_view keyword);
    const OptionTable* FindFeature(std::string_view keyword) const;

    /// Makes FindFeature answer with another table for this feature.
    void LinkFeature(TableName feature, TableName table);

    /// Copies the options of a table, with their texts, anew into the tables that repeat them.
    void RefreshExcerptsOf(TableName source);

private:
    std::vector<OptionTable> tables_;
    std::array<size_t, kFeatureCount> tableOfFeature_;
};

}  // namespace orbelis
