// What the home screen takes for granted in the server's home record. A record that falls short is reported as a data
// error, which opens the error dialog, and then the check throws.
#pragma once

#include "server/records/home_records.h"

// The assets, the achievements, and the six objects in the order of their types.
void RequireSoundCasino(const HomeMpo& home);
// Those, and every list that the start-up reads.
void RequireSoundHome(const HomeMpo& home);
