// A reel is five cells that leapfrog down a strip. It waits for its turn, runs past its stop point, and comes back to
// rest with the strip's last three entries in the window. However long a frame is, it ends in the same place.
#pragma once

#include "engine/ui/image.h"
#include "slot/lottery/slot_master_data.h"

// Smears the image on its node along the way that its reel has moved since the last frame.
class GraphicMotionVectorsEnabler : public Component {
public:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The cell itself jumps when it is recycled; what carries it never does.
    Vec2 CarrierPosition() const { return ScreenPosition(*node->Parent()); }

    Ref<Image> graphic;
    Vec2 previousPosition;
};

class ReelItem : public Component {
public:
    void UpdateData(const ::ReelData& reelData);
    void SetGraphicMotionVectorsEnabler(bool isOn);
    // Within the reel.
    float PositionY() const { return node->anchoredPosition.y + node->Parent()->anchoredPosition.y; }

    Ref<Image> image;
    ::ReelData ReelData;
    int generateIndex = 0;
    Ref<GraphicMotionVectorsEnabler> graphicMotionVectorsEnabler;
};

class Reel : public Component {
public:
    static constexpr int GenerateMax = 5;
    static constexpr float Margin = 0;
    // A cell this low has left the window.
    static constexpr float kRecycleY = -270;

    void CreateReel(int reelIndex);
    void SetReel(ReelStrip reelDatas, float waitMoveSeconds);
    void UpdateReel();
    void Move();

    void SetGraphicMotionVectorsEnabler(bool isOn);
    void CenterSetActive(bool isActive);
    void SpecialSetActive(bool isActive);
    float EndPointY() const;

    Ref<Node> scrollObject;
    // A template, standing in the bottom row.
    Ref<ReelItem> reelItemOriginal;
    std::vector<Ref<ReelItem>> reelItems;
    ReelStrip reelDatas;
    bool IsMoving = false;
    // It has overshot and is on its way back up.
    bool IsBack = false;
    bool isWaitUse = true;
    bool isChangeSpeedUse = true;

private:
    float Step() const;
    void Recycle();
    // Puts the cell where that entry of the strip belongs.
    void Bind(ReelItem& item, size_t entry);
    bool SetMarkedActive(bool ReelData::* mark, bool isActive);
    float CellHeight() const { return reelItemOriginal->node->sizeDelta.y; }

    float waitMoveSeconds = 0;
    int reelIndex = 0;
    // The entry that the next recycled cell will show.
    size_t nextEntry_ = 0;
};

class ReelManager : public Component {
public:
    void InitializeReel();
    void SetNextReel(const std::vector<ReelStrip>& reelDatas);
    void StartReel(Action endAction);
    // Once a frame during a spin; calls the end action when all reels are at rest.
    void UpdateReel();

    // Unless forced, it does nothing while motion blur is switched off.
    void SetGraphicMotionVectorsEnabler(bool isOn, bool isForceEnable);
    void CenterSetActive(bool isActive);
    void SpecialSetActive(bool isActive);

    // From left to right.
    std::vector<Ref<Reel>> reels;

private:
    Action onEndAllSpin;
};
