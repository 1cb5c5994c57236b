#pragma once

// What a hit means to the victim's faction: the start of an attack, nothing new, or a reminder that it goes on.
enum class RecentAttackType { NewAttack = 0, OldAttack = 1, UpdatedAttack = 2 };
