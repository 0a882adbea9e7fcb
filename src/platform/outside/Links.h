#pragma once

#include <string_view>

namespace platform {

/// Opens addresses in the program that the system chooses: a browser, or the store for a "market" address.
class Links {
public:
    virtual ~Links() = default;

    /// The running application's links.
    static Links& Instance();

    /// Only "http", "https" and "market" addresses are opened; others are refused. Answers whether it was handed on.
    virtual bool Open(std::string_view url) = 0;
};

/// Whether `url` is of a kind that may be opened.
bool IsOpenableLink(std::string_view url);

}  // namespace platform
