/*
 * Builds the framed item picture and fills it in. ItemIconView makes the nodes and stores them in
 * the component's references. The Initialize calls then go through Show, which writes frame,
 * picture and amount together, so nothing of an earlier item stays behind when an icon is used
 * again.
 */
#include "items/item_icon.h"

#include "core/format.h"
#include "kit/labels.h"

void ItemIcon::Initialize(const std::optional<Item>& item) {
    if (!item) return Show("frame_15", "", "");
    // GetVolume, not volume, so revenue coins show their worth at this moment; the text does not
    // follow later changes.
    Show(item->category == ItemCategory::Diamond ? "frame_20" : "frame_15", item->GetSpriteName(),
         Format("×{0}", item->GetVolume()));
}

void ItemIcon::InitializeChips(const std::string& num) {
    Show("frame_15", "icon_item_goldticket", "×" + num);
}

void ItemIcon::Show(std::string_view frame, std::string_view picture, std::string amount) {
    frameImage->sprite = ItemSprite(frame);
    itemImage->sprite = ItemSprite(picture);
    itemNumText->text = std::move(amount);
}

View ItemIconView(float size) {
    // A size of 128 gives 28.16; below 100 the text stays at 22, and from about 182 at 40.
    kit::TextStyle amount = kit::kOutlined.Sized(std::clamp(size * 0.22f, 22.f, 40.f));
    // Revenue coins are written out in full, however many digits that takes.
    amount.minSize = 8;
    const auto build = [size, amount](Node& parent) {
        auto self = parent.AddChild("Item").Add<ItemIcon>();
        kit::Picture("frame_15")
            .Into(self->frameImage)
            .Size(size, size)
            .Children(
                kit::Icon("", size * 0.7f).At(0, size * 0.07f).Into(self->itemImage),
                kit::Value(amount).Named("Amount").Dock(Anchor::Bottom, 0, 3).Width(size - 10).Into(self->itemNumText))
            .BuildIn(*self->node);
        return self;
    };
    return kit::Part(build).Size(size, size);
}
