#include "tools/stamp/signer_attribute.h"

namespace {

constexpr uint8_t kSequence = 0x30;
constexpr uint8_t kSet = 0x31;
constexpr uint8_t kOid = 0x06;
constexpr uint8_t kOctetString = 0x04;
constexpr uint8_t kContextZero = 0xA0;       // SignedData inside ContentInfo
constexpr uint8_t kUnauthenticated = 0xA1;  // [1] IMPLICIT SET OF Attribute

using Bytes = std::vector<uint8_t>;

struct Element {
    uint8_t tag = 0;
    size_t start = 0;    // first byte of the tag
    size_t content = 0;  // first byte of the content
    size_t end = 0;      // one past the last byte
};

std::optional<Element> ParseAt(const Bytes& bytes, size_t at, size_t limit) {
    if (at + 2 > limit) {
        return std::nullopt;
    }
    Element element;
    element.tag = bytes[at];
    element.start = at;
    size_t length = bytes[at + 1];
    size_t next = at + 2;
    if (length & 0x80) {
        const size_t count = length & 0x7f;
        // Indefinite lengths are not DER; four bytes cover any PE file.
        if (count == 0 || count > 4 || next + count > limit) {
            return std::nullopt;
        }
        length = 0;
        for (size_t i = 0; i < count; ++i) {
            length = (length << 8) | bytes[next++];
        }
    }
    if (length > limit - next) {
        return std::nullopt;
    }
    element.content = next;
    element.end = next + length;
    return element;
}

std::vector<Element> ChildrenOf(const Bytes& bytes, const Element& parent) {
    std::vector<Element> children;
    for (size_t at = parent.content; at < parent.end;) {
        const std::optional<Element> child = ParseAt(bytes, at, parent.end);
        if (!child) {
            return {};
        }
        children.push_back(*child);
        at = child->end;
    }
    return children;
}

Bytes Encode(uint8_t tag, const Bytes& content) {
    Bytes out{tag};
    const size_t length = content.size();
    if (length < 0x80) {
        out.push_back(static_cast<uint8_t>(length));
    } else {
        Bytes digits;
        for (size_t n = length; n != 0; n >>= 8) {
            digits.insert(digits.begin(), static_cast<uint8_t>(n & 0xff));
        }
        out.push_back(static_cast<uint8_t>(0x80 | digits.size()));
        out.insert(out.end(), digits.begin(), digits.end());
    }
    out.insert(out.end(), content.begin(), content.end());
    return out;
}

Bytes Slice(const Bytes& bytes, size_t from, size_t to) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

// `parent` re-encoded with `child` (one of its children) replaced.
Bytes Replaced(const Bytes& bytes, const Element& parent, const Element& child, const Bytes& replacement) {
    Bytes content = Slice(bytes, parent.content, child.start);
    content.insert(content.end(), replacement.begin(), replacement.end());
    const Bytes after = Slice(bytes, child.end, parent.end);
    content.insert(content.end(), after.begin(), after.end());
    return Encode(parent.tag, content);
}

bool IsAttributeOfType(const Bytes& bytes, const Element& attribute, const Bytes& oid) {
    const std::vector<Element> parts = ChildrenOf(bytes, attribute);
    return !parts.empty() && parts[0].tag == kOid && Slice(bytes, parts[0].content, parts[0].end) == oid;
}

}  // namespace

std::optional<size_t> DerElementLength(const Bytes& bytes) {
    const std::optional<Element> element = ParseAt(bytes, 0, bytes.size());
    if (!element) {
        return std::nullopt;
    }
    return element->end;
}

std::optional<Bytes> WithUnauthenticatedAttribute(const Bytes& signature, const Bytes& oid, const Bytes& value) {
    // ContentInfo { contentType, [0] SignedData { version, digestAlgorithms,
    // contentInfo, [0] certificates, [1] crls, signerInfos SET } }
    const std::optional<Element> contentInfo = ParseAt(signature, 0, signature.size());
    if (!contentInfo || contentInfo->tag != kSequence) {
        return std::nullopt;
    }
    const std::vector<Element> outer = ChildrenOf(signature, *contentInfo);
    if (outer.size() != 2 || outer[1].tag != kContextZero) {
        return std::nullopt;
    }
    const std::vector<Element> explicitZero = ChildrenOf(signature, outer[1]);
    if (explicitZero.size() != 1 || explicitZero[0].tag != kSequence) {
        return std::nullopt;
    }
    const Element signedData = explicitZero[0];
    const std::vector<Element> signedParts = ChildrenOf(signature, signedData);
    if (signedParts.empty() || signedParts.back().tag != kSet) {
        return std::nullopt;
    }
    const Element signerInfos = signedParts.back();
    const std::vector<Element> signers = ChildrenOf(signature, signerInfos);
    if (signers.empty() || signers[0].tag != kSequence) {
        return std::nullopt;
    }
    const Element signer = signers[0];
    const std::vector<Element> signerParts = ChildrenOf(signature, signer);
    if (signerParts.size() < 5) {
        return std::nullopt;
    }

    Bytes attribute = Encode(kOid, oid);
    const Bytes values = Encode(kSet, Encode(kOctetString, value));
    attribute.insert(attribute.end(), values.begin(), values.end());
    attribute = Encode(kSequence, attribute);

    Bytes attributes;
    size_t signedEnd = signer.end;
    if (signerParts.back().tag == kUnauthenticated) {
        const Element existing = signerParts.back();
        signedEnd = existing.start;
        for (const Element& kept : ChildrenOf(signature, existing)) {
            if (!IsAttributeOfType(signature, kept, oid)) {
                const Bytes keptBytes = Slice(signature, kept.start, kept.end);
                attributes.insert(attributes.end(), keptBytes.begin(), keptBytes.end());
            }
        }
    }
    attributes.insert(attributes.end(), attribute.begin(), attribute.end());
    Bytes signerContent = Slice(signature, signer.content, signedEnd);
    const Bytes unauthenticated = Encode(kUnauthenticated, attributes);
    signerContent.insert(signerContent.end(), unauthenticated.begin(), unauthenticated.end());

    const Bytes newSigners = Replaced(signature, signerInfos, signer, Encode(kSequence, signerContent));
    const Bytes newSignedData = Replaced(signature, signedData, signerInfos, newSigners);
    const Bytes newZero = Encode(kContextZero, newSignedData);
    return Replaced(signature, *contentInfo, outer[1], newZero);
}
