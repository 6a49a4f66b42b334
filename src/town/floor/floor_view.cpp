// The casino's objects as resources, one for each kind and appearance.
#include "core/format.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "town/floor/floor_objects.h"
#include "town/floor/floor_parts.h"
#include "town/town_view.h"

using namespace TownParts;
using namespace TownPlan;
using namespace view;
using enum Channel;

namespace {

constexpr Color kGoldenLight = Color::Hex(0xffe680);

// --- Transformations. Each acts on a node's "Body", "Smoke" and "Burst".

std::vector<View> TransformEffects(Vec2 area, float lift, float puffs) {
    // The smoke streams at `puffs` a second, while the burst throws half that number at once: 190
    // for the building gives 95 sparks and coins, 12 for a machine gives 6. The largest puff grows
    // with the width up to a cap: a machine 36 wide gets 60 + 9 = 69, the building 700 wide gets
    // 60 + 90 = 150.
    const ParticleSettings smoke{.sprites = {"town_puff", "town_puff", "town_spark"},
                                 .rate = puffs,
                                 .direction = {40, 140},
                                 .speed = {20, 70},
                                 .lifetime = {0.45f, 0.7f},
                                 .size = {44, 60 + std::min(area.x / 4, 90.f)},
                                 .spin = {-70, 70},
                                 .endScale = 1.35f,
                                 .fadeIn = 0.2f};
    const ParticleSettings burst{.sprites = {"town_spark", "town_spark", "town_coin"},
                                 .colors = {Color{}, kGoldenLight},
                                 .burst = static_cast<int>(puffs / 2),
                                 .speed = {140, 380},
                                 .lifetime = {0.5f, 0.85f},
                                 .size = {20, 40},
                                 .spin = {-200, 200},
                                 .gravity = {0, -260},
                                 .drag = 2};
    // Both emitters start hidden and share one area and height. The clips of Transforming find
    // them by the names "Smoke" and "Burst" and switch them on, so a new name here has to be
    // changed there too.
    const auto emitter = [&](const char* name, const ParticleSettings& settings) {
        return Ordered(View(name).Size(area.x, area.y).At(0, lift).With<ParticleSystem>(settings), kOverhead).Hidden();
    };
    return {emitter("Smoke", smoke), emitter("Burst", burst)};
}

// Adds the transformation of every one of `arts` to a controller that has the state "Idle".
AnimatorController Transforming(AnimatorController controller, const std::vector<std::string>& arts, bool springs) {
    // Gather hides the body behind smoke and has no end of its own: it holds until
    // InteriorObject::ParameterName comes. The new look can therefore take as long as it needs,
    // and Appear then uncovers it.
    AnimationClip gather(1), appear(0.9f);
    for (const std::string& art : arts) {
        gather.Keys(art + "/Body", Alpha, {{0, 0}}).Keys(art + "/Smoke", Active, {{0, 1}});
        // The body comes back while the smoke thins out over the first quarter second. With
        // springs it is opaque after 0.08 seconds, so that the bounce is seen; without them it
        // fades in over 0.35.
        appear.Keys(art + "/Burst", Active, {{0, 1}})
            .Keys(art + "/Smoke", Active, {{0, 1}})
            .Keys(art + "/Smoke", Alpha, {{0, 1}, {0.25f, 0}})
            .Keys(art + "/Body", Alpha, {{0, 0}, {springs ? 0.08f : 0.35f, 1}});
        if (!springs) continue;
        // The two scales work against each other, as in something soft: at 0.16 the body is narrow
        // and tall (0.88 by 1.3), at 0.34 wide and low (1.12 by 0.9). Both rest at 1 from 0.65,
        // well before the clip ends at 0.9.
        appear.Keys(art + "/Body", ScaleX, {{0, 0.5f}, {0.16f, 0.88f}, {0.34f, 1.12f}, {0.5f, 0.97f}, {0.65f, 1}})
            .Keys(art + "/Body", ScaleY, {{0, 0.3f}, {0.16f, 1.3f}, {0.34f, 0.9f}, {0.5f, 1.04f}, {0.65f, 1}});
    }
    return controller.State("Gather", gather)
        .State("Appear", appear)
        .When("Idle", "Gather", InteriorObject::StartStateName)
        .When("Gather", "Appear", InteriorObject::ParameterName)
        .After("Appear", "Idle");
}

// Each of `arts` is a path from this node, which carries the animator, to a node that holds
// "Body", "Smoke" and "Burst". One InteriorObject can thus transform several pictures together.
void MakeInterior(Node& node, const std::vector<std::string>& arts, bool springs = true) {
    node.Add<InteriorObject>()->_interiorAnimator =
        node.Add<Animator>(Transforming(AnimatorController().State("Idle"), arts, springs));
}

// An object that stands in one place and covers about that area above it.
View Interior(std::string name, Vec2 place, Vec2 area, const auto&... parts) {
    // At() puts these children under "Art", which is why the path below is "Art". The effects are
    // lifted by half the height, since the object's origin is at its foot and they should cover
    // its middle.
    return At(std::move(name), place, Box("Body", parts...), TransformEffects(area, area.y / 2, 44)).Do([](Node& node) {
        MakeInterior(node, {"Art"});
    });
}

// --- The objects

View Building(int appearance) {
    // The node stands at the middle so that the effects spread from there, while the pictures keep
    // plan coordinates. Shifting "Body" by (-360, 480) cancels the node's own place: the lights'
    // corner {180, 136} becomes (180, -136), then (-180, 344), which is 344 pixels above the
    // middle.
    constexpr Vec2 kMiddle{360, 480};
    // Higher appearances blink faster: the beat is 0.54 seconds for the first and 0.3 for the
    // fourth.
    const float beat = 0.62f - 0.08f * static_cast<float>(appearance);
    // Called with 1 and with 0, this gives two sets of lights in opposite phase: one is fully lit
    // when the other is dark. Each ends its loop at the alpha it began with, so the repeat doesn't
    // jump.
    const auto light = [&](const char* sprite, float first) {
        return Laid(sprite, {180, 136}, kOnFloor)
            .With<Animator>(
                AnimationClip(2 * beat).Loop().Keys("", Alpha, {{0, first}, {beat, 1 - first}, {2 * beat, first}}));
    };
    // The rate is 2.5 for the third appearance and 5 for the fourth. For the first two it would be
    // negative or zero, so the list below leaves the twinkles out for them.
    const View twinkles =
        Ordered(Twinkles({700, 190}, 2.5f * static_cast<float>(appearance - 2)), kOnFloor).At(360, -215);
    // The vector holds one copy of the twinkles or none, which makes a child optional without a
    // second version of the view. The building passes false for springs, so it fades in without
    // bouncing.
    return At("Building", kMiddle,
              Box("Body", Laid(Format("hall_{0}", appearance), {-20, 336}, kBuilding),
                  Laid(Format("facade_{0}", appearance), {-20, 20}, kBuilding), light("sign_lights", 1),
                  light("sign_lights_between", 0), std::vector(appearance > 2 ? 1 : 0, twinkles))
                  .At(-kMiddle.x, kMiddle.y),
              TransformEffects({700, 660}, 0, 190))
        .Do([](Node& node) { MakeInterior(node, {"Art"}, false); });
}

// The clerk has an animator of its own, apart from the one that MakeInterior puts on the outer
// node, so its idle movement doesn't take part in the states of the transformation.
View Cashier(int appearance) {
    const View clerk = View("Clerk").At(0, 30).Do([](Node& node) {
        const auto figure = Animals::AddFigure(node, Animals::Clerk(), Animals::TownDetail(Animals::Clerk()));
        figure->size = 0.92f;
        figure->viewPitch = 8;
        node.Add<Animator>(Animals::Idle(Animal::Dog));
    });
    // The first appearance gets a rate of 0 and so no twinkles; each further one adds 0.5 a
    // second.
    return Interior("Cashier", kCashier, {160, 80}, clerk, Standing(Format("cashier_{0}", appearance), 14),
                    Twinkles({150, 40}, 0.5f * static_cast<float>(appearance - 1)).At(0, 70));
}

// The picture rests on a point 16 pixels above its bottom edge, and the twinkles are centred 82
// above that point. Their rate starts at 0 for the first appearance and grows by 0.9 with each one
// after it.
View Statue(int appearance) {
    return Interior("Statue", kStatue, {70, 110}, Standing(Format("statue_{0}", appearance), 16),
                    Twinkles({64, 76}, 0.9f * static_cast<float>(appearance - 1)).At(0, 82));
}

// The two plants have separate places and effects but share one InteriorObject on the parent, so
// they change together. The paths given to it must match the names made by Format below.
View Plants(int appearance) {
    const auto plant = [&](int side) {
        // Opposite signs make the pair sway as mirror images. The sway turns the picture inside
        // "Body", so it doesn't compete with the transformation, which scales "Body" itself.
        const float lean = side == 0 ? 1.6f : -1.6f;
        const View picture = Standing(Format("plant_{0}", appearance), 12)
                                 .With<Animator>(AnimationClip(3.4f).Loop().Keys(
                                     "", Rotation, {{0, lean}, {1.7f, -lean}, {3.4f, lean}}));
        return At(Format("Plant{0}", side), kPlants[side], Box("Body", picture), TransformEffects({50, 90}, 45, 30));
    };
    return Box("Plants", Repeat(2, plant)).Do([](Node& node) { MakeInterior(node, {"Plant0/Art", "Plant1/Art"}); });
}

View Fountain(int appearance) {
    struct Water {
        // The basin's size against the second appearance's, and the height of the spout.
        float basin, spout;
    };
    constexpr std::array<Water, 4> kWater{{{0.8f, 26}, {1, 54}, {1.12f, 92}, {1.22f, 108}}};
    // Appearances count from 1 and the table from 0. Outside 1 to 4, at() throws.
    const auto [basin, spout] = kWater.at(appearance - 1);

    // The drops are thrown so that they land in the basin.
    constexpr float kGravity = 330;
    // `flight` is the time at which a drop thrown upwards at `rise` from the height `spout` is
    // back at height 0, the positive root of spout + rise * t - kGravity * t * t / 2 = 0. For the
    // second appearance the spout is 54, the rise 94.3 and the flight about 0.93 seconds.
    const float rise = 70 + spout * 0.45f, flight = (rise + std::sqrt(rise * rise + 2 * kGravity * spout)) / kGravity;
    // To drift 44 * basin sideways in that time takes a sideways speed of 44 * basin / flight, and
    // its ratio to `rise` gives the angle from the vertical. The second appearance needs about
    // 47.6 against 94.3, so roughly 27 degrees to either side of 90.
    const float spread = std::atan(44 * basin / flight / rise) / kDegreesToRadians;
    const ParticleSettings spray{.sprites = {"water_drop"},
                                 .rate = 14.f + 11.f * static_cast<float>(appearance),
                                 .prewarm = 1,
                                 .direction = {90 - spread, 90 + spread},
                                 .speed = {rise * 0.9f, rise * 1.1f},
                                 .lifetime = {flight * 0.92f, flight},
                                 .size = {4.5f, 8},
                                 .gravity = {0, -kGravity},
                                 .fadeOut = 0.15f};
    // Only the near half of a ripple shows; the far half would cross the pedestal.
    const auto ripple = [&](int index) {
        // A ring is invisible at both ends of the loop, so its jump from full size back to 0.3 of
        // it isn't seen. It is widest when it reaches the basin's size.
        const auto widen = AnimationClip(2.1f)
                               .Loop()
                               .Keys("", Scale, {{0, 0.3f * basin}, {2.1f, basin, Ease::OutQuad}})
                               .Keys("", Alpha, {{0, 0}, {0.3f, 0.8f}, {2.1f, 0}});
        // The start positions 0, 1/3 and 2/3 keep the three rings evenly spaced within the loop.
        return Picture("water_ring")
            .At(0, 5)
            .With<Animator>(widen)
            .Edit<Animator>([index](Animator& animator) { animator.Play("Default", static_cast<float>(index) / 3); })
            .Edit<Image>([](Image& ring) {
                ring.fill = Image::Fill::Vertical;
                ring.fillAmount = 0.55f;
            });
    };
    // The spray has to sit at `spout`, the height for which the flight time was solved; moving one
    // without the other makes the drops miss the water.
    return Interior("Fountain", kFountain, {140, 70}, Standing(Format("fountain_{0}", appearance), 64),
                    Repeat(3, ripple), View("Spray").At(0, spout).With<ParticleSystem>(spray));
}

// --- The machines

View Bubble(const char* name, const char* face, const char* state, float shake) {
    // The bubble pops up within 0.28 seconds, stays until 1.74 and has shrunk away at 1.9.
    // Meanwhile the face swells twice and tilts by `shake` to each side; with a shake of 0 it
    // keeps upright.
    constexpr float kLength = 1.9f;
    const auto clip =
        AnimationClip(kLength)
            .Keys("Art/Pop", Scale,
                  {{0, 0}, {0.28f, 1, Ease::OutBack}, {kLength - 0.16f, 1}, {kLength, 0, Ease::InQuad}})
            .Keys("Art/Pop/Face", Scale, {{0.3f, 1}, {0.55f, 1.16f}, {0.8f, 1}, {1.05f, 1.16f}, {1.3f, 1}})
            .Keys("Art/Pop/Face", Rotation, {{0.3f, 0}, {0.6f, shake}, {1, -shake}, {1.4f, 0}});
    // The pictures are set off from the origin of "Pop", which is the point it scales about, so
    // the bubble grows out of its lower left instead of from its own middle.
    const View pop = Box("Pop", Ordered(Picture("emotion_bubble").At(22, 24), kOverhead),
                         Ordered(Picture(face).Named("Face").At(22, 28), kOverhead));
    // A bubble hangs on the machine's node beside that node's "Art", so it is placed in world
    // units and needs a pixel-sized "Art" of its own.
    return Box(name, Box("Art", pop).Scale(1 / kPixelsPerUnit).At(-0.08f, 0.86f)).Hidden().Do([=](Node& node) {
        const auto icon = node.Add<EmotionIcon>();
        icon->_emotionAnimator = node.Add<Animator>(AnimatorController().State(state, clip));
        for (const Ref<Image>& image : node.GetAllInChildren<Image>()) icon->emotionIcon.emplace_back(image);
    });
}

// The paths start at the machine's node and have to match the names given in Machine(). Both clips
// move "Cabinet" and leave "Body" to the transformation, so the stool, which lies outside the
// cabinet, stays still.
AnimatorController MachineController() {
    const auto full = AnimationClip(1.1f)
                          .Loop()
                          .Keys("Art/Full", Active, {{0, 1}})
                          .Keys("Art/Full/Glow", Scale, {{0, 0.94f}, {0.55f, 1.12f}, {1.1f, 0.94f}})
                          .Keys("Art/Full/Coin", OffsetY, {{0, 0}, {0.55f, 7}, {1.1f, 0}})
                          .Keys("Art/Full/Spark", Scale, {{0, 0.9f}, {0.3f, 0.1f}, {0.7f, 0.1f}, {1.1f, 0.9f}})
                          .Keys("Art/Body/Cabinet", ScaleY, {{0, 1}, {0.55f, 1.035f}, {1.1f, 1}});
    // The cabinet squashes at 0.05, is 15 pixels up at 0.18, lands at 0.31 and squashes again at
    // 0.34, before it settles at 0.42.
    const auto tap =
        AnimationClip(0.42f)
            .Keys("Art/Body/Cabinet", OffsetY, {{0.05f, 0}, {0.18f, 15, Ease::OutQuad}, {0.31f, 0, Ease::InQuad}})
            .Keys("Art/Body/Cabinet", ScaleY, {{0, 1}, {0.05f, 0.84f}, {0.16f, 1.1f}, {0.34f, 0.92f}, {0.42f, 1}})
            .Keys("Art/Body/Cabinet", ScaleX, {{0, 1}, {0.05f, 1.12f}, {0.16f, 0.94f}, {0.34f, 1.06f}, {0.42f, 1}});
    // No condition here leads to SlotTap, so it has to be played by name. It returns to Idle, from
    // where a machine whose "SlotFull" is still set goes on to SlotFull.
    return Transforming(AnimatorController().State("Idle"), {"Art"}, true)
        .State("SlotFull", full)
        .State("SlotTap", tap)
        .When("Idle", "SlotFull", "SlotFull")
        .When("SlotFull", "Idle", "SlotFull", false)
        .After("SlotTap", "Idle");
}

// `index` sets both the place and the phase of the lamp, while the controller is the same one for
// the whole row.
View Machine(int appearance, int index, const std::shared_ptr<const AnimatorController>& controller) {
    // The light on top blinks along the row.
    const auto blink = AnimationClip(1.8f).Loop().Keys("", Scale, {{0, 0.1f}, {0.3f, 0.5f}, {0.7f, 0.1f}});
    const View lamp = Picture("town_glow")
                          .At(0, 67)
                          .Additive()
                          .Tint(Color{}.WithAlpha(0.55f))
                          .With<Animator>(blink)
                          .Edit<Animator>([index](Animator& animator) {
                              // Column and row are added, so the light also runs on from one row
                              // of three to the next: machine 1 and machine 3 both start at 1/6,
                              // machine 4 at 2/6 and machine 8 at 4/6.
                              animator.Play("Default", static_cast<float>(index % 3 + index / 3 % 3) / 6);
                          });
    // Plan coordinates grow downwards and pixels here upwards, hence the minus before
    // kMachineToSeat.y. The guests' seats are laid from the same MachineFoot and kMachineToSeat,
    // so stool and sitter stay together.
    return At(Format("Slot{0}", index), MachineFoot(index),
              Box("Body", Ordered(Standing(Format("stool_{0}", appearance), 12).At(0, -kMachineToSeat.y - 2), kOnFloor),
                  Box("Cabinet", Standing(Format("floor_machine_{0}", appearance), 10), lamp)),
              Box("Full", Ordered(Picture("town_glow").Named("Glow").Size(136, 146).At(0, 44), kShadows),
                  Picture("town_coin").Named("Coin").At(0, 84.f + 5.f * static_cast<float>(appearance)),
                  Picture("town_spark").Named("Spark").At(24, 86))
                  .Hidden(),
              TransformEffects({36, 60}, 40, 12))
        .Children(Bubble("Positive", "emotion_happy", "PositivIcon", 0),
                  Bubble("Negative", "emotion_gloomy", "NegativIcon", 9))
        .Do([controller](Node& node) {
            // The bubbles must already be children of this node under exactly these names, since
            // the result of Find is used at once.
            const auto machine = node.Add<SlotObject>();
            machine->_slotAnimator = node.Add<Animator>(controller);
            machine->_positiveEmotionIcon = node.Find("Positive")->Get<EmotionIcon>();
            machine->_negativeEmotionIcon = node.Find("Negative")->Get<EmotionIcon>();
        });
}

// The controller is built once and shared by all the machines. The list takes in each SlotObject
// below the node, so a machine has to be a descendant of "Machines" to be in it.
View Machines(int appearance) {
    const auto controller = std::make_shared<const AnimatorController>(MachineController());
    return Box("Machines", Repeat(kMachines, [&](int index) { return Machine(appearance, index, controller); }))
        .Do([](Node& node) { node.Add<SlotList>()->slotList = node.GetAllInChildren<SlotObject>(); });
}

}  // namespace

// The first column is the name in the resource's key, which can differ from the function's: the
// building is "Interior" and the machines are "Slot". The keys count appearances from 1, as in
// "Interior/Statue_2".
void RegisterTown() {
    const std::pair<const char*, View (*)(int)> kinds[] = {{"Interior", Building}, {"Cashier", Cashier},
                                                           {"Slot", Machines},     {"Statue", Statue},
                                                           {"Plant", Plants},      {"Fountain", Fountain}};
    for (const auto& [name, make] : kinds) {
        for (int appearance = 1; appearance <= Brightmoor::CasinoInterior::kAppearances; ++appearance) {
            // Nothing is built here. The builder keeps copies of the function and the number,
            // because it can run long after the loop has ended.
            Resources::Register(Format("Interior/{0}_{1}", name, appearance),
                                [make, appearance](Node& parent) -> Node& { return make(appearance).BuildIn(parent); });
        }
    }
}
