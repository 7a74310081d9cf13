/*
 * Defines the event records as final classes over IGameEvent, with public fields and no behaviour
 * of their own. A record is made either without arguments, with the initial values written at its
 * fields, or complete, through the constructor that sets each field. Being final, a record type
 * has no subtypes, so a listener for it matches one concrete class. Records with data name a
 * default constructor too, because declaring another one removes the implicit one.
 */
#pragma once
// The game's event records: plain values that EventManager delivers to the listeners of their
// exact type. The constructor's arguments fill the fields in the order listed; each record lists
// its fields once in the type table (GameEvents.cpp). Nothing raises them yet.

#include <cstdint>

#include "engine/core/Vector3.h"
#include "framework/events/IGameEvent.h"

namespace Vantor {

// Carries no data: its arrival is the message.
class GameStartEvent final : public IGameEvent {
    ENGINE_OBJECT(GameStartEvent, IGameEvent)
};

class PlayerDiedEvent final : public IGameEvent {
    ENGINE_OBJECT(PlayerDiedEvent, IGameEvent)
public:
    PlayerDiedEvent() = default;
    // Three bools in a row: the compiler accepts them in a wrong order. PlayerDiedEvent(true,
    // false, true) sets possibleRevival and willShowStaticAd and leaves choseSkull false.
    PlayerDiedEvent(bool possibleRevival, bool choseSkull, bool willShowStaticAd)
        : possibleRevival(possibleRevival), choseSkull(choseSkull), willShowStaticAd(willShowStaticAd) {}

    bool possibleRevival = false;
    bool choseSkull = false;
    bool willShowStaticAd = false;

private:
    static void Describe(engine::TypeBuilder<PlayerDiedEvent>& t);
};

class EarnedExtraLife final : public IGameEvent {
    ENGINE_OBJECT(EarnedExtraLife, IGameEvent)
};

class NewLevelReached final : public IGameEvent {
    ENGINE_OBJECT(NewLevelReached, IGameEvent)
public:
    NewLevelReached() = default;
    // explicit keeps a bare integer from turning into this event by itself: a function that takes
    // a NewLevelReached must be given NewLevelReached(3), not 3.
    explicit NewLevelReached(int32_t levelNumber) : levelNumber(levelNumber) {}

    int32_t levelNumber = 0;

private:
    static void Describe(engine::TypeBuilder<NewLevelReached>& t);
};

class CompletedLoopEvent final : public IGameEvent {
    ENGINE_OBJECT(CompletedLoopEvent, IGameEvent)
public:
    CompletedLoopEvent() = default;
    explicit CompletedLoopEvent(int32_t scoreMultiplier) : scoreMultiplier(scoreMultiplier) {}

    // A default-built record holds 0, not 1, so code that multiplies by it would get 0.
    int32_t scoreMultiplier = 0;

private:
    static void Describe(engine::TypeBuilder<CompletedLoopEvent>& t);
};

class SpawnSpikesAlert final : public IGameEvent {
    ENGINE_OBJECT(SpawnSpikesAlert, IGameEvent)
public:
    SpawnSpikesAlert() = default;
    explicit SpawnSpikesAlert(float timeUntilSpawn) : timeUntilSpawn(timeUntilSpawn) {}

    float timeUntilSpawn = 0;

private:
    static void Describe(engine::TypeBuilder<SpawnSpikesAlert>& t);
};

class NewHighScoreReachedEvent final : public IGameEvent {
    ENGINE_OBJECT(NewHighScoreReachedEvent, IGameEvent)
};

class BeatFarthestDistance final : public IGameEvent {
    ENGINE_OBJECT(BeatFarthestDistance, IGameEvent)
};

class HitObstacleEvent final : public IGameEvent {
    ENGINE_OBJECT(HitObstacleEvent, IGameEvent)
public:
    HitObstacleEvent() = default;
    explicit HitObstacleEvent(bool hitSuperBlack) : hitSuperBlack(hitSuperBlack) {}

    bool hitSuperBlack = false;

private:
    static void Describe(engine::TypeBuilder<HitObstacleEvent>& t);
};

class AddedComboEvent final : public IGameEvent {
    ENGINE_OBJECT(AddedComboEvent, IGameEvent)
public:
    AddedComboEvent() = default;
    // The two integers have the same type, so swapping them still compiles: AddedComboEvent(4,
    // pos, 2) has combo 4 and jumpCombo 2.
    AddedComboEvent(int32_t combo, engine::Vector3 pos, int32_t jumpCombo) : combo(combo), pos(pos), jumpCombo(jumpCombo) {}

    int32_t combo = 0;
    // Has no initial value here, so a default-built record gets whatever Vector3's default
    // constructor gives.
    engine::Vector3 pos;
    int32_t jumpCombo = 0;

private:
    static void Describe(engine::TypeBuilder<AddedComboEvent>& t);
};

class JumpStarted final : public IGameEvent {
    ENGINE_OBJECT(JumpStarted, IGameEvent)
public:
    JumpStarted() = default;
    // JumpStarted(true, false) sets bonus and leaves jumpStartedFromObstacle false; swapped, it
    // would still compile.
    JumpStarted(bool bonus, bool jumpStartedFromObstacle) : bonus(bonus), jumpStartedFromObstacle(jumpStartedFromObstacle) {}

    bool bonus = false;
    bool jumpStartedFromObstacle = false;

private:
    static void Describe(engine::TypeBuilder<JumpStarted>& t);
};

class ScoreIncreasedEvent final : public IGameEvent {
    ENGINE_OBJECT(ScoreIncreasedEvent, IGameEvent)
public:
    ScoreIncreasedEvent() = default;
    // Numbers and bools convert into each other silently, so a misplaced argument among the seven
    // may still compile; check a call against this order. The initialisers follow the field order
    // below, which is the order C++ runs them in whatever the list says.
    ScoreIncreasedEvent(float obstacleAngle, float obstacleDist, int32_t pointsScored, bool blackExplosion,
                        float explosionDistanceFromPlayer, engine::Vector3 posWherePointsScored, bool extraPoints)
        : obstacleAngle(obstacleAngle),
          obstacleDist(obstacleDist),
          pointsScored(pointsScored),
          blackExplosion(blackExplosion),
          explosionDistanceFromPlayer(explosionDistanceFromPlayer),
          posWherePointsScored(posWherePointsScored),
          extraPoints(extraPoints) {}

    float obstacleAngle = 0;
    float obstacleDist = 0;
    int32_t pointsScored = 0;
    bool blackExplosion = false;
    float explosionDistanceFromPlayer = 0;
    engine::Vector3 posWherePointsScored;
    bool extraPoints = false;

private:
    static void Describe(engine::TypeBuilder<ScoreIncreasedEvent>& t);
};

class FinishedComboEvent final : public IGameEvent {
    ENGINE_OBJECT(FinishedComboEvent, IGameEvent)
public:
    FinishedComboEvent() = default;
    FinishedComboEvent(int32_t combo, engine::Vector3 pos) : combo(combo), pos(pos) {}

    int32_t combo = 0;
    engine::Vector3 pos;

private:
    static void Describe(engine::TypeBuilder<FinishedComboEvent>& t);
};

class ShieldStatusChanged final : public IGameEvent {
    ENGINE_OBJECT(ShieldStatusChanged, IGameEvent)
public:
    ShieldStatusChanged() = default;
    // One type serves both states: a listener must read shieldActivated, since the event's arrival
    // alone does not tell which it is.
    explicit ShieldStatusChanged(bool shieldActivated) : shieldActivated(shieldActivated) {}

    bool shieldActivated = false;

private:
    static void Describe(engine::TypeBuilder<ShieldStatusChanged>& t);
};

class SmallBlastEvent final : public IGameEvent {
    ENGINE_OBJECT(SmallBlastEvent, IGameEvent)
};

class InvincibilityChanged final : public IGameEvent {
    ENGINE_OBJECT(InvincibilityChanged, IGameEvent)
public:
    InvincibilityChanged() = default;
    // As with ShieldStatusChanged, true and false arrive as the same type.
    explicit InvincibilityChanged(bool isInvincible) : isInvincible(isInvincible) {}

    bool isInvincible = false;

private:
    static void Describe(engine::TypeBuilder<InvincibilityChanged>& t);
};

}  // namespace Vantor
