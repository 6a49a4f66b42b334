/*
 * Builds the floor from the server's records and plays the transformation of an upgraded object.
 * Initialize turns each record into a prefab, files it in slotList or Interiors, and hides the
 * object named by IsTransformType, which the StartTransform methods later bring into view.
 */
#include "town/floor/casino_manager.h"

#include "core/format.h"
#include "engine/flow/waits.h"
#include "engine/scene/scenes.h"
#include "foundation/tutorial/tutorial_status_manager.h"

namespace {

struct Kind {
    const char* path;
    int interiorIndex;
};

// By CasinoObjectType, from 1.
constexpr std::array<Kind, 6> kKinds{{{"Interior/Interior_{0}", 0},
                                      {"Interior/Cashier_{0}", 1},
                                      {"Interior/Slot_{0}", -1},
                                      {"Interior/Statue_{0}", 2},
                                      {"Interior/Plant_{0}", 3},
                                      {"Interior/Fountain_{0}", 4}}};

// Types count from 1, so type 3 is the third entry, the slots. Null stands for any type outside
// the table.
const Kind* KindOf(int type) {
    return type >= 1 && type <= std::ssize(kKinds) ? &kKinds[type - 1] : nullptr;
}

}  // namespace

void CasinoManager::Initialize(const RecordList<CasinoObjectMpo>& objects) {
    if (TutorialStatusManager::IsInTutorial(TutorialType::Normal)) IsTutorial = true;

    bool isFirst = true;
    for (const Shared<CasinoObjectMpo>& record : objects) {
        const Kind* kind = record ? KindOf(static_cast<int>(record->type)) : nullptr;
        // Null records and unknown types are skipped. The old floor goes only when the first
        // usable record is built, so a list without one leaves it standing.
        if (!kind) continue;
        const int appearance = Brightmoor::CasinoInterior::DrawnAppearance(record->appearance);
        const Node& object = CreateObject(Format(kind->path, appearance), std::exchange(isFirst, false));
        if (record->type == CasinoObjectType::Slot) {
            // The leading :: picks the component class, which the member function of the same name
            // hides here.
            slotList = object.Get<::SlotList>()->slotList;
        } else {
            Interiors[kind->interiorIndex] = object.Get<InteriorObject>();
        }
    }

    if (IsTransformType == kTransformSlots) {
        for (const Ref<SlotObject>& machine : slotList) machine->node->SetActive(false);
    } else if (IsTransformType != kTransformNothing) {
        Interiors.at(IsTransformType)->node->SetActive(false);
    }
}

Node& CasinoManager::CreateObject(const std::string& path, bool isFirst) {
    if (isFirst) {
        for (const Ref<Node>& old : std::exchange(_casinoObjLists, {})) old->Destroy();
        slotList.clear();
    }
    return *_casinoObjLists.emplace_back(Resources::Instantiate(path, *node));
}

int CasinoManager::GetInteriorIndexRemoveSlot(int objectId) {
    const Kind* kind = KindOf(objectId);
    return kind ? kind->interiorIndex : -1;
}

Task<> CasinoManager::StartTransformInterior(int interiorId) {
    // Not for the machines or an unknown type: their index of -1 makes `at` throw.
    co_await Interiors.at(GetInteriorIndexRemoveSlot(interiorId))->StartTransform();
}

Task<> CasinoManager::StartTransformSlots() {
    // Lowered before any machine starts, so that the end of an earlier run cannot complete this
    // wait.
    _slotAnimationEnd = false;
    for (const Ref<SlotObject>& machine : slotList) {
        machine->AnimationEndAction = Bind(this, &CasinoManager::SlotAnimationEnd);
        machine->StartTransform().Forget();
    }
    co_await WaitUntil([this] { return _slotAnimationEnd; });
}
