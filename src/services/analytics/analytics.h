// All that a feature reports: the funnel, screen views, and the play time that its requests carry.
#pragma once

#include "services/analytics/firebase_event_manager.h"
#include "services/analytics/play_statistics.h"
#include "services/analytics/web_measurement.h"
