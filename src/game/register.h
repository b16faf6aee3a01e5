// Makes every component type of the game known to the scene loader.
#pragma once
namespace game {
void registerComponents();
}
