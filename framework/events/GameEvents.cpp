/*
 * Registers the event records with the type table and describes the fields of those that carry
 * data. Each Describe pairs a field's name with a pointer to the member, so code that knows only
 * the table can reach the value in a given record. Records without a Describe, such as
 * GameStartEvent, have no fields: their type is the whole message.
 */
#include "framework/events/GameEvents.h"

namespace Vantor {

// A new record needs its line here as well as its class in the header; a Describe is needed only
// when it has fields to list.
ENGINE_REGISTER(GameStartEvent)
ENGINE_REGISTER(PlayerDiedEvent)
ENGINE_REGISTER(EarnedExtraLife)
ENGINE_REGISTER(NewLevelReached)
ENGINE_REGISTER(CompletedLoopEvent)
ENGINE_REGISTER(SpawnSpikesAlert)
ENGINE_REGISTER(NewHighScoreReachedEvent)
ENGINE_REGISTER(BeatFarthestDistance)
ENGINE_REGISTER(HitObstacleEvent)
ENGINE_REGISTER(AddedComboEvent)
ENGINE_REGISTER(JumpStarted)
ENGINE_REGISTER(ScoreIncreasedEvent)
ENGINE_REGISTER(FinishedComboEvent)
ENGINE_REGISTER(ShieldStatusChanged)
ENGINE_REGISTER(SmallBlastEvent)
ENGINE_REGISTER(InvincibilityChanged)

void PlayerDiedEvent::Describe(engine::TypeBuilder<PlayerDiedEvent>& t) {
    // The quoted name and the member pointer are separate: the compiler checks the pointer, but
    // renaming the member leaves the old text in place.
    t.Field("possibleRevival", &PlayerDiedEvent::possibleRevival);
    t.Field("choseSkull", &PlayerDiedEvent::choseSkull);
    t.Field("willShowStaticAd", &PlayerDiedEvent::willShowStaticAd);
}

void NewLevelReached::Describe(engine::TypeBuilder<NewLevelReached>& t) {
    t.Field("levelNumber", &NewLevelReached::levelNumber);
}

void CompletedLoopEvent::Describe(engine::TypeBuilder<CompletedLoopEvent>& t) {
    t.Field("scoreMultiplier", &CompletedLoopEvent::scoreMultiplier);
}

void SpawnSpikesAlert::Describe(engine::TypeBuilder<SpawnSpikesAlert>& t) {
    t.Field("timeUntilSpawn", &SpawnSpikesAlert::timeUntilSpawn);
}

void HitObstacleEvent::Describe(engine::TypeBuilder<HitObstacleEvent>& t) {
    t.Field("hitSuperBlack", &HitObstacleEvent::hitSuperBlack);
}

void AddedComboEvent::Describe(engine::TypeBuilder<AddedComboEvent>& t) {
    t.Field("combo", &AddedComboEvent::combo);
    // The whole Vector3 is listed as one field, not as three numbers.
    t.Field("pos", &AddedComboEvent::pos);
    t.Field("jumpCombo", &AddedComboEvent::jumpCombo);
}

void JumpStarted::Describe(engine::TypeBuilder<JumpStarted>& t) {
    t.Field("bonus", &JumpStarted::bonus);
    t.Field("jumpStartedFromObstacle", &JumpStarted::jumpStartedFromObstacle);
}

void ScoreIncreasedEvent::Describe(engine::TypeBuilder<ScoreIncreasedEvent>& t) {
    // These follow the constructor's parameter order, so the two lists can be compared line by
    // line.
    t.Field("obstacleAngle", &ScoreIncreasedEvent::obstacleAngle);
    t.Field("obstacleDist", &ScoreIncreasedEvent::obstacleDist);
    t.Field("pointsScored", &ScoreIncreasedEvent::pointsScored);
    t.Field("blackExplosion", &ScoreIncreasedEvent::blackExplosion);
    t.Field("explosionDistanceFromPlayer", &ScoreIncreasedEvent::explosionDistanceFromPlayer);
    t.Field("posWherePointsScored", &ScoreIncreasedEvent::posWherePointsScored);
    t.Field("extraPoints", &ScoreIncreasedEvent::extraPoints);
}

void FinishedComboEvent::Describe(engine::TypeBuilder<FinishedComboEvent>& t) {
    t.Field("combo", &FinishedComboEvent::combo);
    t.Field("pos", &FinishedComboEvent::pos);
}

void ShieldStatusChanged::Describe(engine::TypeBuilder<ShieldStatusChanged>& t) {
    t.Field("shieldActivated", &ShieldStatusChanged::shieldActivated);
}

void InvincibilityChanged::Describe(engine::TypeBuilder<InvincibilityChanged>& t) {
    t.Field("isInvincible", &InvincibilityChanged::isInvincible);
}

}  // namespace Vantor
