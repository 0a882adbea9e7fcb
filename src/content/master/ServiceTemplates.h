#pragma once

#include "content/kit/Asset.h"

namespace content {

/// The templates that services reached through `Instance()` are built from when no scene holds them.
class ServiceTemplates {
public:
    /// Adds the analytics service's and the rating prompt's templates to the resources.
    static void Register();
};

}  // namespace content
