#pragma once

#include "engine/ui/text.h"
#include "engine/ui/view.h"
#include "items/item.h"

// One item in a frame, with its amount.
class ItemIcon : public Component {
public:
    // Without an item the frame is empty.
    void Initialize(const std::optional<Item>& item);
    void Initialize(std::string_view itemData) { Initialize(Item::Create(itemData)); }
    void InitializeChips(const std::string& num);

    Ref<Image> frameImage, itemImage;
    Ref<Text> itemNumText;

private:
    void Show(std::string_view frame, std::string_view picture, std::string amount);
};

// A square of that size.
View ItemIconView(float size = 128);
