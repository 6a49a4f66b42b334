#pragma once

#include "engine/ui/image.h"

// One of the player icons, to be chosen by a tap.
class IconBase : public Component {
public:
    void Initialize(int id, std::function<void(int)> onSelectIcon);
    void UpdateSelectState(int selectedId) { selectObject->SetActive(selectedId == id); }
    void TapIconButton();

    Ref<Image> picture;
    Ref<Node> selectObject;

private:
    int id = 0;
    std::function<void(int)> onSelectIcon;
};

Ref<IconBase> BuildIconBase(Node& parent);
