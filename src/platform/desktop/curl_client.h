#pragma once

#include <memory>

#include "engine/device/platform.h"

// Posts forms over http and https on a thread of its own, keeping connections open between requests. Certificates
// are validated and redirects are not followed.
std::unique_ptr<HttpClient> MakeCurlClient();
