#pragma once
// Planted tree of the include check: a sound bottom level.
