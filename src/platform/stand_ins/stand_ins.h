// A desktop has no ad network, store or analytics, so these stand in for them. None sends anything off the machine.
// A test reaches one by its own class, to read what it was told or to make it fail:
//
//     Application::Service<StandInAds>().loading = StandInAds::Outcome::Fails;
#pragma once

#include "platform/stand_ins/stand_in_ads.h"
#include "platform/stand_ins/stand_in_measurement.h"
#include "platform/stand_ins/stand_in_notifications.h"
#include "platform/stand_ins/stand_in_store.h"

class Application;

void ProvideStandIns(Application& app);
