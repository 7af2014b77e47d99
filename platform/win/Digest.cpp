/*
 * Computes a SHA-256 digest with the Windows cryptography API: open the algorithm, create a hash,
 * feed it the bytes in pieces, finish it. A failure at any step gives nothing, and the two holders
 * release what was opened so far.
 */
#include "platform/win/Digest.h"

#include <bcrypt.h>

#include <algorithm>

#include "platform/win/Handles.h"

namespace win {
namespace {

// The system function also takes flags, so this gives it the one-argument form that the holder is
// used with.
void CloseAlgorithm(BCRYPT_ALG_HANDLE algorithm) {
    ::BCryptCloseAlgorithmProvider(algorithm, 0);
}

using UniqueAlgorithm = Unique<BCRYPT_ALG_HANDLE, CloseAlgorithm>;
using UniqueHash = Unique<BCRYPT_HASH_HANDLE, ::BCryptDestroyHash>;

}  // namespace

std::optional<Digest> Sha256(ByteView bytes) {
    // Declared before the hash, so that it is closed after the hash has been destroyed.
    UniqueAlgorithm algorithm;
    UniqueHash hash;
    if (!BCRYPT_SUCCESS(::BCryptOpenAlgorithmProvider(algorithm.Put(), BCRYPT_SHA256_ALGORITHM, nullptr, 0)) ||
        !BCRYPT_SUCCESS(::BCryptCreateHash(algorithm.Get(), hash.Put(), nullptr, 0, nullptr, 0, 0))) {
        return std::nullopt;
    }
    // A call takes at most 4 GB.
    constexpr size_t kLargestPiece = size_t{1} << 30;
    // 2.5 GiB go in as pieces of 1, 1 and 0.5 GiB. Empty input skips the loop and still gets the
    // digest of an empty message.
    for (size_t at = 0; at < bytes.size(); at += kLargestPiece) {
        const ByteView piece = bytes.subspan(at, std::min(kLargestPiece, bytes.size() - at));
        // The function takes a pointer to non-const data, but only reads from it.
        const PUCHAR data = const_cast<PUCHAR>(piece.data());
        if (!BCRYPT_SUCCESS(::BCryptHashData(hash.Get(), data, static_cast<ULONG>(piece.size()), 0))) {
            return std::nullopt;
        }
    }
    Digest digest{};
    // The size passed must be exactly the length of the hash, which is the 32 bytes of Digest.
    if (!BCRYPT_SUCCESS(::BCryptFinishHash(hash.Get(), digest.data(), static_cast<ULONG>(digest.size()), 0))) {
        return std::nullopt;
    }
    return digest;
}

}  // namespace win
