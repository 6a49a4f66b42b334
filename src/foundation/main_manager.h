#pragma once

class Application;

struct MainManager {
    // Registers the foundation's resources and start hooks. It comes before every other feature, whose own hooks can
    // then count on the language being set.
    static void Register(Application& app);
};
