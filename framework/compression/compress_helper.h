#pragma once

#include "framework/serialization/stream.h"

namespace Velmor::CompressHelper {

/// A gzip stream, at the fastest level.
Bytes Compress(ByteSpan bytesToCompress);

/// Raises `FormatError` for anything but a whole gzip stream, and for one that holds more than `maxSize` bytes.
Bytes Decompress(ByteSpan bytesToDecompress, std::size_t maxSize = std::size_t{256} << 20);

}  // namespace Velmor::CompressHelper
