#pragma once

#include <string>

#include "content/kit/Asset.h"

namespace test {

/// The message of the asset error that `read` throws, or "no error".
template <class Read>
std::string AssetFailureOf(Read&& read) {
    try {
        read();
    } catch (const content::AssetError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace test
