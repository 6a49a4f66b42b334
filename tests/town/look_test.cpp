/*
 * Takes four pictures for looking at and asserts nothing: appearances 1 to 4 with grades 2 to 8,
 * each after a longer wait, with coins and emotion bubbles switched on.
 */
#include "town/town_fixture.h"
TEST_F(Town, Look) {
    for (int a = 1; a <= 4; ++a) {
        player.Restart();
        player.Frames(2);
        floor->Initialize(CasinoObjects(a));
        guests->Initialize(HomeOfGrade(a * 2));
        guests->SwitchSelebDogDisplay(true);
        for (int i : {1,5,9,17}) floor->slotList[i]->SwitchActiveGetableCoinAnimation(true);
        for (int i : {2,12}) { floor->slotList[i]->Initialize(); floor->slotList[i]->SetPositionByNPCType(0); floor->slotList[i]->PlaySlotEmotion(50);}
        player.Wait(a * 9);
        player.Shot(Format("/tmp/town/t{0}.png", a));
    }
}
