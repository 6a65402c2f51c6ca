// The bytes of parts. Every failure of a stream, a short write included, throws CXDException.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/com.h"
#include "platform/filter_pipeline.h"

namespace orbelis::xps {

inline constexpr size_t kStreamBlockSize = 64 * 1024;

ComPtr<IPrintReadStream> OpenPart(IPartBase& part);
/// For a stream that another reader may have left at its end. One that cannot seek stays where it stands, and throws
/// nothing.
void RewindIfItCan(IPrintReadStream& stream);

/// Hands over the rest of the stream in blocks of up to kStreamBlockSize.
void ForEachBlock(IPrintReadStream& stream, const std::function<void(std::string_view block)>& take);
std::string ReadAllBytes(IPrintReadStream& stream);

void WriteBytes(IPrintWriteStream& stream, std::string_view bytes);
void WriteUtf8ToStream(std::wstring_view text, IPrintWriteStream& stream);

/// Runs `write` and closes the stream, whether or not it throws.
void WriteAndClose(IPrintWriteStream& stream, const std::function<void(IPrintWriteStream&)>& write);

/// A read stream for MSXML.
ComPtr<ISequentialStream> AsSequentialStream(IPrintReadStream& stream);
/// A read stream for GDI+, which also seeks and asks for the size.
ComPtr<IStream> AsIStream(IPrintReadStream& stream);

}  // namespace orbelis::xps
