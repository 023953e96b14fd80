#pragma once
// Edits a DER-encoded PKCS#7 signature (an Authenticode certificate entry)
// without touching what its signer signed: data placed in an unauthenticated
// attribute of the first signer is outside the signed digest, so the
// signature stays valid and the entry holds nothing after the signature.
#include <cstdint>
#include <optional>
#include <vector>

// Length of the DER element at the start of `bytes` (header included), or
// nullopt when no complete definite-length element starts there.
std::optional<size_t> DerElementLength(const std::vector<uint8_t>& bytes);

// The signature with one attribute of type `oid` (its encoded body) holding
// `value` as an OCTET STRING among the first signer's unauthenticated
// attributes; an earlier attribute of that type is replaced, every other
// one (a countersignature, a timestamp) kept. nullopt: not a signature.
std::optional<std::vector<uint8_t>> WithUnauthenticatedAttribute(const std::vector<uint8_t>& signature,
                                                                 const std::vector<uint8_t>& oid,
                                                                 const std::vector<uint8_t>& value);
