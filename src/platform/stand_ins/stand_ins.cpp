#include "platform/stand_ins/stand_ins.h"

#include "engine/application.h"

namespace {

template <class Interface, class StandIn, class... Arguments>
void Provide(Application& app, const Arguments&... arguments) {
    // Both registrations share this one object, so what a test sets through the class also holds
    // behind the interface.
    const auto standIn = std::make_shared<StandIn>(arguments...);
    app.Provide<Interface>(standIn);
    app.Provide<StandIn>(standIn);
}

}  // namespace

void ProvideStandIns(Application& app) {
    Provide<AnalyticsService, StandInAnalytics>(app);
    Provide<AttributionService, StandInAttribution>(app);
    Provide<PerformanceTuner, StandInTuner>(app);
    Provide<NativeBridge, StandInReferrer>(app);
    Provide<AdNetwork, StandInAds>(app);
    Provide<Store, StandInStore>(app, app.platform.facts.dataFolder);
    Provide<NotificationService, StandInNotifications>(app, app.platform.clock);
}
