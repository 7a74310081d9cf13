#pragma once
// Shared by the libcrypto wrappers of this folder only.

#include <openssl/err.h>

#include <climits>
#include <cstddef>
#include <string>

#include "engine/core/Error.h"

namespace engine::cryptodetail {

// libcrypto takes most lengths as int.
inline int CheckedLength(std::size_t size, const char* what) {
    if (size > static_cast<std::size_t>(INT_MAX)) throw ArgumentError(std::string(what) + " is too large");
    return static_cast<int>(size);
}

[[noreturn]] inline void ThrowLibraryError(const char* what) {
    ERR_clear_error();
    throw Error(std::string(what) + " failed in libcrypto");
}

}  // namespace engine::cryptodetail
