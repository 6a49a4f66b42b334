// The guests' templates, and the roads and spots on the town's plan.
#include "engine/scene/time.h"
#include "town/floor/floor_parts.h"
#include "town/town_view.h"

using namespace Brightmoor::NPC;
using namespace TownPlan;

namespace {

// A guest's heading changes at once. This lets its body come round after it, and keeps its face towards the viewer
// as far as a neck can.
class Bearing : public Component {
public:
    void Start() override { shown_ = root->localEulerAngles.y; }

    void LateUpdate() override {
        const float heading = root->localEulerAngles.y;
        const float behind = Wrap(shown_ - heading + 180, 360) - 180;
        shown_ = heading + behind * std::exp(-kTurnRate * animator->speed * Time::deltaTime);
        hips->localEulerAngles.y = shown_ - heading;
        neck->localEulerAngles.y = kGlance * std::sin(shown_ * kDegreesToRadians);
    }

    Ref<Node> root, hips, neck;
    Ref<Animator> animator;

private:
    static constexpr float kTurnRate = 13, kGlance = 36;

    float shown_ = 0;
};

std::shared_ptr<const AnimatorController> GuestController(Animal kind) {
    return std::make_shared<const AnimatorController>(AnimatorController()
                                                          .State("Idle", Animals::Idle(kind))
                                                          .State("Walk", Animals::Walk(kind))
                                                          .State("Sit", Animals::Sit(kind))
                                                          .When(AnimatorController::kAnyState, "Sit", "sit01")
                                                          .When("Sit", "Idle", "sit01", false)
                                                          .When("Idle", "Walk", "walk01")
                                                          .When("Walk", "Idle", "walk01", false)
                                                          .Blending(0.14f));
}

Ref<NPCMove> BuildGuest(Node& parent, const Animals::Look& look, std::shared_ptr<const AnimatorController> controller) {
    Node& node = parent.AddChild(Animals::NameOf(look.kind));
    const auto figure = Animals::AddFigure(node, look, Animals::TownDetail(look));
    figure->size = 0.94f / kPixelsPerUnit;
    figure->viewPitch = 15;
    TownParts::Ordered(view::Picture("guest_shadow"), kShadows).Scale(1 / kPixelsPerUnit).BuildIn(node);

    const auto guest = node.Add<NPCMove>();
    guest->_rotateTransform = figure->FindBone("Root");
    guest->_npcAnimator = node.Add<Animator>(std::move(controller));
    // A crowd that breathes in step looks like clockwork.
    guest->_npcAnimator->Play("Idle", Wrap(0.37f * static_cast<float>(parent.ChildCount()), 1));

    const auto bearing = node.Add<Bearing>();
    bearing->root = guest->_rotateTransform;
    bearing->hips = figure->FindBone("Hips");
    bearing->neck = figure->FindBone("Neck");
    bearing->animator = guest->_npcAnimator;
    return guest;
}

Ref<NPCMove> BuildCelebrity(Node& parent) {
    const auto dog = BuildGuest(parent, Animals::Celebrity(), GuestController(Animal::Dog));
    dog->node->name = "Celebrity";
    dog->node->localScale = Vec3::All(1.08f);
    dog->Initialize(ToWorld(kCelebrity), 0, 0, 0.9f);
    dog->node->SetActive(false);
    return dog;
}

// The two lanes run from the bottom of the screen, past the fountain and the statue, to the cashier.
constexpr float kLeftLane = 256, kRightLane = 464;
// Below the tallest screen's footer.
constexpr float kOutOfTown = 1430;
// Guests come along a row this far in front of its stools, and leave twice as far in front.
constexpr float kRowClearance = 14;
// A guest who stands or walks this far in front of the cashier's counter, or further, keeps its head below the sign on
// the counter's front.
constexpr float kBelowTheSign = kCashier.y + 86, kExitInward = 20;

// A row's road is its entry, then for each machine from the lane outward the point before it and its seat, then its
// exit.
void LayRows(AreaType side, std::vector<Vec3>& road, std::vector<int>& seats, std::vector<int>& entries,
             std::vector<int>& exits) {
    const bool isLeft = side == AreaType::CasinoLeft;
    const auto add = [&](Vec2 place) {
        road.push_back(ToWorld(place));
        return static_cast<int>(road.size()) - 1;
    };
    const float lane = isLeft ? kLeftLane : kRightLane;
    seats.resize(kMachinesPerSide);
    for (int row = 0; row < kRows; ++row) {
        const float y = MachineFoot(row * kColumns).y + kMachineToSeat.y;
        // Guests who leave a row may cross the hall to the other side's exit, which along the top row passes the
        // counter. Those exits lie nearer the middle, so that the way from the far seats clears the machines below.
        const bool passesTheCounter = row == 0;
        const float exitX = passesTheCounter ? lane + (isLeft ? kExitInward : -kExitInward) : lane;
        entries.push_back(add({lane, y + kRowClearance}));
        for (int step = 0; step < kColumns; ++step) {
            const int machine = row * kColumns + (isLeft ? kColumns - 1 - step : step);
            const float x = MachineFoot(machine + (isLeft ? 0 : kMachinesPerSide)).x;
            add({x, y + kRowClearance});
            seats[machine] = add({x, y});
        }
        exits.push_back(add({exitX, passesTheCounter ? kBelowTheSign : y + 2 * kRowClearance}));
    }
}

void LayRoads(TownRoads& roads) {
    for (const Vec2 place : std::initializer_list<Vec2>{{kLeftLane, kOutOfTown},
                                                        {kLeftLane - 4, 1040},
                                                        {kLeftLane - 22, 964},
                                                        {kLeftLane + 6, 858},
                                                        {kLeftLane, kBelowTheSign},
                                                        // Off the counter's end, where a guest hides no sign.
                                                        {kCashier.x - 96, kBelowTheSign},
                                                        {kRightLane, kBelowTheSign},
                                                        {kRightLane, 858},
                                                        {kRightLane + 22, 964},
                                                        {kRightLane + 4, 1040},
                                                        {kRightLane, kOutOfTown}}) {
        roads._mainRoad.push_back(ToWorld(place));
    }
    LayRows(AreaType::CasinoLeft, roads._leftCasinoRoads, roads._leftSlotPos, roads._leftRoadEnterPoint,
            roads._leftRoadExitPoint);
    LayRows(AreaType::CasinoRight, roads._rightCasinoRoads, roads._rightSlotPos, roads._rightRoadEnterPoint,
            roads._rightRoadExitPoint);
}

void LaySpots(TownRoads& roads, NPCGroupManager& groups) {
    struct Spot {
        Vec2 center, entry;
    };
    // Two on the plaza, one in the doorway that stays empty, and one on the hall's rug.
    constexpr std::array<Spot, NPCGroupManager::GroupMaxNum> kSpots{
        {{{132, 1082}, {204, 1076}}, {{588, 1082}, {516, 1076}}, {{360, 830}, {360, 812}}, {{360, 716}, {360, 742}}}};
    for (size_t spot = 0; spot < kSpots.size(); ++spot) {
        groups._groupParent[spot] = ToWorld(kSpots[spot].center);
        roads._groupEnterPoint.push_back(ToWorld(kSpots[spot].entry));
    }
    groups.SetGroupPoses({{{{0, 0}},
                           {{0.3f, 0.04f}, {-0.3f, 0.04f}},
                           {{0.46f, -0.1f}, {0, 0.17f}, {-0.46f, -0.1f}},
                           {{0.6f, -0.22f}, {0.26f, 0.16f}, {-0.26f, 0.16f}, {-0.6f, -0.22f}}}});
}

}  // namespace

std::vector<Ref<NPCMove>> BuildGuestTemplates(Node& parent, const std::vector<Animal>& kinds) {
    std::vector<Ref<NPCMove>> templates;
    for (const Animal kind : kinds) {
        view::Template([kind, controller = GuestController(kind)](Node& under) {
            const Ref<NPCMove> guest = BuildGuest(under, {.kind = kind}, controller);
            const auto meshes = guest->node->GetAllInChildren<SkinnedMeshRenderer>();
            guest->_npcTexture = guest->node->Add<NPCTexture>();
            guest->_npcTexture->_npcType = static_cast<int>(kind);
            guest->_npcTexture->_headMeshRenderer = meshes.at(0);
            guest->_npcTexture->_bodyMeshRenderer = meshes.at(1);
            return guest;
        })
            .Into(templates)
            .BuildIn(parent);
    }
    return templates;
}

Ref<NPCMoveManager> BuildTownGuests(Node& parent) {
    Node& node = parent.AddChild("Guests");
    const auto self = node.Add<NPCMoveManager>();
    self->_npcGroupManager = node.Add<NPCGroupManager>();
    self->_npc = BuildGuestTemplates(node.AddChild("Templates"),
                                     {Animal::Pig, Animal::Bunny, Animal::Elephant, Animal::Bear, Animal::Dog});
    self->_createTransform = node.AddChild("Crowd");
    self->_selebNPC = BuildCelebrity(node);
    self->_moveSpped = 1.05f;
    self->_npcWaitTimeOfCashier = 2;
    LayRoads(*self);
    LaySpots(*self, *self->_npcGroupManager);
    return self;
}
