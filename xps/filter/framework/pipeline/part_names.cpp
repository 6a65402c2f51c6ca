#include "xps/filter/framework/pipeline/part_names.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <ctime>

#include "base/exception.h"
#include "base/format.h"

namespace orbelis::xps {
namespace {

constexpr std::array kKindWords{L"FD", L"FP", L"PT", L"RD", L"GP"};

std::array<std::atomic<int>, kKindWords.size()> namesMade;

}  // namespace

std::wstring CPartNameMaker::MakePartName(PartKind kind, std::wstring_view extension) const {
    if (extension.empty()) throw CXDException(E_INVALIDARG);
    return MakeBarePartName(kind).append(1, L'.').append(extension);
}

std::wstring CPartNameMaker::MakeBarePartName(PartKind kind) const {
    const auto index = static_cast<size_t>(kind);
    // Checked before any counter moves: a kind beyond the table has no counter of its own.
    if (index >= kKindWords.size()) throw CXDException(E_INVALIDARG);
    const int32_t seconds = static_cast<int32_t>(std::time(nullptr));
    const int32_t ticks = static_cast<int32_t>(GetTickCount());
    return Format(L"QV%s_%s_%ld_%ld_%d", filterWord_, kKindWords[index], seconds, ticks, ++namesMade[index]);
}

}  // namespace orbelis::xps
