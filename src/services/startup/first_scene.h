// The scene that the game starts in. It sees to tracking consent, starts the performance tuner and the ads without
// waiting for either, and hands over to the title before a frame is drawn.
#pragma once

#include "engine/ui/text.h"

// This platform needs no consent, so its screen is never shown.
class ATTManager : public Component {
public:
    struct LanguageContent {
        // By the device's language: the game's own has not been chosen yet.
        void SetUp() const;
        static bool IsJp();

        Ref<Text> title, message, button;
    };

    void Check(const Action& onFinished);
    void CallbackFunction(int status);
    void ClickNext() {}

    Ref<Node> root;
    LanguageContent mainContent;
    Action finishAction;
};

class ATTFirst : public Component {
public:
    void Awake() override;

    Ref<ATTManager> attManager;

private:
    static void HandOver();
};

struct APTManager {
    static Task<> Initialize();
};

void BuildFirstScene(Node& root);
