#pragma once

#include <memory>

#include "player/state/PlayerGameInfo.h"

// All of these work on the newest world. They load the game's tables unless the test has put some there already.

/// A new game as the title leaves it, with the first-play tutorials done: saving works and quests advance.
PlayerGameInfo& StartNewGame();

/// A player far along: the top level but one, day 1234, gold above 10^30, every item, skill and rune owned, chests and
/// rewards waiting, and something in every list of the save.
PlayerGameInfo& StartLateGame();

/// The hero's stat record, built on the player state as a battle builds it.
std::shared_ptr<PlayerUnitInfo> MakeHero();

/// Fetches the network time, which keys, chests and the rest bonus wait for. It runs a few frames.
void FetchNetworkTime();

/// Drops the record and builds the state anew from the save file, as a cloud restore does.
void ReloadPlayer();
