#include "content/kit/Asset.h"
