/*
 * One selectable player icon: Initialize gives it an id, a picture and a callback, and a tap
 * reports the id.
 */
#include "title/icon_base.h"

#include "core/format.h"
#include "foundation/atlas_manager.h"
#include "kit/kit.h"

void IconBase::Initialize(int iconId, std::function<void(int)> onSelect) {
    id = iconId;
    onSelectIcon = std::move(onSelect);
    // The id is part of the sprite's name, so id 3 needs a sprite called icon_user_3 in the UI
    // atlas.
    picture->sprite = AtlasManager::UI().GetSprite(Format("icon_user_{0}", id));
}

void IconBase::TapIconButton() {
    if (onSelectIcon) onSelectIcon(id);
}

Ref<IconBase> BuildIconBase(Node& parent) {
    using namespace kit;
    auto self = parent.AddChild("Icon").Add<IconBase>();
    Tappable(
        Box("Icon", Icon("", 104).Into(self->picture),
            Icon("check_on", 44).Pin(Anchor::BottomRight, -14, 12).Do(Plays(PopIn())).Hidden().Into(self->selectObject))
            .Size(108, 108),
        self, &IconBase::TapIconButton)
        .ApplyTo(*self->node);
    return self;
}
