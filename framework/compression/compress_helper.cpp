#include "framework/compression/compress_helper.h"

#include <array>
#include <limits>
#include <memory>
#include <string>

#define ZLIB_CONST
#include <zlib.h>

#include "base/errors.h"

namespace Velmor::CompressHelper {
namespace {

// Adding 16 asks zlib for the gzip framing.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

/// Feeds `input` through an initialized stream by `step`, and ends the stream by `end`.
Bytes Pump(z_stream& stream, ByteSpan input, int (*step)(z_stream*, int), int flush, int (*end)(z_stream*),
           std::size_t maxSize) {
    const std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, end);
    if (input.size() > std::numeric_limits<uInt>::max()) throw Base::ArgumentError("Too many bytes for gzip");
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());

    Bytes output;
    std::array<std::uint8_t, 16384> chunk{};
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        if (status != Z_OK && status != Z_STREAM_END) {
            throw Base::FormatError(std::string("Bad gzip stream: ") + (stream.msg ? stream.msg : "it ends early"));
        }
        output.insert(output.end(), chunk.data(), stream.next_out);
        if (output.size() > maxSize) throw Base::FormatError("Bad gzip stream: its content is too large");
    }
    return output;
}

}  // namespace

Bytes Compress(ByteSpan bytesToCompress) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw Base::Error("The gzip compressor can't be started");
    }
    return Pump(stream, bytesToCompress, &deflate, Z_FINISH, &deflateEnd, std::numeric_limits<std::size_t>::max());
}

Bytes Decompress(ByteSpan bytesToDecompress, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw Base::Error("The gzip decompressor can't be started");
    return Pump(stream, bytesToDecompress, &inflate, Z_NO_FLUSH, &inflateEnd, maxSize);
}

}  // namespace Velmor::CompressHelper
