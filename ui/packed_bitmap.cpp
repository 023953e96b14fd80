#include "ui/packed_bitmap.h"

#include <zlib.h>

#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr size_t kChunk = 64 * 1024;
// Larger than any picture the wizard carries: a damaged resource cannot make
// the wizard allocate without end.
constexpr size_t kLargestFile = 16 * 1024 * 1024;

std::optional<std::vector<unsigned char>> Inflate(const void* data, DWORD size) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = static_cast<Bytef*>(const_cast<void*>(data));
    stream.avail_in = size;
    std::vector<unsigned char> out;
    int status = Z_OK;
    while (status == Z_OK && out.size() < kLargestFile) {
        const size_t done = out.size();
        out.resize(done + kChunk);
        stream.next_out = out.data() + done;
        stream.avail_out = static_cast<uInt>(kChunk);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(done + kChunk - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

HBITMAP LoadPackedBitmap(HINSTANCE instance, int id) {
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const void* packed = loaded ? LockResource(loaded) : nullptr;
    if (!packed) {
        return nullptr;
    }
    const auto file = Inflate(packed, SizeofResource(instance, found));
    if (!file || file->size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)) {
        return nullptr;
    }
    BITMAPFILEHEADER header;
    BITMAPINFOHEADER info;
    std::memcpy(&header, file->data(), sizeof header);
    std::memcpy(&info, file->data() + sizeof header, sizeof info);
    if (header.bfType != 0x4D42 || info.biBitCount != 24 || info.biCompression != BI_RGB || info.biWidth <= 0 ||
        info.biHeight <= 0) {
        return nullptr;
    }
    const size_t stride = (static_cast<size_t>(info.biWidth) * 3 + 3) / 4 * 4;
    const size_t bitsSize = stride * static_cast<size_t>(info.biHeight);
    if (header.bfOffBits > file->size() || file->size() - header.bfOffBits < bitsSize) {
        return nullptr;
    }
    BITMAPINFO bitmapInfo{};
    bitmapInfo.bmiHeader = info;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &bitmapInfo, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap) {
        std::memcpy(bits, file->data() + header.bfOffBits, bitsSize);
    }
    return bitmap;
}
