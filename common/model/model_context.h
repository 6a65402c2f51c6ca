// Everything that is known of one printer model.
//
// The registry (model_registry.h) builds a context once per model and library and keeps it at the
// same address until the library is unloaded. After the build it is only read, except for the
// marks of options and what a library keeps in State(); none of that is locked.
//
// How much is loaded depends on the library: see LoadModelData. The rest keeps its built-in value.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/cipher/cipher_settings.h"
#include "common/datafile/data_file.h"
#include "common/model/capabilities/device_options.h"
#include "common/model/capabilities/media_type_lists.h"
#include "common/model/capabilities/model_capabilities.h"
#include "common/model/constraint_rules.h"
#include "common/model/feature_table.h"
#include "common/model/library_state.h"
#include "common/model/model_ranges.h"
#include "common/model/model_texts.h"
#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"
#include "common/records/inter_sheet_list.h"

namespace orbelis {

/// One thing that a per-page setting can change, with the values that it can take.
struct OptionListRecord : OptionRecord {
    OptionList pValues = {};
};

struct ModelContext {
    /// The library's own data about this model, one object of each type, made on first use and
    /// destroyed with the context: model.State<CommandFile>().
    template <class T>
    T& State() {
        return libraryState.Get<T>();
    }

    bool bBuilt = false;
    std::wstring wszModelName;  ///< the printer's hardware ID
    /// Why the data files gave no model: the file and what is wrong with it. Empty while nothing failed.
    std::wstring loadFailure;

    /// The model's part of VELDRW_D.QPD, in memory, for sections that are read on demand. Present
    /// in every built context.
    std::optional<DataFileReader> dataFile;

    /// Never null: a context that is not built has zeros and empty lists here.
    std::unique_ptr<ModelCapabilities> pCapabilities = std::make_unique<ModelCapabilities>();
    std::unique_ptr<DeviceOptionList> pDeviceOptions = std::make_unique<DeviceOptionList>();
    std::unique_ptr<MediaTypeLists> pMediaTypes = std::make_unique<MediaTypeLists>();

    DocDMode DocDModeDefault{};
    DevOption DevOptionDefault{};

    CipherSettings cipher;

    FeatureTable options;
    ModelRanges ranges;
    ModelTexts texts;
    ConstraintRuleBase constraints;

    std::wstring szMakerName = L"Orbelis";  ///< names the per-user registry key
    std::string szConsumablesUrl;
    std::string szDLManagerFileName;
    bool bSuppliesShopLink = true;

    std::vector<WatermarkRecord> WatermarkPresets;
    WatermarkRecord DefaultWatermark{};
    std::vector<std::wstring> FontFaceList;

    std::vector<OptionListRecord> PerPageListItems;
    std::int16_t nPerPageListStapleDefault = 0;
    int nPerPageListPaperSrcDefault = 0;
    int nPerPageListPrintTypeDefault = 0;
    std::int16_t nPPSInsertPageDefault = 0;

    /// What a new entry and a new list of per-page settings start with.
    ISPerPage DefaultTabText;
    TabPaperSettings tabPaperDefaults{.nPaperSize = kPaperA4,
                                      .sizPaper = {2100, 2970},
                                      .ofsHorzTab = 1860,
                                      .nNumberOfTab = 5,
                                      .nSpaceAbove = 34,
                                      .nSpaceBelow = 34,
                                      .nGap = 10,
                                      .nTextPosition = 0};

    /// Last, so that what it holds may refer to all of the above until it is destroyed.
    LibraryState libraryState;
};

/// The context that is bound to the calling thread; before any attach, and after one whose build
/// failed, a context without name or model.
ModelContext& CurrentModel();

/// Binds a context to the calling thread (null: none) and returns the one bound before. Code other
/// than the registry attaches a model instead.
ModelContext* BindModel(ModelContext* model);

/// Gives a new context the built-in option tables, default settings and watermarks.
void InitFeatureTable(ModelContext& model);

}  // namespace orbelis
