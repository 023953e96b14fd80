// stamp --build-id ID --channel-id ID --build-name NAME [--overwrite] EXE
// Writes the scrambled identity block into EXE's certificate table. In a
// signed EXE it goes into an unauthenticated attribute of the signer, so that
// the signature still verifies and fills its entry with nothing after it
// (Windows' certificate padding check rejects trailing bytes); a block that
// an earlier stamp placed after the signature goes. An unsigned EXE gets an
// entry holding only the block.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/hidden_data.h"
#include "common/text_conversion.h"
#include "tools/stamp/signer_attribute.h"

namespace {

constexpr uint16_t kCertificateRevision = 0x0200;
constexpr uint16_t kPkcsSignedData = 0x0002;
constexpr size_t kCertificateHeader = 8;

uint32_t Read32(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<uint32_t>(bytes[at + 2]) << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

void Write32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

size_t AlignTo8(size_t n) { return (n + 7) & ~static_cast<size_t>(7); }

// The attribute type of the block: an OID of the UUID arc 2.25, which needs
// no registration (6f1e3c52-9a4d-4b7e-8c21-5d0f7a93e6b4).
const std::vector<uint8_t> kIdentityAttributeOid = {0x69, 0x81, 0xde, 0x9e, 0x9e, 0x94, 0xd3, 0xa4, 0xea, 0xad,
                                                     0xfd, 0x8c, 0x90, 0xd7, 0xa1, 0xf7, 0xd4, 0xcf, 0xcd, 0x34};

// The image's checksum, which signing tools set and the loader of drivers
// checks: 16-bit sums with the carry folded, plus the file's length.
void UpdateChecksum(std::vector<uint8_t>& image) {
    const size_t field = Read32(image, 60) + 24 + 64;
    if (field + 4 > image.size()) {
        return;
    }
    Write32(image, field, 0);
    uint64_t sum = 0;
    for (size_t i = 0; i + 1 < image.size(); i += 2) {
        sum += static_cast<uint32_t>(image[i] | (image[i + 1] << 8));
        sum = (sum & 0xffff) + (sum >> 16);
    }
    if (image.size() % 2 != 0) {
        sum += image.back();
    }
    sum = (sum & 0xffff) + (sum >> 16);
    Write32(image, field, static_cast<uint32_t>(sum + image.size()));
}

// The certificate table at the end of the image replaced by one entry.
void WriteTable(std::vector<uint8_t>& image, const CertificateTable& table, size_t at,
                const std::vector<uint8_t>& content) {
    image.resize(at);
    image.resize(AlignTo8(image.size()), 0);
    const size_t entry = image.size();
    const size_t length = AlignTo8(kCertificateHeader + content.size());
    image.resize(entry + kCertificateHeader, 0);
    Write32(image, entry, static_cast<uint32_t>(length));
    image[entry + 4] = kCertificateRevision & 0xFF;
    image[entry + 5] = kCertificateRevision >> 8;
    image[entry + 6] = kPkcsSignedData;
    image.insert(image.end(), content.begin(), content.end());
    image.resize(entry + length, 0);
    Write32(image, table.directoryOffset, static_cast<uint32_t>(entry));
    Write32(image, table.directoryOffset + 4, static_cast<uint32_t>(length));
    UpdateChecksum(image);
}

// Places the block; an empty text on success, else what went wrong.
std::string Stamp(std::vector<uint8_t>& image, const std::vector<uint8_t>& block) {
    const std::optional<CertificateTable> located = LocateCertificateTable(image);
    if (!located) {
        return "not a PE image";
    }
    const CertificateTable table = *located;
    if (table.offset == 0 || table.size == 0) {
        WriteTable(image, table, image.size(), block);
        return {};
    }
    if (static_cast<uint64_t>(table.offset) + table.size != image.size() || table.size < kCertificateHeader) {
        return "the certificate table is not at the end of the file";
    }
    const uint32_t entryLength = Read32(image, table.offset);
    if (entryLength < kCertificateHeader || AlignTo8(entryLength) < table.size) {
        return "the certificate table holds more than one entry";
    }
    std::vector<uint8_t> signature(image.begin() + table.offset + kCertificateHeader, image.end());
    // A signature is a DER SEQUENCE; the block is not (its first byte is 0).
    const std::optional<size_t> signatureLength = DerElementLength(signature);
    if (!signatureLength || signature[0] != 0x30) {
        // An unsigned image stamped before: its entry holds only the block.
        WriteTable(image, table, table.offset, block);
        return {};
    }
    signature.resize(*signatureLength);  // a block stamped after it goes
    const std::optional<std::vector<uint8_t>> stamped =
        WithUnauthenticatedAttribute(signature, kIdentityAttributeOid, block);
    if (!stamped) {
        return "the certificate entry holds no signature that can be read";
    }
    WriteTable(image, table, table.offset, *stamped);
    return {};
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    HiddenIdentity identity;
    std::wstring path;
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == L"--build-id" && hasValue) {
            identity.buildId = WideToUtf8(argv[++i]);
        } else if (arg == L"--channel-id" && hasValue) {
            identity.channelId = WideToUtf8(argv[++i]);
        } else if (arg == L"--build-name" && hasValue) {
            identity.buildName = WideToUtf8(argv[++i]);
        } else if (arg == L"--overwrite") {
            identity.overwrite = true;
        } else if (path.empty() && arg.rfind(L"--", 0) != 0) {
            path = arg;
        } else {
            path.clear();
            break;
        }
    }
    if (path.empty()) {
        fputs("usage: stamp --build-id ID --channel-id ID --build-name NAME [--overwrite] EXE\n", stderr);
        return 2;
    }
    std::ifstream in(path.c_str(), std::ios::binary);
    std::vector<uint8_t> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        fprintf(stderr, "stamp: cannot read %s\n", WideToUtf8(path).c_str());
        return 1;
    }
    in.close();
    const std::string error = Stamp(image, MakeHiddenBlock(HiddenIdentityPayload(identity)));
    if (!error.empty()) {
        fprintf(stderr, "stamp: %s: %s\n", WideToUtf8(path).c_str(), error.c_str());
        return 1;
    }
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    if (!out) {
        fprintf(stderr, "stamp: cannot write %s\n", WideToUtf8(path).c_str());
        return 1;
    }
    return 0;
}
