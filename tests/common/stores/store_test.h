// A printer without stored values, and its model.
#pragma once

#include <gmock/gmock.h>

#include "common/stores/user_key.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/stores/store_samples.h"

namespace orbelis::test {

class StoreTest : public testing::Test {
protected:
    /// Opened by its documented path, and not through the store.
    RegistryKey Key(const std::wstring& subkey = {}) const {
        return RegistryKey::Create(HKEY_CURRENT_USER,
                                   installed.UserKeyPath() + (subkey.empty() ? L"" : L"\\" + subkey));
    }

    const AttachedModel model;
    const TestPrinter installed;
    const HANDLE printer = installed.Handle();
    DevOption options = model->DevOptionDefault;
};

}  // namespace orbelis::test
