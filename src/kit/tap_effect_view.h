#pragma once

class Application;

// Puts the layer of tap effects above everything, for the whole run.
void RegisterTapEffect(Application& app);
