#pragma once

#include "engine/ui/image.h"

// A flip-book for the image or sprite renderer on its node.
class LoopTexture : public Component {
public:
    explicit LoopTexture(std::vector<const Sprite*> sprites) : sprites(std::move(sprites)) {}

    void OnAttached() override { targetImage = node->Get<Image>(); }
    void Update() override;

    // Seconds a picture.
    float changeTime = 0.5f;
    std::vector<const Sprite*> sprites;
    Ref<Image> targetImage;

private:
    float timer = 0;
    size_t index = 0;
};
