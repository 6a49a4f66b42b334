#pragma once

class Application;

// Registers the first scene, the ad presenters, and the hooks that start analytics, the counters and the notices.
void RegisterServices(Application& app);
