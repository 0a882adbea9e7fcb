#pragma once

#include <vector>

#include <sys/types.h>

#include "platform/outside/Links.h"
#include "platform/scene/Ref.h"

namespace platform {

/// Hands addresses to the desktop's opener, "xdg-open", found on the PATH and started without a shell, so that nothing
/// in an address is ever run as a command.
class LocalLinks final : public Links, public Object {
public:
    LocalLinks();

    static LocalLinks& Local();

    bool Open(std::string_view url) override;

private:
    void Reap();

    std::vector<pid_t> openers;  ///< Started and not yet ended.
};

}  // namespace platform
