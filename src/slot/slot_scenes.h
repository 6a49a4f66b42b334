#pragma once

// Registers "CasinoSelect" and "Slot".
void RegisterSlotScenes();
