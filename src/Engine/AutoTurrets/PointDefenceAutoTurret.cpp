/*
 * Chooses which incoming projectile one point-defence turret shoots at. The hostile projectiles
 * come from a module on the unit, which also holds the cooldown, and the turret runs a search of
 * its own over that list. StartSearch hands the candidates to the targetter, later updates advance
 * the search, and its best result becomes the target. A flight direction test decides both what
 * can be scored and, beyond close range, what stays valid.
 */
#include "Engine/AutoTurrets/PointDefenceAutoTurret.h"

#include "Engine/AutoTurrets/AutoTurretTargetter.h"
#include "Engine/AutoTurrets/PointDefenceTurretModule.h"
#include "Engine/Projectiles/Missile.h"
#include "Engine/Projectiles/Projectile.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Random.h"
#include "Math/Vector.h"
#include "Platform/Scene/Time.h"

PointDefenceAutoTurret::PointDefenceAutoTurret(TurretComponent& turret) : AutoTurretBase(turret, 0.6f) {
    // GetModule dereferences the module unchecked, so it has to exist from here on.
    GetComponentHolder().InitPointDefenceAutoTurretModuleIfNull();
}

const PointDefenceTurretModule& PointDefenceAutoTurret::GetModule() const {
    return *GetComponentHolder().GetPointDefenceTurretModule();
}

bool PointDefenceAutoTurret::IsIdle() const {
    // Reads the pointer itself instead of calling GetModule, so a unit with no module counts as
    // not idle.
    const std::shared_ptr<PointDefenceTurretModule>& module = GetComponentHolder().GetPointDefenceTurretModule();
    return module && !HoldsTarget() && !module->HasHostileTargets();
}

bool PointDefenceAutoTurret::IsOperating() const { return GetUnit().IsInActiveSector(); }

void PointDefenceAutoTurret::UpdateTargetting(float elapsedTime) {
    // With an empty list, the current target and a search under way are both left as they are.
    if (!GetModule().HasHostileTargets()) return;
    if (targetter.IsSearching()) {
        if (!AdvanceSearch(elapsedTime)) return;
        SetCurrentTarget(targetter.GetBestTarget());
    } else {
        if (Time::Now() <= nextCombatTargetSearch) return;
        StartSearch();
    }
    // Set both when a search starts and when it ends. The timer isn't read during a search, so the
    // pause of 0.25 to 0.35 seconds really counts from the end.
    nextCombatTargetSearch = Time::Now() + Random::Range(0.25f, 0.35f);
}

void PointDefenceAutoTurret::StartSearch() {
    constexpr float lockedOnScore = 100;  // more than any distance can cost
    std::vector<AutoTurretTargetter::Candidate> candidates;
    for (const Ref<Projectile>& projectile : GetModule().GetHostileTargets()) {
        // The list is renewed only at intervals, so a projectile in it may be gone by now.
        if (!projectile) continue;
        const bool isLockedOn = projectile->IsMissile() && projectile->GetMissile()->IsLockedOnTo(GetUnit());
        candidates.push_back({projectile->GetUnit(), isLockedOn ? lockedOnScore : 0});
    }
    targetter.StartNewSearch(std::move(candidates));
}

bool PointDefenceAutoTurret::IsTargetValid(Unit& target) const {
    constexpr float maxHeight = 30;
    if (!IsTargettableHere(target) || std::abs(target.GetObject().GetPosition().y) > maxHeight) return false;
    // Close by, direction no longer matters: a unit of radius 50 keeps a target within 100 even
    // when it is flying past or away.
    const bool isAlongside = Distance(target.GetSectorPosition(), GetUnit().GetSectorPosition()) < 2 * GetUnit().Radius;
    return isAlongside || IsIncoming(target);
}

bool PointDefenceAutoTurret::IsIncoming(const Unit& projectile) const {
    constexpr float minCosine = 0.6f;
    const Vector3 toUs = Normalized(GetUnit().GetSectorPosition() - projectile.GetSectorPosition());
    // 1 means heading straight for the unit; 0.6 allows about 53 degrees off that line.
    return Dot(projectile.GetObject().GetForward(), toUs) >= minCosine;
}

std::optional<float> PointDefenceAutoTurret::GetTargetScore(Unit& target) const {
    // Incoming projectiles all get the same 0, so the preference for locked-on missiles rests on
    // the score given in StartSearch.
    return IsIncoming(target) ? std::optional(0.f) : std::nullopt;
}

std::optional<float> PointDefenceAutoTurret::GetCooldownEndTime() const { return GetModule().FireCooldownTime; }

void PointDefenceAutoTurret::LoadAmmoFor(ProjectileTurretComponent& launcher, Unit&) const {
    if (!launcher.GetCurProjectileClass() || launcher.IsOutOfAmmo())
        launcher.TrySelectRandomConventionalProjectileClass(false);
}
