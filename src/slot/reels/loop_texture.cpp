/*
 * Shows the sprites in turn and wraps round; however long a frame is, it advances one picture.
 */
#include "slot/reels/loop_texture.h"

#include "engine/scene/time.h"

void LoopTexture::Update() {
    timer += Time::deltaTime;
    if (timer < changeTime || sprites.empty()) return;
    timer = 0;
    index = (index + 1) % sprites.size();
    if (targetImage) targetImage->sprite = sprites[index];
}
