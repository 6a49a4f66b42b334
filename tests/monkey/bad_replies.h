// What a bad network, or a server gone wrong, makes of a reply.
#pragma once

#include "app/headless.h"
#include "core/random.h"

// Lost on the way there or back, answered with a failure, or cut short.
HttpResponse LossyReply(HeadlessNetwork& network, const HttpRequest& request, RandomSource& random);

// Well-formed, but with a few values absent, emptied, or at their extremes.
HttpResponse AbsurdReply(HeadlessNetwork& network, const HttpRequest& request, RandomSource& random);
