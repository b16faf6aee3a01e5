// Makes every component type of the game known to the scene loader, once
// per process. False (each name logged) when a name was registered twice.
#pragma once
namespace game {
bool registerComponents();
}
