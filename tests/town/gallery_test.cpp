// The town as a player sees it. With BRIGHTMOOR_SHOTS set to a folder, every picture that these tests compare is also
// saved there, to be looked at: the towns of grades 1 and 8, each appearance of the objects, every animal from its
// four sides, and a run of frames of a busy town.
#include <map>
#include <set>

#include "platform/desktop/offscreen.h"
#include "town/town_fixture.h"

using namespace Brightmoor::NPC;

namespace {

class Gallery : public Town {
protected:
    Screenshot Keep(const std::string& name) {
        Screenshot shot = player.Capture();
        if (const char* folder = std::getenv("BRIGHTMOOR_SHOTS"))
            shot.SavePng(Format("{0}/town_{1}.png", folder, name));
        return shot;
    }

    void Open(int appearance, int grade) {
        floor->Initialize(CasinoObjects(appearance));
        guests->Initialize(HomeOfGrade(grade));
    }
};

// A pixel from the top left corner.
Color Pixel(const Screenshot& shot, float x, float y) {
    return shot.At(static_cast<int>(x), shot.height - 1 - static_cast<int>(y));
}

bool Differ(Color p, Color q) {
    return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.15f;
}

// The share of the pixels within the box that the two pictures show in plainly other colours.
double Changed(const Screenshot& a, const Screenshot& b, Rect box) {
    int changed = 0, all = 0;
    for (float y = box.min.y; y < box.max.y; y += 2) {
        for (float x = box.min.x; x < box.max.x; x += 2) {
            changed += Differ(Pixel(a, x, y), Pixel(b, x, y));
            ++all;
        }
    }
    return static_cast<double>(changed) / all;
}

TEST_F(Gallery, EachAppearanceChangesEveryObject) {
    // Where each object stands on the plan, from the top left.
    const std::pair<const char*, Rect> objects[] = {
        {"hall", Rect::FromCenter({360, 160}, {600, 200})},
        {"cashier", Rect::FromCenter(TownPlan::kCashier - Vec2{0, 30}, {200, 70})},
        {"machines", Rect::FromCenter({360 + TownPlan::MachineCenter(0).x, 570}, {70, 80})},
        {"statue", Rect::FromCenter(TownPlan::kStatue - Vec2{0, 50}, {90, 100})},
        {"plant", Rect::FromCenter(TownPlan::kPlants[0] - Vec2{0, 30}, {60, 60})},
        {"fountain", Rect::FromCenter(TownPlan::kFountain, {180, 100})},
    };
    Screenshot before;
    for (int appearance = 1; appearance <= Brightmoor::CasinoInterior::kAppearances; ++appearance) {
        floor->Initialize(CasinoObjects(appearance));
        player.Frames(2);
        Screenshot shot = Keep(Format("appearance_{0}", appearance));
        if (appearance > 1) {
            for (const auto& [name, box] : objects) EXPECT_GT(Changed(before, shot, box), 0.2) << name << appearance;
        }
        before = std::move(shot);
    }
}

TEST_F(Gallery, EveryAnimalShowsFourDifferentSides) {
    constexpr float kFacings[] = {180, 90, 0, 270};
    Node& stage = player.Find("Town")->AddChild("Stage");
    std::vector<Ref<ModelRenderer>> figures;
    for (int kind = 0; kind < Animals::kKinds; ++kind) {
        for (int side = 0; side < 4; ++side) {
            Node& node = stage.AddChild(Format("{0}{1}", kind, side));
            node.SetPosition(TownPlan::ToWorld({72 + 144.f * kind, 300 + 280.f * side}));
            const Animals::Look look{.kind = static_cast<Animal>(kind), .variant = 1 + side, .facing = kFacings[side]};
            const auto figure = Animals::AddFigure(node, look, Animals::TownDetail(look));
            figure->size = 1.8f / TownPlan::kPixelsPerUnit;
            figure->viewPitch = 15;
            node.Add<Animator>(Animals::Idle(look.kind));
        }
    }
    player.Frames(2);
    const Screenshot shot = Keep("animals");
    for (int kind = 0; kind < Animals::kKinds; ++kind) {
        const auto cell = [&](int side) {
            return Rect::FromCenter({72 + 144.f * kind, 210 + 280.f * side}, {140, 220});
        };
        for (int side = 1; side < 4; ++side) {
            // The same figure seen from another side, compared place by place where the first one is drawn.
            const Vec2 a = cell(0).min, b = cell(side).min;
            int differing = 0, drawn = 0;
            for (float y = 0; y < cell(0).Height(); y += 2) {
                for (float x = 0; x < cell(0).Width(); x += 2) {
                    const Color p = Pixel(shot, a.x + x, a.y + y);
                    if (!Differ(p, Pixel(shot, 2, a.y + y))) continue;
                    ++drawn;
                    differing += Differ(p, Pixel(shot, b.x + x, b.y + y));
                }
            }
            EXPECT_GT(drawn, 400) << Animals::NameOf(static_cast<Animal>(kind));
            EXPECT_GT(differing, drawn / 10) << Animals::NameOf(static_cast<Animal>(kind)) << " side " << side;
        }
    }
}

TEST_F(Gallery, TheGrandestTownIsBusierThanTheFirst) {
    // Counted once a second over the second half of the first minute, as the town fills.
    std::vector<double> crowds;
    for (const auto& [appearance, grade] : {std::pair{1, 1}, {4, 8}}) {
        player.Restart();
        Open(appearance, grade);
        guests->SwitchSelebDogDisplay(grade == 8);
        player.Wait(20);
        double crowd = 0;
        for (int second = 0; second < 20; ++second) {
            player.Wait(1);
            crowd += static_cast<double>(guests->_createTransform->ChildCount()) / 20;
        }
        Keep(Format("grade_{0}", grade));
        crowds.push_back(crowd);
    }
    EXPECT_GT(crowds[1], 2 * crowds[0]);

    // A run of frames: walking, turning, sitting and standing about.
    std::set<ActType> seen;
    std::map<int, float> headings;
    int turns = 0;
    for (int frame = 0; frame < 24; ++frame) {
        player.Wait(0.25f);
        for (const auto* crowd : {&guests->_npcList, &guests->_npcBelongGroup}) {
            for (const Ref<NPCMove>& guest : *crowd) {
                seen.insert(guest->Act());
                const float heading = guest->_rotateTransform->localEulerAngles.y;
                const auto [before, isNew] = headings.try_emplace(guest->CharacterNo, heading);
                turns += !isNew && std::abs(before->second - heading) > 1;
                before->second = heading;
            }
        }
        Keep(Format("run_{0:00}", frame));
    }
    EXPECT_TRUE(seen.contains(ActType::Move) && seen.contains(ActType::PlaySlot) && seen.contains(ActType::Wait));
    EXPECT_GT(turns, 3);
}

}  // namespace
