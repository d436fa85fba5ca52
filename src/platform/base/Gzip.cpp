/*
 * Packs and unpacks gzip data in memory with zlib. Inflate works in chunks because the final size
 * is unknown and must be watched, whereas Deflate sizes its buffer up front and needs a single
 * call.
 */
#include "platform/base/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

namespace vusk::Gzip {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip wrapper instead of its own.
constexpr int GzipWindowBits = 16 + MAX_WBITS;

}  // namespace

Result<std::string> Inflate(std::string_view data, std::size_t mostBytes) {
    constexpr uInt ChunkSize = 4096;

    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    int status = inflateInit2(&stream, GzipWindowBits);

    std::string output;
    std::array<char, ChunkSize> chunk{};
    // The limit is tested between chunks, so output can pass it by up to 4096 bytes: with a limit
    // of 100, a stream of 3000 bytes still ends in the first chunk and is returned whole. A failed
    // init skips the loop.
    while (status == Z_OK && output.size() <= mostBytes) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = ChunkSize;
        status = inflate(&stream, Z_NO_FLUSH);
        output.append(chunk.data(), ChunkSize - stream.avail_out);
    }
    const std::string reason = stream.msg ? stream.msg : "it ends too early";
    inflateEnd(&stream);

    // Z_OK can only remain when the size test ended the loop. Input that stops early ends in
    // Z_BUF_ERROR instead.
    if (status == Z_OK) return Failure{TooLarge};
    if (status != Z_STREAM_END) return Failure{"Not a gzip stream: " + reason};
    return output;
}

std::string Deflate(std::string_view data) {
    constexpr int MemoryLevel = 8;
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel,
                 Z_DEFAULT_STRATEGY);
    // With room for the worst case, one call compresses all.
    std::string output(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    return output;
}

}  // namespace vusk::Gzip
