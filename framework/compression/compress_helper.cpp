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

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

void Feed(z_stream& stream, ByteSpan input) {
    if (input.size() > std::numeric_limits<uInt>::max()) throw Base::ArgumentError("Too many bytes for gzip");
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
}

/// Runs `step` over the stream until it ends, and appends what it gives to `output`.
void Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, Bytes& output, std::size_t maxSize) {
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
}

}  // namespace

Bytes Compress(ByteSpan bytesToCompress) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw Base::Error("The gzip compressor can't be started");
    }
    const StreamGuard guard(&stream, &deflateEnd);
    Feed(stream, bytesToCompress);

    Bytes output;
    Pump(stream, &deflate, Z_FINISH, output, std::numeric_limits<std::size_t>::max());
    return output;
}

// A gzip file may hold several members one after another, and stands for all of their contents in order. Whatever
// follows a member must be another member: trailing bytes of anything else mean the input is not what it claims.
Bytes Decompress(ByteSpan bytesToDecompress, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw Base::Error("The gzip decompressor can't be started");
    const StreamGuard guard(&stream, &inflateEnd);
    Feed(stream, bytesToDecompress);

    Bytes output;
    for (;;) {
        Pump(stream, &inflate, Z_NO_FLUSH, output, maxSize);
        if (stream.avail_in == 0) return output;
        if (stream.avail_in < 2 || stream.next_in[0] != 0x1f || stream.next_in[1] != 0x8b) {
            throw Base::FormatError("Bad gzip stream: it is followed by bytes that are not gzip");
        }
        inflateReset(&stream);
    }
}

}  // namespace Velmor::CompressHelper
